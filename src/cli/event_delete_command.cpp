// swisspairs-cli [--yes] event delete N: frees event N's slot, with the
// event list's refusal for a component of a master and its question.

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_store.h"
#include "cli/commands.h"

namespace swisspairs::cli {

int RunEventDelete(CliContext& ctx) {
  if (ctx.args.size() != 1) return UsageError(ctx, "event delete N");
  auto n = ParseEventNumber(ctx.args[0]);
  if (!n) return UsageError(ctx, "event delete N   (N = 1..250)");
  if (!LockForWriting(ctx)) return kExitRefused;
  EventStore store = OpenEventStore(ctx);
  EventIndex index;
  if (!store.BuildEventIndex(index)) return kExitRefused;
  if (index.Slot(*n).EventNumber == 0) {
    ctx.err << "Event " << *n << " is not in use\n";
    return kExitRefused;
  }
  bool deleted = ConfirmAndDeleteEvent(store, ctx.prompter, *n, &index);
  if (deleted && !ctx.json) ctx.out << "Deleted Event " << *n << '\n';
  if (ctx.json) ctx.out << nlohmann::json{{"deleted", deleted}, {"event", *n}}.dump() << '\n';
  return deleted ? kExitOk : kExitRefused;
}

}  // namespace swisspairs::cli
