/*
 * Draws a "caption done/total" counter on standard error, overwriting one line with carriage
 * returns; the destructor ends a line left open.
 */
#include "cli/terminal_progress.h"

#include <unistd.h>

#include <iostream>

namespace swisspairs::cli {

TerminalProgress::TerminalProgress(CliContext& ctx, std::string caption)
    : ctx_(ctx), caption_(std::move(caption)) {
  active_ = &ctx_.err == &std::cerr && isatty(STDERR_FILENO) == 1;
}

TerminalProgress::~TerminalProgress() {
  if (line_open_) ctx_.err << std::endl;
}

WorkProgress TerminalProgress::progress() {
  if (!active_) return {};
  return [this](int done, int total) {
    ctx_.err << '\r' << caption_ << ' ' << done << '/' << total << std::flush;
    // The line stays open until done reaches total, when a newline ends it here.
    line_open_ = done < total;
    if (!line_open_) ctx_.err << std::endl;
    return true;
  };
}

}  // namespace swisspairs::cli
