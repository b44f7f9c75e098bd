/*
 * Adjustments live in the section record's MatchAdjusts slots. A slot whose InUse is -1 holds the
 * NS and EW adjustment for its Table and Round, and 0 frees it. MatchAdjustSet checks the values,
 * frees the match's old slot, and writes the new values into the first free slot. MatchAdjustShow
 * reads a slot back, showing only values on a list of ±limit in steps of 0.5.
 */
#include "scoring/match_adjusts.h"

#include <cmath>
#include <cstdio>

#include "scoring/board_field.h"

namespace swisspairs {
namespace {

bool IsMatch(const MatchAdjust& slot, int table, int round) {
  return slot.InUse == -1 && slot.Table == table && slot.Round == round;
}

// On the list: within the limit and a multiple of 0.5.
bool OnList(float value, float limit) {
  // Example: 2.5 doubles to 5 and passes; 2.3 doubles to 4.6 and is refused.
  return std::fabs(value) <= limit && std::floor(value * 2) == value * 2;
}

}  // namespace

float AdjustListLimit(int method) { return method == kSwissPercents ? 30.0f : 20.0f; }

std::string AdjustText(float value) {
  char buf[32];
  // Comparing with 0 turns -0.0 into 0, so the list shows "0" and not "-0".
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value) == 0 ? 0.0 : static_cast<double>(value));
  return buf;
}

std::vector<std::string> AdjustListTexts(int method) {
  // Example: limit 20 gives 40 steps and 81 texts.
  const int steps = static_cast<int>(AdjustListLimit(method) * 2);
  std::vector<std::string> texts = {"0"};
  for (int i = steps; i >= 1; --i) texts.push_back(AdjustText(i / 2.0f));
  for (int i = 1; i <= steps; ++i) texts.push_back(AdjustText(-i / 2.0f));
  return texts;
}

AdjustChoice MatchAdjustSet(EventRecord& section, const AdjustMatch& match, AdjustChoice lists,
                            Prompter& prompter, const std::function<void()>& save) {
  const float limit = AdjustListLimit(match.method);
  auto valid = [&](float score, float adjust) {
    const float total = score + adjust;
    if (match.method == kSwissPercents) return total >= 0 && total <= 100;
    // Example: outside Swiss Percents the limit is 20, so a score of 35 with an adjust of 10
    // reaches 45, past 40, and that list is reset to 0.
    return total >= -2 * limit && total <= 2 * limit;
  };
  if (!valid(match.ns_score, lists.ns)) {
    prompter.Message("Warning: Invalid NS Adjust", Icon::Warning);
    lists.ns = 0;
  }
  if (!valid(match.ew_score, lists.ew)) {
    prompter.Message("Warning: Invalid EW Adjust", Icon::Warning);
    lists.ew = 0;
  }

  // The old slot is freed and saved first. Two zeros therefore remove the adjustment and store
  // nothing.
  MatchAdjustDelete(section, match.table, match.round);
  if (save) save();
  if (lists.ns == 0 && lists.ew == 0) return lists;

  for (MatchAdjust& slot : section.MatchAdjusts) {
    // The loop takes the first slot not in use.
    if (slot.InUse == -1) continue;
    slot.Table = static_cast<int16_t>(match.table);
    slot.Round = static_cast<uint8_t>(match.round);
    slot.NSAdjust = lists.ns;
    slot.EWAdjust = lists.ew;
    slot.InUse = -1;
    if (save) save();
    return lists;
  }
  prompter.Message("Exceeded maximum Match adjusts per Section - " + std::to_string(kMaxMatchAdjusts),
                   Icon::Warning);
  return lists;
}

AdjustChoice MatchAdjustShow(const EventRecord& section, int table, int round, int method) {
  AdjustChoice shown;
  const float limit = AdjustListLimit(method);
  for (const MatchAdjust& slot : section.MatchAdjusts) {
    // Only the first matching slot is read.
    if (!IsMatch(slot, table, round)) continue;
    if (OnList(slot.NSAdjust, limit)) shown.ns = slot.NSAdjust;
    if (OnList(slot.EWAdjust, limit)) shown.ew = slot.EWAdjust;
    break;
  }
  return shown;
}

bool MatchAdjustDelete(EventRecord& section, int table, int round) {
  for (MatchAdjust& slot : section.MatchAdjusts) {
    if (!IsMatch(slot, table, round)) continue;
    slot.InUse = 0;
    return true;
  }
  return false;
}

}  // namespace swisspairs
