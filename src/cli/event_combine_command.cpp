// swisspairs-cli event combine sections|sessions N N...: "Merge Sections"
// or "Combine Sessions" on the given events, in the given order, with the
// event list's checks and messages; its question is answered by --yes.

#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/cli_store.h"
#include "cli/commands.h"
#include "store/event_store.h"
#include "store/store_event_list_source.h"

namespace swisspairs::cli {

int RunEventCombine(CliContext& ctx) {
  const std::vector<std::string>& args = ctx.args;
  const std::string usage = "event combine sections|sessions N N...";
  if (args.empty() || (args[0] != "sections" && args[0] != "sessions")) return UsageError(ctx, usage);
  const int kind = args[0] == "sections" ? kMultiSectionKind : kMultiSessionKind;
  std::vector<int> numbers;
  for (std::size_t i = 1; i < args.size(); ++i) {
    int n = 0;
    const auto& a = args[i];
    const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
    if (ec != std::errc() || end != a.data() + a.size()) return UsageError(ctx, usage);
    numbers.push_back(n);
  }
  if (!LockForWriting(ctx)) return kExitRefused;
  EventStore store = OpenEventStore(ctx);
  LoadedEvent loaded;
  StoreEventListSource source(store, loaded, ctx.prompter);
  EventListSortState sort;
  EventListController list(source, sort, ctx.prompter);
  list.Refresh();
  const std::optional<int> master = list.CombineNumbers(kind, numbers);
  if (!master) return kExitRefused;
  if (ctx.json) {
    ctx.out << nlohmann::json{{"master", *master}, {"components", numbers}}.dump() << '\n';
  } else {
    ctx.out << *master << '\n';
  }
  return kExitOk;
}

}  // namespace swisspairs::cli
