/*
 * Maps event pair numbers onto the session-1 section records and reads the numbers typed for pair
 * properties. PairPropertyRows and FindPair walk the same sections in the same order and count
 * each section's clamped Pairs the same way. The number a row shows is therefore the one FindPair
 * resolves back to its record and local slot. ValidPropertyText checks a text before PropertyValue
 * turns it into the stored value.
 */
#include "draw/pair_properties.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/byte_fields.h"
#include "common/rounding.h"
#include "scoring/scoring_view.h"

namespace swisspairs {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A decimal number written plainly: optional sign, digits, optional point
// and digits, optional exponent.  Nothing else, no infinities or NaN.
std::optional<double> ParseNumber(std::string_view text) {
  std::string_view t = Trim(text);
  // std::from_chars accepts a leading minus but not a plus, so the plus is removed after trimming;
  // the emptiness check then refuses a lone "+".
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  // Text left after the number, as in "3x", is refused; isfinite refuses "inf" and "nan", which
  // the general format would otherwise parse.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

int SessionOnePairs(const EventRecord& section) { return std::clamp<int>(section.Pairs, 0, kMaxSectionPairs); }

}  // namespace

std::vector<PairPropertyRow> PairPropertyRows(const LoadedEvent& ev) {
  const ScoringEvent view = MakeScoringEvent(const_cast<LoadedEvent&>(ev), 1);
  std::vector<bool> missing(kMaxEventPairs + 1, false);
  for (std::int16_t p : view.master->MissingPairs) {
    // The list ends at the first entry below 1; numbers above kMaxEventPairs are skipped rather
    // than ending it.
    if (p < 1) break;
    if (p <= kMaxEventPairs) missing[p] = true;
  }
  std::vector<PairPropertyRow> rows;
  int pair = 0;
  for (const ScoringSection& s : view.sections) {
    const std::string name(Trim(s.event->SectionName));
    for (int l = 1; l <= SessionOnePairs(*s.event) && pair < kMaxEventPairs; ++l) {
      ++pair;
      const auto i = static_cast<std::size_t>(l - 1);
      rows.push_back({pair, name, l, s.event->PairAdjust[i], s.event->CarryForward[i], missing[pair],
                      std::string(Trim(s.event->Category[i])), std::string(Trim(s.event->StratLevel[i])),
                      s.event->GradingExempt[i] != 0});
    }
  }
  return rows;
}

std::optional<PairPlace> FindPair(LoadedEvent& ev, int pair) {
  if (pair < 1) return std::nullopt;
  const ScoringEvent view = MakeScoringEvent(ev, 1);
  // base counts the pairs of the earlier sections: with sections of 10 and 8 pairs, pair 14 is
  // local pair 4 of the second.
  int base = 0;
  for (const ScoringSection& s : view.sections) {
    const int count = SessionOnePairs(*s.event);
    if (pair <= base + count) return PairPlace{s.event, pair - base};
    base += count;
  }
  return std::nullopt;
}

std::optional<double> ParsePropertyNumber(std::string_view text) { return ParseNumber(text); }

bool ValidPropertyText(std::string_view text, Prompter& prompter) {
  if (Trim(text).empty()) return true;
  const std::optional<double> value = ParseNumber(text);
  if (!value) {
    prompter.Message(std::string(text) + " is a Non-Numeric Entry");
    return false;
  }
  // The limit is inclusive: 32768 passes and 32768.01 is refused.
  if (std::fabs(*value) > kMaxAdjustSize) {
    prompter.Message(std::string(text) + " is an Invalid Adjust");
    return false;
  }
  return true;
}

float PropertyValue(std::string_view text) {
  const std::optional<double> value = ParseNumber(text);
  if (!value) return 0.0f;
  return static_cast<float>(RoundHalfAway(*value, 2));
}

}  // namespace swisspairs
