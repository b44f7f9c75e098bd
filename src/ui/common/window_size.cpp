#include "ui/common/window_size.h"

#include <QEvent>
#include <QScreen>
#include <exception>

#include "startup/program_exit.h"

namespace swisspairs::ui {
namespace {

// Saves its window's size as the window goes away.
class SizeKeeper : public QObject {
 public:
  SizeKeeper(QWidget& window, SettingsStore& settings) : QObject(&window), settings_(settings) {
    setObjectName(QStringLiteral("SizeKeeper"));
    window.installEventFilter(this);
  }

  SettingsStore& settings() const { return settings_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
      if (auto* window = qobject_cast<QWidget*>(watched); window != nullptr && window->isWindow()) {
        // Runs inside Qt's event delivery, where an exception would end the
        // program: a size that cannot be written is simply not remembered
        // (the navigator has already shown the error box for the same
        // settings file when it saved the position).
        try {
          SaveWindowSize(settings_, window->objectName().toStdString(), {window->width(), window->height()});
        } catch (const std::exception&) {
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  SettingsStore& settings_;
};

}  // namespace

void RestoreWindowSize(QWidget& window, const SettingsStore& settings) {
  const std::optional<WindowSize> saved = LoadWindowSize(settings, window.objectName().toStdString());
  if (!saved) return;
  QSize size(saved->width, saved->height);
  if (const QScreen* screen = window.screen()) size = size.boundedTo(screen->availableGeometry().size());
  window.resize(size.expandedTo(window.minimumSizeHint()));
}

void RememberWindowSize(QWidget& window, SettingsStore& settings) {
  RestoreWindowSize(window, settings);
  if (window.findChild<SizeKeeper*>(QStringLiteral("SizeKeeper"), Qt::FindDirectChildrenOnly) == nullptr) {
    new SizeKeeper(window, settings);
  }
}

void RememberWindowSizeLikeOwner(QWidget& window) {
  for (QWidget* owner = window.parentWidget(); owner != nullptr; owner = owner->parentWidget()) {
    if (auto* keeper = owner->findChild<SizeKeeper*>(QStringLiteral("SizeKeeper"), Qt::FindDirectChildrenOnly)) {
      RememberWindowSize(window, keeper->settings());
      return;
    }
  }
}

}  // namespace swisspairs::ui
