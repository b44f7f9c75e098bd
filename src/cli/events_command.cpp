// swisspairs-cli events: the event list, sorted by event number.

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/commands.h"
#include "cli/cli_store.h"
#include "store/event_list_file.h"
#include "store/record_file.h"

namespace swisspairs::cli {
namespace {

// Column widths are the longest of the header and every row's cell; all columns but the last are
// padded to that width and followed by two spaces, and trailing spaces are cut from each line.
void PrintTable(std::ostream& out, const std::vector<EventListRow>& rows) {
  const auto& headers = EventListHeaders();
  constexpr int kShown = kEventListColumnCount - 1;  // the hidden sort key stays hidden
  std::array<std::size_t, kShown> widths{};
  for (int c = 0; c < kShown; ++c) {
    widths[std::size_t(c)] = headers[std::size_t(c)].size();
    for (const auto& r : rows) widths[std::size_t(c)] = std::max(widths[std::size_t(c)], r.cells[std::size_t(c)].size());
  }
  // cell maps a column number to its text, so one lambda prints both the header line and each row.
  auto line = [&](auto cell) {
    std::string text;
    for (int c = 0; c < kShown; ++c) {
      std::string v(cell(c));
      if (c + 1 < kShown) v.resize(widths[std::size_t(c)], ' ');
      text += v + (c + 1 < kShown ? "  " : "");
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << '\n';
  };
  line([&](int c) { return headers[std::size_t(c)]; });
  for (const auto& r : rows) line([&](int c) { return std::string_view(r.cells[std::size_t(c)]); });
}

}  // namespace

// Only the text table is sorted on the number column; the JSON array keeps the snapshot's order.
// Section, scoring and upload come from the formatted row so both outputs show the same text.
int RunEvents(CliContext& ctx) {
  if (!ctx.args.empty()) return UsageError(ctx, "[--json] events");
  EventListSnapshot snapshot;
  EventStore store = OpenEventStore(ctx);
  if (!store.ReadEventList(snapshot)) return kExitRefused;
  // The whole records are listed first; a damaged file then fails the run.
  const int code = snapshot.damaged.empty() ? kExitOk : kExitRefused;
  if (ctx.json) {
    nlohmann::json list = nlohmann::json::array();
    for (const EventListEntry& e : snapshot.entries) {
      const EventListRow row = MakeEventListRow(e);
      list.push_back({{"number", e.event_number},
                      {"name", e.event_name},
                      {"date", e.event_date},
                      {"session", e.session},
                      {"section", row.cells[kColSect]},
                      {"kind", e.event_kind},
                      {"tables", e.tables},
                      {"rounds", e.rounds},
                      {"boards", e.boards},
                      {"scoring", row.cells[kColSc]},
                      {"assigned_round", e.last_assigned_round},
                      {"upload", row.cells[kColUpl]},
                      {"components", e.components}});
    }
    ctx.out << list.dump(2) << '\n';
  } else {
    std::vector<EventListRow> rows;
    for (const EventListEntry& e : snapshot.entries) rows.push_back(MakeEventListRow(e));
    SortEventListRows(rows, kColNo, true);
    PrintTable(ctx.out, rows);
  }
  // Standard output is flushed before the damage message goes to standard error, so the listing
  // comes first when both reach one terminal.
  ctx.out.flush();
  if (!snapshot.damaged.empty()) ctx.err << PartialRecordMessage(snapshot.damaged) << '\n';
  return code;
}

}  // namespace swisspairs::cli
