/*
 * QtPrompter implements Prompter by showing boxes over a parent widget that set_parent can change.
 */
#pragma once
// Message boxes for core's questions and messages.

#include <QPointer>
#include <QWidget>

#include "common/prompter.h"

namespace swisspairs::ui {

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void set_parent(QWidget* parent) { parent_ = parent; }
  void Message(std::string_view text, Icon icon = Icon::Info) override;
  Answer Ask(std::string_view text, Buttons buttons, Answer default_answer,
             Icon icon = Icon::Question) override;

 private:
  // A QPointer, so a destroyed parent reads as null and boxes then open unparented.
  QPointer<QWidget> parent_;
};

}  // namespace swisspairs::ui
