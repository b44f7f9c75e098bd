#pragma once
// Progress of long work on standard error, rewritten in place on one line,
// when standard error is a terminal; nothing at all when it is not (a pipe,
// a file, a test), so scripts and logs stay clean.

#include <string>

#include "cli/cli_context.h"
#include "common/work_progress.h"

namespace swisspairs::cli {

class TerminalProgress {
 public:
  // Active only when ctx.err is the process's standard error and that is a
  // terminal.  "<caption> <done>/<total>" is shown.
  TerminalProgress(CliContext& ctx, std::string caption);
  // Ends a line left open (work stopped early or failed).
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  bool active() const { return active_; }
  // The WorkProgress to hand to the work; empty when not active.  Never asks
  // the work to stop.  Valid while this object lives.
  WorkProgress progress();

 private:
  CliContext& ctx_;
  std::string caption_;
  bool active_ = false;
  bool line_open_ = false;
};

}  // namespace swisspairs::cli
