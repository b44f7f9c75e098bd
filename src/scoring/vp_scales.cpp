#include "scoring/vp_scales.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <mutex>

#include "common/rounding.h"
#include "scoring/wbf_scales.h"

namespace swisspairs {
namespace {

// One row of a threshold table: used for boards up to `max_boards`.
struct Row {
  int max_boards;
  std::initializer_list<float> thresholds;
};

// The row for `boards` (already capped); empty for boards below `min_boards`.
std::vector<float> Pick(std::initializer_list<Row> rows, int boards, int min_boards = 1) {
  if (boards < min_boards) return {};
  for (const Row& row : rows) {
    if (boards <= row.max_boards) return std::vector<float>(row.thresholds);
  }
  return std::vector<float>(std::prev(rows.end())->thresholds);
}

// VPs of the side with `margin` on a table scale around `base`; the winner
// is held at `cap`.
float TableVPs(const std::vector<float>& table, float margin, int base, int cap) {
  if (table.empty() || std::isnan(margin)) return static_cast<float>(base);
  const int index = VPIndex(table, std::fabs(margin), static_cast<int>(table.size()));
  return static_cast<float>(margin >= 0 ? std::min(base + index, cap) : base - index);
}

// VPIndex of a match percentage, the loser's taken as 100 - p.  Compared in
// decimal terms: in single precision 100 - 33.62 is a hair above 66.38, which
// would give the loser one VP less than the winner's 66.38 leaves them.
int PercentIndex(const std::vector<double>& decimal_table, float percentage) {
  // A float's decimal value differs from its binary value by less than half
  // a unit of its seventh digit.  When the binary value is further than that
  // from 50 and from every threshold, every comparison below comes out the
  // same on either value, and reading the decimal value can be skipped.
  const double binary = percentage;
  const double slack = std::fabs(binary) * 1e-6 + 1e-6;
  if (std::fabs(binary - 50) > slack) {
    const double x = binary >= 50 ? binary : 100.0 - binary;
    bool clear = true;
    for (double threshold : decimal_table) clear = clear && std::fabs(x - threshold) > slack;
    if (clear) {
      for (std::size_t i = 0; i < decimal_table.size(); ++i) {
        if (x <= decimal_table[i]) return static_cast<int>(i);
      }
      return static_cast<int>(decimal_table.size());
    }
  }
  const double p = DecimalValue(percentage);
  const double x = p >= 50 ? p : RoundHalfAway(100.0 - p, 9);
  for (std::size_t i = 0; i < decimal_table.size(); ++i) {
    if (x <= decimal_table[i]) return static_cast<int>(i);
  }
  return static_cast<int>(decimal_table.size());
}

// A scale's row changes with the number of boards only up to 60 boards, so
// the rows for 0 ... kCachedBoards boards are kept once built: a rescore
// converts thousands of matches, and a chart asks for one row many times.
constexpr int kCachedBoards = 64;

template <typename Row>
class RowCache {
 public:
  explicit RowCache(Row (*build)(int)) : build_(build) {}
  // The row for `boards`, built the first time it is asked for.  Fewer than
  // 0 boards ask for 0 and more than kCachedBoards for kCachedBoards: the
  // threshold tables give every number of boards below 1 the same row (none,
  // or the first), and every number above 60 the last.
  const Row& At(int boards) {
    const auto i = static_cast<std::size_t>(std::clamp(boards, 0, kCachedBoards));
    std::call_once(built_[i], [this, i] { rows_[i] = build_(static_cast<int>(i)); });
    return rows_[i];
  }

 private:
  Row (*build_)(int);
  std::array<std::once_flag, kCachedBoards + 1> built_;
  std::array<Row, kCachedBoards + 1> rows_;
};

// A percentage scale's thresholds as the decimals they print as.
template <std::vector<float> (*Set)(int)>
std::vector<double> DecimalRow(int boards) {
  std::vector<double> row;
  for (float threshold : Set(boards)) row.push_back(DecimalValue(threshold));
  return row;
}

constexpr std::initializer_list<float> kWbfRowA = {1, 4, 6, 8, 10, 12, 14, 16, 19, 22, 25, 29, 33, 37, 41};
constexpr std::initializer_list<float> kWbfRowB = {1, 5, 8, 11, 14, 17, 20, 23, 26, 29, 33, 37, 41, 45, 50};
constexpr std::initializer_list<float> kWbfRowC = {1, 6, 9, 12, 15, 18, 21, 25, 29, 33, 37, 41, 45, 50, 55};
constexpr std::initializer_list<float> kWbfRowD = {1, 6, 9, 12, 16, 20, 24, 28, 32, 36, 40, 45, 50, 55, 61};
constexpr std::initializer_list<float> kWbfRowE = {2, 7, 10, 14, 18, 22, 26, 30, 34, 38, 43, 48, 54, 60, 66};
constexpr std::initializer_list<float> kWbfRowF = {2, 7, 11, 15, 19, 23, 27, 31, 36, 41, 46, 52, 58, 64, 71};
constexpr std::initializer_list<float> kWbfRowG = {2, 8, 12, 16, 21, 26, 31, 36, 41, 47, 53, 59, 65, 72, 79};
constexpr std::initializer_list<float> kWbfRowH = {3, 9, 14, 19, 24, 29, 34, 39, 45, 51, 57, 64, 71, 79, 87};
constexpr std::initializer_list<float> kWbfRowI = {3, 10, 15, 20, 25, 31, 37, 43, 49, 55, 61, 68, 76, 85, 94};
constexpr std::initializer_list<float> kWbfRowJ = {3, 10, 16, 22, 28, 34, 40, 46, 52, 58, 65, 73, 82, 91, 100};
constexpr std::initializer_list<float> kWbfRowK = {3, 11, 17, 23, 29, 36, 43, 50, 57, 64, 71, 79, 88, 97, 106};
constexpr std::initializer_list<float> kWbfRowL = {3, 11, 18, 25, 32, 39, 46, 53, 60, 68, 76, 84, 93, 102, 112};
constexpr std::initializer_list<float> kWbfRowM = {4, 12, 20, 28, 36, 44, 52, 60, 68, 76, 84, 93, 102, 112, 123};
constexpr std::initializer_list<float> kWbfRowN = {4, 13, 21, 29, 37, 45, 53, 61, 70, 79, 89, 99, 110, 122, 135};

}  // namespace

ImpScale ImpScaleFromCode(int code) {
  if (code < 0 || code > 6) return ImpScale::kWbfDiscrete;
  return static_cast<ImpScale>(code);
}

std::string_view ImpScaleListText(ImpScale scale) {
  switch (scale) {
    case ImpScale::kRvo: return "RVO (pre-Sep2013)";
    case ImpScale::kWbf: return "WBF (Pre-2013)";
    case ImpScale::kIrl: return "IRL";
    case ImpScale::kWarwickshire: return "Warwickshire";
    case ImpScale::kSbu: return "SBU";
    case ImpScale::kWbfContinuous: return "WBF Continuous Scale";
    case ImpScale::kWbfDiscrete: return "WBF Discrete Scale";
  }
  return "WBF Discrete Scale";
}

std::string_view ImpScaleChartName(ImpScale scale) {
  switch (scale) {
    case ImpScale::kRvo: return "RVO";
    case ImpScale::kWbf: return "WBF";
    case ImpScale::kIrl: return "IRL";
    case ImpScale::kWarwickshire: return "WRK";
    case ImpScale::kSbu: return "SBU";
    case ImpScale::kWbfContinuous: return "WBF-C";
    case ImpScale::kWbfDiscrete: return "WBF-D";
  }
  return "WBF-D";
}

std::vector<ImpScale> ImpScaleListOrder() {
  return {ImpScale::kWbfDiscrete, ImpScale::kWbfContinuous, ImpScale::kSbu, ImpScale::kIrl,
          ImpScale::kWarwickshire, ImpScale::kRvo, ImpScale::kWbf};
}

int VPIndex(std::span<const float> table, float margin, int k) {
  k = std::clamp(k, 0, static_cast<int>(table.size()));
  for (int i = 0; i < k; ++i) {
    if (margin <= table[i]) return i;
  }
  return k;
}

std::vector<float> SetSwissPairsScale(int boards) {
  return Pick({{4, {50.92f, 52.8f, 54.71f, 56.7f, 58.8f, 61.08f, 63.63f, 66.61f, 70.36f, 75.95f}},
               {6, {50.78f, 52.39f, 54.02f, 55.72f, 57.51f, 59.45f, 61.62f, 64.17f, 67.37f, 72.13f}},
               {9, {50.65f, 51.98f, 53.33f, 54.74f, 56.23f, 57.83f, 59.64f, 61.75f, 64.4f, 68.35f}},
               {13, {50.54f, 51.65f, 52.78f, 53.95f, 55.19f, 56.53f, 58.04f, 59.8f, 62.01f, 65.3f}},
               {19, {50.45f, 51.38f, 52.32f, 53.3f, 54.34f, 55.45f, 56.71f, 58.18f, 60.03f, 62.78f}},
               {27, {50.38f, 51.16f, 51.94f, 52.77f, 53.63f, 54.57f, 55.62f, 56.85f, 58.4f, 60.71f}},
               {39, {50.32f, 50.97f, 51.63f, 52.32f, 53.04f, 53.83f, 54.71f, 55.74f, 57.04f, 58.97f}},
               {55, {50.27f, 50.81f, 51.37f, 51.95f, 52.56f, 53.21f, 53.95f, 54.82f, 55.91f, 57.53f}}},
              boards);
}

std::vector<float> SetSwissPScaleTriple(int boards) {
  // A half match of no boards still uses the first row.
  return Pick({{2, {51.86f, 55.7f, 59.94f, 65.12f, 73.15f}},
               {3, {51.59f, 54.87f, 58.48f, 62.89f, 69.75f}},
               {4, {51.32f, 54.03f, 57.03f, 60.7f, 66.38f}},
               {6, {51.09f, 53.36f, 55.86f, 58.92f, 63.66f}},
               {9, {50.92f, 52.81f, 54.93f, 57.45f, 61.41f}},
               {13, {50.77f, 52.36f, 54.1f, 56.24f, 59.56f}}},
              std::max(boards, 0), 0);
}

std::vector<float> SetRVOScale(int boards) {
  return Pick({{6, {0, 1, 2, 4, 6, 8, 10, 13, 16, 20}},
               {9, {0, 2, 4, 6, 8, 10, 12, 15, 19, 24}},
               {13, {0, 2, 4, 6, 9, 12, 15, 18, 23, 29}},
               {19, {0, 3, 6, 9, 12, 15, 18, 22, 27, 35}},
               {27, {1, 4, 7, 10, 14, 18, 22, 27, 33, 42}},
               {39, {1, 4, 8, 12, 16, 21, 26, 32, 39, 50}},
               {55, {1, 5, 10, 15, 20, 25, 31, 38, 47, 60}}},
              boards);
}

std::vector<float> SetTripleRVOScale(int boards) {
  return Pick({{3, {0, 2, 4, 6, 9}},
               {4, {0, 2, 4, 7, 11}},
               {6, {0, 2, 5, 9, 13}},
               {9, {1, 4, 7, 11, 15}},
               {13, {1, 4, 8, 13, 19}},
               {19, {1, 5, 10, 16, 23}},
               {27, {2, 7, 13, 20, 27}}},
              boards);
}

std::vector<float> SetWBFScale(int boards) {
  return Pick({{5, kWbfRowA}, {8, kWbfRowB}, {10, kWbfRowC}, {12, kWbfRowD}, {14, kWbfRowE},
               {16, kWbfRowF}, {20, kWbfRowG}, {24, kWbfRowH}, {28, kWbfRowI}, {32, kWbfRowJ},
               {36, kWbfRowK}, {40, kWbfRowL}, {48, kWbfRowM}},
              boards);
}

std::vector<float> SetIRLScale(int boards) {
  return Pick({{5, kWbfRowA}, {8, kWbfRowB}, {12, kWbfRowD}, {14, kWbfRowE}, {16, kWbfRowF},
               {20, kWbfRowG}, {24, kWbfRowH}, {28, kWbfRowI}, {32, kWbfRowJ}, {36, kWbfRowK},
               {40, kWbfRowL}, {48, kWbfRowM}, {60, kWbfRowN}},
              boards);
}

std::vector<float> SetWRLScale(int boards) {
  return Pick({{13, {0, 2, 4, 7, 10, 13, 17, 21, 26, 32}},
               {36, {0, 2, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28, 33, 38, 44}}},
              boards);
}

std::vector<float> SetSBUScale(int boards) {
  return Pick({{4, {0, 2, 4, 6, 8, 10, 12, 14, 16, 19}},
               {6, {0, 2, 4, 6, 8, 11, 14, 17, 20, 24}},
               {9, {0, 2, 4, 6, 9, 12, 16, 20, 24, 29}},
               {13, {0, 2, 5, 8, 11, 15, 19, 24, 29, 34}},
               {19, {1, 4, 8, 12, 16, 20, 24, 28, 33, 39}},
               {27, {1, 4, 8, 12, 17, 22, 28, 34, 41, 49}},
               {39, {1, 4, 8, 13, 19, 25, 32, 40, 49, 59}},
               {55, {1, 5, 10, 16, 23, 31, 39, 48, 58, 69}}},
              boards);
}

std::vector<float> SetSBUTripleScale(int boards) {
  return Pick({{3, {0, 2, 4, 7, 11}},
               {4, {0, 2, 5, 9, 13}},
               {6, {1, 4, 7, 11, 15}},
               {9, {1, 4, 8, 12, 17}},
               {13, {1, 5, 10, 16, 23}},
               {19, {2, 7, 13, 20, 27}}},
              boards);
}

float MpsToVps(float percentage, int boards) {
  static RowCache<std::vector<double>> rows(DecimalRow<SetSwissPairsScale>);
  const std::vector<double>& table = rows.At(boards);
  if (table.empty() || std::isnan(percentage)) return 10.0f;
  const int i = PercentIndex(table, percentage);
  return static_cast<float>(percentage >= 50 ? 10 + i : 10 - i);
}

float MpsToVpsShort(float percentage, int boards) {
  static RowCache<std::vector<double>> rows(DecimalRow<SetSwissPScaleTriple>);
  const std::vector<double>& table = rows.At(boards);
  if (std::isnan(percentage)) return 5.0f;
  const int i = PercentIndex(table, percentage);
  return static_cast<float>(percentage >= 50 ? 5 + i : 5 - i);
}

float ImpsToRVOVPs(float margin, int boards) {
  static RowCache<std::vector<float>> rows(SetRVOScale);
  return TableVPs(rows.At(boards), margin, 10, 20);
}
float ImpsToRVOVPTriple(float margin, int boards) {
  static RowCache<std::vector<float>> rows(SetTripleRVOScale);
  return TableVPs(rows.At(boards), margin, 5, 10);
}
float ImpsToWBFVPs(float margin, int boards) {
  static RowCache<std::vector<float>> rows(SetWBFScale);
  return TableVPs(rows.At(boards), margin, 15, 25);
}
float ImpsToIRLVPs(float margin, int boards) {
  static RowCache<std::vector<float>> rows(SetIRLScale);
  return TableVPs(rows.At(boards), margin, 15, 25);
}
float ImpsToWRLVPs(float margin, int boards) {
  static RowCache<std::vector<float>> rows(SetWRLScale);
  const std::vector<float>& table = rows.At(boards);
  const int base = table.size() > 10 ? 15 : 10;
  return TableVPs(table, margin, base, 2 * base);
}
float ImpsToSBUVPs(float margin, int boards) {
  static RowCache<std::vector<float>> rows(SetSBUScale);
  return TableVPs(rows.At(boards), margin, 10, 20);
}
float ImpsToSBUVPTriple(float margin, int boards) {
  static RowCache<std::vector<float>> rows(SetSBUTripleScale);
  return TableVPs(rows.At(boards), margin, 5, 10);
}

namespace {

// The corrected WBF tables of a match (half 10) and of a triple's half match
// (half 5, on half the boards).
std::vector<int> ContinuousMatch(int boards) {
  auto table = WBFContinuous(boards, 10);
  WBFContinuousCC(table, 10);
  return table;
}
std::vector<int> ContinuousHalf(int boards) {
  auto table = WBFContinuous(boards / 2.0, 5);
  WBFContinuousCC(table, 5);
  return table;
}
std::vector<int> DiscreteMatch(int boards) {
  auto table = WBFDiscrete(boards, 10);
  WBFDiscreteCC(table);
  return table;
}
std::vector<int> DiscreteHalf(int boards) {
  auto table = WBFDiscrete(boards / 2.0, 5);
  WBFDiscreteCC(table);
  return table;
}

// The WBF tables follow the number of boards without end, so only the
// numbers a match can have are kept and the rest built each time.
template <std::vector<int> (*Build)(int)>
float WbfVPs(float (*lookup)(const std::vector<int>&, float, int), float margin, int boards, int half) {
  static RowCache<std::vector<int>> rows(Build);
  if (boards >= 0 && boards <= kCachedBoards) return lookup(rows.At(boards), margin, half);
  return lookup(Build(boards), margin, half);
}

}  // namespace

float ImpsToWBFCVPs(float margin, int boards) {
  return WbfVPs<ContinuousMatch>(WBFContinuousVPs, margin, boards, 10);
}
float ImpsToWBFCTVPs(float margin, int boards) {
  return WbfVPs<ContinuousHalf>(WBFContinuousVPs, margin, boards, 5);
}
float ImpsToWBFDVPs(float margin, int boards) {
  return WbfVPs<DiscreteMatch>(WBFDiscreteVPs, margin, boards, 10);
}
float ImpsToWBFDTVPs(float margin, int boards) {
  return WbfVPs<DiscreteHalf>(WBFDiscreteVPs, margin, boards, 5);
}

float ImpsToVPs(ImpScale scale, float margin, int boards) {
  switch (scale) {
    case ImpScale::kRvo: return ImpsToRVOVPs(margin, boards);
    case ImpScale::kWbf: return ImpsToWBFVPs(margin, boards);
    case ImpScale::kIrl: return ImpsToIRLVPs(margin, boards);
    case ImpScale::kWarwickshire: return ImpsToWRLVPs(margin, boards);
    case ImpScale::kSbu: return ImpsToSBUVPs(margin, boards);
    case ImpScale::kWbfContinuous: return ImpsToWBFCVPs(margin, boards);
    case ImpScale::kWbfDiscrete: return ImpsToWBFDVPs(margin, boards);
  }
  return ImpsToWBFDVPs(margin, boards);
}

std::optional<float> ImpsToVPsTriple(ImpScale scale, float margin, int boards) {
  switch (scale) {
    case ImpScale::kRvo: return ImpsToRVOVPTriple(margin, boards);
    case ImpScale::kSbu: return ImpsToSBUVPTriple(margin, boards);
    case ImpScale::kWbfContinuous: return ImpsToWBFCTVPs(margin, boards);
    case ImpScale::kWbfDiscrete: return ImpsToWBFDTVPs(margin, boards);
    default: return std::nullopt;
  }
}

}  // namespace swisspairs
