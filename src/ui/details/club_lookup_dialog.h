#pragma once
// The "Club Lookup" window: a text box that completes club names as they are
// typed, over the list of the country's clubs.

#include <QDialog>
#include <optional>

#include "details/club_lookup.h"

class QLineEdit;
class QListWidget;

namespace swisspairs::ui {

class ClubLookupDialog : public QDialog {
  Q_OBJECT

 public:
  ClubLookupDialog(std::vector<Club> clubs, Prompter& prompter, QWidget* parent = nullptr);

  // The club taken by "OK"; empty after "Cancel".
  const std::optional<Club>& chosen() const { return chosen_; }
  QLineEdit* text_box() const { return text_; }
  QListWidget* list() const { return list_; }

 public Q_SLOTS:
  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowState();

  ClubLookupState state_;
  Prompter& prompter_;
  QLineEdit* text_ = nullptr;
  QListWidget* list_ = nullptr;
  std::optional<Club> chosen_;
};

}  // namespace swisspairs::ui
