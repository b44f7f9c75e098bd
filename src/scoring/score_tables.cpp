/*
 * Builds the code tables for stored contract, result and lead texts, and the sets of every score
 * the duplicate scoring can give, then answers text-to-code, code-to-text and score-legality
 * questions. Codes are positions in the text lists, so the order in which the constructor appends
 * texts is the stored encoding. Lookups map unknown text to 0 and out-of-range codes to the text
 * at 0.
 */
#include "scoring/score_tables.h"

#include "common/text_concat.h"
#include "scoring/bridge_score.h"
#include "scoring/vulnerability.h"

namespace swisspairs {
namespace {

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

template <typename Map>
std::uint8_t Lookup(const Map& codes, const std::string& key) {
  const auto it = codes.find(key);
  return it == codes.end() ? 0 : it->second;
}

// Later duplicates never replace the first code of a text.
template <typename Map>
void Index(const std::vector<std::string>& texts, Map& codes) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    codes.emplace(texts[i], static_cast<std::uint8_t>(i));
  }
}

std::map<int, int> Positions(const std::set<int>& values) {
  std::map<int, int> out;
  int i = 0;
  for (int v : values) out.emplace(v, i++);
  return out;
}

}  // namespace

ScoreTables::ScoreTables() {
  static constexpr std::string_view kDenominations[] = {"C", "D", "H", "S", "NT"};
  static constexpr std::string_view kDoubling[] = {"", "x", "xx"};
  // Codes: 0 blank, 1 PASS, then levels 1-7 by denomination for undoubled, x and xx; e.g. 3NT is 2
  // + (3-1)*5 + 4 = 16, and 1Cx is 37.
  contract_texts_ = {" ", "PASS"};
  for (auto doubling : kDoubling) {
    for (int level = 1; level <= 7; ++level) {
      for (auto denomination : kDenominations) {
        contract_texts_.push_back(Concat(std::to_string(level), denomination, doubling));
      }
    }
  }

  // Result codes: 0 empty, 1-13 for -1..-13, 14 for "=", 15-20 for +1..+6.
  result_texts_ = {""};
  for (int down = 1; down <= 13; ++down) result_texts_.push_back(Concat("-", std::to_string(down)));
  result_texts_.push_back("=");
  for (int up = 1; up <= 6; ++up) result_texts_.push_back(Concat("+", std::to_string(up)));

  static constexpr std::string_view kRanks[] = {"2", "3", "4",  "5", "6", "7", "8",
                                                "9", "10", "J", "Q", "K", "A"};
  static constexpr std::string_view kSuits[] = {"C", "D", "H", "S"};
  // Lead codes: 0 blank, 1-52 suit then rank, 53-104 rank then suit, then bare suits, suit+T and
  // T+suit.
  lead_texts_ = {" "};
  for (auto suit : kSuits) {
    for (auto rank : kRanks) lead_texts_.push_back(Concat(suit, rank));
  }
  for (auto suit : kSuits) {
    for (auto rank : kRanks) lead_texts_.push_back(Concat(rank, suit));
  }
  for (auto suit : kSuits) lead_texts_.emplace_back(suit);
  for (auto suit : kSuits) lead_texts_.push_back(Concat(suit, "T"));
  for (auto suit : kSuits) lead_texts_.push_back(Concat("T", suit));

  Index(contract_texts_, contract_codes_);
  Index(result_texts_, result_codes_);
  Index(lead_texts_, lead_codes_);

  // Every score the scoring table can produce, split by sign and vulnerability.
  std::set<int> made[2] = {{0}, {0}};
  std::set<int> penalty[2];
  for (int vul = 0; vul <= 1; ++vul) {
    for (int level = 1; level <= 7; ++level) {
      for (int denomination = 0; denomination <= 4; ++denomination) {
        for (int doubling = 0; doubling <= 2; ++doubling) {
          // over runs from every trick lost to all 13 taken: at level 3 from -9 to +4.
          for (int over = -6 - level; over <= 7 - level; ++over) {
            const int score = DuplicateScore(level, denomination, doubling, over, vul == 1);
            if (over >= 0) {
              made[vul].insert(score);
            } else {
              // Defeats are stored negated; Legal looks up the magnitude of the typed score.
              penalty[vul].insert(-score);
            }
          }
        }
      }
    }
  }
  // Only membership is used; the mapped positions are each value's rank in ascending order.
  made_nv_ = Positions(made[0]);
  made_v_ = Positions(made[1]);
  penalty_nv_ = Positions(penalty[0]);
  penalty_v_ = Positions(penalty[1]);
}

std::uint8_t ScoreTables::EncodeContract(std::string_view text) const {
  std::string key = WithoutBlanks(text);
  if (key.empty()) key = ' ';
  // A bare N as denomination gets its T: "3N" becomes "3NT".
  if (key.size() >= 2 && key[1] == 'N' && (key.size() < 3 || key[2] != 'T')) {
    key.insert(2, 1, 'T');
  }
  // An unknown text gives 0, the same code as a blank.
  return Lookup(contract_codes_, key);
}

std::uint8_t ScoreTables::EncodeResult(std::string_view text) const {
  return Lookup(result_codes_, WithoutBlanks(text));
}

std::uint8_t ScoreTables::EncodeLead(std::string_view text) const {
  std::string key = WithoutBlanks(text);
  if (key.empty()) key = ' ';
  return Lookup(lead_codes_, key);
}

std::string_view ScoreTables::ContractText(int code) const {
  // An out-of-range code shows as the blank or empty text at index 0.
  if (code < 0 || code >= static_cast<int>(contract_texts_.size())) code = 0;
  return contract_texts_[code];
}

std::string_view ScoreTables::ResultText(int code) const {
  if (code < 0 || code >= static_cast<int>(result_texts_.size())) code = 0;
  return result_texts_[code];
}

std::string_view ScoreTables::LeadText(int code) const {
  if (code < 0 || code >= static_cast<int>(lead_texts_.size())) code = 0;
  return lead_texts_[code];
}

bool ScoreTables::Legal(int ns_score, int board, bool omit_vulnerability_check) const {
  auto position = BoardPosition(board);
  // A board with no position is never legal.
  if (!position) return false;
  if (ns_score < 0) {
    // Seen from EW's side the one-sided vulnerabilities change places.
    switch (*position) {
      case 3: case 6: case 9: case 16: *position = 2; break;
      case 2: case 5: case 12: case 15: *position = 3; break;
      default: break;
    }
  }
  // Widen before negating so that INT_MIN cannot overflow.
  const long long wide = ns_score < 0 ? -static_cast<long long>(ns_score) : ns_score;
  // Magnitudes above 7600 are refused before the set lookups.
  if (wide > 7600) return false;
  const int value = static_cast<int>(wide);
  auto in = [value](const std::map<int, int>& set) { return set.contains(value); };
  if (omit_vulnerability_check) {
    return in(made_nv_) || in(made_v_) || in(penalty_nv_) || in(penalty_v_);
  }
  const std::string_view name = VulLongName(*position);
  // A positive NS score must be a make at NS's vulnerability or a defeat at EW's; a negative one,
  // after the swap above, is read the same way from EW's side. So at NS Game a score is legal only
  // if it is in made_v_ or penalty_nv_.
  if ((name == "Love All" || name == "EW Game") && in(made_nv_)) return true;
  if ((name == "Love All" || name == "NS Game") && in(penalty_nv_)) return true;
  if ((name == "NS Game" || name == "Game All") && in(made_v_)) return true;
  if ((name == "EW Game" || name == "Game All") && in(penalty_v_)) return true;
  return false;
}

// Each call builds the full tables afresh.
ScoreTables InitialiseScores() { return ScoreTables(); }

}  // namespace swisspairs
