#pragma once
// The per-pair properties the ranking reads (score adjustment, carry-forward,
// missing flag), as the properties screen and the command line show and set
// them.  Properties live in the section records of session 1 by local pair;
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

// A property value as typed: blank is 0; otherwise a decimal number, rounded
// to 2 decimals with a half away from zero (1.235 -> 1.24).  Shows "<text> is
// a Non-Numeric Entry" for anything else and gives nothing.
std::optional<float> PropertyNumber(std::string_view text, Prompter& prompter);

// "Adj" as the screen checks it: PropertyNumber, and a size above 32768
// shows "<text> is an Invalid Adjust".  Stores the value in the pair's
// PairAdjust and returns true; false (nothing changed) after a message or
// when the event has no such pair.
bool SetPairAdjust(LoadedEvent& ev, int pair, std::string_view text, Prompter& prompter);
// "C/F": PropertyNumber into the pair's CarryForward.
bool SetPairCarryForward(LoadedEvent& ev, int pair, std::string_view text, Prompter& prompter);

}  // namespace swisspairs
