#pragma once
// Helpers shared by the subcommands that work on the event files.

#include <optional>
#include <string>

#include "cli/cli_context.h"
#include "store/event_store.h"
#include "store/player_store.h"

namespace swisspairs::cli {

// What a command that would change the data files says while the desktop
// program holds the data folder.
inline constexpr const char* kSecondCopyRefusal =
    "swisspairs is already running on this PC - this command changes the data files and cannot "
    "run beside it";

// For the commands that change the data files: takes the data folder's
// single-instance lock (the desktop program's) for the rest of the run, so
// that the command refuses before it asks or reads anything.  When another
// copy holds it, prints kSecondCopyRefusal and returns false; the command
// must then refuse.
bool LockForWriting(CliContext& ctx);

// The event store of the data folder, with the file paths from the settings.
// It takes the single-instance lock when it is free, so that a save left
// unfinished by a crash is completed first.  Beside a running program it
// reads the files as they stand, leaves that program's save to it and
// refuses every write with kSecondCopyRefusal: a command that forgot
// LockForWriting still changes nothing.
EventStore OpenEventStore(CliContext& ctx);
// The same with the command's own prompter.
EventStore OpenEventStore(CliContext& ctx, Prompter& prompter);

// The same rule for a player database store: read-only beside a running
// program.
void ShareWithRunningProgram(CliContext& ctx, PlayerStore& store);

// An event number 1..250 written in digits, else nothing.
std::optional<int> ParseEventNumber(const std::string& text);

// Exit code after a store operation that returned `ok`.
int OutcomeCode(CliContext& ctx, bool ok);

}  // namespace swisspairs::cli
