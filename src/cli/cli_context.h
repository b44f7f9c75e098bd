#pragma once
// What every subcommand of swisspairs-cli receives: the data folder, the
// global flags, its own arguments, the output streams and a prompter that
// prints messages and answers questions from --yes.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "startup/instance_lock.h"

namespace swisspairs::cli {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Messages go to standard error; a question is answered with --yes (OK for
// an OK/Cancel question, else Yes) and refused (its default when that is No, else No) without it.
class CliPrompter : public Prompter {
 public:
  CliPrompter(std::ostream& err, bool yes) : err_(err), yes_(yes) {}
  void Message(std::string_view text, Icon icon = Icon::Info) override;
  Answer Ask(std::string_view text, Buttons buttons, Answer default_answer,
             Icon icon = Icon::Question) override;
  // True when a question was refused for want of --yes.
  bool refused_question() const { return refused_question_; }
  // True when an error or warning message was shown.
  bool error_shown() const { return error_shown_; }

 private:
  std::ostream& err_;
  bool yes_;
  bool refused_question_ = false;
  bool error_shown_ = false;
};

struct CliContext {
  std::filesystem::path data_folder;
  bool json = false;
  bool yes = false;
  std::vector<std::string> args;  // the words after the command name
  std::ostream& out;
  std::ostream& err;
  SettingsStore& settings;
  CliPrompter& prompter;
  // The data folder's single-instance lock, once a command has taken it.
  std::optional<InstanceLock> lock;
};

// Prints "usage: swisspairs-cli ..." to err and returns kExitUsage.
int UsageError(CliContext& ctx, const std::string& usage);

}  // namespace swisspairs::cli
