#pragma once
// The printed chart of the victory-point scale in force: plain data that the
// grid-report window shows as a grid and the reports print as text lines.

#include <array>
#include <string>
#include <vector>

namespace swisspairs {

// One block of the chart: heading lines, two column titles and the rows.
struct VPChartSection {
  std::vector<std::string> heading;
  std::array<std::string, 2> columns;
  std::vector<std::array<std::string, 2>> rows;
};

struct VPScaleChart {
  // Set instead of sections when there is no chart to show (no boards per
  // match, or Swiss Percents scoring).
  std::string message;
  std::vector<VPChartSection> sections;

  // The chart as text lines: each section's heading, a blank line, the
  // column titles and the rows in two aligned columns; a blank line between
  // sections.  Just the message when there is one.
  std::vector<std::string> Lines() const;
};

// `DisplayVPScalesSP`: the chart for a scoring method (0 Swiss Pairs,
// 1 Swiss Percents, 2 ... 5 the IMP methods), an IMP scale code (codes
// outside 0 ... 6 mean WBF discrete), the boards per match and the
// matchpoint top (0 or less: not set, charted as 100).  Never fails.
VPScaleChart DisplayVPScalesSP(int method, int scale_code, int boards_per_match, int top);

}  // namespace swisspairs
