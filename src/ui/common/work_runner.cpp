/*
 * Runs one job at a time on a QThread. Start builds a progress callback that queues bar updates
 * back onto the widget's thread and tells the work whether to go on. The thread's finished signal
 * calls End, which reclaims the thread, hides the row, and then calls Done and emits Finished.
 * stop_ is the only state the work thread reads, hence atomic.
 */
#include "ui/common/work_runner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <algorithm>

namespace swisspairs::ui {

WorkRunner::WorkRunner(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("WorkRunner"));
  caption_ = new QLabel(this);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("prgWork"));
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("cmdCancelWork"));
  cancel_->setAutoDefault(false);
  connect(cancel_, &QPushButton::clicked, this, &WorkRunner::Cancel);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(caption_);
  layout->addWidget(bar_, 1);
  layout->addWidget(cancel_);
  hide();
}

WorkRunner::~WorkRunner() {
  if (thread_ == nullptr) return;
  stop_ = true;
  // Blocks until the work returns, which for cooperative work is at its next progress report after
  // stop_ is set.
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
}

bool WorkRunner::Start(const QString& caption, Work work, Done done) {
  if (running()) return false;
  stop_ = false;
  done_ = std::move(done);
  caption_->setText(caption);
  bar_->setRange(0, 0);  // busy until the work first tells its total
  cancel_->setEnabled(true);
  show();

  // Reports cross to this thread as queued calls; those still queued when
  // the runner is destroyed are dropped with it.
  WorkProgress progress = [this](int done_steps, int total) {
    QMetaObject::invokeMethod(
        this, [this, done_steps, total] { ShowProgress(done_steps, total); }, Qt::QueuedConnection);
    // Returns false once Cancel or the destructor has set stop_, and that is the work's cue to
    // stop.
    return !stop_.load();
  };
  thread_ = QThread::create([work = std::move(work), progress = std::move(progress)] { work(progress); });
  thread_->setObjectName(QStringLiteral("WorkRunnerThread"));
  connect(thread_, &QThread::finished, this, &WorkRunner::End);
  thread_->start();
  Q_EMIT Started();
  return true;
}

void WorkRunner::Cancel() {
  if (!running()) return;
  stop_ = true;
  cancel_->setEnabled(false);  // asked once; the work stops at its next step
}

void WorkRunner::ShowProgress(int done, int total) {
  if (!running()) return;
  // A total of zero or less becomes 1, so the bar leaves busy mode. For example, total 0 with done
  // 3 shows 1 of 1.
  bar_->setRange(0, std::max(total, 1));
  bar_->setValue(std::clamp(done, 0, std::max(total, 1)));
}

void WorkRunner::End() {
  if (thread_ == nullptr) return;
  // finished is emitted from the thread just before it exits, so this wait is brief and ensures it
  // has stopped before deleteLater.
  thread_->wait();
  thread_->deleteLater();
  thread_ = nullptr;
  const bool stopped = stop_.load();
  hide();
  // done_ is moved out and cleared, and thread_ is already null, so a Done that calls Start again
  // finds the runner idle.
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(stopped);
  Q_EMIT Finished(stopped);
}

}  // namespace swisspairs::ui
