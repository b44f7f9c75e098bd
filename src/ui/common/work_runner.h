#pragma once
// Long work off the screen's thread: a progress bar and "Cancel" that a
// screen puts in its layout, while the window keeps answering the user.
// Usage: runner->Start("Analysing", [job](const WorkProgress& p) { ... },
//                      [this](bool stopped) { ... back on the screen's thread });

#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>

#include "common/work_progress.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

namespace swisspairs::ui {

class WorkRunner : public QWidget {
  Q_OBJECT

 public:
  // The work: runs on its own thread with the WorkProgress to report to.
  // It must not touch widgets or anything the screen's thread uses meanwhile.
  using Work = std::function<void(const WorkProgress& progress)>;
  // Runs on the screen's thread when the work has ended; `stopped` is true
  // when "Cancel" (or Cancel()) was pressed meanwhile -- the work itself
  // tells whether it got to its end.
  using Done = std::function<void(bool stopped)>;

  explicit WorkRunner(QWidget* parent = nullptr);
  // Asks running work to stop and waits for it: the work never outlives the
  // screen that started it.  Its Done is not called then.
  ~WorkRunner() override;

  // Shows the bar with `caption` and starts `work`; false (and nothing
  // started) while other work is still running.
  bool Start(const QString& caption, Work work, Done done);
  bool running() const { return thread_ != nullptr; }

  QProgressBar* bar() const { return bar_; }
  QPushButton* cancel_button() const { return cancel_; }

 public Q_SLOTS:
  // Asks the work to stop at its next step; the runner then finishes as usual.
  void Cancel();

 Q_SIGNALS:
  void Started();
  // After Done has run.
  void Finished(bool stopped);

 private:
  void ShowProgress(int done, int total);
  void End();

  QLabel* caption_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QThread* thread_ = nullptr;
  Done done_;
  std::atomic<bool> stop_{false};
};

}  // namespace swisspairs::ui
