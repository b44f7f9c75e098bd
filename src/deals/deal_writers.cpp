/*
 * Turns a deal set into printable forms. PrintDealTXT lays each row of boards out on a Canvas of
 * text lines, putting every board's heading and four hands (through PutHand) at fixed columns,
 * then joins the lines. PrintDealHTM builds one board's table from one cell per hand. PrintDealXML
 * writes the hand set through the given XmlElementWriter, whose Open and Close calls are paired
 * here.
 */
#include "deals/deal_writers.h"

#include <algorithm>
#include <array>

#include "scoring/vulnerability.h"

namespace swisspairs {

namespace {

constexpr std::array<std::string_view, 4> kSuitLetters = {"S ", "H ", "D ", "C "};

// Lines of one row of diagrams, filled column by column.
class Canvas {
 public:
  explicit Canvas(int lines) : lines_(lines) {}
  // Puts text at a 1-based column; text never overwrites what is there.
  void Put(int line, int column, std::string_view text) {
    std::string& l = lines_[line];
    std::size_t at = static_cast<std::size_t>(column - 1);
    // Pads a short line with spaces up to the column; a line already longer is only extended at
    // its end, so the boards of a row are put from left to right.
    if (l.size() < at) l.resize(at, ' ');
    l += text;
  }
  std::string Join() const {
    std::string out;
    for (const auto& l : lines_) out += l + "\n";
    return out;
  }

 private:
  std::vector<std::string> lines_;
};

void PutHand(Canvas& canvas, const DealSet& set, int board, int hand, int first_line, int column) {
  for (int suit = 0; suit < 4; ++suit) {
    canvas.Put(first_line + suit, column,
               std::string(kSuitLetters[suit]) + set.Holding(board, hand, suit));
  }
}

}  // namespace

std::string PrintDealTXT(const DealSet& set, int boards_per_row, bool wide,
                         const std::vector<std::string>* notes) {
  // With a count below 1 the row loop would never advance, so at least one board goes in each row.
  boards_per_row = std::max(boards_per_row, 1);
  const int spacing = wide ? 60 : 41;
  // Clamped to 1 … 200, the boards a DealSet holds; an empty set (low = high = 0) gives low 1 and
  // high 0, so there are no rows.
  const int low = std::max(set.low, 1);
  const int high = std::min(set.high, kMaxDealBoards);
  const bool with_notes = notes != nullptr;
  std::string out;
  for (int first = low; first <= high; first += boards_per_row) {
    // Twelve lines hold a board's heading and hands; a thirteenth line is added only when notes
    // are given.
    Canvas canvas(with_notes ? 13 : 12);
    for (int n = 0; n < boards_per_row && first + n <= high; ++n) {
      int board = first + n;
      if (!set.IsPresent(board)) continue;
      // Narrow example: the second board of a row (n = 1) starts at column 43; North and South go
      // 10 columns to its right and East 18.
      int column = 2 + n * spacing;
      canvas.Put(0, column, "Board " + std::to_string(board));
      canvas.Put(1, column, "Dealer " + std::string(DealerOf(board)));
      canvas.Put(2, column, VulLongName(board));
      PutHand(canvas, set, board, kNorth, 0, column + 10);
      PutHand(canvas, set, board, kWest, 4, column);
      PutHand(canvas, set, board, kEast, 4, column + 18);
      PutHand(canvas, set, board, kSouth, 8, column + 10);
      // Boards past the end of the notes vector get no note line.
      if (with_notes && static_cast<std::size_t>(board) < notes->size()) {
        canvas.Put(12, column, (*notes)[board]);
      }
    }
    out += canvas.Join();
    out += "\n\n";
  }
  return out;
}

std::string PrintDealHTM(const DealSet& set, int board) {
  if (!set.IsPresent(board)) return {};
  static constexpr std::array<std::string_view, 4> kSigns = {
      "&spades;", "<Font color=Red>&hearts;</Font>", "<Font color=Red>&diams;</Font>",
      "&clubs;"};
  constexpr std::string_view kEmpty = "<TD Width='33%'>&nbsp;</TD>";
  auto cell = [&](int hand) {
    std::string text = "<TD Width='33%'>";
    // Each hand's cell lists its four suits from top to bottom, a suit sign followed by the
    // holding as the file gave it.
    for (int suit = 0; suit < 4; ++suit) {
      text += std::string(kSigns[suit]) + set.Holding(board, hand, suit) + "<BR>";
    }
    return text + "</TD>";
  };
  std::string out =
      "<TABLE Align=center CELLPADDING=4 Style=\"font-family:'Times New Roman';font-size:11pt\">\n"
      "<TBODY Align=left>\n";
  out += "<TR>" + std::string(kEmpty) + cell(kNorth) + std::string(kEmpty) + "</TR>\n";
  out += "<TR>" + cell(kWest) + std::string(kEmpty) + cell(kEast) + "</TR>\n";
  out += "<TR>" + std::string(kEmpty) + cell(kSouth) + std::string(kEmpty) + "</TR>\n";
  out += "</TBODY></TABLE>\n</TH></TR>\n";
  return out;
}

void PrintDealXML(const DealSet& set, std::string_view event_name, std::string_view event_date,
                  XmlElementWriter& xml) {
  static constexpr std::array<std::string_view, 4> kDirections = {"North", "East", "South",
                                                                  "West"};
  static constexpr std::array<std::string_view, 4> kSuitNames = {"SPADES", "HEARTS", "DIAMONDS",
                                                                 "CLUBS"};
  // The values below are the same in every hand set; only the board range and the legend lines
  // vary.
  xml.Open("HANDSET", {{"HANDSET_ID", "Red"}});
  xml.Element("HEADLINE", "BLANK");
  xml.Element("STATUS", "SHOW");
  xml.Element("DUPLICATES", 1);
  // START and END are written from the set's own low and high without clamping, while the board
  // loop below clamps them to 1 … 200.
  xml.Element("START_BOARD_NUMBER", set.low);
  xml.Element("END_BOARD_NUMBER", set.high);
  xml.Element("NEXT_BOARD", 0);
  xml.Element("PRINTOUTS", 1);
  xml.Element("CRYPTO_KEY", 0);
  xml.Element("CHECKSUM", 6);
  xml.Open("LEGEND");
  xml.Element("LINE", event_name);
  xml.Element("LINE", event_date);
  xml.Element("LINE", "Hand Set ALPHA");
  xml.Close();
  // Every board of the range has its element, as START and END promise; a
  // board the file did not hold has empty hands.
  for (int board = std::max(set.low, 1); board <= std::min(set.high, kMaxDealBoards); ++board) {
    xml.Open("BOARD");
    xml.Element("BOARD_NUMBER", board);
    for (int hand = 0; hand < 4; ++hand) {
      xml.Open("HAND");
      xml.Element("DIRECTION", kDirections[hand]);
      for (int suit = 0; suit < 4; ++suit) {
        xml.Element(kSuitNames[suit], set.Holding(board, hand, suit));
      }
      xml.Close();
    }
    xml.Element("DUPLICATES", 0);
    xml.Close();
  }
  xml.Close();
}

}  // namespace swisspairs
