/*
 * Builds the two pair-properties lists from the rows PairPropertyRows yields for the event, and
 * stores the two tick boxes that shape them. DisplayProperties fills a GridTable with one row per
 * property row and names the players through ListedName and the decoder. DisplayAdjusts writes the
 * adjustments list straight through a ReportWriter, picking raw HTML or plain cells by the
 * writer's mode. The ticks are saved as "1"/"0" strings and read back as integers.
 */
#include "properties/properties_report.h"

#include "common/text_case.h"
#include "common/text_concat.h"
#include "draw/pair_properties.h"
#include "reports/report_layout.h"

namespace swisspairs {
namespace {

// A player as the properties list names him.
std::string ListedName(const NameTableEntry& entry, NameDecoder& decoder, const PropertiesTicks& ticks) {
  // An empty stored entry gives an empty cell without asking the decoder.
  if (entry.stored.empty()) return "";
  const PlayerRecord rec = decoder.GetNameDetails(entry.stored);
  // Trimming the joined result drops the separating blank when a part is empty: an empty first
  // name and "Smith" give " Smith", then "Smith".
  std::string name = Trim(Trim(rec.FirstName) + " " + Trim(rec.Surname));
  // PID > 0 marks a player found in the database, so a player not found never gets the strat
  // suffix.
  if (rec.PID > 0 && ticks.strat) name += " [" + Trim(rec.PlayerStrat) + "]";
  return name;
}

}  // namespace

PropertiesTicks ReadPropertiesTicks(const SettingsStore& settings) {
  PropertiesTicks t;
  // Any non-zero stored integer reads as ticked, and a setting never saved defaults to 1, ticked.
  t.rank = settings.GetInt("KVD", "Properties", "Rank", 1) != 0;
  t.strat = settings.GetInt("KVD", "Properties", "Strat", 1) != 0;
  return t;
}

void SavePropertiesTicks(SettingsStore& settings, const PropertiesTicks& ticks) {
  settings.Save("KVD", "Properties", "Rank", ticks.rank ? "1" : "0");
  settings.Save("KVD", "Properties", "Strat", ticks.strat ? "1" : "0");
}

GridTable DisplayProperties(const LoadedEvent& ev, const NameTables& names, NameDecoder& decoder,
                            const PropertiesTicks& ticks) {
  GridTable table;
  table.title = "Properties";
  table.file_name = "Properties";
  table.headers = {"Pair", "Name1", "Name2", "Adjust ", "Strat Level", "Category", "Carry", "Missing"};
  table.alignment = {GridAlign::Right, GridAlign::Left,   GridAlign::Left,  GridAlign::Right,
                     GridAlign::Centre, GridAlign::Left, GridAlign::Right, GridAlign::Centre};
  for (const PairPropertyRow& r : PairPropertyRows(ev)) {
    const PairNameEntry& players = names.Pair(r.pair);
    // Cells follow the header order. The adjustment cell is blank for 0, but the carry-forward is
    // always formatted, so a zero carry still prints FormatShortest(0).
    table.rows.push_back({std::to_string(r.local_pair), ListedName(players.player1, decoder, ticks),
                          ListedName(players.player2, decoder, ticks),
                          r.adjust == 0 ? std::string() : FormatShortest(r.adjust), r.strat, r.category,
                          FormatShortest(r.carry_forward), r.missing ? "Y" : ""});
  }
  return table;
}

void DisplayAdjusts(ReportWriter& writer, const LoadedEvent& ev, const NameTables& names) {
  const HtmlStyle& style = writer.style();
  writer.TableStart(false);
  writer.StartRow(style.table_colour);
  // HTML gets a raw cell spanning the whole row; other modes fall back to an ordinary left-aligned
  // cell.
  if (writer.mode() == ReportMode::Html) {
    writer.Raw("<TD ALIGN=LEFT COLSPAN=\"100%\">ADJUSTMENTS</TD>");
  } else {
    writer.DataLeft("ADJUSTMENTS");
  }
  writer.EndRow();
  writer.StartRow(style.column_colour);
  writer.DataLeft("Pair  ");
  writer.DataLeft("  Adjust ");
  writer.DataLeft("    Names");
  writer.EndRow();
  for (const PairPropertyRow& r : PairPropertyRows(ev)) {
    // Pairs without an adjustment are skipped, so an event with none prints only the two heading
    // rows.
    if (r.adjust == 0) continue;
    const auto [first, second] = names.PairPlayerNames(r.pair);
    writer.StartRow(style.row_colour);
    // Fixed widths keep the plain-text columns lined up: pair 7 becomes " " + "  7" + "  ".
    writer.DataLeft(Concat(" ", AlignRight(std::to_string(r.local_pair), 3), "  "));
    writer.DataLeft("  " + AlignRight(FormatShortest(r.adjust), 4) + std::string(7, ' '));
    writer.DataLeft(AlignLeft(first + " & " + second, 46));
    writer.EndRow();
  }
  // HTML closes the table, while other modes only end the line.
  if (writer.mode() == ReportMode::Html) {
    writer.TableEnd();
  } else {
    writer.EndLine();
  }
}

}  // namespace swisspairs
