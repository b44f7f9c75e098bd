#pragma once
// The history report -- every pair's rank after the round, its players,
// category and strat level, then each pair's round-by-round history and the
// climbers of the second half -- and the player finder, which writes the
// histories of the pairs with a matching player into "Player.txt".

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ranking/ranking.h"
#include "reports/report_context.h"
#include "reports/report_writer.h"
#include "reports/seat_table.h"

namespace swisspairs {

// Writes the adjustments list at the end of the history report; the pair
// properties supply it.  May be empty: the list is then left out.
using AdjustmentsWriter = std::function<void(ReportWriter&)>;

// Writes the whole report for `round` (0 = the last assigned round) into
// `writer`.  Returns false when no ranking could be made (its message has
// been shown).  The ranking, its rank history and the seat table are left
// holding the report's figures.
bool ReportHistory(ReportContext& ctx, ReportWriter& writer, int round, const LocalTime& now, Ranking& ranking,
                   SeatTable& seats, const AdjustmentsWriter& adjustments = {});

// The climbers of the second half, after the rank history of rounds h, h + 1
// and r (h = r / 2, at least 1) is filled: for each of the two starting
// rounds the pairs with the best climb, when both best climbs are above 0.
// Missing pairs are left out.
std::vector<std::string> AscendersLines(const Ranking& ranking, int round);

// "Find Player": the pairs (ascending) with a player whose decoded name
// contains `text`, ignoring case.
std::vector<int> FindPlayerPairs(const NameTables& names, std::string_view text);

struct FindPlayerResult {
  bool found = false;
  std::filesystem::path file;  // "Player.txt" in the reports folder when found
  std::vector<int> pairs;
};

// The finder's button: an empty text shows "Pls specify part of/full Player
// Name", no match "No match with any player name"; otherwise the pair
// history of every marked pair at the last assigned round, each followed by
// an empty line, is written to reports_folder / "Player.txt" (whole, in
// Windows-1252).  Ranks once for all the pairs.  Throws SpError when the
// file cannot be written.
FindPlayerResult FindPlayer(ReportContext& ctx, std::string_view text, const std::filesystem::path& reports_folder,
                            Ranking& ranking, SeatTable& seats);

}  // namespace swisspairs
