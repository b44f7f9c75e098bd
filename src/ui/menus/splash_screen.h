#pragma once
// The start-up splash: centred, on top, gone when its timer has fired and
// start-up has marked it ready.

#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

namespace swisspairs::ui {

class SplashScreen : public QWidget {
  Q_OBJECT

 public:
  explicit SplashScreen(const std::vector<std::string>& lines, QWidget* parent = nullptr);

  // Shows the splash and arms its timer.
  void Start(int milliseconds);
  void MarkReady();

 Q_SIGNALS:
  void Finished();

 private:
  void FinishWhenDone();

  QTimer timer_;
  bool timer_fired_ = false;
  bool ready_ = false;
  bool finished_ = false;
};

}  // namespace swisspairs::ui
