// swisspairs-cli calc board --method M --expected E [--drops D]
//                           [--fixed-datum NS] RESULT...
// Scores one board over the results given, in the order given: a score
// (-100), an assigned percentage (60/40) or a fouled score (F420).

#include <charconv>
#include <cstdio>
#include <memory>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "common/rounding.h"
#include "scoring/board_field.h"

namespace swisspairs::cli {
namespace {

// Passed to UsageError, which prints it after "usage: swisspairs-cli " whenever an option or
// result is refused.
constexpr const char* kUsage =
    "calc board --method M --expected E [--drops D] [--fixed-datum NS] RESULT...\n"
    "  M: 0 Swiss Pairs, 1 Swiss Percents, 2 Butler, 3 Cross-Imp / comparisons,\n"
    "     4 Cross-Imp / sqr(rc/2), 5 Cross-Imp Raw Scores\n"
    "  D: Butler drops 0 = 12.5%, 1 = none, 2..5 = 2, 4, 6 or 8 scores\n"
    "  RESULT: a score (-100), a percentage (60/40) or a fouled score (F420)";

// Tables per section times sections per master.
constexpr int kMaxExpected = 7200;

// Unlike ParseIntArg, this refuses a leading '+', so "+420" is not a score. A '-' sign is read by
// from_chars. Empty text, trailing text or overflow gives nullopt.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  if (!text.empty() && text.front() == '+') return std::nullopt;
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// A multiple of 10 within ScoreCode::kMaxBridgeScore on either side, so 420 and -100 can pass but
// 425 never does.
bool IsBridgeScore(int score) { return score >= -ScoreCode::kMaxBridgeScore && score <= ScoreCode::kMaxBridgeScore && score % 10 == 0; }

// The score code of one typed result, or empty when it is not one.
std::optional<int16_t> ResultCode(std::string_view text) {
  if (!text.empty() && (text.front() == 'F' || text.front() == 'f')) {
    std::optional<int> score = ParseInt(text.substr(1));
    if (!score || !IsBridgeScore(*score)) return std::nullopt;
    // Fouled scores are coded 20000 below the score, so "F420" becomes 420 - 20000 = -19580.
    return static_cast<int16_t>(*score - 20000);
  }
  if (std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    std::optional<int> ns = ParseInt(text.substr(0, slash));
    std::optional<int> ew = ParseInt(text.substr(slash + 1));
    if (!ns || !ew || *ns < 0 || *ns > 99 || *ew < 0 || *ew > 99) return std::nullopt;
    // Both sides must be 0 to 99 and are coded as 10000 + 100 * NS + EW, so "60/40" gives 10000 +
    // 6000 + 40 = 16040. "60/" fails because the empty side does not parse.
    return static_cast<int16_t>(10000 + 100 * *ns + *ew);
  }
  std::optional<int> score = ParseInt(text);
  if (!score || !IsBridgeScore(*score)) return std::nullopt;
  // A plain score is its own code, for example -100 stays -100.
  return static_cast<int16_t>(*score);
}

// Board values are single precision and rounded to 4 places; print them so.
double Shown(float value) { return RoundHalfAway(static_cast<double>(value), 4); }

nlohmann::ordered_json Number(float value) {
  // Whole values under 1e9 in size are written as JSON integers, so a whole top prints without a
  // fraction. Everything else goes through Shown to 4 places.
  if (value == std::floor(value) && std::fabs(value) < 1e9) return static_cast<long long>(value);
  return Shown(value);
}

}  // namespace

// Reads the options and turns each result into a score code, then scores the board with
// BoardFieldScorer. It prints the top, the datums, each result's NS and EW values and the
// frequency table, as JSON or as aligned text. Bad options or results give kExitUsage; otherwise
// the result is kExitOk.
int RunCalcBoard(CliContext& ctx, const std::vector<std::string>& args) {
  std::optional<int> method;
  std::optional<int> expected;
  int drops = 1;
  std::optional<int> fixed_datum;
  std::vector<std::string> inputs;
  bool options_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Consumes the next word as the option's value. A missing or non-numeric value gives nullopt,
    // which each option turns into a usage error.
    auto value = [&]() -> std::optional<int> {
      if (i + 1 >= args.size()) return std::nullopt;
      return ParseInt(args[++i]);
    };
    // After "--" every word is a result, including a second "--" or a word starting with "--".
    if (!options_done && a == "--") {
      options_done = true;
    } else if (!options_done && a == "--method") {
      method = value();
      if (!method || *method < 0 || *method > 5) return UsageError(ctx, kUsage);
    } else if (!options_done && a == "--expected") {
      expected = value();
      if (!expected || *expected < 1 || *expected > kMaxExpected) return UsageError(ctx, kUsage);
    } else if (!options_done && a == "--drops") {
      std::optional<int> d = value();
      if (!d || *d < 0 || *d > 5) return UsageError(ctx, kUsage);
      drops = *d;
    } else if (!options_done && a == "--fixed-datum") {
      fixed_datum = value();
      if (!fixed_datum || !IsBridgeScore(*fixed_datum)) return UsageError(ctx, kUsage);
    } else if (!options_done && a.starts_with("--")) {
      return UsageError(ctx, kUsage);
    } else {
      inputs.push_back(a);
    }
  }
  // Besides --method and --expected, at least one result and no more than kMaxExpected results are
  // needed.
  if (!method || !expected || inputs.empty() || inputs.size() > static_cast<std::size_t>(kMaxExpected)) {
    return UsageError(ctx, kUsage);
  }

  std::vector<int16_t> codes;
  codes.reserve(inputs.size());
  for (const std::string& text : inputs) {
    std::optional<int16_t> code = ResultCode(text);
    // The first unreadable result stops the command before anything is scored.
    if (!code) {
      ctx.err << "swisspairs-cli: '" << text << "' is not a score, a percentage or a fouled score\n";
      return kExitUsage;
    }
    codes.push_back(*code);
  }

  FieldSettings settings;
  settings.method = *method;
  settings.expected = *expected;
  settings.datum.drops = drops;
  // NS gets the given value and EW its negation, so --fixed-datum 110 presets NS 110 and EW -110.
  if (fixed_datum) {
    settings.datum.preset = true;
    settings.datum.preset_ns = static_cast<int16_t>(*fixed_datum);
    settings.datum.preset_ew = static_cast<int16_t>(-*fixed_datum);
  }
  // No result carries weighted parts here. ns and ew receive one value per result, in input order.
  std::vector<const WeightedParts*> weighted(codes.size(), nullptr);
  std::vector<float> ns(codes.size());
  std::vector<float> ew(codes.size());
  auto table = std::make_unique<FrequencyTable>();
  BoardFieldScorer scorer;
  // The scorer fills ns, ew and the table and reports or asks through the CLI prompter, whose
  // questions are answered by --yes.
  FieldOutcome outcome = scorer.Score(settings, codes, weighted, ns, ew, *table, &ctx.prompter);
  const float top = MatchpointTop(*expected);

  if (ctx.json) {
    nlohmann::ordered_json out;
    out["top"] = Number(top);
    // When the scorer formed no datums, they are null in JSON and left out of the text heading.
    out["datum_ns"] = outcome.datums_formed ? nlohmann::ordered_json(outcome.datums.ns) : nlohmann::ordered_json(nullptr);
    out["datum_ew"] = outcome.datums_formed ? nlohmann::ordered_json(outcome.datums.ew) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json results = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < codes.size(); ++i) {
      results.push_back({{"input", inputs[i]}, {"ns", Shown(ns[i])}, {"ew", Shown(ew[i])}});
    }
    out["results"] = std::move(results);
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // Only the first table->size rows are filled, so only those are printed.
    for (int r = 0; r < table->size; ++r) {
      const FrequencyRow& row = table->rows[r];
      rows.push_back({{"score", Number(row.score)},
                      {"count", Shown(row.count)},
                      {"ns", Shown(row.ns)},
                      {"ew", Shown(row.ew)},
                      {"results", Number(row.results)}});
    }
    out["frequencies"] = std::move(rows);
    ctx.out << out.dump() << '\n';
    return kExitOk;
  }

  ctx.out << "Top " << Shown(top);
  if (outcome.datums_formed) ctx.out << "  Datum NS " << outcome.datums.ns << "  EW " << outcome.datums.ew;
  ctx.out << "\nResult        NS         EW\n";
  for (std::size_t i = 0; i < codes.size(); ++i) {
    char line[80];
    // %-8s pads each result to 8 characters so its values sit under the NS and EW headings.
    std::snprintf(line, sizeof line, "%-8s %10.4f %10.4f\n", inputs[i].c_str(), Shown(ns[i]), Shown(ew[i]));
    ctx.out << line;
  }
  ctx.out << "Score     Count         NS         EW  Results\n";
  for (int r = 0; r < table->size; ++r) {
    const FrequencyRow& row = table->rows[r];
    char line[120];
    // The score is printed with no decimals; count, NS, EW and results are printed to 4 places
    // after Shown rounding.
    std::snprintf(line, sizeof line, "%6.0f %8.4f %10.4f %10.4f %8.4f\n", row.score, Shown(row.count), Shown(row.ns),
                  Shown(row.ew), Shown(row.results));
    ctx.out << line;
  }
  return kExitOk;
}

}  // namespace swisspairs::cli
