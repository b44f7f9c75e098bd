#pragma once
// The per-pair properties (score adjustment, carry-forward, missing flag,
// category, strat level, grading exemption) as the properties screen and the
// command line show them, and the checks of the typed numbers.  Properties live in the section records of session 1 by local pair;
// the event pair number is the number of pairs of the earlier session-1
// sections in master order plus the local number.  Every function works on
// the records in memory; saving is the caller's (EventStore::BackupEvent).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"
#include "store/loaded_event.h"

namespace swisspairs {

inline constexpr double kMaxAdjustSize = 32768;

struct PairPropertyRow {
  int pair = 0;         // event pair number
  std::string section;  // SectionName, trimmed
  int local_pair = 0;
  float adjust = 0;
  float carry_forward = 0;
  bool missing = false;  // on the master's missing list
  std::string category;  // Category, trimmed
  std::string strat;     // StratLevel, trimmed
  bool grading_exempt = false;  // GradingExempt non-zero
};

// One row per pair of the session-1 sections, in event pair order.  Throws
// SpError when a component is not in memory.
std::vector<PairPropertyRow> PairPropertyRows(const LoadedEvent& ev);

// The section record and local pair of event pair `pair`; nothing when the
// event has no such pair.
struct PairPlace {
  EventRecord* section = nullptr;
  int local_pair = 0;
};
std::optional<PairPlace> FindPair(LoadedEvent& ev, int pair);

// A decimal number written plainly (optional sign, digits, optional point
// and digits, optional exponent; blanks around it allowed); nothing for
// anything else, infinities and NaN included.
std::optional<double> ParsePropertyNumber(std::string_view text);

// The check of an "Adj" or "C/F" text as typed or pasted: blank, or a number
// whose size is at most 32768.  Otherwise shows "<text> is a Non-Numeric
// Entry" or "<text> is an Invalid Adjust" and gives false.
bool ValidPropertyText(std::string_view text, Prompter& prompter);

// A checked property text as stored: blank is 0; otherwise the number
// rounded to 2 decimals with a half away from zero (1.235 -> 1.24).  Text
// that is not a number also gives 0 (it never passed ValidPropertyText).
float PropertyValue(std::string_view text);

}  // namespace swisspairs
