/*
 * Builds a frameless, always-on-top splash window of centred text lines and emits Finished once
 * two independent conditions both hold: the single-shot timer armed by Start has fired, and
 * MarkReady has been called. Either may happen first. FinishWhenDone runs after each one and emits
 * only when both flags are set. The finished_ flag makes the signal fire at most once.
 */
#include "ui/menus/splash_screen.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace swisspairs::ui {

SplashScreen::SplashScreen(const std::vector<std::string>& lines, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmSplash"));
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  frame->setLineWidth(2);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(40, 30, 40, 30);
  layout->setSpacing(12);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto* label = new QLabel(QString::fromStdString(lines[i]), frame);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("lblSplash%1").arg(i));
    // The first line is the title, drawn bold at twice the default point size; a 9-point font, for
    // example, becomes 18.
    if (i == 0) {
      QFont title = label->font();
      title.setPointSize(title.pointSize() * 2);
      title.setBold(true);
      label->setFont(title);
    }
    layout->addWidget(label);
  }
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] {
    timer_fired_ = true;
    FinishWhenDone();
  });
}

void SplashScreen::Start(int milliseconds) {
  // The size is fixed before the move, so rect() already has its final size when the window is
  // centred on the primary screen's available area.
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  show();
  raise();
  timer_.start(milliseconds);
}

void SplashScreen::MarkReady() {
  ready_ = true;
  FinishWhenDone();
}

void SplashScreen::FinishWhenDone() {
  // Whichever of the timer and MarkReady comes second triggers the signal; repeated calls after
  // that return here.
  if (finished_ || !timer_fired_ || !ready_) return;
  finished_ = true;
  Q_EMIT Finished();
}

}  // namespace swisspairs::ui
