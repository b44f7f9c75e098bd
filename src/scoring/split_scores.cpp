/*
 * Stores, shows, deletes and lists weighted artificial scores in a section's ArtificialScores
 * slots. A slot whose InUse is -1 holds one board and table's definition; its entries hold the
 * percentage, score and side of the box lines in the same positions. SplitScoreSet checks the box,
 * frees the slot already held by that board and table, then writes into the first slot not in use
 * and restores the old InUse values if none is free. SplitScoreShow and SplitScoreDelete find the
 * slot by the same board and table match. Both report writers build their lines through
 * AssignedLines, so text and HTML list the same slots in slot order.
 */
#include "scoring/split_scores.h"

#include <charconv>
#include <optional>
#include <vector>

#include "store/board_record.h"

namespace swisspairs {
namespace {

// Only spaces and tabs are stripped, from both ends.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// After trimming, the whole text must be a decimal integer that fits an int. "", "12x" or an
// overflowing number give nullopt, so the box line counts as unused rather than illegal.
std::optional<int> ToInt(std::string_view s) {
  s = Trim(s);
  if (s.empty()) return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

// A line with no side chosen ("") fails here and is skipped like an empty line.
bool KnownSide(std::string_view side) { return side == "Both" || side == "NS" || side == "EW"; }

// Only a slot in use (-1) matches, so a freed slot with the same board and table is ignored.
bool IsSlot(const ArtificialScoreSlot& slot, int board, int table) {
  return slot.InUse == -1 && slot.Board == board && slot.Table == table;
}

// The side as the record holds it: four characters.
std::string PaddedSide(std::string side) {
  // Pads with spaces or cuts to four characters: "NS" becomes "NS  ", "Both" is unchanged.
  side.resize(4, ' ');
  return side;
}

// Only <, > and & are replaced. The colours are put inside double-quoted attributes as they stand
// apart from these.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      default: out += c;
    }
  }
  return out;
}

struct AssignedLine {
  int board = 0;
  std::string pairs;    // "  NS5  EW6"
  std::vector<std::string> parts;  // "50% Score = 420 to Both"
};

// Lists in-use slots whose board lies in first_board .. last_board, in slot order, with their
// seated pairs and non-zero parts.
std::vector<AssignedLine> AssignedLines(const EventRecord& section, const BoardRecord& boards, int first_board,
                                        int last_board) {
  std::vector<AssignedLine> lines;
  for (const ArtificialScoreSlot& slot : section.ArtificialScores) {
    if (slot.InUse != -1 || slot.Board < first_board || slot.Board > last_board) continue;
    AssignedLine line;
    line.board = slot.Board;
    int ns = 0;
    int ew = 0;
    // A board or table outside the record's range is not read from `boards`, and the line shows
    // "NS0  EW0".
    if (slot.Board >= 1 && slot.Board <= kMaxBoards && slot.Table >= 1 && slot.Table <= kMaxSectionTables) {
      const BoardEntry& seats = boards.At(slot.Board, slot.Table);
      ns = seats.NSPair;
      ew = seats.EWPair;
    }
    line.pairs = "  NS" + std::to_string(ns) + "  EW" + std::to_string(ew);
    for (const ArtificialScoreEntry& entry : slot.Entries) {
      // Unused box lines are stored with 0 percent, so they are left out of the report.
      if (entry.Percent == 0) continue;
      line.parts.push_back(std::to_string(entry.Percent) + "% " + "Score = " + std::to_string(entry.Score) + " to " +
                           PaddedSide(entry.Side));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

SplitScoreOutcome SplitScoreSet(EventRecord& section, int board, int table, const WeightedBox& box,
                                const ScoreTables& score_tables) {
  struct Used {
    bool used = false;
    int percent = 0;
    int score = 0;
    std::string side;
  };
  if (board < 1 || board > kMaxBoards || table < 1 || table > kMaxSectionTables) return {"", "Illegal Score"};
  std::array<Used, 5> lines{};
  int ns_sum = 0;
  int ew_sum = 0;
  // A line whose score, percent or side cannot be read is skipped silently. A readable line out of
  // range or not legal for this board stops everything before the record is touched.
  for (std::size_t i = 0; i < box.size(); ++i) {
    const std::optional<int> score = ToInt(box[i].score);
    const std::optional<int> percent = ToInt(box[i].percent);
    const std::string side(Trim(box[i].side));
    if (!score || !percent || !KnownSide(side)) continue;
    if (*percent < 0 || *percent > 100 || *score < -7600 || *score > 7600 ||
        !score_tables.Legal(*score, board, false)) {
      return {"", "Illegal Score"};
    }
    lines[i] = {true, *percent, *score, side};
  }
  // A side that is not "EW" counts for NS and one that is not "NS" for EW, so "Both" counts for
  // each. Example: 50% Both, 50% NS and 50% EW give 100 and 100.
  for (const Used& line : lines) {
    if (!line.used) continue;
    if (line.side != "EW") ns_sum += line.percent;
    if (line.side != "NS") ew_sum += line.percent;
  }
  // An empty box gives sums of 0 and ends here, with the record unchanged.
  if (ns_sum != 100 || ew_sum != 100) return {"", "Please assign NS/EW Percents to 100% in the Weighted Scores box"};

  // A new definition replaces the old one, so free it before looking for room.
  std::array<int16_t, kMaxArtificialScores> in_use_before{};
  // The old InUse values are kept so that a failure further down can put the record back as it
  // was.
  for (int k = 0; k < kMaxArtificialScores; ++k) {
    ArtificialScoreSlot& slot = section.ArtificialScores[k];
    in_use_before[k] = slot.InUse;
    if (IsSlot(slot, board, table)) slot.InUse = 0;
  }
  // The first slot not in use wins, which may be the slot this board and table just gave up.
  for (int k = 0; k < kMaxArtificialScores; ++k) {
    ArtificialScoreSlot& slot = section.ArtificialScores[k];
    if (slot.InUse == -1) continue;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ArtificialScoreEntry& entry = slot.Entries[i];
      if (lines[i].used) {
        // The checks above keep percent in 0 .. 100 and score in -7600 .. 7600, so the narrowing
        // casts cannot overflow.
        entry = {static_cast<uint8_t>(lines[i].percent), static_cast<int16_t>(lines[i].score), lines[i].side};
      } else {
        entry = {0, 0, "Both"};
      }
    }
    slot.Board = static_cast<uint8_t>(board);
    slot.Table = static_cast<uint8_t>(table);
    slot.InUse = -1;
    // The code is 8000 plus the 1-based slot number: slot 0 gives "8001", slot 4 gives "8005".
    return {std::to_string(8000 + k + 1), ""};
  }
  // Cannot happen after freeing unless all five belong to other slots.
  for (int k = 0; k < kMaxArtificialScores; ++k) section.ArtificialScores[k].InUse = in_use_before[k];
  // Every InUse goes back to its saved value, so a failed store leaves the record unchanged.
  return {"", "Maximum of 5 artificial scores"};
}

// Every matching slot is copied in turn; if several match, the box ends with the last one's
// entries.
bool SplitScoreShow(const EventRecord& section, int board, int table, WeightedBox& box, Prompter& prompter) {
  bool found = false;
  for (const ArtificialScoreSlot& slot : section.ArtificialScores) {
    if (!IsSlot(slot, board, table)) continue;
    found = true;
    for (std::size_t i = 0; i < box.size(); ++i) {
      const ArtificialScoreEntry& entry = slot.Entries[i];
      box[i].percent = std::to_string(entry.Percent);
      // A zero-percent entry stands for an unused line and shows as an empty score with side
      // "Both".
      if (entry.Percent != 0) {
        box[i].score = std::to_string(entry.Score);
        box[i].side = std::string(Trim(entry.Side));
      } else {
        box[i].score.clear();
        box[i].side = "Both";
      }
    }
  }
  if (!found) prompter.Message("This is not an Assigned Score");
  return found;
}

bool SplitScoreDelete(EventRecord& section, int board, int table) {
  for (ArtificialScoreSlot& slot : section.ArtificialScores) {
    if (!IsSlot(slot, board, table)) continue;
    // Only InUse is cleared; the entries stay in the slot until a later store overwrites them.
    slot.InUse = 0;
    return true;
  }
  return false;
}

void PrintAssignedScores(const EventRecord& section, const BoardRecord& boards, int first_board, int last_board,
                         LineSink& out) {
  const std::vector<AssignedLine> lines = AssignedLines(section, boards, first_board, last_board);
  if (lines.empty()) return;
  out.Line("Assigned Scores: ");
  for (const AssignedLine& line : lines) {
    // Example: "Board 3  NS5  EW6  100% Score = 420 to Both"; a two-letter side keeps its padding
    // spaces.
    std::string text = "Board " + std::to_string(line.board) + line.pairs;
    for (const std::string& part : line.parts) text += "  " + part;
    out.Line(text);
  }
}

void PrintAssignedScoresHtml(const EventRecord& section, const BoardRecord& boards, int first_board,
                             int last_board, const AssignedScoreColours& colours, LineSink& out) {
  const std::vector<AssignedLine> lines = AssignedLines(section, boards, first_board, last_board);
  // Rows are written only when there are lines, but the closing "</table>" is written in every
  // case.
  if (!lines.empty()) {
    out.Line("<tr bgcolor=\"" + Escape(colours.heading_background) + "\"><td colspan=\"6\"><font color=\"" +
             Escape(colours.heading_text) + "\"><b>Assigned Scores: </b></font></td></tr>");
    for (const AssignedLine& line : lines) {
      std::string row = "<tr bgcolor=\"" + Escape(colours.row_background) + "\">";
      const std::string font = "<font color=\"" + Escape(colours.row_text) + "\">";
      row += "<td>" + font + "Board " + std::to_string(line.board) + "</font></td>";
      // substr(2) drops the two leading spaces that the text report uses as a separator.
      row += "<td colspan=\"2\">" + font + Escape(line.pairs.substr(2)) + "</font></td>";
      std::string parts;
      // Parts are joined with two spaces, with no separator before the first.
      for (const std::string& part : line.parts) parts += (parts.empty() ? "" : "  ") + part;
      row += "<td colspan=\"3\">" + font + Escape(parts) + "</font></td></tr>";
      out.Line(row);
    }
  }
  out.Line("</table>");
}

}  // namespace swisspairs
