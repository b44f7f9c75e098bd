#include "cli/cli_store.h"

#include <algorithm>
#include <cctype>

namespace swisspairs::cli {

EventStore OpenEventStore(CliContext& ctx) {
  return EventStore::ForDataFolder(ctx.data_folder, ctx.prompter, ctx.settings);
}

std::optional<int> ParseEventNumber(const std::string& text) {
  if (text.empty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  int n = std::stoi(text);
  if (n < 1 || n > kMaxEvents) return std::nullopt;
  return n;
}

int OutcomeCode(CliContext&, bool ok) { return ok ? kExitOk : kExitRefused; }

}  // namespace swisspairs::cli
