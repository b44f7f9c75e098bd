/*
 * Turns the bytes of four deal-file layouts into a DealSet: per board, 16 holdings indexed 4 *
 * hand + suit (hands North, East, South, West; suits spades, hearts, diamonds, clubs), a present
 * flag, and a low to high range. Each parser checks board numbers and card letters, stores each
 * board inside ReadBoard, and stops at the first SpError. ReadBoard first wipes and unmarks the
 * failing board, so boards read before it stay. The SetDeal* wrappers read the bytes and run a
 * parser inside GuardOperation, returning its result. ReadDealFile picks a wrapper by extension,
 * and SetDeal keeps the name inside the deals folder.
 */
#include "deals/deal_readers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/error_report.h"

namespace swisspairs {

namespace {

constexpr int kErrSubscript = 9;
constexpr int kErrInvalidCall = 5;
constexpr std::string_view kModule = "modDeal";

// Characters from 1-based position `pos`, at most `count` of them; empty
// when the text is shorter, as the readers' positions expect.
std::string_view Mid(std::string_view text, std::size_t pos, std::size_t count = std::string_view::npos) {
  // Positions are 1-based: Mid("abc", 2, 5) gives "bc" (substr clips the count), and Mid("abc", 4)
  // gives "".
  if (pos < 1 || pos > text.size()) return {};
  return text.substr(pos - 1, count);
}

// Leading number of a text after blanks; -1 when it has no digit.
int LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // -1 has no board meaning; CheckedBoard turns any negative value into the word "missing" in its
  // message.
  if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
  int value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    // Capping keeps a long digit run from overflowing int; the capped value then fails any board
    // range check. "12x" gives 12.
    value = std::min(value * 10 + (text[i] - '0'), 100000);
  }
  return value;
}

[[noreturn]] void Fail(int number, const std::string& text) { throw SpError(number, text); }

int CheckedBoard(int board, std::string_view what) {
  if (board < 1 || board > kMaxDealBoards) {
    Fail(kErrSubscript, std::string(what) + " " +
                            (board < 0 ? std::string("missing") : std::to_string(board)) +
                            " is outside 1 to 200");
  }
  return board;
}

// Checks the rank letters of a holding and stores it, "-" when empty.
void StoreHolding(DealSet& set, int board, int index, std::string_view holding) {
  // An empty holding and the void marker are stored alike, so every stored holding is either the
  // marker or rank letters only.
  if (holding.empty() || holding == kVoidHolding) {
    set.hands[board][index] = std::string(kVoidHolding);
    return;
  }
  for (char c : holding) {
    if (kRankLetters.find(c) == std::string_view::npos) {
      Fail(kErrInvalidCall, "Board " + std::to_string(board) + ": '" + std::string(holding) +
                                "' is not a holding");
    }
  }
  set.hands[board][index] = std::string(holding);
}

void CheckHandSizes(const DealSet& set, int board) {
  static constexpr std::array<const char*, 4> kHandNames = {"North", "East", "South", "West"};
  for (int hand = 0; hand < 4; ++hand) {
    int cards = 0;
    // Only an over-full hand fails here; a hand short of 13 cards passes.
    for (int suit = 0; suit < 4; ++suit) cards += CardCount(set.hands[board][4 * hand + suit]);
    if (cards > 13) {
      Fail(kErrSubscript, "Board " + std::to_string(board) + ": " + kHandNames[hand] +
                              " holds " + std::to_string(cards) + " cards");
    }
  }
}

// Empty fields are kept: "a..b" gives "a", "", "b", a trailing separator adds a final "", and
// empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(sep, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\n');
  for (auto& line : lines) {
    // Dropping the '\r' makes CR LF files split the same as LF files.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  return lines;
}

// A card number 1 … 52 in file order: spades A … 2, hearts, diamonds, clubs.
void AppendCard(DealSet& set, int board, int hand, int card) {
  // Card 27 gives suit (26 / 13) = 2 (diamonds) and rank index 26 % 13 = 0, the first letter of
  // kRankLetters.
  int suit = (card - 1) / 13;
  std::string& holding = set.hands[board][4 * hand + suit];
  // The void marker is dropped before the first rank is added, so a holding never mixes the marker
  // with ranks.
  if (holding == kVoidHolding) holding.clear();
  holding += kRankLetters[(card - 1) % 13];
}

// Runs after every card is placed; only suits that got no card get the marker.
void VoidsAsDash(DealSet& set, int board) {
  for (auto& holding : set.hands[board]) {
    if (holding.empty()) holding = std::string(kVoidHolding);
  }
}

void ClearBoard(DealSet& set, int board) {
  for (auto& holding : set.hands[board]) holding.clear();
}

// Runs the reading of one board; a board that fails is dropped whole, so
// that no half-read or over-full hand is ever printed or solved.
template <typename Fn>
void ReadBoard(DealSet& set, int board, Fn&& read) {
  try {
    read();
  } catch (...) {
    ClearBoard(set, board);
    set.present[board] = false;
    throw;
  }
}

bool ReadWith(void (*parse)(std::string_view, DealSet&), std::string_view procedure,
              const std::filesystem::path& file, DealSet& set, Prompter& prompter) {
  // The file is read inside the guard, so a missing file (the SpError from ReadDealFileBytes) is
  // reported the same way as bad content.
  return GuardOperation(prompter, procedure, kModule,
                        [&] { parse(ReadDealFileBytes(file), set); });
}

}  // namespace

std::string ReadDealFileBytes(const std::filesystem::path& file) {
  // Binary mode keeps CR and NUL bytes as they are; the parsers handle both.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SpError(kErrFileNotFound, "File not found");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return std::move(buffer).str();
}

void ParsePbnDeals(std::string_view text, DealSet& set) {
  int current = 0;
  for (std::string_view line : Lines(text)) {
    // Lines shorter than six characters give a shorter tag that matches neither branch and are
    // skipped.
    std::string_view tag = line.substr(0, 6);
    if (tag == "[Board") {
      if (line.size() < 11) Fail(kErrSubscript, "Board tag '" + std::string(line) + "' is too short");
      // For [Board "12"] (12 characters), Mid(line, 9, 2) starts after the 8 characters [Board "
      // and leaves out the closing "]. The result is "12".
      current = CheckedBoard(LeadingNumber(Mid(line, 9, line.size() - 10)), "Board");
      // The board is marked at its tag, before any deal is read. A deal that later fails is
      // unmarked again by ReadBoard.
      set.present[current] = true;
      // Called after each board tag as well as at the end, so the range is already set when a
      // later tag throws before the final call.
      set.SetRangeFromPresent();
    } else if (tag == "[Deal ") {
      if (current == 0) Fail(kErrSubscript, "Deal tag before any board tag");
      ReadBoard(set, current, [&] {
        std::string deal(line);
        // Turning blanks into dots makes the hand gaps and the suit dots one separator, giving a
        // single list of 16 holdings.
        std::replace(deal.begin(), deal.end(), ' ', '.');
        if (deal.size() < 12) Fail(kErrSubscript, "Board " + std::to_string(current) + ": deal tag is too short");
        static constexpr std::string_view kSeats = "NESW";
        // Index 7 is the character just after [Deal " (seven characters), the seat letter in
        // "N:...".
        std::size_t seat = kSeats.find(deal[7]);
        if (seat == std::string_view::npos) {
          Fail(kErrInvalidCall, "Board " + std::to_string(current) + ": first seat '" +
                                    std::string(1, deal[7]) + "' is not N, E, S or W");
        }
        // Position 10 skips the seat letter and its colon; the count leaves out the closing "].
        // Extra holdings beyond 16 are ignored.
        auto holdings = Split(Mid(deal, 10, deal.size() - 11), '.');
        if (holdings.size() < 16) {
          Fail(kErrSubscript, "Board " + std::to_string(current) + ": deal tag has " +
                                  std::to_string(holdings.size()) + " holdings, not 16");
        }
        // The list starts with the first seat's hand; North's holdings are
        // (4 - seat) hands further on, wrapping.
        static constexpr std::array<int, 4> kFirstTaken = {0, 12, 8, 4};
        for (int k = 0; k < 16; ++k) {
          StoreHolding(set, current, k, holdings[(kFirstTaken[seat] + k) % 16]);
        }
        CheckHandSizes(set, current);
      });
    }
    // Dealer and vulnerability tags are not kept: both follow from the
    // board number.
  }
  set.SetRangeFromPresent();
}

// Unlike the PBN reader, the range comes only from the "From board" and "To board" lines, not from
// which boards are present.
void ParseDlmDeals(std::string_view text, DealSet& set) {
  for (std::string_view line : Lines(text)) {
    if (line.starts_with("From ")) {
      // "From board " is 11 characters, so the number starts at position 12; "To board " is 9,
      // hence position 10 below.
      set.low = CheckedBoard(LeadingNumber(Mid(line, 12)), "First board");
    } else if (line.starts_with("To bo")) {
      set.high = CheckedBoard(LeadingNumber(Mid(line, 10)), "Last board");
    } else if (line.starts_with("Board")) {
      // Only the two characters at positions 7 and 8 are read as the board number; the 26 letters
      // start at position 10.
      int board = CheckedBoard(LeadingNumber(Mid(line, 7, 2)), "Board");
      std::string_view letters = Mid(line, 10, 26);
      if (letters.size() < 26) {
        // This check runs before ReadBoard, so a short line leaves that board as it was.
        Fail(kErrInputPastEnd, "Board " + std::to_string(board) + ": fewer than 26 letters");
      }
      ReadBoard(set, board, [&] {
        // AppendCard adds to what is there, so a board repeated in the file would double its cards
        // without this clear.
        ClearBoard(set, board);
        for (int j = 0; j < 26; ++j) {
          int n = letters[j] - 'a';
          if (n < 0 || n > 15) {
            Fail(kErrSubscript, "Board " + std::to_string(board) + ": letter '" +
                                    std::string(1, letters[j]) + "' is not a to p");
          }
          // Each letter a to p places two consecutive cards: 'g' (6) gives card 2j+1 to hand 6 / 4
          // = 1 (East) and card 2j+2 to hand 6 % 4 = 2 (South). 26 letters place all 52 cards.
          AppendCard(set, board, n / 4, 2 * j + 1);
          AppendCard(set, board, n % 4, 2 * j + 2);
        }
        VoidsAsDash(set, board);
        CheckHandSizes(set, board);
        // A board is marked present only after both checks pass.
        set.present[board] = true;
      });
    }
  }
}

void ParseDupDeals(std::string_view text, DealSet& set) {
  constexpr std::size_t kHands = 80;       // 1-based position of the hands in a record
  constexpr std::size_t kHandsLength = 67;
  constexpr std::size_t kShortRecord = 146;
  constexpr std::size_t kLongRecord = 156;
  // The first board's range fields lie at positions 149 to 156, past a short record, so even the
  // first record must be long.
  if (text.size() < kLongRecord) Fail(kErrInputPastEnd, "The file ends inside its first board");
  int low = CheckedBoard(LeadingNumber(Mid(text, 149, 3)), "First board");
  int high = CheckedBoard(LeadingNumber(Mid(text, 154, 3)), "Last board");
  if (high < low) {
    Fail(kErrSubscript, "Last board " + std::to_string(high) + " is before the first " +
                            std::to_string(low));
  }
  set.low = low;
  set.high = high;
  // o is a 0-based byte offset; each record's fields are its 1-based positions added to it.
  std::size_t o = 0;
  // Stops at the header's last board, or when the offsets pass the end of the text.
  for (int board = low; board <= high && o < text.size(); ++board) {
    if (text.size() < o + kShortRecord) {
      Fail(kErrInputPastEnd, "The file ends inside board " + std::to_string(board));
    }
    std::string hands(Mid(text, o + kHands, kHandsLength));
    for (char& c : hands) {
      // Bytes 3 to 6 separate the suits and hands inside the 67-byte hand field; turning them into
      // dots lets one Split find the 16 holdings.
      if (c >= 3 && c <= 6) c = '.';
    }
    auto holdings = Split(std::string_view(hands), '.');
    if (holdings.size() < 16) {
      Fail(kErrSubscript, "Board " + std::to_string(board) + ": " +
                              std::to_string(holdings.size()) + " holdings, not 16");
    }
    ReadBoard(set, board, [&] {
      for (int k = 0; k < 16; ++k) StoreHolding(set, board, k, holdings[k]);
      CheckHandSizes(set, board);
      set.present[board] = true;
    });
    // The 10-character extension is there when it opens with its Y/N flag;
    // dealing programs also leave it as ten NUL bytes.  One NUL alone may
    // open the next short record.
    const std::string_view extension = Mid(text, o + kShortRecord + 1, kLongRecord - kShortRecord);
    const char flag = extension.empty() ? ' ' : extension.front();
    const bool all_nul = extension.size() == kLongRecord - kShortRecord &&
                         extension.find_first_not_of('\0') == std::string_view::npos;
    o += (flag == 'Y' || flag == 'N' || all_nul) ? kLongRecord : kShortRecord;
  }
}

void ParseBriDeals(std::string_view text, DealSet& set) {
  constexpr std::size_t kBoardDigits = 78;
  // Records are padded to 128 bytes with blanks and NUL bytes alike.
  std::string digits;
  // Reserving the input size is enough, since only bytes are removed.
  digits.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\0') digits += c;
  }
  // low 1 and high 0 give an empty range for a file without a whole board. high then follows each
  // board that reads without error.
  set.low = 1;
  set.high = 0;
  std::size_t boards = digits.size() / kBoardDigits;
  for (std::size_t i = 0; i < boards; ++i) {
    int board = static_cast<int>(i) + 1;
    if (board > kMaxDealBoards) Fail(kErrSubscript, "The file holds more than 200 boards");
    ReadBoard(set, board, [&] {
      ClearBoard(set, board);
      std::array<bool, 53> named{};
      // The 39 two-digit card numbers give North, East and South 13 cards each (c / 13 is 0 to 2).
      for (int c = 0; c < 39; ++c) {
        char hi = digits[i * kBoardDigits + 2 * c];
        char lo = digits[i * kBoardDigits + 2 * c + 1];
        int card = std::isdigit(static_cast<unsigned char>(hi)) && std::isdigit(static_cast<unsigned char>(lo))
                       ? (hi - '0') * 10 + (lo - '0')
                       : -1;
        if (card < 1 || card > 52) {
          Fail(kErrSubscript, "Board " + std::to_string(board) + ": '" + std::string{hi, lo} +
                                  "' is not a card 01 to 52");
        }
        named[card] = true;
        AppendCard(set, board, c / 13, card);
      }
      for (int card = 1; card <= 52; ++card) {
        // West gets the 13 cards not named. A card named twice leaves 14 unnamed cards, so West
        // holds 14 and CheckHandSizes rejects the board.
        if (!named[card]) AppendCard(set, board, kWest, card);
      }
      VoidsAsDash(set, board);
      CheckHandSizes(set, board);
      set.present[board] = true;
    });
    set.high = board;
  }
  // Runs after all whole boards are stored: 160 digits give two boards, and the 4 left over fail
  // as "inside board 3".
  if (digits.size() % kBoardDigits != 0) {
    Fail(kErrInputPastEnd, "The file ends inside board " + std::to_string(boards + 1));
  }
}

bool SetDealPBN(const std::filesystem::path& file, DealSet& set, Prompter& prompter) {
  return ReadWith(ParsePbnDeals, "SetDealPBN", file, set, prompter);
}
bool SetDealDLM(const std::filesystem::path& file, DealSet& set, Prompter& prompter) {
  return ReadWith(ParseDlmDeals, "SetDealDLM", file, set, prompter);
}
bool SetDealDUP(const std::filesystem::path& file, DealSet& set, Prompter& prompter) {
  return ReadWith(ParseDupDeals, "SetDealDUP", file, set, prompter);
}
bool SetDealBRI(const std::filesystem::path& file, DealSet& set, Prompter& prompter) {
  return ReadWith(ParseBriDeals, "SetDealBRI", file, set, prompter);
}

DealSet ReadDealFile(const std::filesystem::path& file, Prompter& prompter, bool* ok) {
  DealSet set;
  std::string name = file.filename().string();
  // The last three characters are compared, not the part after a dot, so "game.PBN" and "gamepbn"
  // both pick the PBN reader.
  std::string ext = name.size() >= 3 ? name.substr(name.size() - 3) : std::string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // An unknown extension reads nothing but still counts as done, with an empty set.
  bool done = true;
  if (ext == "pbn") {
    done = SetDealPBN(file, set, prompter);
  } else if (ext == "dlm") {
    done = SetDealDLM(file, set, prompter);
  } else if (ext == "dup") {
    done = SetDealDUP(file, set, prompter);
  } else if (ext == "bri") {
    done = SetDealBRI(file, set, prompter);
  }
  if (ok) *ok = done;
  return set;
}

std::string DealFileNamePart(std::string_view file_name) {
  const auto cut = file_name.find_last_of("/\\");
  // "C:\\a\\b.pbn" and "a/b.pbn" both give "b.pbn", and "dir/" gives "", so a stored name can only
  // reach a file in the deals folder.
  std::string part(cut == std::string_view::npos ? file_name : file_name.substr(cut + 1));
  if (part == "." || part == "..") part.clear();
  return part;
}

DealSet SetDeal(const DataPaths& paths, std::string_view file_name, int first, int last,
                Prompter& prompter, bool* ok) {
  const std::string part = DealFileNamePart(file_name);
  if (part.empty()) {
    if (ok != nullptr) *ok = false;
    return DealSet{};
  }
  DealSet set = ReadDealFile(paths.Deals() / part, prompter, ok);
  // One zero keeps the range read from the file, even if the other number is set.
  if (first != 0 && last != 0) {
    set.low = first;
    set.high = last;
  }
  return set;
}

}  // namespace swisspairs
