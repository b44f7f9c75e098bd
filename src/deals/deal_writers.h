#pragma once
// Diagrams of a deal set: the text diagrams of "Hands.txt" and the text
// reports, the HTML diagram of one board, and the XML hand set of the
// results file.

#include <string>
#include <string_view>
#include <vector>

#include "common/xml_writer.h"
#include "deals/deal_set.h"

namespace swisspairs {

// Text diagrams of boards low … high, `boards_per_row` side by side (board n
// of a row at column 2 + 41 n, or 2 + 60 n when wide), 12 lines a board and
// two blank lines after each row.  When `notes` is given (indexed by board),
// a non-empty note is printed as a 13th line under its board.  Lines end in
// "\n"; boards not read are left out.
std::string PrintDealTXT(const DealSet& set, int boards_per_row, bool wide,
                         const std::vector<std::string>* notes = nullptr);

// The HTML diagram of one board: a 3 x 3 table closed by "</TH></TR>", as it
// sits in a cell of the report's own table.  Empty when the board was not read.
std::string PrintDealHTM(const DealSet& set, int board);

// Writes the HANDSET element of the results XML file into `xml`.
void PrintDealXML(const DealSet& set, std::string_view event_name, std::string_view event_date,
                  XmlElementWriter& xml);

}  // namespace swisspairs
