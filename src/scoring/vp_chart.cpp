/*
 * Builds the printed VP scale chart as sections of heading lines and two-column rows, and lays
 * them out as text. DisplayVPScalesSP branches on the method. Swiss Percents, or Swiss Pairs with
 * no boards set, gives only a message. Swiss Pairs gives a full-match and a triple section that
 * map VP pairs to matchpoint ranges. The IMP methods give one section built from the chosen
 * scale's thresholds, or, for the two WBF scales, by stepping the conversion one IMP at a time.
 */
#include "scoring/vp_chart.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "common/rounding.h"
#include "scoring/vp_scales.h"

namespace swisspairs {
namespace {

// Caps the stepping loops so they end even if a conversion never reaches 20 VPs.
constexpr int kMaxChartMargin = 10000;  // far beyond any scale's top

std::string TwoDecimals(double value) {
  char buf[48];
  // Rounds half away from zero to two places before formatting, so printf's own rounding does not
  // decide the last digit.
  std::snprintf(buf, sizeof buf, "%.2f", RoundHalfAway(value, 2));
  return buf;
}

std::string VpPair(int winner, int loser) {
  return std::to_string(winner) + " - " + std::to_string(loser);
}

std::string_view MethodDescription(int method) {
  switch (method) {
    case 0: return "Swiss Pairs";
    case 1: return "Swiss Percents";
    case 2: return "Butler";
    case 3: return "Cross-Imp / comparisons";
    case 4: return "Cross-Imp / sqr(rc/2)";
    case 5: return "Cross-Imp Raw Scores";
    default: return "";
  }
}

// One VP level of a whole-number scale: the winner's and loser's VPs and the
// largest margin that gives them.
struct Level {
  int winner;
  int loser;
  int up_to;
};

// Rows "winner - loser" / "from - to", from the previous level's margin + 1;
// the last level, reached beyond every threshold, as "from + ".
void AddLevelRows(const std::vector<Level>& levels, const Level& beyond, VPChartSection& out) {
  // Worked example: levels (10-10 up to 0) and (11-9 up to 2) with beyond 12-8 give rows "0 - 0",
  // "1 - 2" and "3 + ".
  int from = 0;
  for (const Level& level : levels) {
    out.rows.push_back({VpPair(level.winner, level.loser),
                        std::to_string(from) + " - " + std::to_string(level.up_to)});
    from = level.up_to + 1;
  }
  out.rows.push_back({VpPair(beyond.winner, beyond.loser), std::to_string(from) + " + "});
}

void TableScaleRows(const std::vector<float>& thresholds, int base, int cap,
                    VPChartSection& out) {
  std::vector<Level> levels;
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    // A repeated threshold is skipped, but `step` still follows `i`, so every later level keeps
    // the VPs its position gives.
    if (i > 0 && thresholds[i] == thresholds[i - 1]) continue;  // a level no margin reaches
    const int step = static_cast<int>(i);
    // The winner is held at `cap` while the loser keeps falling, matching the table lookup in
    // vp_scales. `up_to` truncates the threshold to an int.
    levels.push_back({std::min(base + step, cap), base - step, static_cast<int>(thresholds[i])});
  }
  const int k = static_cast<int>(thresholds.size());
  // Above the last threshold the index is the threshold count; `up_to` 0 is never printed for this
  // level.
  AddLevelRows(levels, {std::min(base + k, cap), base - k, 0}, out);
}

void DiscreteRows(int boards, VPChartSection& out) {
  std::vector<Level> levels;
  // Starts from the VPs of a zero margin. Each time the VPs change at margin m, the old level is
  // closed at m - 1. The loser always gets 20 minus the winner.
  int current = static_cast<int>(ImpsToWBFDVPs(0, boards));
  int margin = 1;
  for (; margin < kMaxChartMargin; ++margin) {
    const int vps = static_cast<int>(ImpsToWBFDVPs(static_cast<float>(margin), boards));
    if (vps != current) {
      levels.push_back({current, 20 - current, margin - 1});
      current = vps;
    }
    // Stops at the first margin worth 20 or more; that level becomes the final "from +" row.
    if (vps >= 20) break;
  }
  AddLevelRows(levels, {current, 20 - current, 0}, out);
}

// Writes one row per whole margin, with VPs to two places in width 8. The first margin reaching 20
// VPs is marked "+" and ends the list.
void ContinuousRows(int boards, VPChartSection& out) {
  for (int margin = 0; margin < kMaxChartMargin; ++margin) {
    const float vps = ImpsToWBFCVPs(static_cast<float>(margin), boards);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%8.2f", static_cast<double>(vps));
    const bool last = vps >= 20.0f;
    out.rows.push_back({buf, std::to_string(margin) + (last ? "+" : "")});
    if (last) break;
  }
}

VPChartSection SwissPairsSection(std::string_view title, const std::vector<float>& thresholds,
                                 int base, int boards, int top) {
  VPChartSection section;
  // Example: top 100 and 4 boards give a maximum of 400 matchpoints; the threshold 50.92 becomes
  // 203.68. The first rows are "10 - 10" for 200.00 - 203.68 and "11 - 9" from 203.69.
  const int shown_top = top > 0 ? top : 100;
  section.heading = {std::string(title), "Swiss Pairs Top = " + std::to_string(shown_top),
                     "Matches of " + std::to_string(boards) + " Boards"};
  section.columns = {"Victory Pts", "Matchpoints"};
  const double maximum = static_cast<double>(shown_top) * boards;
  auto threshold = [&](std::size_t i) { return DecimalValue(thresholds[i]) * maximum / 100.0; };
  const std::size_t k = thresholds.size();
  // One row more than there are thresholds; the last row runs up to the maximum. Only the winning
  // half, from 50%, is charted.
  for (std::size_t i = 0; i <= k; ++i) {
    const double low = i == 0 ? maximum / 2.0 : threshold(i - 1) + 0.01;
    const double high = i == k ? maximum : threshold(i);
    const int step = static_cast<int>(i);
    section.rows.push_back({VpPair(base + step, base - step),
                            TwoDecimals(low) + " - " + TwoDecimals(high)});
  }
  return section;
}

}  // namespace

std::vector<std::string> VPScaleChart::Lines() const {
  // A message replaces the whole chart.
  if (!message.empty()) return {message};
  std::vector<std::string> lines;
  for (const VPChartSection& section : sections) {
    if (!lines.empty()) lines.emplace_back();
    lines.insert(lines.end(), section.heading.begin(), section.heading.end());
    lines.emplace_back();
    std::size_t width = section.columns[0].size();
    for (const auto& row : section.rows) width = std::max(width, row[0].size());
    // The left column is as wide as its longest text plus four spaces; trailing spaces are then
    // trimmed, so "3 + " prints as "3 +".
    width += 4;
    auto line = [width](const std::string& left, const std::string& right) {
      std::string text = left;
      text.resize(width, ' ');
      text += right;
      while (!text.empty() && text.back() == ' ') text.pop_back();
      return text;
    };
    lines.push_back(line(section.columns[0], section.columns[1]));
    for (const auto& row : section.rows) lines.push_back(line(row[0], row[1]));
  }
  return lines;
}

VPScaleChart DisplayVPScalesSP(int method, int scale_code, int boards_per_match, int top) {
  VPScaleChart chart;
  if (method == 1) {
    chart.message = "VPs not applicable to Swiss Percents";
    return chart;
  }
  if (method == 0) {
    if (boards_per_match < 1) {
      chart.message = "  Please set Boards per Match to get a VP Scale";
      return chart;
    }
    // Integer division: 7 boards give triples of 3 boards, charted around 5 VPs.
    const int half = boards_per_match / 2;
    chart.sections.push_back(SwissPairsSection("VP Scale", SetSwissPairsScale(boards_per_match),
                                               10, boards_per_match, top));
    chart.sections.push_back(
        SwissPairsSection("VP Scale (Triples)", SetSwissPScaleTriple(half), 5, half, top));
    return chart;
  }
  if (boards_per_match < 1) {
    chart.message = "Pls specify Number of Boards per Match";
    return chart;
  }
  // Codes outside 0 .. 6 become the WBF discrete scale.
  const ImpScale scale = ImpScaleFromCode(scale_code);
  VPChartSection section;
  section.heading = {"Victory Point Scale",
                     "VPScale : " + std::string(ImpScaleChartName(scale)),
                     "Scoring: " + std::string(MethodDescription(method)),
                     "Matches of " + std::to_string(boards_per_match) + " Boards"};
  section.columns = {"Victory Points", "Imp Difference"};
  switch (scale) {
    case ImpScale::kRvo:
      TableScaleRows(SetRVOScale(boards_per_match), 10, 20, section);
      break;
    case ImpScale::kWbf:
      TableScaleRows(SetWBFScale(boards_per_match), 15, 25, section);
      break;
    case ImpScale::kIrl:
      TableScaleRows(SetIRLScale(boards_per_match), 15, 25, section);
      break;
    case ImpScale::kWarwickshire: {
      const auto thresholds = SetWRLScale(boards_per_match);
      // More than ten thresholds means the larger row, around 15 VPs, as in ImpsToWRLVPs.
      const int base = thresholds.size() > 10 ? 15 : 10;
      TableScaleRows(thresholds, base, 2 * base, section);
      break;
    }
    case ImpScale::kSbu:
      TableScaleRows(SetSBUScale(boards_per_match), 10, 20, section);
      break;
    case ImpScale::kWbfContinuous:
      ContinuousRows(boards_per_match, section);
      break;
    case ImpScale::kWbfDiscrete:
      DiscreteRows(boards_per_match, section);
      break;
  }
  chart.sections.push_back(std::move(section));
  return chart;
}

}  // namespace swisspairs
