#include "cli/cli_store.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <ostream>

namespace swisspairs::cli {

namespace {

// Takes the lock when it is free; false when another process holds it.  A
// lock file that cannot be made (a read-only data folder) is no other copy,
// and a reading command leaves a missing data folder missing.
bool TryLock(CliContext& ctx, bool writing) {
  if (ctx.lock) return true;
  std::error_code ec;
  if (!writing && !std::filesystem::is_directory(ctx.data_folder, ec)) return true;
  try {
    ctx.lock = InstanceLock::TryAcquire(ctx.data_folder);
    return ctx.lock.has_value();
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace

bool LockForWriting(CliContext& ctx) {
  if (TryLock(ctx, true)) return true;
  ctx.err << kSecondCopyRefusal << '\n';
  return false;
}

EventStore OpenEventStore(CliContext& ctx) { return OpenEventStore(ctx, ctx.prompter); }

EventStore OpenEventStore(CliContext& ctx, Prompter& prompter) {
  EventStore store = EventStore::ForDataFolder(ctx.data_folder, prompter, ctx.settings);
  if (!TryLock(ctx, false)) store.RefuseWrites(kSecondCopyRefusal);
  return store;
}

void ShareWithRunningProgram(CliContext& ctx, PlayerStore& store) {
  if (!TryLock(ctx, false)) store.RefuseWrites(kSecondCopyRefusal);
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
