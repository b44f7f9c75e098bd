#pragma once
// Helpers shared by the subcommands that work on the event files.

#include <optional>
#include <string>

#include "cli/cli_context.h"
#include "store/event_store.h"

namespace swisspairs::cli {

// The event store of the data folder, with the file paths from the settings.
EventStore OpenEventStore(CliContext& ctx);

// An event number 1..250 written in digits, else nothing.
std::optional<int> ParseEventNumber(const std::string& text);

// Exit code after a store operation that returned `ok`.
int OutcomeCode(CliContext& ctx, bool ok);

}  // namespace swisspairs::cli
