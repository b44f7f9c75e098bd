/*
 * Turns typed contract, declarer and result text into a duplicate bridge score, and splits a
 * compact contract entry into contract, result, declarer and lead. CalculateScore parses and
 * checks each part, takes the declarer's vulnerability from the board and asks DuplicateScore for
 * the declarer's score. It negates that score for EW, so the result is from NS's side.
 * DecodeContract reads its entry by position and writes text in the forms ParseContract and
 * ParseResult accept, such as "3 NT x" and "+1".
 */
#include "scoring/bridge_score.h"

#include <cctype>
#include <string>

#include "common/text_concat.h"
#include "scoring/vulnerability.h"

namespace swisspairs {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only spaces are trimmed; tabs stay and make parsing fail.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Penalty for `down` undertricks of a doubled contract.
int DoubledPenalty(int down, bool vulnerable) {
  if (vulnerable) return 200 + 300 * (down - 1);
  if (down == 1) return 100;
  if (down == 2) return 300;
  return 500 + 300 * (down - 3);
}

// "4 S", "3 NT x", "3Nxx" ... into level, denomination and doubling.
bool ParseContract(std::string_view text, int& level, int& denomination, int& doubling) {
  if (text.empty() || !IsDigit(text[0])) return false;
  level = text[0] - '0';
  if (level < 1 || level > 7) return false;
  std::string_view rest = TrimBlanks(text.substr(1));
  if (rest.starts_with("NT")) {
    denomination = 4;
    rest.remove_prefix(2);
  } else if (!rest.empty()) {
    static constexpr std::string_view kLetters = "CDHSN";
    const auto found = kLetters.find(rest[0]);
    if (found == std::string_view::npos) return false;
    denomination = static_cast<int>(found);
    rest.remove_prefix(1);
  } else {
    return false;
  }
  rest = TrimBlanks(rest);
  if (rest.empty()) {
    doubling = 0;
  } else if (rest == "x") {
    doubling = 1;
  } else if (rest == "xx") {
    doubling = 2;
  } else {
    return false;
  }
  return true;
}

// Accepts "=" or a sign with one to three digits; "+0" and "-0" are rejected.
bool ParseResult(std::string_view text, int& over) {
  text = TrimBlanks(text);
  if (text == "=") {
    over = 0;
    return true;
  }
  if (text.size() < 2 || text.size() > 4 || (text[0] != '+' && text[0] != '-')) return false;
  int value = 0;
  for (char c : text.substr(1)) {
    if (!IsDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  if (value == 0) return false;
  over = text[0] == '-' ? -value : value;
  return true;
}

}  // namespace

// Out-of-range input gives 0. E.g. 3 NT vulnerable making +1: (90 + 10) = 100 reaches game, so 100
// + 500 + 30 = 630. Or 4 S doubled non-vulnerable making: 240 + 300 + 50 = 590.
int DuplicateScore(int level, int denomination, int doubling, int over, bool vulnerable) {
  if (level < 1 || level > 7 || denomination < 0 || denomination > 4 || doubling < 0 ||
      doubling > 2 || level + over > 7 || level + over < -6) {
    return 0;
  }
  const int trick = denomination <= 1 ? 20 : 30;
  if (over < 0) {
    const int down = -over;
    if (doubling == 0) return -down * (vulnerable ? 100 : 50);
    return -DoubledPenalty(down, vulnerable) * doubling;
  }
  const int multiplier = 1 << doubling;
  const int contract_value = (trick * level + (denomination == 4 ? 10 : 0)) * multiplier;
  int score = contract_value;
  score += contract_value >= 100 ? (vulnerable ? 500 : 300) : 50;
  if (level == 6) score += vulnerable ? 750 : 500;
  if (level == 7) score += vulnerable ? 1500 : 1000;
  score += 50 * doubling;  // for the insult
  score += doubling == 0 ? over * trick : over * (vulnerable ? 200 : 100) * doubling;
  return score;
}

// Any failed check returns out unchanged; only "PASS" sets score 0 without further parsing.
CalculatedScore CalculateScore(int board, std::string_view contract, std::string_view declarer,
                               std::string_view result) {
  CalculatedScore out;
  contract = TrimBlanks(contract);
  if (contract == "PASS") {
    out.score = 0;
    return out;
  }
  int level = 0, denomination = 0, doubling = 0, over = 0;
  if (!ParseContract(contract, level, denomination, doubling)) return out;
  if (!ParseResult(result, over)) return out;
  if (level + over > 7 || level + over < -6) return out;
  declarer = TrimBlanks(declarer);
  bool ns_declares = false;
  if (declarer == "N" || declarer == "S" || declarer == "NS") {
    ns_declares = true;
  } else if (!(declarer == "E" || declarer == "W" || declarer == "EW")) {
    return out;
  }
  if (!BoardPosition(board)) return out;
  const bool vulnerable = ns_declares ? NsVulnerable(board) : EwVulnerable(board);
  const int declarer_score = DuplicateScore(level, denomination, doubling, over, vulnerable);
  out.score = static_cast<std::int16_t>(ns_declares ? declarer_score : -declarer_score);
  out.overtricks = static_cast<std::int16_t>(over);
  // Indexed by the parsed denomination 0 ... 4, so "3N" is named "NT".
  static constexpr std::string_view kNames[] = {"C", "D", "H", "S", "NT"};
  out.denomination = std::string(kNames[denomination]);
  return out;
}

// Layout: level, denomination letter, "T" optional after N, up to two doubles "X" or "*", result,
// one declarer character, then the lead. A trick count is read over the level when us_style, else
// as total tricks: e.g. "4S10" gives 10 - 4 - 6 = 0, "=".
DecodedContract DecodeContract(std::string_view entry, bool us_style) {
  DecodedContract out;
  auto at = [&](std::size_t i) { return i < entry.size() ? entry[i] : '\0'; };
  auto text_at = [&](std::size_t i, std::size_t n) {
    return i < entry.size() ? std::string(entry.substr(i, n)) : std::string();
  };
  // Positions count from 0 here.
  const char level = at(0);
  const char letter = at(1);
  if (level != '\0') out.contract.push_back(level);
  out.contract.push_back(' ');
  if (letter != '\0') out.contract.push_back(letter);
  std::size_t p = 2;
  if (letter == 'N') {
    out.contract.push_back('T');
    if (at(2) == 'T') p = 3;
  }
  auto is_double = [](char c) { return c == 'X' || c == '*'; };
  if (is_double(at(p))) {
    out.contract += " x";
    ++p;
    if (is_double(at(p))) {
      out.contract += "x";
      ++p;
    }
  }

  bool numeric_or_made = true;
  const char c = at(p);
  if (c == '=') {
    out.result = '=';
    ++p;
  } else if (c == '+' || c == '-') {
    // A digit two places on means a two-digit count such as "-10"; otherwise sign plus one
    // character.
    const bool three = IsDigit(at(p + 2));
    out.result = text_at(p, three ? 3 : 2);
    p += three ? 3 : 2;
  } else if (IsDigit(c)) {
    int tricks = c - '0';
    ++p;
    if (IsDigit(at(p))) {
      tricks = tricks * 10 + (at(p) - '0');
      ++p;
    }
    const int level_value = IsDigit(level) ? level - '0' : 0;
    // Fewer tricks than the level cannot be read in this style, so the result is "?" and the lead
    // is dropped.
    if (us_style && tricks < level_value) {
      out.result = '?';
      numeric_or_made = false;
    } else {
      const int over = us_style ? tricks - level_value : tricks - level_value - 6;
      if (over == 0) {
        out.result = '=';
      } else {
        out.result = Concat(over > 0 ? "+" : "-", std::to_string(over > 0 ? over : -over));
      }
    }
  } else {
    // p is not advanced here, so the character found becomes the declarer.
    out.result = '=';  // no result typed: made exactly
  }
  // A "+" or "-" followed by something other than a digit is no number.
  if (out.result.size() >= 2 && (out.result[0] == '+' || out.result[0] == '-') &&
      !IsDigit(out.result[1])) {
    numeric_or_made = false;
  }

  out.declarer = text_at(p, 1);
  ++p;
  // The lead is kept only when the result was a number or "made"; the declarer is empty when the
  // entry ends before it.
  if (p < entry.size() && numeric_or_made) out.lead = std::string(entry.substr(p));
  return out;
}

}  // namespace swisspairs
