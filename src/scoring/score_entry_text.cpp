/*
 * Turns a typed result cell into a score code plus contract texts. The text is upper-cased and
 * trimmed, then tried in turn as a two-digits-slash-two-digits percentage, a whole number and a
 * contract, and the first form that matches decides; anything else is refused. Plain numbers and
 * calculated contract scores both go through ScoreTables::Legal.
 */
#include "scoring/score_entry_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "scoring/bridge_score.h"
#include "scoring/score_code.h"

namespace swisspairs {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole number with an optional sign in front, or a sign behind as the
// editor's "+" and "-" keys leave it ("100-" is -100).  Absurdly long numbers
// are returned as just over the bound so that they are refused as illegal.
std::optional<long long> ParseWholeNumber(std::string_view text) {
  bool negative = false;
  // A leading sign takes precedence; with a sign at both ends the trailing one stays among the
  // digits and the text is rejected.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
    negative = text.back() == '-';
    text.remove_suffix(1);
  }
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    // Once the value passes 1,000,000 further digits are dropped, so "12345678" gives 1234567 and
    // nothing overflows.
    if (value <= 1'000'000) value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace

DecodedScoreEntry DecodeScoreEntry(std::string_view text, int board,
                                   const ScoreEntryOptions& options, const ScoreTables& tables) {
  DecodedScoreEntry out;
  std::string entry;
  for (char c : text) entry.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  while (!entry.empty() && std::isspace(static_cast<unsigned char>(entry.back()))) entry.pop_back();
  std::size_t first = 0;
  while (first < entry.size() && std::isspace(static_cast<unsigned char>(entry[first]))) ++first;
  entry.erase(0, first);
  if (entry.empty()) return out;

  auto check_legal = [&](long long value) {
    // The value is recorded, clamped to +-99999, before the checks, so an illegal entry still
    // carries it.
    out.value = static_cast<int>(std::clamp<long long>(value, -99999, 99999));
    if (value < -ScoreCode::kMaxBridgeScore || value > ScoreCode::kMaxBridgeScore ||
        !tables.Legal(static_cast<int>(value), board, options.omit_vul_check)) {
      out.message = "Illegal Score";
    }
  };

  if (entry.size() == 5 && IsDigit(entry[0]) && IsDigit(entry[1]) && entry[2] == '/' &&
      IsDigit(entry[3]) && IsDigit(entry[4])) {
    out.kind = ScoreEntryKind::kPercentage;
    // Example: "60/40" becomes kPercentageBase + 6040.
    out.value = ScoreCode::kPercentageBase + 100 * ((entry[0] - '0') * 10 + (entry[1] - '0')) +
                (entry[3] - '0') * 10 + (entry[4] - '0');
    return out;
  }
  if (const auto number = ParseWholeNumber(entry)) {
    out.kind = ScoreEntryKind::kPlainScore;
    // With Omit Last Zero a plain 42 is checked and stored as 420.
    check_legal(options.omit_last_zero ? *number * 10 : *number);
    return out;
  }
  // Inner blanks are dropped only for the contract form, so a number with a blank inside falls
  // through to here.
  std::string compact;
  for (char c : entry) {
    if (c != ' ') compact.push_back(c);
  }
  if (compact.size() > 2 && IsDigit(compact[0])) {
    out.kind = ScoreEntryKind::kContract;
    const DecodedContract decoded = DecodeContract(compact, options.us_style);
    const CalculatedScore score =
        CalculateScore(board, decoded.contract, decoded.declarer, decoded.result);
    // A contract that cannot be scored keeps value 1 and stores no details.
    if (score.score == ScoreCode::kNotEntered) {
      out.message = "Invalid contract details";
      return out;
    }
    out.contract = decoded.contract;
    out.declarer = decoded.declarer;
    out.result = decoded.result;
    out.lead = decoded.lead;
    check_legal(score.score);
    return out;
  }
  out.kind = ScoreEntryKind::kInvalid;
  out.message = "Invalid contract details";
  return out;
}

}  // namespace swisspairs
