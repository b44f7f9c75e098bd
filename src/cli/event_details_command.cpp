// swisspairs-cli event create FILE / event set N FILE: the details screen's
// "OK" for a new or an existing event, from a JSON description
// (docs/event-json.md).

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "cli/cli_store.h"
#include "cli/commands.h"
#include "common/data_folder.h"
#include "common/secret_store.h"
#include "common/text_concat.h"
#include "details/event_json.h"
#include "details/store_details_access.h"
#include "store/new_event.h"
#include "startup/common_initialise.h"

namespace swisspairs::cli {
namespace {

// Descriptions over 1024 * 1024 bytes (1 MiB) are refused from the file size alone, before any
// byte is read.
constexpr std::size_t kMaxDescriptionBytes = 1024 * 1024;

// Returns the parsed description, or nullopt after printing why to ctx.err; a path file_size
// cannot size, such as a missing file, counts as unreadable, and the size check runs before the
// file is opened.
std::optional<nlohmann::json> ReadDescription(CliContext& ctx, const std::string& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    ctx.err << "swisspairs-cli: cannot read " << path << '\n';
    return std::nullopt;
  }
  if (size > kMaxDescriptionBytes) {
    ctx.err << "swisspairs-cli: " << path << " is too large for an event description\n";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With no callback and exceptions turned off, parse returns a discarded value instead of
  // throwing on bad JSON, which is_discarded then catches.
  auto description = nlohmann::json::parse(text.str(), nullptr, false);
  if (description.is_discarded()) {
    ctx.err << "swisspairs-cli: " << path << " is not valid JSON\n";
    return std::nullopt;
  }
  return description;
}

// The chrono day and month convert to unsigned only explicitly, hence the double casts; DateParts
// is filled in day, month, year order.
DateParts Today() {
  auto today = LocalToday();
  return {static_cast<int>(static_cast<unsigned>(today.day())),
          static_cast<int>(static_cast<unsigned>(today.month())), static_cast<int>(today.year())};
}

// Everything one run of the details logic needs, over the data folder.
struct DetailsRun {
  // Members are built in declaration order, so store and loaded exist before access takes them,
  // and tables and secrets exist before controller; reordering the fields would pass unbuilt
  // objects.
  explicit DetailsRun(CliContext& ctx)
      : store(OpenEventStore(ctx)),
        access(store, loaded, ctx.prompter),
        tables(InitialiseEventCodes(SharedDataFolder())),
        secrets(DesktopSecretStore()),
        controller(access,
                   DetailsSettings{ctx.settings, ProgramFolderApp(ctx.data_folder), secrets.get()},
                   tables, ctx.prompter, Today()) {}

  EventStore store;
  LoadedEvent loaded;
  StoreDetailsAccess access;
  EventCodeTables tables;
  std::unique_ptr<SecretStore> secrets;
  DetailsController controller;
};

// Joins the numbers with single spaces, e.g. {3, 4, 5} gives "3 4 5"; an empty list gives an empty
// string.
std::string Numbers(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += Concat(text.empty() ? "" : " ", std::to_string(n));
  return text;
}

}  // namespace

// An unreadable file and JSON the details logic rejects return kExitUsage; a failed lock, a full
// event list and an OK that keeps the screen open return kExitRefused.
int RunEventCreate(CliContext& ctx) {
  if (ctx.args.size() != 1) return UsageError(ctx, "event create FILE");
  auto description = ReadDescription(ctx, ctx.args[0]);
  if (!description) return kExitUsage;
  if (!LockForWriting(ctx)) return kExitRefused;
  DetailsRun run(ctx);
  // As the event list's "Create New Event" does before the screen opens.
  auto number = run.access.CreateEvent();
  if (!number) {
    ctx.prompter.Message("Error - Event List is Full!", Icon::Warning);
    return kExitRefused;
  }
  run.controller.Open(*number);
  std::string error;
  if (!ApplyEventJson(*description, run.controller, true, error)) {
    ctx.err << "swisspairs-cli: " << error << '\n';
    return kExitUsage;
  }
  CreatedEvent created;
  DetailsNext next = run.controller.Ok(&created);
  // kStay means OK did not finish; any events it had already made are reported as kept separately
  // rather than combined.
  if (next.screen == DetailsNext::Screen::kStay) {
    if (!created.events.empty()) {
      ctx.err << "Events kept, not combined: " << Numbers(created.events) << '\n';
    }
    return kExitRefused;
  }
  if (ctx.json) {
    // master stays JSON null unless OK produced a combined event.
    nlohmann::json out{{"events", created.events}, {"master", nullptr}};
    if (created.master) out["master"] = *created.master;
    ctx.out << out.dump() << '\n';
  } else {
    ctx.out << "Events: " << Numbers(created.events) << '\n'
            << "Master: " << (created.master ? std::to_string(*created.master) : "none") << '\n';
  }
  return kExitOk;
}

int RunEventSet(CliContext& ctx) {
  if (ctx.args.size() != 2) return UsageError(ctx, "event set N FILE");
  auto number = ParseEventNumber(ctx.args[0]);
  if (!number) return UsageError(ctx, "event set N FILE");
  auto description = ReadDescription(ctx, ctx.args[1]);
  if (!description) return kExitUsage;
  if (!LockForWriting(ctx)) return kExitRefused;
  DetailsRun run(ctx);
  // A failed load returns with no message of its own here.
  if (!run.access.LoadEvent(*number)) return kExitRefused;
  const EventRecord& rec = run.access.Event(*number);
  // Event number 0 marks an unused slot; kKindNew is refused as well, so set only edits events
  // that already exist.
  if (rec.EventNumber == 0 || rec.EventKind == kKindNew) {
    ctx.err << "Event " << *number << " does not exist\n";
    return kExitRefused;
  }
  run.controller.Open(*number);
  std::string error;
  if (!ApplyEventJson(*description, run.controller, false, error)) {
    ctx.err << "swisspairs-cli: " << error << '\n';
    return kExitUsage;
  }
  if (run.controller.Ok().screen == DetailsNext::Screen::kStay) return kExitRefused;
  if (ctx.json) {
    ctx.out << nlohmann::json{{"event", *number}}.dump() << '\n';
  } else {
    ctx.out << "Event " << *number << " updated\n";
  }
  return kExitOk;
}

}  // namespace swisspairs::cli
