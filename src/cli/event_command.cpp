// swisspairs-cli event SUBCOMMAND ...: the sub-dispatch of the event
// commands.  Each subcommand lives in its own file and gets the words after
// its name in ctx.args.

#include <array>
#include <ostream>
#include <string_view>

#include "cli/commands.h"

namespace swisspairs::cli {
namespace {

struct EventSubcommand {
  std::string_view name;
  int (*run)(CliContext&);
  std::string_view usage;
};

// One line per subcommand.
constexpr std::array kEventSubcommands = {
    EventSubcommand{"show", RunEventShow, "event show N [--show-secrets]"},
    EventSubcommand{"delete", RunEventDelete, "event delete N"},
    EventSubcommand{"combine", RunEventCombine, "event combine sections|sessions N N..."},
    EventSubcommand{"create", RunEventCreate, "event create FILE   (docs/event-json.md)"},
    EventSubcommand{"set", RunEventSet, "event set N FILE"},
};

int EventUsage(CliContext& ctx) {
  ctx.err << "usage:\n";
  for (const auto& s : kEventSubcommands) ctx.err << "  swisspairs-cli " << s.usage << '\n';
  return kExitUsage;
}

}  // namespace

int RunEvent(CliContext& ctx) {
  if (ctx.args.empty()) return EventUsage(ctx);
  const std::string name = ctx.args.front();
  for (const auto& s : kEventSubcommands) {
    if (s.name != name) continue;
    ctx.args.erase(ctx.args.begin());
    return s.run(ctx);
  }
  ctx.err << "swisspairs-cli: unknown event command '" << name << "'\n";
  return EventUsage(ctx);
}

}  // namespace swisspairs::cli
