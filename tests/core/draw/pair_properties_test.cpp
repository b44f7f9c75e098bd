// The pair properties as the properties screen and the command line set
// them: which record a pair lives in, the checks and the rounding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/pair_properties.h"

namespace swisspairs {
namespace {

// Master 20 with sections 21 (A, 4 pairs) and 22 (B, 6 pairs) in session 1
// and 23 (C, 4 pairs) in session 2, listed as 22, 21, 23.
LoadedEvent TwoSessions() {
  LoadedEvent ev;
  ev.current_event_number = 20;
  // Master 20 is the current event, so it is the record Master() and FindPair start from.
  EventRecord& m = ev.records[20].event;
  m.EventKind = kKindMultiSession;
  m.ComponentCount = 3;
  m.Components[0] = 22;
  m.Components[1] = 21;
  m.Components[2] = 23;
  ev.session_components = {22, 21, 23};
  const struct {
    int number;
    const char* name;
    int pairs;
    int session;
  } sections[] = {{21, "A ", 4, 1}, {22, "B", 6, 1}, {23, "C", 4, 2}};
  for (const auto& s : sections) {
    EventRecord& e = ev.records[s.number].event;
    e.EventKind = kKindSection;
    e.SectionName = s.name;
    e.Pairs = static_cast<std::int16_t>(s.pairs);
    e.Session = static_cast<std::int16_t>(s.session);
  }
  // Missing pairs use event-wide numbers. B's six pairs come first as 1-6 and A's as 7-10, so pair
  // 7 is A's first pair.
  m.MissingPairs[0] = 7;
  return ev;
}

TEST(PairProperties, RowsWalkTheFirstSessionInMasterOrder) {
  LoadedEvent ev = TwoSessions();
  // Index 1 is A's second pair, event pair 8, which is rows[7].
  ev.records[21].event.PairAdjust[1] = 1.5f;
  ev.records[22].event.CarryForward[0] = 3;
  const std::vector<PairPropertyRow> rows = PairPropertyRows(ev);
  // 6 + 4 rows: session-2 section C is left out.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].section, "B");
  EXPECT_FLOAT_EQ(rows[0].carry_forward, 3);
  EXPECT_EQ(rows[6].pair, 7);
  EXPECT_EQ(rows[6].section, "A");
  EXPECT_EQ(rows[6].local_pair, 1);
  EXPECT_TRUE(rows[6].missing);
  EXPECT_FLOAT_EQ(rows[7].adjust, 1.5f);
  EXPECT_FALSE(rows[7].missing);
}

TEST(PairProperties, ValuesAreCheckedAndRounded) {
  struct Case {
    std::string text;
    bool accepted;
    float value;
    std::string message;
  };
  // Values round to two places: 1.235 gives 1.24, -1.235 gives -1.24 and 0.005 gives 0.01. Limits
  // of ±32768 are inclusive, and empty text is accepted as 0. Comma decimals, nan, inf and
  // trailing letters are rejected as non-numeric.
  const std::vector<Case> cases = {
      {"1.235", true, 1.24f, ""},
      {"-1.235", true, -1.24f, ""},
      {" 2.5 ", true, 2.5f, ""},
      {"+0.005", true, 0.01f, ""},
      {"", true, 0.0f, ""},
      {"32768", true, 32768.0f, ""},
      {"-32768", true, -32768.0f, ""},
      {"32768.001", false, 0, "32768.001 is an Invalid Adjust"},
      {"40000", false, 0, "40000 is an Invalid Adjust"},
      {"abc", false, 0, "abc is a Non-Numeric Entry"},
      {"1,5", false, 0, "1,5 is a Non-Numeric Entry"},
      {"nan", false, 0, "nan is a Non-Numeric Entry"},
      {"inf", false, 0, "inf is a Non-Numeric Entry"},
      {"1.5x", false, 0, "1.5x is a Non-Numeric Entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedPrompter prompter;
    EXPECT_EQ(ValidPropertyText(c.text, prompter), c.accepted);
    EXPECT_EQ(prompter.LastText(), c.message);
    if (c.accepted) {
      EXPECT_FLOAT_EQ(PropertyValue(c.text), c.value);
    }
  }
}

TEST(PairProperties, PairsOutsideTheFirstSessionAreNotFound) {
  LoadedEvent ev = TwoSessions();
  // Event pair 10 is A's fourth pair. Zero, negatives and numbers above the session's 10 pairs are
  // not found.
  for (int pair : {0, 11, 1001, -3}) EXPECT_FALSE(FindPair(ev, pair)) << pair;
  EXPECT_EQ(FindPair(ev, 10)->section, &ev.records[21].event);
  EXPECT_EQ(FindPair(ev, 10)->local_pair, 4);
}

}  // namespace
}  // namespace swisspairs
