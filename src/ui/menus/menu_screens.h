#pragma once
// The main menu and the event menu: columns of buttons whose captions and
// enabling come from core; a click is passed on as a signal.

#include <QPushButton>
#include <QWidget>
#include <map>
#include <vector>

#include "startup/menus.h"

namespace swisspairs::ui {

class MainMenuScreen : public QWidget {
  Q_OBJECT

 public:
  MainMenuScreen(const QString& caption, const std::vector<MenuButtonState<MainMenuButton>>& buttons,
                 QWidget* parent = nullptr);
  QPushButton* button(MainMenuButton id) const;

 Q_SIGNALS:
  void ButtonClicked(swisspairs::MainMenuButton id);

 private:
  std::map<MainMenuButton, QPushButton*> buttons_;
};

class EventMenuScreen : public QWidget {
  Q_OBJECT

 public:
  EventMenuScreen(const QString& caption,
                  const std::vector<MenuButtonState<EventMenuButton>>& buttons,
                  QWidget* parent = nullptr);
  QPushButton* button(EventMenuButton id) const;

 Q_SIGNALS:
  void ButtonClicked(swisspairs::EventMenuButton id);

 private:
  std::map<EventMenuButton, QPushButton*> buttons_;
};

}  // namespace swisspairs::ui
