/*
 * The CLI prompter prints every message and question to error output; it records shown errors and
 * warnings, and questions refused without --yes.
 */
#include "cli/cli_context.h"

#include <ostream>

namespace swisspairs::cli {

void CliPrompter::Message(std::string_view text, Icon icon) {
  if (icon == Icon::Error || icon == Icon::Warning) error_shown_ = true;
  err_ << text << '\n';
}

// The default answer matters only without --yes: Cancel stays Cancel and every other default
// becomes No. The icon is ignored.
Answer CliPrompter::Ask(std::string_view text, Buttons buttons, Answer default_answer, Icon) {
  err_ << text << '\n';
  if (yes_) {
    // --yes goes on: OK for an OK/Cancel question, Yes for the others.
    if (buttons == Buttons::OkCancel) {
      err_ << "(answered OK by --yes)\n";
      return Answer::Ok;
    }
    err_ << "(answered Yes by --yes)\n";
    return Answer::Yes;
  }
  refused_question_ = true;
  err_ << "(refused: answer with --yes)\n";
  return default_answer == Answer::Cancel ? Answer::Cancel : Answer::No;
}

int UsageError(CliContext& ctx, const std::string& usage) {
  ctx.err << "usage: swisspairs-cli " << usage << '\n';
  return kExitUsage;
}

}  // namespace swisspairs::cli
