#pragma once
// The match adjustments of the score-entry screen: two lists of VP (or
// percent) adjustments for the NS and EW pair of the current match, stored
// in the section record's MatchAdjusts slots.

#include <functional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "store/event_record.h"

namespace swisspairs {

inline constexpr int kMaxMatchAdjusts = 20;

// The largest value of an adjust list: 30 under Swiss Percents, else 20.
float AdjustListLimit(int method);
// The texts of an adjust list: "0", then the limit down to "0.5" and "-0.5"
// down to minus the limit, in steps of 0.5.
std::vector<std::string> AdjustListTexts(int method);
// A list value as its list shows it ("19.5", "-3", "0").
std::string AdjustText(float value);

// What the two lists show.
struct AdjustChoice {
  float ns = 0;
  float ew = 0;
};

// The match a list belongs to and the pairs' current round scores (VPs, or
// the percentages under Swiss Percents) before adjustment.
struct AdjustMatch {
  int table = 0;
  int round = 0;
  int method = 0;
  float ns_score = 0;
  float ew_score = 0;
};

// `MatchAdjustSet`: checks each side ("Warning: Invalid NS Adjust" /
// "Warning: Invalid EW Adjust" put that list back to "0"), frees the match's
// stored adjustment, and stores the lists' values in the first free slot
// unless both are 0 ("Exceeded maximum Match adjusts per Section - 20" when
// none is free).  `save` is called whenever the section record must be
// saved.  Returns what the lists show afterwards.
AdjustChoice MatchAdjustSet(EventRecord& section, const AdjustMatch& match, AdjustChoice lists,
                            Prompter& prompter, const std::function<void()>& save);

// `MatchAdjustShow`: the values the lists select for the match: its first
// stored adjustment, each value only when it is on its list, else 0.
AdjustChoice MatchAdjustShow(const EventRecord& section, int table, int round, int method);

// `MatchAdjustDelete`: frees the first stored adjustment of the match.
// Returns true when one was freed.
bool MatchAdjustDelete(EventRecord& section, int table, int round);

}  // namespace swisspairs
