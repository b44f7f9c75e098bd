#pragma once
// The board-level reports of a round: travellers (every result of every
// board with its board values), frequency charts (the spread of scores on
// each board) and table scores (each table's match board by board).
// Each writes the whole report into one ReportWriter; the figures are
// scored afresh from the event's results.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ranking/ranking.h"
#include "reports/report_context.h"
#include "reports/report_writer.h"

namespace swisspairs {

// --- the score cell --------------------------------------------------------

// Whether a score code counts as a result: in one of the code ranges and not
// "not entered".  A damaged code counts as not entered.
bool TravellerScoreEntered(std::int16_t code);

// `PrintTScore`: the 11 characters under "   NS+" and "  NS-".  A code in
// none of the ranges shows "?" in the NS+ part.
std::string PrintTScore(std::int16_t code);
// `PrintTScoreHTM`: the NS+ and NS- cell texts ("" = an empty cell, " " =
// a blank one).
std::pair<std::string, std::string> PrintTScoreHTM(std::int16_t code);

// --- the row order of a traveller board -------------------------------------

struct TravellerTable {
  int table = 0;
  int ns_pair = 0;      // as the Board record has it; 0 = not played
  std::string contract;  // contract text ("4S", "3NT", "Pass", "" ...)
  std::string declarer;  // "N", "E", "S", "W" or ""
};

struct TravellerOrder {
  std::vector<int> tables;   // the tables in printing order
  std::vector<int> starred;  // tables whose declarer prints with "*"
};

// `Order`: table order by default; by NS pair (tables not played left out)
// with `ns_order`; by denomination C, D, H, S, N, then declarer N, S, E, W,
// then table, every other table after in table order, with `suit_order`
// (which wins).  In suit order a declarer is starred when the same
// denomination was declared on the board by both sides.
TravellerOrder Order(const std::vector<TravellerTable>& tables, bool ns_order, bool suit_order);

// --- the reports ------------------------------------------------------------

struct TravellerOptions {
  int session = 0;      // "InSession" index, 0 = none chosen
  std::string section;  // "" = every section
  int round = 0;        // 0 = every assigned round
  bool hand_records = false;
  bool group_sections = false;
  bool pair_names = false;
  bool ns_order = false;
  bool suit_order = false;
  bool full = true;         // contract, declarer and lead shown
  bool club_print = false;  // part of a club print: no page head or title
  bool line_print = false;  // printing or previewing: page marks
  std::filesystem::path data_folder;  // the data folder: hand records are read from its Deals folder
};

// `ReportTravellers`.  Returns false when the event cannot be reported (its
// message has been shown).  Throws on an unexpected failure; a narrowed
// section list is restored first.
bool ReportTravellers(ReportContext& ctx, ReportWriter& writer, const TravellerOptions& options);

struct FrequencyOptions {
  int session = 0;
  std::string section;
  int round = 0;
  bool hand_records = false;
  bool line_print = false;
  std::filesystem::path data_folder;
};

// `ReportFrequencyCharts`.
bool ReportFrequencyCharts(ReportContext& ctx, ReportWriter& writer, const FrequencyOptions& options);

struct TableScoresOptions {
  int session = 0;
  std::string section;
  int round = 0;
  bool line_print = false;
};

// `ReportTableScores`.  The ranking is left holding the report's figures.
bool ReportTableScores(ReportContext& ctx, ReportWriter& writer, const TableScoresOptions& options,
                       Ranking& ranking);

}  // namespace swisspairs
