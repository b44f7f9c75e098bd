// The event list's row texts and its column sort.

#include <gtest/gtest.h>

#include "store/event_list.h"

namespace swisspairs {
namespace {

// Baseline entry of kind 55 with every field that feeds a column set, so each test changes one
// field and reads one cell; number 7 shows as "  7", rounds 7 as " 7", boards 1 and 56 as "1 -
// 56".
EventListEntry Plain() {
  EventListEntry e;
  e.event_number = 7;
  e.event_kind = 55;
  e.event_name = "Spring Swiss";
  e.event_date = "05/03/2015";
  e.session = 2;
  e.section_name = 'A';
  e.tables = 12;
  e.rounds = 7;
  e.low_board = 1;
  e.boards = 56;
  e.scoring_method = 2;
  e.last_assigned_round = 3;
  return e;
}

// Cells come in column order and end with the hidden sort key: the stored 05/03/2015 shows as
// 05/03/15 and is keyed 20150305, year then month then day, so the key sorts in calendar order.
TEST(EventListRow, PlainEventShowsEveryColumn) {
  const EventListRow row = MakeEventListRow(Plain());
  const std::array<std::string, kEventListColumnCount> expected = {
      "  7", "Spring Swiss", "05/03/15", "2", "A", "12", " 7", "1 - 56", "B", "3", "", "", "20150305"};
  EXPECT_EQ(row.cells, expected);
  EXPECT_EQ(row.event_number, 7);
}

// Kind 10 with session 0 shows M, while kind 9 keeps its session number; both list components as
// each number followed by one space, hence the trailing blank in "3 5 12 ".
TEST(EventListRow, MastersShowMAndTheirComponents) {
  EventListEntry e = Plain();
  e.event_kind = 10;
  e.session = 0;
  e.section_name = "Multi";
  e.components = {3, 5, 12};
  EventListRow row = MakeEventListRow(e);
  EXPECT_EQ(row.cells[kColSess], "M");
  EXPECT_EQ(row.cells[kColComponents], "3 5 12 ");
  e.event_kind = 9;
  e.session = 1;
  row = MakeEventListRow(e);
  EXPECT_EQ(row.cells[kColSess], "1");
  EXPECT_EQ(row.cells[kColComponents], "3 5 12 ");
  // A section record's own component list is not shown.
  e.event_kind = 55;
  EXPECT_EQ(MakeEventListRow(e).cells[kColComponents], "");
}

// Only methods 0 to 5 have a code; 6, -1 and 255 give an empty cell. The upload cell puts P for a
// made results file before B for a web send.
TEST(EventListRow, ScoringAndUploadCodes) {
  struct Case {
    int method;
    const char* code;
  };
  for (const Case& c : {Case{0, "Pr"}, Case{1, "Pc"}, Case{2, "B"}, Case{3, "Xc"}, Case{4, "Xq"},
                        Case{5, "Xn"}, Case{6, ""}, Case{-1, ""}, Case{255, ""}}) {
    EventListEntry e = Plain();
    e.scoring_method = c.method;
    EXPECT_EQ(MakeEventListRow(e).cells[kColSc], c.code) << c.method;
  }
  struct Upl {
    bool file, web;
    const char* text;
  };
  for (const Upl& u : {Upl{true, true, "PB"}, Upl{true, false, "P"}, Upl{false, true, "B"}, Upl{false, false, ""}}) {
    EventListEntry e = Plain();
    e.results_file_made = u.file;
    e.sent_to_web = u.web;
    EXPECT_EQ(MakeEventListRow(e).cells[kColUpl], u.text);
  }
}

// The boards cell is low board, dash and last board, the last padded to two places: low 9 with 8
// boards gives 9 + 8 - 1 = 16, low 1 gives " 8".
TEST(EventListRow, PaddingOfNumberColumns) {
  EventListEntry e = Plain();
  e.event_number = 250;
  e.rounds = 12;
  e.low_board = 9;
  e.boards = 8;
  e.section_name = "  B  ";
  const EventListRow row = MakeEventListRow(e);
  EXPECT_EQ(row.cells[kColNo], "250");
  EXPECT_EQ(row.cells[kColRd], "12");
  EXPECT_EQ(row.cells[kColBrds], "9 - 16");
  EXPECT_EQ(row.cells[kColSect], "B");
  e.low_board = 1;
  e.boards = 8;
  EXPECT_EQ(MakeEventListRow(e).cells[kColBrds], "1 -  8");
}

// The shown date drops characters 7 and 8 of the text even when it is malformed ("1/3/2015"
// becomes "1/3/20"); the sort key stays empty unless the text is a real dd/mm/yyyy date, so
// 29/02/2015, 31/04 and month 13 get none.
TEST(EventListRow, DatesShortAndHiddenSortKey) {
  struct Case {
    const char* stored;
    const char* shown;
    const char* rev;
  };
  for (const Case& c : {Case{"29/02/2016", "29/02/16", "20160229"}, Case{"29/02/2015", "29/02/15", ""},
                        Case{"31/04/2015", "31/04/15", ""}, Case{"", "", ""}, Case{"1/3/2015", "1/3/20", ""},
                        Case{"ab/cd/efgh", "ab/cd/gh", ""}, Case{"05/13/2015", "05/13/15", ""},
                        Case{"31/12/1999", "31/12/99", "19991231"}}) {
    EventListEntry e = Plain();
    e.event_date = c.stored;
    const EventListRow row = MakeEventListRow(e);
    EXPECT_EQ(row.cells[kColDate], c.shown) << c.stored;
    EXPECT_EQ(row.cells[kColRevDate], c.rev) << c.stored;
  }
}

// Sorts compare cell text, and the padded number column still orders 3, 9, 12, 101. On the hidden
// key the empty date of 101 leads; on the shown date 31/12/14 sorts last because the day leads.
TEST(EventListSort, TextualStableAndCaseBlind) {
  std::vector<EventListRow> rows;
  for (auto [n, name, date] : {std::tuple{3, "beta", "01/02/2015"}, std::tuple{12, "Alpha", "31/12/2014"},
                               std::tuple{101, "alpha", ""}, std::tuple{9, "Gamma", "02/01/2015"}}) {
    EventListEntry e = Plain();
    e.event_number = n;
    e.event_name = name;
    e.event_date = date;
    rows.push_back(MakeEventListRow(e));
  }
  auto numbers = [&] {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.event_number);
    return out;
  };
  SortEventListRows(rows, kColNo, true);
  EXPECT_EQ(numbers(), (std::vector<int>{3, 9, 12, 101}));
  SortEventListRows(rows, kColNo, false);
  EXPECT_EQ(numbers(), (std::vector<int>{101, 12, 9, 3}));
  SortEventListRows(rows, kColEventName, true);
  // alpha and Alpha compare equal and keep their places from the previous descending sort.
  EXPECT_EQ(numbers(), (std::vector<int>{101, 12, 3, 9}));  // alpha/Alpha keep their order
  SortEventListRows(rows, kColRevDate, true);
  EXPECT_EQ(numbers(), (std::vector<int>{101, 12, 9, 3}));
  SortEventListRows(rows, kColDate, true);  // the shown text sorts by day first
  EXPECT_EQ(numbers(), (std::vector<int>{101, 3, 9, 12}));
  SortEventListRows(rows, 99, true);  // an unknown column leaves the order
  EXPECT_EQ(numbers(), (std::vector<int>{101, 3, 9, 12}));
}

}  // namespace
}  // namespace swisspairs
