#include "reports/seating_reports.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "players/name_tables.h"
#include "reports/report_context.h"
#include "reports/report_writer.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

struct BoardsCase {
  const char* name;
  int low, per_round, set;
  TriplePart part;
  std::optional<BoardRange> want;
  const char* text;
};

TEST(MovementBoards, BoardsOfATableAsTheGridShowsThem) {
  const BoardsCase cases[] = {
      {"set 1 of 2 boards", 1, 2, 1, TriplePart::None, BoardRange{1, 2}, " 1- 2"},
      {"set 5 of 2 boards", 1, 2, 5, TriplePart::None, BoardRange{9, 10}, " 9-10"},
      {"second session's low board", 5, 2, 2, TriplePart::None, BoardRange{7, 8}, " 7- 8"},
      {"set 0 plays nothing", 1, 7, 0, TriplePart::None, std::nullopt, "      "},
      {"a negative set plays nothing", 1, 7, -3, TriplePart::None, std::nullopt, "      "},
      {"no boards per round", 1, 0, 1, TriplePart::None, std::nullopt, "      "},
      // Seven boards: the first triple table plays 1-3, the second 5-7;
      // board 4 is at neither.
      {"7 boards, whole set", 1, 7, 1, TriplePart::None, BoardRange{1, 7}, " 1- 7"},
      {"7 boards, first triple table", 1, 7, 1, TriplePart::First, BoardRange{1, 3}, " 1- 3"},
      {"7 boards, second triple table", 1, 7, 1, TriplePart::Second, BoardRange{5, 7}, " 5- 7"},
      {"7 boards set 2, first triple table", 1, 7, 2, TriplePart::First, BoardRange{8, 10}, " 8-10"},
      {"7 boards set 2, second triple table", 1, 7, 2, TriplePart::Second, BoardRange{12, 14}, "12-14"},
      {"6 boards split 3 + 3", 1, 6, 1, TriplePart::First, BoardRange{1, 3}, " 1- 3"},
      {"6 boards split 3 + 3, second", 1, 6, 1, TriplePart::Second, BoardRange{4, 6}, " 4- 6"},
      {"3 digits overflow, never cut", 1, 50, 3, TriplePart::None, BoardRange{101, 150}, "101-150"},
  };
  for (const BoardsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<BoardRange> got = MovementBoards(c.low, c.per_round, c.set, c.part);
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) {
      EXPECT_EQ(got->first, c.want->first);
      EXPECT_EQ(got->last, c.want->last);
    }
    EXPECT_EQ(MovementBoardsText(got), c.text);
  }
}

}  // namespace
}  // namespace swisspairs

namespace swisspairs {
namespace {

class SilentPrompter : public Prompter {
 public:
  void Message(std::string_view text, Icon) override { messages.emplace_back(text); }
  Answer Ask(std::string_view, Buttons, Answer default_answer, Icon) override { return default_answer; }
  std::vector<std::string> messages;
};

// One section of 3 tables and 7-board rounds whose stored movement holds
// damaged entries: a pair above the event's 6 pairs, a board set beyond
// the section's 14 boards, and a triple over tables 1 and 2 in round 1.
struct DamagedMovement {
  DamagedMovement() {
    ev.current_event_number = 4;
    EventRecord& rec = ev.records[4].event;
    rec.EventNumber = 4;
    rec.SectionName = 'A';
    rec.Pairs = 6;
    rec.Tables = 3;
    rec.FirstRound = 1;
    rec.LastRound = 2;
    rec.LastAssignedRound = 2;
    rec.Rounds = 2;
    rec.LowBoard = 1;
    rec.BoardsPerRound = 7;
    rec.Boards = 14;
    SetMovement(rec, 1, 1, {1, 2, 1});
    SetMovement(rec, 1, 2, {1, 3, 1});  // the shared pair 1 again
    SetMovement(rec, 1, 3, {4, 5, 1});
    rec.TripleTable1[0] = 1;
    rec.TripleTable2[0] = 2;
    SetMovement(rec, 2, 1, {1, 999, 2});  // pair 999 is not the event's
    SetMovement(rec, 2, 2, {7, 3, 2});    // nor pair 7
    SetMovement(rec, 2, 3, {4, 5, 3});    // set 3 is boards 15-21: not the section's
  }
  LoadedEvent ev;
  NameTables names;
  SilentPrompter prompter;
};

TEST(ReportMovement, LeavesOutWhatTheSectionDoesNotHoldAndSplitsTheTriple) {
  DamagedMovement f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  ReportWriter w(1);
  ReportMovement(ctx, w, {});
  const std::vector<std::string>& lines = w.lines();
  const auto row = [&](int round) -> std::string {
    // The round rows follow the second rule line.
    int rules = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].starts_with(" ====")) ++rules;
      if (rules == 2) return i + static_cast<std::size_t>(round) < lines.size() ? lines[i + round] : "";
    }
    return "";
  };
  // Round 1: the triple's first table plays 1-3, the second 5-7; board 4
  // is at neither.
  EXPECT_EQ(row(1), "  1   2  1- 3    1   3  5- 7    4   5  1- 7");
  // Round 2: pairs 999 and 7 left out, set 3 left out.
  EXPECT_EQ(row(2), "  1      8-14        3  8-14    4   5       ");
}

TEST(ReportMovement, NoTableAbove100) {
  DamagedMovement f;
  f.ev.records[4].event.Tables = 120;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  ReportWriter w(1);
  ReportMovement(ctx, w, {});
  const std::string text = w.Text();
  EXPECT_NE(text.find(" Table 100"), std::string::npos);
  EXPECT_EQ(text.find(" Table 101"), std::string::npos);
}

TEST(ReportLineUp, DamagedPairsLeaveTheirCellsEmpty) {
  DamagedMovement f;
  ReportContext ctx{f.ev, f.names, f.prompter, {}};
  ReportWriter w(1);
  ReportLineUp(ctx, w, {2, "", false, false});
  const std::string text = w.Text();
  EXPECT_EQ(text.find("999"), std::string::npos);
  EXPECT_NE(text.find("  2   "), std::string::npos);
  EXPECT_EQ(text.find("  7  &"), std::string::npos);
}

}  // namespace
}  // namespace swisspairs
