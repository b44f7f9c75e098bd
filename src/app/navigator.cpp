#include "app/navigator.h"

#include <QCloseEvent>
#include <QEvent>

#include "common/error_report.h"
#include "startup/common_initialise.h"
#include "startup/program_exit.h"
#include "ui/common/window_size.h"

namespace swisspairs::app {

Navigator::Navigator(AppContext context, QObject* parent)
    : QObject(parent), context_(std::move(context)) {
  // Where a screen goes back to when it was reached without Open (for
  // example the event menu after a new event's details are confirmed).
  return_to_[ScreenId::kEventMenu] = ScreenId::kEventList;
}

Navigator::~Navigator() {
  if (current_) {
    current_->removeEventFilter(this);
    delete current_.data();
  }
}

void Navigator::Register(ScreenId id, Factory factory) { factories_[id] = std::move(factory); }

bool Navigator::Has(ScreenId id) const { return factories_.count(id) > 0; }

void Navigator::Open(ScreenId id) {
  if (current_id_ && *current_id_ != id) return_to_[id] = *current_id_;
  Replace(id);
}

void Navigator::Show(ScreenId id) { Replace(id); }

void Navigator::Back() {
  ScreenId target = ScreenId::kMainMenu;
  if (current_id_) {
    auto it = return_to_.find(*current_id_);
    if (it != return_to_.end()) target = it->second;
  }
  Replace(target);
}

void Navigator::Replace(ScreenId id) {
  if (ending_) return;
  auto factory = factories_.find(id);
  if (factory == factories_.end()) return;
  SavePosition();
  QWidget* screen = factory->second(*this);
  if (screen == nullptr) return;

  const WindowPosition position = LoadWindowPosition(context_.settings);
  screen->move(position.left, position.top);
  ui::RememberWindowSize(*screen, context_.settings);
  screen->installEventFilter(this);

  QPointer<QWidget> old = current_;
  current_ = screen;
  current_id_ = id;
  screen->show();
  Q_EMIT ScreenShown(screen);
  if (old) {
    // The old screen may be running the slot that brought us here, so it is
    // deleted once control has returned to the event loop.
    old->removeEventFilter(this);
    old->hide();
    old->deleteLater();
  }
}

void Navigator::SavePosition() {
  if (!current_) return;
  // A settings file that cannot be written costs the position, not the run.
  GuardOperation(context_.prompter, "SavePosition", "modNavigation", [&] {
    SaveWindowPosition(context_.settings, {current_->x(), current_->y()});
  });
}

void Navigator::ExitProgram() {
  if (ending_) return;
  const WindowPosition position =
      current_ ? WindowPosition{current_->x(), current_->y()} : LoadWindowPosition(context_.settings);
  GuardOperation(
      context_.prompter, "cmdExit_Click", "frmMainMenu",
      [&] {
        swisspairs::ExitProgram(context_.settings, position,
                                context_.today ? context_.today() : LocalToday(),
                                context_.backup_data);
      },
      OwnerKind::Form);
  EndProgram(false);
}

void Navigator::EndProgram(bool save_position) {
  if (save_position) SavePosition();
  ending_ = true;
  if (current_) {
    current_->removeEventFilter(this);
    current_->hide();
    current_->deleteLater();
  }
  current_id_.reset();
  Q_EMIT ProgramEnded();
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Close || watched != current_.data() || ending_) {
    return QObject::eventFilter(watched, event);
  }
  if (!ConfirmCloseBox(context_.prompter)) {
    event->ignore();
    return true;
  }
  // Ends the same way as Exit, without the automatic backup.
  EndProgram(true);
  event->accept();
  return true;
}

}  // namespace swisspairs::app
