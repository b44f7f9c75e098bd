#include "reports/seating_reports.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
