#pragma once
// The screen host: exactly one top-level screen is shown at a time, every
// screen opens where the previous one was, and each returns to the screen
// that opened it.
//
// A screen group plugs in by registering a factory for its ScreenId:
//
//   navigator.Register(ScreenId::kEventList, [](Navigator& nav) {
//     return new EventListScreen(nav);   // a parentless QWidget
//   });
//
// and moves on with nav.Open(ScreenId::kEventMenu) (the new screen returns
// here), nav.Show(id) (replace without changing where `id` returns to) or
// nav.Back() (to the screen that opened this one).  The navigator owns every
// screen it shows and deletes the one it leaves, so a screen must not keep
// pointers to other screens.  Closing a screen with the window's close box
// asks "Confirm you wish to exit the program?".

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "app/app_context.h"

namespace swisspairs::app {

enum class ScreenId {
  kMainMenu,
  kEventMenu,
  kEventList,
  kEventDetails,
  kPlayerDatabase,
  kImportExport,
  kMasterpoints,
  kAdministration,
  kPlayerNames,
  kAssignments,
  kEnterScores,
  kTableScorers,
  kProperties,
  kReports,
};

class Navigator : public QObject {
  Q_OBJECT

 public:
  using Factory = std::function<QWidget*(Navigator&)>;

  explicit Navigator(AppContext context, QObject* parent = nullptr);
  ~Navigator() override;

  // Makes screen `id` available; its buttons elsewhere become usable.
  void Register(ScreenId id, Factory factory);
  bool Has(ScreenId id) const;

  // Shows `id` in place of the current screen; `id` will return here.
  void Open(ScreenId id);
  // Shows `id` in place of the current screen, keeping where `id` returns to.
  void Show(ScreenId id);
  // Returns to the screen that opened the current one (the main menu when
  // nothing is recorded).
  void Back();

  // The main menu's "Exit": saves the window position, makes the automatic
  // backup when it is due, closes the screen and emits ProgramEnded.
  void ExitProgram();

  QWidget* current() const { return current_; }
  std::optional<ScreenId> current_id() const { return current_id_; }
  AppContext& context() { return context_; }

 Q_SIGNALS:
  // The program should end now (Exit or a confirmed close box).
  void ProgramEnded();
  // A new screen is on show (message boxes should sit over it).
  void ScreenShown(QWidget* screen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Replace(ScreenId id);
  void SavePosition();
  void EndProgram(bool save_position);

  AppContext context_;
  std::map<ScreenId, Factory> factories_;
  std::map<ScreenId, ScreenId> return_to_;
  QPointer<QWidget> current_;
  std::optional<ScreenId> current_id_;
  bool ending_ = false;
};

}  // namespace swisspairs::app
