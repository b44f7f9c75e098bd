#pragma once
// The two printed lists of the pair properties: the properties list shown
// in the grid export window ("Print Properties", `report properties`) and
// the adjustments list at the foot of the history report.

#include "common/grid_table.h"
#include "common/settings_store.h"
#include "players/name_decoder.h"
#include "players/name_tables.h"
#include "reports/report_writer.h"
#include "store/loaded_event.h"

namespace swisspairs {

// The properties screen's two tick boxes, settings "KVD", "Properties",
// "Rank" and "Strat" (default 1 each).
struct PropertiesTicks {
  bool rank = true;   // "+ Masterpoint Rank": kept, unused until rank names exist
  bool strat = true;  // "+ Player Strat Levels      "
};
PropertiesTicks ReadPropertiesTicks(const SettingsStore& settings);
void SavePropertiesTicks(SettingsStore& settings, const PropertiesTicks& ticks);

// The properties list of the event as its records stand, titled
// "Properties": columns "Pair", "Name1", "Name2", "Adjust ", "Strat Level",
// "Category", "Carry", "Missing"; one row per local pair of each session-1
// section, in master order.  Players are named from the player database
// (first name and surname; a player not found by the stored entry), with "
// [X]" after a player found there, X its PlayerStrat, when `ticks.strat`.
// The adjustment is blank when 0, the carry-forward always a number,
// "Y" marks a pair on the missing list.  `names` comes from CombineNames.
// Throws SpError when a component of the event is not in memory.
GridTable DisplayProperties(const LoadedEvent& ev, const NameTables& names, NameDecoder& decoder,
                            const PropertiesTicks& ticks);

// The adjustments list: an "ADJUSTMENTS" row, a heading row "Pair  ",
// "  Adjust ", "    Names", then one row per session-1 pair with a non-zero
// adjustment: " " + local pair right-aligned in 3 + "  ", "  " + adjustment
// right-aligned in 4 + seven blanks, the two players' names joined by " & "
// aligned in 46.  Ends with "</TABLE>" in HTML, an empty line otherwise.
// Throws SpError when a component of the event is not in memory.
void DisplayAdjusts(ReportWriter& writer, const LoadedEvent& ev, const NameTables& names);

}  // namespace swisspairs
