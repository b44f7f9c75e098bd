/*
 * Scores one board against its field and builds the frequency table of its results. Score sorts
 * each code into plain results, weighted artificial parts, fouled results and assigned
 * percentages. It forms the fouled rows first and the ordinary rows after them, building the
 * ordinary rows twice, once per side, when artificial scores are present, and it appends
 * percentage rows last. FormFreqTable lays out Neuberg matchpoints from the highest score down and
 * records in a ScoreRows which row each score landed on; BuildRows then swaps those values for
 * datum IMPs or cross-IMPs when the method asks. Each FormFreqTable resets that score-to-row map,
 * so every lookup into one build must finish before the next build starts.
 */
#include "scoring/board_field.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "common/rounding.h"
#include "scoring/imps.h"
#include "scoring/score_code.h"

namespace swisspairs {
namespace {

constexpr std::string_view kTooManyRows = "Too many board frequencies... > ";

// "Whole number" of the scoring rules: nearest integer, a half to the even one.
double Whole(double value) { return RoundHalfEven(value, 0); }

// Rounds to four places, passing half the top as the midpoint argument of RoundAboutMidpoint.
float Round4About(double value, double top) {
  return static_cast<float>(RoundAboutMidpoint(value, 4, top / 2.0));
}

float Round4(double value) { return static_cast<float>(RoundHalfAway(value, 4)); }


// A part marked for both sides counts for each side; kNS counts only for North-South and kEW only
// for East-West.
bool CountsForNS(WeightSide side) { return side != WeightSide::kEW; }
bool CountsForEW(WeightSide side) { return side != WeightSide::kNS; }

// The rows' scores are whole bridge scores, as FormFreqTable writes them, so
// their differences are whole and are taken as ints.
void CrossImps(FrequencyTable& table, int first_row, int end_row, int results, int expected, int method) {
  // e is the number of results actually on the board and big_e is the expected number, so the sums
  // are scaled up to a full field.
  const double e = results;
  const double big_e = expected;
  std::array<int, kMaxFrequencyRows> scores;  // only first_row ... end_row - 1 are used
  for (int k = first_row; k < end_row; ++k) scores[k] = static_cast<int>(table.rows[k].score);
  for (int k = first_row; k < end_row; ++k) {
    FrequencyRow& row = table.rows[k];
    double sum = 0;
    for (int h = first_row; h < end_row; ++h) {
      if (h == k) continue;
      // Each row is compared with every other row, weighted by how many results that row holds. A
      // row's own duplicates compare equal and would add nothing.
      sum += table.rows[h].results * Imps(scores[k] - scores[h]);
    }
    double value = 0;
    // With fewer than two results, or fewer than two expected for the divided forms, there is
    // nothing to compare with and each row scores 0.
    if (results >= 2) {
      if (method == kCrossImpRaw) {
        value = sum * big_e / e;
      } else if (expected >= 2 && method == kCrossImpComparisons) {
        value = sum * big_e / e / (big_e - 1);
      } else if (expected >= 2) {
        value = sum * big_e / e / std::sqrt(big_e * (big_e - 1) / 2);
      }
    }
    row.ns = Round4(value);
    row.ew = -row.ns;
  }
}

}  // namespace

// The top is 2E - 2. For example, 5 expected results give a top of 8, and no expected results give
// 0.
float MatchpointTop(int expected) { return expected < 1 ? 0.0f : static_cast<float>(2 * expected - 2); }

void FrequencyTable::ClearFrom(int first_row) {
  // Only rows from first_row up to the old size are reset, so rows below first_row survive.
  first_row = std::clamp(first_row, 0, kMaxFrequencyRows);
  for (int r = first_row; r < std::max(size, first_row); ++r) rows[r] = FrequencyRow{};
  size = first_row;
  // The overflow flag is cleared only on a full clear, so a partial rebuild keeps an earlier
  // overflow.
  if (first_row == 0) overflowed = false;
}

void ScoreCounts::Add(int score, float w) {
  // Scores outside the countable range are silently dropped.
  if (!Countable(score)) return;
  const int cell = Cell(score);
  // The first weight on a cell puts it on the touched list; Clear and Assign walk only that list.
  if (!listed_[cell]) {
    listed_[cell] = 1;
    cells_[cell_count_++] = static_cast<int16_t>(cell);
  }
  weight_[cell] += w;
  low_ = std::min(low_, cell);
  high_ = std::max(high_, cell);
}

void ScoreCounts::Assign(const ScoreCounts& other) {
  if (&other == this) return;
  Clear();
  // Only the source's listed cells are copied, and they keep their order in the list.
  for (int i = 0; i < other.cell_count_; ++i) {
    const int16_t cell = other.cells_[i];
    weight_[cell] = other.weight_[cell];
    listed_[cell] = 1;
    cells_[i] = cell;
  }
  cell_count_ = other.cell_count_;
  low_ = other.low_;
  high_ = other.high_;
}

void ScoreCounts::Clear() {
  // Resetting just the listed cells leaves the whole array at zero, as long as every write went
  // through Add.
  for (int i = 0; i < cell_count_; ++i) {
    weight_[cells_[i]] = 0.0f;
    listed_[cells_[i]] = 0;
  }
  cell_count_ = 0;
  low_ = kScoreCells;
  high_ = -1;
}

void ScoreRows::Set(int score, int row) {
  const int cell = ScoreCounts::Cell(score);
  // A cell joins the list only on its first move from -1 to a real row, so Reset can restore -1 to
  // exactly those cells.
  if (row_[cell] < 0 && row >= 0) set_[set_count_++] = static_cast<int16_t>(cell);
  row_[cell] = static_cast<int16_t>(row);
}

void ScoreRows::Reset() {
  for (int i = 0; i < set_count_; ++i) row_[set_[i]] = -1;
  set_count_ = 0;
}

int FormFreqTable(const ScoreCounts& counts, int results, int expected, int first_row, FrequencyTable& table,
                  ScoreRows& rows, Prompter* prompter) {
  table.ClearFrom(first_row);
  rows.Reset();
  // Row numbering continues from first_row, which lets the ordinary rows follow the fouled rows in
  // the same table.
  int row = table.size;
  if (counts.Empty()) return row;
  const double top = MatchpointTop(expected);
  // Starting one above the top and stepping down by each row's scaled count gives the Neuberg
  // value. With E = e = 3, scores 420 ×1 and 170 ×2, and top 4, the rows come out as 420 → 4 and
  // 170 → 1.
  double running = top + 1;
  // The scores from the highest down: a board has a handful, spread over a
  // range of thousands.
  std::array<int16_t, kScoreCells> cells;
  const std::span<const int16_t> added = counts.Cells();
  std::copy(added.begin(), added.end(), cells.begin());
  // Sorting the cells descending assumes higher cells hold higher scores, so the best score gets
  // the most matchpoints.
  std::sort(cells.begin(), cells.begin() + added.size(), std::greater<>());
  for (std::size_t i = 0; i < added.size(); ++i) {
    const int score = ScoreCounts::ScoreOfCell(cells[i]);
    const float count = counts.At(score);
    if (count <= 0) continue;
    if (row >= kMaxFrequencyRows) {
      if (prompter) prompter->Message(std::string(kTooManyRows) + std::to_string(kMaxFrequencyRows), Icon::Warning);
      table.overflowed = true;
      break;
    }
    // count is the row's weight scaled to the expected field; results keeps the unscaled weight.
    const double scaled = results > 0 ? double(count) * expected / results : 0.0;
    // Neuberg: beating b results and tying t others on e results gives
    // (2b + t + 1) * E / e - 1 on a board of E expected entries.
    const double matchpoints = running - scaled;
    FrequencyRow& r = table.rows[row];
    r.score = static_cast<float>(score);
    r.results = count;
    r.count = Round4(scaled);
    r.ns = Round4About(matchpoints, top);
    // East-West gets the complement of North-South's rounded value.
    r.ew = Round4About(top - r.ns, top);
    // Subtracting scaled a second time moves past the whole tie group, ready for the next lower
    // score.
    running = matchpoints - scaled;
    rows.Set(score, row);
    ++row;
  }
  table.size = row;
  return row;
}

int DatumFromMean(int mean, bool any_results) {
  // A mean ending in 5 is pushed one away from zero so that the rounding to tens breaks ties
  // outward. For example, 125 → 126 → 130, -125 → -126 → -130, and 0 with results becomes -1 → 0.
  if (any_results && mean % 5 == 0) mean = mean < 1 ? mean - 1 : mean + 1;
  return static_cast<int>(std::floor((mean + 5) / 10.0)) * 10;
}

Datums FormDatum(const FrequencyTable& table, int first_row, int end_row, const DatumOptions& options) {
  if (options.preset) return Datums{options.preset_ns, options.preset_ew};
  // Rows run from the highest score down, so the first loop below trims the top and the second
  // trims the bottom.
  end_row = std::min(end_row, kMaxFrequencyRows);
  double g = 0;
  double s = 0;
  for (int r = first_row; r < end_row; ++r) {
    g += table.rows[r].count;
    s += double(table.rows[r].count) * table.rows[r].score;
  }
  double drops = 0;
  switch (options.drops) {
    // Option 0 drops an eighth of the results from each end; options 2 to 5 drop one to four.
    case 0: drops = g / 8; break;
    case 2: drops = 1; break;
    case 3: drops = 2; break;
    case 4: drops = 3; break;
    case 5: drops = 4; break;
    default: drops = 0; break;  // "None", and anything unknown
  }
  // No trimming happens when it would drop every result.
  if (g <= 2 * drops) drops = 0;
  double mean = 0;
  if (g > 2 && drops > 0) {
    double high = 0;
    double reached = 0;
    for (int r = first_row; r < end_row; ++r) {
      const FrequencyRow& row = table.rows[r];
      high = Whole(high + double(row.score) * row.count);
      reached += row.count;
      if (reached >= drops) {
        // The row that crosses the drop count is taken only in part, so exactly `drops` results
        // are removed. For example, g = 8 with one dropped from each end of 620, 420×4, 170×2,
        // -100 gives a trimmed mean of 2020/6, which is 337 and a datum of 340.
        high = Whole(high - double(row.score) * (reached - drops));
        break;
      }
    }
    double low = 0;
    reached = 0;
    for (int r = end_row - 1; r >= first_row; --r) {
      const FrequencyRow& row = table.rows[r];
      low = Whole(low + double(row.score) * row.count);
      reached += row.count;
      if (reached >= drops) {
        low = Whole(low - double(row.score) * (reached - drops));
        break;
      }
    }
    mean = Whole((s - high - low) / (g - 2 * drops));
  } else if (g > 0) {
    mean = Whole(s / g);
  }
  // North-South gets the clamped datum and East-West its negation.
  const int datum = DatumFromMean(static_cast<int>(mean), g > 0);
  const int clamped = std::clamp(datum, -ScoreCode::kMaxBridgeScore, ScoreCode::kMaxBridgeScore);
  return Datums{static_cast<int16_t>(clamped), static_cast<int16_t>(-clamped)};
}

std::optional<int16_t> LeadersDatum(std::span<const int16_t> first_section_codes) {
  int taken = 0;
  long sum = 0;
  for (int16_t raw : first_section_codes) {
    // Only what board scoring counts as a result may set the datum.
    if (!ScoreCode(raw).IsBridgeScore() || !ScoreCounts::Countable(raw)) continue;
    sum += raw;
    // At most the first ten countable bridge scores are used, in the order given.
    if (++taken == 10) break;
  }
  if (taken == 0) return std::nullopt;
  // For example, 420, 450 and 420 give a mean of 430, which ends in 5. DatumFromMean nudges it to
  // 431 and returns 430.
  const int mean = static_cast<int>(Whole(double(sum) / taken));
  return static_cast<int16_t>(DatumFromMean(mean, true));
}

PercentPair FoulBoardMPs(int group_size, float matchpoints, float top, int expected) {
  if (group_size == 2) {
    const double half = top / 2.0;
    // In a pair, equal matchpoints give 60/60, and otherwise the better result gets 65/55.
    if (std::fabs(matchpoints - half) < 0.00005) return {60, 60};
    return matchpoints > half ? PercentPair{65, 55} : PercentPair{55, 65};
  }
  if (group_size == 3 && expected > 0) {
    // The result's place within its group of three, on 0 ... 4.
    const long numerator = std::lround(Whole(3.0 * matchpoints)) - (expected - 3);
    if (numerator % expected == 0) {
      switch (numerator / expected) {
        case 4: return {70, 50};
        case 3: return {65, 55};
        case 2: return {60, 60};
        case 1: return {55, 65};
        case 0: return {50, 70};
        default: break;
      }
    }
  }
  // Any other group size, or a value that does not fall on a place, gets 60/60.
  return {60, 60};
}

float AssignedPercentValue(int method, int percent, float top, int expected) {
  const double over = percent - 50;
  switch (method) {
    case kSwissPairs:
    // Matchpoint methods take the percentage of the top. For example, 60% with a top of 8 gives
    // 4.8.
    case kSwissPercents: return Round4(percent / 100.0 * top);
    // Butler gives one IMP per five points over 50%, rounded to whole IMPs, so 60% gives 2 and 40%
    // gives -2.
    case kButler: return static_cast<float>(RoundHalfAway(over * 0.2, 0));
    case kCrossImpComparisons: return Round4(over / 5);
    case kCrossImpSqrt:
      if (expected < 2) return 0.0f;
      // This uses the same divisor as the square-root cross-IMP scaling of a row.
      return Round4(over / 5 * (expected - 1) / std::sqrt(double(expected) * (expected - 1) / 2));
    case kCrossImpRaw: return Round4(over / 5 * (expected - 1));
    default: return 0.0f;
  }
}

int BoardFieldScorer::BuildRows(const FieldSettings& settings, const ScoreCounts& counts, int results,
                                int first_row, FrequencyTable& table, FieldOutcome& outcome, Prompter* prompter) {
  const int end = FormFreqTable(counts, results, settings.expected, first_row, table, rows_, prompter);
  // Overflow is ORed in, so a second build cannot hide an overflow from the first.
  outcome.too_many_rows = outcome.too_many_rows || table.overflowed;
  // Butler replaces each row's matchpoints with IMPs against the datum formed from these same
  // rows; East-West is compared with the East-West datum using the negated score.
  if (settings.method == kButler) {
    outcome.datums = FormDatum(table, first_row, end, settings.datum);
    outcome.datums_formed = true;
    for (int r = first_row; r < end; ++r) {
      FrequencyRow& row = table.rows[r];
      const int score = static_cast<int>(row.score);
      row.ns = static_cast<float>(Imps(score - outcome.datums.ns));
      row.ew = static_cast<float>(Imps(-score - outcome.datums.ew));
    }
  } else if (IsCrossImpMethod(settings.method)) {
    CrossImps(table, first_row, end, results, settings.expected, settings.method);
  }
  return end;
}

void BoardFieldScorer::ValueOrdinary(const FieldSettings& settings, std::span<const int16_t> codes,
                                     const FrequencyTable& table, int ordinary_group, bool small_groups,
                                     Pass pass, std::span<float> ns, std::span<float> ew) {
  const float top = MatchpointTop(settings.expected);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const ScoreCode code(codes[i]);
    if (!code.IsBridgeScore()) continue;
    // The row comes from the most recent FormFreqTable, so this must run right after the build it
    // values. Scores that were never counted find no row and keep 0.
    const int r = rows_.Row(code.raw());
    if (r < 0) continue;
    float ns_value = table.rows[r].ns;
    float ew_value = table.rows[r].ew;
    // When the field is small and fouled results are present, the matchpoints are first turned
    // into a fixed percentage of the top.
    if (small_groups) {
      const PercentPair pct = FoulBoardMPs(ordinary_group, ns_value, top, settings.expected);
      ns_value = Round4About(pct.ns / 100.0 * top, top);
      ew_value = Round4About(pct.ew / 100.0 * top, top);
    }
    // The pass lets the two-build case fill one side per build without overwriting the other side.
    if (pass != Pass::kEW) ns[i] = ns_value;
    if (pass != Pass::kNS) ew[i] = ew_value;
  }
}

FieldOutcome BoardFieldScorer::Score(const FieldSettings& settings, std::span<const int16_t> codes,
                                     std::span<const WeightedParts* const> weighted, std::span<float> ns,
                                     std::span<float> ew, FrequencyTable& table, Prompter* prompter) {
  FieldOutcome outcome;
  const int method = settings.method;
  const int expected = settings.expected;
  const float top = MatchpointTop(expected);
  plain_.Clear();
  ns_weight_.Clear();
  ew_weight_.Clear();
  fouled_.Clear();
  // The outputs and the table start empty on each call, so values from an earlier board never leak
  // through.
  table.ClearFrom(0);
  // Only as many codes as all three spans can hold are scored.
  const std::size_t n = std::min({codes.size(), ns.size(), ew.size()});
  std::fill(ns.begin(), ns.end(), 0.0f);
  std::fill(ew.begin(), ew.end(), 0.0f);
  int artificial = 0;

  for (std::size_t i = 0; i < n; ++i) {
    const ScoreCode code(codes[i]);
    if (code.IsNotEntered()) continue;
    if (code.IsBridgeScore()) {
      if (!ScoreCounts::Countable(code.raw())) continue;  // never a bridge score
      plain_.Add(code.raw(), 1.0f);
      // Once an artificial score has appeared, the weights are tracked separately, so later plain
      // results must go into them as well.
      if (artificial > 0) {
        ns_weight_.Add(code.raw(), 1.0f);
        ew_weight_.Add(code.raw(), 1.0f);
      }
      ++outcome.results;
    } else if (code.IsArtificial()) {
      // Each side's weights are needed only on a board with an artificial
      // score; until the first, they would be the plain counts.
      if (artificial == 0) {
        ns_weight_.Assign(plain_);
        ew_weight_.Assign(plain_);
      }
      ++outcome.results;
      ++artificial;
      // An artificial code with no parts still counts as a result but adds no weight.
      const WeightedParts* parts = i < weighted.size() ? weighted[i] : nullptr;
      if (parts == nullptr) continue;
      for (const WeightedPart& part : *parts) {
        // A part outside 1 to 100 percent, or with an uncountable score, is ignored.
        if (part.percent <= 0 || part.percent > 100 || !ScoreCounts::Countable(part.score)) continue;
        const float w = part.percent / 100.0f;
        if (CountsForNS(part.side)) ns_weight_.Add(part.score, w);
        if (CountsForEW(part.side)) ew_weight_.Add(part.score, w);
        // Any part that is not marked for both sides makes the two sides' weights differ.
        if (part.side != WeightSide::kBoth) outcome.split = true;
      }
    } else if (code.IsFouled() && IsMatchpointMethod(method)) {
      // Fouled results form their own field and are not counted in results.
      if (!ScoreCounts::Countable(*code.NsScore())) continue;  // never a bridge score
      fouled_.Add(*code.NsScore(), 1.0f);
      ++outcome.fouled_results;
    } else if (code.IsPercentage()) {
      ++outcome.percentages;
    }
  }

  int first_row = 0;
  const int fouled = outcome.fouled_results;
  if (fouled > 0) {
    const int end = FormFreqTable(fouled_, fouled, expected, 0, table, rows_, prompter);
    // Up to three fouled results in a field of at least three times their number get fixed
    // percentages instead of the formula.
    const bool by_formula = fouled > 3 || expected < 3 * fouled;
    for (std::size_t i = 0; i < n; ++i) {
      const ScoreCode code(codes[i]);
      if (!code.IsFouled()) continue;
      const int r = rows_.Row(*code.NsScore());
      if (r < 0) continue;
      const FrequencyRow& row = table.rows[r];
      // This lookup must come before the ordinary build below, because that build resets the
      // score-to-row map.
      if (by_formula) {
        ns[i] = row.ns;
        ew[i] = row.ew;
      } else {
        const PercentPair pct = FoulBoardMPs(fouled, row.ns, top, expected);
        ns[i] = Round4About(pct.ns / 100.0 * top, top);
        ew[i] = Round4About(pct.ew / 100.0 * top, top);
      }
    }
    // Fouled rows keep their scores in code form.
    for (int r = 0; r < end; ++r) table.rows[r].score -= float(ScoreCode::kFoulOffset);
    // The ordinary rows start after the fouled ones.
    first_row = end;
  }

  const int group = outcome.results;
  // The small-group conversion applies only to the ordinary field, under a matchpoint method, on a
  // board that also has fouled results.
  const bool small_groups =
      IsMatchpointMethod(method) && fouled > 0 && expected >= 3 * group && group <= 3;
  if (artificial == 0) {
    BuildRows(settings, plain_, group, first_row, table, outcome, prompter);
    ValueOrdinary(settings, codes.first(n), table, group, small_groups, Pass::kBoth, ns, ew);
  } else {
    // Each side is scored on its own weights, so the board is scored twice.
    const int ns_end = BuildRows(settings, ns_weight_, group, first_row, table, outcome, prompter);
    const Datums ns_datums = outcome.datums;
    ValueOrdinary(settings, codes.first(n), table, group, small_groups, Pass::kNS, ns, ew);
    // Each artificial result takes the weighted sum of the North-South values of the rows its
    // parts point to.
    for (std::size_t i = 0; i < n; ++i) {
      if (!ScoreCode(codes[i]).IsArtificial() || i >= weighted.size() || weighted[i] == nullptr) continue;
      double sum = 0;
      for (const WeightedPart& part : *weighted[i]) {
        if (part.percent <= 0 || part.percent > 100 || !CountsForNS(part.side)) continue;
        const int r = rows_.Row(part.score);
        if (r >= 0) sum += part.percent / 100.0 * table.rows[r].ns;
      }
      ns[i] = Round4(sum);
    }
    int ew_first = first_row;
    // Without a split the two weight sets received identical additions, so the East-West build
    // rewrites the same rows. With a split the East-West rows are appended, and each side's rows
    // mark the other side's values as not meaningful.
    if (outcome.split) {
      for (int r = first_row; r < ns_end; ++r) table.rows[r].ew = kNotMeaningful;
      ew_first = ns_end;
    }
    const int ew_end = BuildRows(settings, ew_weight_, group, ew_first, table, outcome, prompter);
    ValueOrdinary(settings, codes.first(n), table, group, small_groups, Pass::kEW, ns, ew);
    for (std::size_t i = 0; i < n; ++i) {
      if (!ScoreCode(codes[i]).IsArtificial() || i >= weighted.size() || weighted[i] == nullptr) continue;
      double sum = 0;
      for (const WeightedPart& part : *weighted[i]) {
        if (part.percent <= 0 || part.percent > 100 || !CountsForEW(part.side)) continue;
        const int r = rows_.Row(part.score);
        if (r >= 0) sum += part.percent / 100.0 * table.rows[r].ew;
      }
      ew[i] = Round4(sum);
    }
    if (outcome.split) {
      for (int r = ew_first; r < ew_end; ++r) table.rows[r].ns = kNotMeaningful;
    }
    // The North-South datum comes from the first build and the East-West datum from the second.
    outcome.datums = Datums{ns_datums.ns, outcome.datums.ew};
  }

  // Assigned percentages are valued by rule, not by comparison, and listed last.
  bool warned = false;
  for (std::size_t i = 0; i < n; ++i) {
    const ScoreCode code(codes[i]);
    if (!code.IsPercentage()) continue;
    // Only the North-South percentage is capped at 100.
    const int ns_percent = std::min(code.NsPercent(), 100);
    const int ew_percent = code.EwPercent();
    ns[i] = AssignedPercentValue(method, ns_percent, top, expected);
    ew[i] = AssignedPercentValue(method, ew_percent, top, expected);
    // A full table still values the percentage but gives it no row, and the warning appears only
    // once.
    if (table.size >= kMaxFrequencyRows) {
      if (!warned && prompter) {
        prompter->Message(std::string(kTooManyRows) + std::to_string(kMaxFrequencyRows), Icon::Warning);
      }
      warned = true;
      continue;
    }
    // Each percentage gets a row of its own, built from the code and the two values just assigned.
    FrequencyRow& row = table.rows[table.size++];
    row = FrequencyRow{static_cast<float>(code.raw()), 1.0f, ns[i], ew[i], 1.0f};
  }
  outcome.too_many_rows = outcome.too_many_rows || warned;
  return outcome;
}

}  // namespace swisspairs
