#pragma once
// Helpers shared by the subcommands that work on the event files.

#include <optional>
#include <string>

#include "cli/cli_context.h"
#include "store/event_store.h"

namespace swisspairs::cli {

// For the commands that change the data files: takes the data folder's
// single-instance lock (the desktop program's) for the rest of the run.
// When another copy holds it, prints the second-copy message and returns
// false; the command must then refuse.
bool LockForWriting(CliContext& ctx);

// The event store of the data folder, with the file paths from the settings.
// It takes the single-instance lock when it is free, so that a save left
// unfinished by a crash is completed first; beside a running program it reads
// the files as they stand and leaves that program's save to it.
EventStore OpenEventStore(CliContext& ctx);

// An event number 1..250 written in digits, else nothing.
std::optional<int> ParseEventNumber(const std::string& text);

// Exit code after a store operation that returned `ok`.
int OutcomeCode(CliContext& ctx, bool ok);

}  // namespace swisspairs::cli
