// swisspairs-cli --yes compress [--backup]: "Compress Event Data".  The
// question whether to make a backup first is answered by --backup.

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_store.h"
#include "cli/commands.h"

namespace swisspairs::cli {
namespace {

// Answers the backup question from --backup once --yes allowed the run;
// everything else goes to the command line's prompter.
class CompressPrompter : public Prompter {
 public:
  CompressPrompter(CliPrompter& base, bool backup) : base_(base), backup_(backup) {}
  void Message(std::string_view text, Icon icon) override { base_.Message(text, icon); }
  Answer Ask(std::string_view text, Buttons buttons, Answer default_answer,
             Icon icon) override {
    Answer a = base_.Ask(text, buttons, default_answer, icon);
    if (a == Answer::Yes && buttons == Buttons::YesNoCancel && !backup_) return Answer::No;
    return a;
  }

 private:
  CliPrompter& base_;
  bool backup_;
};

}  // namespace

int RunCompress(CliContext& ctx) {
  bool backup = false;
  for (const auto& a : ctx.args) {
    if (a != "--backup") return UsageError(ctx, "[--yes] compress [--backup]");
    backup = true;
  }
  if (!LockForWriting(ctx)) return kExitRefused;
  CompressPrompter prompter(ctx.prompter, backup);
  EventStore store = OpenEventStore(ctx, prompter);
  bool done = store.CompressEventData();
  if (ctx.json) ctx.out << nlohmann::json{{"compressed", done}}.dump() << '\n';
  return done ? kExitOk : kExitRefused;
}

}  // namespace swisspairs::cli
