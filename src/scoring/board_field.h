#pragma once
// Scoring one board over one field of results: the frequency table, Neuberg
// matchpoints, fouled and small groups, weighted artificial scores, assigned
// percentages, Butler datums and cross-IMPs.  Everything works on explicit
// objects handed in by the caller; nothing here keeps state between boards
// except the reusable workspace of BoardFieldScorer.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/prompter.h"
#include "scoring/score_code.h"

namespace swisspairs {

inline constexpr int kMaxFrequencyRows = 205;
inline constexpr float kNotMeaningful = 9999.0f;

// Scores are multiples of 10, so one cell per possible score.
inline constexpr int kScoreCells = 2 * ScoreCode::kMaxBridgeScore / 10 + 1;

enum ScoringMethodCode : int {
  kSwissPairs = 0,
  kSwissPercents = 1,
  kButler = 2,
  kCrossImpComparisons = 3,
  kCrossImpSqrt = 4,
  kCrossImpRaw = 5,
};

inline bool IsMatchpointMethod(int method) { return method == kSwissPairs || method == kSwissPercents; }
inline bool IsCrossImpMethod(int method) { return method >= kCrossImpComparisons && method <= kCrossImpRaw; }

// The matchpoint top for E expected entries: 2E - 2, 0 when E < 1.
float MatchpointTop(int expected);

struct FrequencyRow {
  float score = 0;    // fouled rows in code form, percentages as their code
  float count = 0;    // scaled to the expected entries; 0 ends the table
  float ns = 0;       // kNotMeaningful when not meaningful
  float ew = 0;
  float results = 0;  // fractional for weighted artificial scores
};

// One board's frequency rows: fouled results, ordinary results from the
// highest score down, then one row per assigned percentage.
struct FrequencyTable {
  std::array<FrequencyRow, kMaxFrequencyRows> rows{};
  int size = 0;
  bool overflowed = false;  // rows were left out for want of room
  // Zeroes the rows from first_row on and makes it the size.
  void ClearFrom(int first_row);
};

// Weights of results by score, -7600 ... 7600 in steps of 10.  Keeps the list
// of scores it was given, so that clearing and walking the scores cost as
// much as the scores a board has, not the range between them.
class ScoreCounts {
 public:
  ScoreCounts() {
    weight_.fill(0.0f);
    listed_.fill(0);
  }
  static bool Countable(int score) { return score >= -ScoreCode::kMaxBridgeScore && score <= ScoreCode::kMaxBridgeScore && score % 10 == 0; }
  // Adds w to a countable score; other scores are ignored.
  void Add(int score, float w);
  float At(int score) const { return weight_[Cell(score)]; }
  void Clear();
  // Becomes a copy of `other`, at the cost of the scores other was given.
  void Assign(const ScoreCounts& other);
  bool Empty() const { return low_ > high_; }
  int LowScore() const { return low_ * 10 - ScoreCode::kMaxBridgeScore; }
  int HighScore() const { return high_ * 10 - ScoreCode::kMaxBridgeScore; }
  // The cells of the scores added since the last Clear, each once, in the
  // order they were first added.  Every cell with a weight is among them.
  std::span<const int16_t> Cells() const { return {cells_.data(), static_cast<std::size_t>(cell_count_)}; }
  static int Cell(int score) { return (score + ScoreCode::kMaxBridgeScore) / 10; }
  static int ScoreOfCell(int cell) { return cell * 10 - ScoreCode::kMaxBridgeScore; }

 private:
  std::array<float, kScoreCells> weight_;
  std::array<uint8_t, kScoreCells> listed_;
  std::array<int16_t, kScoreCells> cells_{};
  int cell_count_ = 0;
  int low_ = kScoreCells;
  int high_ = -1;
};

// Row of each score in the table being built (-1 = none).
class ScoreRows {
 public:
  ScoreRows() { row_.fill(-1); }
  int Row(int score) const { return ScoreCounts::Countable(score) ? row_[ScoreCounts::Cell(score)] : -1; }
  // `score` must be countable.
  void Set(int score, int row);
  // Every score back to no row.
  void Reset();

 private:
  std::array<int16_t, kScoreCells> row_;
  std::array<int16_t, kScoreCells> set_{};  // cells given a row since the last Reset
  int set_count_ = 0;
};

// Builds the rows for the counted scores from first_row on and gives every
// score its Neuberg matchpoints (columns 3 and 4).  Returns the row after the
// last one built.  More rows than the table holds shows "Too many board
// frequencies... > 205" and stops the table.
int FormFreqTable(const ScoreCounts& counts, int results, int expected, int first_row,
                  FrequencyTable& table, ScoreRows& rows, Prompter* prompter);

// Butler datum settings of the field.
struct DatumOptions {
  int drops = 0;         // ButlerDrops list index 0 ... 5
  bool preset = false;   // "Preset Butler Datums"
  int16_t preset_ns = 0;
  int16_t preset_ew = 0;
};

struct Datums {
  int16_t ns = 0;
  int16_t ew = 0;
};

// The NS and EW datum from the rows first_row ... end_row - 1, or the preset.
Datums FormDatum(const FrequencyTable& table, int first_row, int end_row, const DatumOptions& options);

// A whole-number mean rounded to the nearest 10, a half away from zero.
int DatumFromMean(int mean, bool any_results);

// The leader's datum: the mean of the first 10 ordinary results in table
// order, rounded to a multiple of 10.  Empty when there is no ordinary result.
std::optional<int16_t> LeadersDatum(std::span<const int16_t> first_section_codes);

// NS and EW percentages for a result of a small group (1 ... 3 results);
// group 0 or over 3 gives 60/60.
struct PercentPair {
  int ns = 60;
  int ew = 60;
};
PercentPair FoulBoardMPs(int group_size, float matchpoints, float top, int expected);

// Value of an assigned percentage p (0 ... 99) for one side under a method.
float AssignedPercentValue(int method, int percent, float top, int expected);

enum class WeightSide : uint8_t { kBoth, kNS, kEW };
struct WeightedPart {
  int percent = 0;  // 0 = part not used
  int score = 0;
  WeightSide side = WeightSide::kBoth;
};
using WeightedParts = std::array<WeightedPart, 5>;

struct FieldSettings {
  int method = kSwissPairs;
  int expected = 0;  // E: the expected entries of the board
  DatumOptions datum;
};

// What scoring the field found besides the values.
struct FieldOutcome {
  bool datums_formed = false;  // Butler only
  Datums datums;
  int results = 0;         // ordinary and artificial results
  int fouled_results = 0;
  int percentages = 0;
  bool split = false;      // an artificial part for one side only
  bool too_many_rows = false;
};

// Scores one board over a field: codes[i] is the score code of slot i (in
// table order), weighted[i] the parts of slot i when its code is 8001 ...
// 8005 (null means no parts).  ns and ew (same size as codes) receive the
// values; table receives the frequency rows.  Keeps its workspace between
// calls, so one scorer used for many boards allocates nothing.
class BoardFieldScorer {
 public:
  FieldOutcome Score(const FieldSettings& settings, std::span<const int16_t> codes,
                     std::span<const WeightedParts* const> weighted, std::span<float> ns,
                     std::span<float> ew, FrequencyTable& table, Prompter* prompter);

 private:
  enum class Pass { kBoth, kNS, kEW };
  int BuildRows(const FieldSettings& settings, const ScoreCounts& counts, int results, int first_row,
                FrequencyTable& table, FieldOutcome& outcome, Prompter* prompter);
  void ValueOrdinary(const FieldSettings& settings, std::span<const int16_t> codes,
                     const FrequencyTable& table, int ordinary_group, bool small_groups, Pass pass,
                     std::span<float> ns, std::span<float> ew);

  ScoreCounts plain_;
  ScoreCounts ns_weight_;
  ScoreCounts ew_weight_;
  ScoreCounts fouled_;
  ScoreRows rows_;
};

}  // namespace swisspairs
