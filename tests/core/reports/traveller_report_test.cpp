#include "reports/traveller_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace swisspairs {
namespace {

TEST(TravellerScoreCell, TextAndHtmlOfEveryRange) {
  struct Case {
    int code;
    const char* text;
    const char* plus;
    const char* minus;
    bool entered;
  };
  const std::vector<Case> cases = {
      {16040, "    60/40  ", "60/40", "", true},
      {10505, "    05/05  ", "05/05", "", true},
      {8003, "    Art    ", "Art", "", true},
      {420, "   420     ", "420", "", true},
      {7600, "  7600     ", "7600", "", true},
      {10, "    10     ", "10", "", true},
      {1, "           ", " ", " ", false},
      {0, "    Pass   ", "Pass", "", true},
      {-19580, "  F420     ", "F420", "", true},
      {-20000, "    F0     ", "F0", "", true},
      {-12400, " F7600     ", "F7600", "", true},
      {-20420, "       F420", "", "F420", true},
      {-50, "         50", "", "50", true},
      {-7600, "       7600", "", "7600", true},
      // Codes in none of the ranges: "?" and not entered.
      {5, "     ?     ", "?", "", false},
      {-5, "     ?     ", "?", "", false},
      {7601, "     ?     ", "?", "", false},
      {8000, "     ?     ", "?", "", false},
      {8006, "     ?     ", "?", "", false},
      {9999, "     ?     ", "?", "", false},
      {-7601, "     ?     ", "?", "", false},
      {-12399, "     ?     ", "?", "", false},
  };
  for (const auto& c : cases) {
    const auto code = static_cast<std::int16_t>(c.code);
    EXPECT_EQ(PrintTScore(code), c.text) << c.code;
    EXPECT_EQ(PrintTScore(code).size(), 11u) << c.code;
    const auto [plus, minus] = PrintTScoreHTM(code);
    EXPECT_EQ(plus, c.plus) << c.code;
    EXPECT_EQ(minus, c.minus) << c.code;
    EXPECT_EQ(TravellerScoreEntered(code), c.entered) << c.code;
  }
}

TEST(TravellerOrder, RowOrders) {
  // Table, NS pair (0 = not played), contract, declarer.
  const std::vector<TravellerTable> board = {
      {1, 7, "4S", "E"}, {2, 3, "3NT", "N"}, {3, 0, "", ""},    {4, 5, "PASS", ""},
      {5, 1, "2C", "S"}, {6, 9, "4S", "N"},  {7, 2, "4H", "W"}, {8, 4, "3NT", "S"},
  };
  struct Case {
    bool ns_order;
    bool suit_order;
    std::vector<int> tables;
    std::vector<int> starred;
  };
  const std::vector<Case> cases = {
      {false, false, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
      // By NS pair; table 3 was not played and is left out.
      {true, false, {5, 7, 2, 8, 4, 1, 6}, {}},
      // C, D, H, S, N; N S E W within; passed out and blank after, by table.
      // Spades were declared by both sides: both spade declarers starred.
      {false, true, {5, 7, 6, 1, 2, 8, 3, 4}, {6, 1}},
      {true, true, {5, 7, 6, 1, 2, 8, 3, 4}, {6, 1}},
  };
  for (const auto& c : cases) {
    const TravellerOrder o = Order(board, c.ns_order, c.suit_order);
    EXPECT_EQ(o.tables, c.tables) << c.ns_order << c.suit_order;
    EXPECT_EQ(o.starred, c.starred) << c.ns_order << c.suit_order;
  }
}

TEST(TravellerOrder, StarOnlyWhereBothSidesDeclaredTheDenomination) {
  struct Case {
    std::vector<TravellerTable> board;
    std::vector<int> starred;
  };
  const std::vector<Case> cases = {
      {{{1, 1, "4S", "N"}, {2, 2, "4S", "S"}}, {}},
      {{{1, 1, "4S", "N"}, {2, 2, "4Sx", "W"}}, {1, 2}},
      {{{1, 1, "4S", "N"}, {2, 2, "4H", "W"}}, {}},
      {{{1, 1, "3NT", "E"}, {2, 2, "1NT", "S"}, {3, 3, "2D", "N"}}, {2, 1}},
      {{{1, 1, "PASS", ""}, {2, 2, "", ""}}, {}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(Order(cases[k].board, false, true).starred, cases[k].starred) << k;
  }
}

}  // namespace
}  // namespace swisspairs
