#pragma once
// Weighted artificial scores: the five lines of the score-entry screen's
// "Weighted Scores" box stored in, shown from and removed from the section
// record's ArtificialScores slots, and their list in the reports.

#include <array>
#include <string>
#include <string_view>

#include "common/prompter.h"
#include "scoring/score_tables.h"
#include "store/board_record.h"
#include "store/event_record.h"

namespace swisspairs {

inline constexpr int kMaxArtificialScores = 5;

// One line of the box as the screen holds it: the chosen percentage ("" =
// none chosen, else "0" ... "100"), the typed score and the chosen side
// ("" = none, "Both", "NS" or "EW").
struct WeightedLine {
  std::string percent;
  std::string score;
  std::string side;
};
using WeightedBox = std::array<WeightedLine, 5>;

// What storing the box gave: the new score code as text and no message, or
// an empty text and the message the screen shows.
struct SplitScoreOutcome {
  std::string score_text;
  std::string message;
};

// `SplitScoreSet`: checks the used lines ("Illegal Score", then "Please
// assign NS/EW Percents to 100% in the Weighted Scores box"), frees any
// artificial score of this board and table and stores the box in the first
// free slot ("Maximum of 5 artificial scores" when none is).  The record is
// changed only on success.
SplitScoreOutcome SplitScoreSet(EventRecord& section, int board, int table, const WeightedBox& box,
                                const ScoreTables& score_tables);

// `SplitScoreShow`: the box for the artificial score of this board and
// table; shows "This is not an Assigned Score" and returns false when there
// is none.
bool SplitScoreShow(const EventRecord& section, int board, int table, WeightedBox& box, Prompter& prompter);

// `SplitScoreDelete`: frees the first artificial score of this board and
// table; true when one was freed.
bool SplitScoreDelete(EventRecord& section, int board, int table);

// Where report lines go; the report writers implement it.
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Line(std::string_view text) = 0;
};

// Colours of an HTML report's heading row and body rows.
struct AssignedScoreColours {
  std::string heading_background = "#C0C0C0";
  std::string heading_text = "#000000";
  std::string row_background = "#FFFFFF";
  std::string row_text = "#000000";
};

// `PrintAssignedScores`: the artificial scores of boards first .. last, one
// line each after "Assigned Scores: "; nothing when there are none.
void PrintAssignedScores(const EventRecord& section, const BoardRecord& boards, int first_board, int last_board,
                         LineSink& out);
// The HTML twin: the same as table rows, then the table is closed.
void PrintAssignedScoresHtml(const EventRecord& section, const BoardRecord& boards, int first_board,
                             int last_board, const AssignedScoreColours& colours, LineSink& out);

}  // namespace swisspairs
