/*
 * Checks the 16-bit score code: which range a raw value falls in (not entered, passed out, bridge
 * score, artificial slot, percentage, fouled or invalid) and the NS bridge score each range
 * yields. It also checks the parts decoded from percentage and artificial codes, the builders that
 * refuse out-of-range input, and toggling the fouled mark on a bridge score.
 */
#include "scoring/score_code.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace swisspairs {
namespace {

TEST(ScoreCode, RangesAndQueries) {
  struct Case {
    int raw;
    bool not_entered, passed, bridge, artificial, percentage, fouled, valid;
    std::optional<int> ns_score;
  };
  // Boundaries are probed on both sides: 7600 and -7600 are the widest bridge scores and 7610 is
  // not; 8001..8005 are artificial and 8000 and 8006 are invalid; -12400 is fouled but -12399 is
  // invalid.
  const std::vector<Case> cases = {
      {1, true, false, false, false, false, false, true, std::nullopt},
      {0, false, true, true, false, false, false, true, 0},
      {420, false, false, true, false, false, false, true, 420},
      {-7600, false, false, true, false, false, false, true, -7600},
      {7600, false, false, true, false, false, false, true, 7600},
      {7610, false, false, false, false, false, false, false, std::nullopt},
      {8000, false, false, false, false, false, false, false, std::nullopt},
      {8001, false, false, false, true, false, false, true, std::nullopt},
      {8005, false, false, false, true, false, false, true, std::nullopt},
      {8006, false, false, false, false, false, false, false, std::nullopt},
      {9999, false, false, false, false, false, false, false, std::nullopt},
      {10000, false, false, false, false, true, false, true, std::nullopt},
      {16040, false, false, false, false, true, false, true, std::nullopt},
      {-12399, false, false, false, false, false, false, false, std::nullopt},
      {-12400, false, false, false, false, false, true, true, 7600},
      {-20000, false, false, false, false, false, true, true, 0},
      {-19580, false, false, false, false, false, true, true, 420},
      {-27600, false, false, false, false, false, true, true, -7600},
  };
  for (const auto& c : cases) {
    const ScoreCode code(static_cast<std::int16_t>(c.raw));
    EXPECT_EQ(code.IsNotEntered(), c.not_entered) << c.raw;
    EXPECT_EQ(code.IsPassedOut(), c.passed) << c.raw;
    EXPECT_EQ(code.IsBridgeScore(), c.bridge) << c.raw;
    EXPECT_EQ(code.IsArtificial(), c.artificial) << c.raw;
    EXPECT_EQ(code.IsPercentage(), c.percentage) << c.raw;
    EXPECT_EQ(code.IsFouled(), c.fouled) << c.raw;
    EXPECT_EQ(code.IsValid(), c.valid) << c.raw;
    // A fouled code keeps its score minus 20000, so -19580 gives 420 and -20000 gives a pass;
    // codes that are not bridge scores give no score at all.
    EXPECT_EQ(code.NsScore(), c.ns_score) << c.raw;
  }
  // A default-constructed code is 1, the not-entered value.
  EXPECT_EQ(ScoreCode().raw(), 1);
}

TEST(ScoreCode, PartsOfSpecialCodes) {
  // A percentage code is 10000 + 100 x NS + EW, so 16040 splits into 60 and 40; a bridge score
  // gives 0 for either part.
  EXPECT_EQ(ScoreCode(16040).NsPercent(), 60);
  EXPECT_EQ(ScoreCode(16040).EwPercent(), 40);
  EXPECT_EQ(ScoreCode(15050).NsPercent(), 50);
  EXPECT_EQ(ScoreCode(15050).EwPercent(), 50);
  EXPECT_EQ(ScoreCode(420).NsPercent(), 0);
  // The artificial slot is the code minus 8000; a bridge score gives slot 0.
  EXPECT_EQ(ScoreCode(8003).ArtificialSlot(), 3);
  EXPECT_EQ(ScoreCode(420).ArtificialSlot(), 0);
}

TEST(ScoreCode, Builders) {
  EXPECT_EQ(ScoreCode::Percentage(60, 40)->raw(), 16040);
  // Each percentage part must be 0..99: 99/0 builds 19900 and 99/99 builds 19999, while 100 or -1
  // is refused.
  EXPECT_EQ(ScoreCode::Percentage(99, 0)->raw(), 19900);
  EXPECT_EQ(ScoreCode::Percentage(99, 99)->raw(), 19999);
  EXPECT_FALSE(ScoreCode::Percentage(100, 0));
  EXPECT_FALSE(ScoreCode::Percentage(-1, 50));
  EXPECT_EQ(ScoreCode::Artificial(1)->raw(), 8001);
  // Artificial slots run 1..5 only.
  EXPECT_FALSE(ScoreCode::Artificial(6));
  EXPECT_FALSE(ScoreCode::Artificial(0));
  EXPECT_EQ(ScoreCode::Bridge(-100)->raw(), -100);
  // A bridge score may not be 1, the not-entered code, nor beyond 7600 in size.
  EXPECT_FALSE(ScoreCode::Bridge(1));
  EXPECT_FALSE(ScoreCode::Bridge(7610));
  // Fouled(s) stores s - 20000, e.g. 7600 -> -12400; a score outside the bridge range is refused.
  EXPECT_EQ(ScoreCode::Fouled(0)->raw(), -20000);
  EXPECT_EQ(ScoreCode::Fouled(7600)->raw(), -12400);
  EXPECT_FALSE(ScoreCode::Fouled(-7610));
}

TEST(ScoreCode, FoulToggle) {
  // Toggling adds or removes the 20000 offset, so applying it twice gives back the start; codes
  // that are not bridge scores give nothing.
  EXPECT_EQ(ScoreCode(0).ToggledFoul(), ScoreCode(-20000));
  EXPECT_EQ(ScoreCode(-20000).ToggledFoul(), ScoreCode(0));
  EXPECT_EQ(ScoreCode(-420).ToggledFoul(), ScoreCode(-20420));
  EXPECT_EQ(ScoreCode(-20420).ToggledFoul(), ScoreCode(-420));
  EXPECT_FALSE(ScoreCode(1).ToggledFoul());
  EXPECT_FALSE(ScoreCode(8001).ToggledFoul());
  EXPECT_FALSE(ScoreCode(16040).ToggledFoul());
}

}  // namespace
}  // namespace swisspairs
