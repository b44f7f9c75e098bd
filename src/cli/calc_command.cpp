// swisspairs-cli calc SUBCOMMAND ...: the scoring arithmetic from the
// command line.  Each subcommand is one entry of kCalcSubcommands.

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_args.h"
#include "cli/commands.h"
#include "common/rounding.h"
#include "scoring/bridge_score.h"
#include "scoring/imps.h"
#include "scoring/score_entry_text.h"
#include "scoring/score_tables.h"
#include "scoring/vp_chart.h"
#include "scoring/vp_scales.h"

namespace swisspairs::cli {
namespace {

// The usage lines, one per subcommand; CalcUsage lists all of them and each subcommand prints its
// own on error.
constexpr std::string_view kScoreUsage = "calc score BOARD CONTRACT DECLARER RESULT";
constexpr std::string_view kEntryUsage =
    "calc entry BOARD TEXT [--us-style] [--omit-vul] [--omit-last-zero]";
constexpr std::string_view kLegalUsage = "calc legal SCORE BOARD [--omit-vul]";
constexpr std::string_view kImpsUsage = "calc imps DIFF";
constexpr std::string_view kVpUsage =
    "calc vp (--scale CODE | --swiss-pairs) --boards N [--triple] MARGIN|PERCENT";
constexpr std::string_view kBoardUsage =
    "calc board --method M --expected E [--drops D] [--fixed-datum NS] RESULT...";
constexpr std::string_view kVpScaleUsage =
    "calc vpscale --method M [--scale CODE] --boards N [--top T]";

// Prints the reason first when one is given, then the usage line, and returns kExitUsage.
int Usage(CliContext& ctx, std::string_view usage, const std::string& reason = "") {
  if (!reason.empty()) ctx.err << "swisspairs-cli calc: " << reason << '\n';
  return UsageError(ctx, std::string(usage));
}

// Refusals print only the reason, with no usage line, and exit with kExitRefused.
int Refuse(CliContext& ctx, std::string_view reason) {
  ctx.err << reason << '\n';
  return kExitRefused;
}

// Parses the words of a subcommand; on failure reports the usage error.
std::optional<CalcArgs> ReadArgs(CliContext& ctx, const std::vector<std::string>& args,
                                 std::string_view usage,
                                 const std::set<std::string, std::less<>>& value_flags,
                                 const std::set<std::string, std::less<>>& switch_flags) {
  std::string error;
  auto parsed = ParseCalcArgs(args, value_flags, switch_flags, error);
  // The usage error is printed here, but its return value is dropped; callers see nullopt and
  // return kExitUsage themselves.
  if (!parsed) Usage(ctx, usage, error);
  return parsed;
}

// VPs as the decimal they are (10.44, not 10.4399995803833).
std::string FormatVps(float vps) {
  char buf[32];
  // to_chars without a format writes the shortest text that reads back to the same float, which
  // gives "10.44" rather than its long binary expansion. "?" is the fallback if the buffer is too
  // small.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, vps);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// Strips spaces only, not tabs, from both ends of the text.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return std::string(text);
}

int CalcScore(CliContext& ctx, const std::vector<std::string>& args) {
  auto parsed = ReadArgs(ctx, args, kScoreUsage, {}, {});
  if (!parsed) return kExitUsage;
  const auto& pos = parsed->positional;
  // Needs BOARD and CONTRACT; DECLARER and RESULT are optional and passed as empty strings when
  // absent.
  if (pos.size() < 2 || pos.size() > 4) return Usage(ctx, kScoreUsage);
  const auto board = ParseIntArg(pos[0]);
  if (!board) return Usage(ctx, kScoreUsage, "BOARD must be a whole number");
  const CalculatedScore score = CalculateScore(*board, pos[1], pos.size() > 2 ? pos[2] : "",
                                               pos.size() > 3 ? pos[3] : "");
  // CalculateScore's score of 1 is taken as the sign of contract details it could not use.
  if (score.score == 1) return Refuse(ctx, "Invalid contract details");
  if (ctx.json) {
    ctx.out << nlohmann::json{{"score", score.score}}.dump() << '\n';
  } else {
    ctx.out << score.score << '\n';
  }
  return kExitOk;
}

// Decodes score-entry text as typed into a slot and prints what the slot would keep. The output is
// printed even when the score is illegal, and the command then exits with kExitRefused.
int CalcEntry(CliContext& ctx, const std::vector<std::string>& args) {
  auto parsed =
      ReadArgs(ctx, args, kEntryUsage, {}, {"--us-style", "--omit-vul", "--omit-last-zero"});
  if (!parsed) return kExitUsage;
  const auto& pos = parsed->positional;
  if (pos.size() < 2) return Usage(ctx, kEntryUsage);
  const auto board = ParseIntArg(pos[0]);
  if (!board) return Usage(ctx, kEntryUsage, "BOARD must be a whole number");
  std::string text = pos[1];
  // TEXT may span several words; they are joined with single spaces, so "4S N =" arrives as one
  // entry.
  for (std::size_t i = 2; i < pos.size(); ++i) text += " " + pos[i];

  const ScoreTables tables = InitialiseScores();
  const ScoreEntryOptions options{.us_style = parsed->Has("--us-style"),
                                  .omit_last_zero = parsed->Has("--omit-last-zero"),
                                  .omit_vul_check = parsed->Has("--omit-vul")};
  const DecodedScoreEntry entry = DecodeScoreEntry(text, *board, options, tables);
  // Empty entries and unusable contract details are refused before anything is printed. Any other
  // message still prints the entry and refuses afterwards.
  if (entry.kind == ScoreEntryKind::kEmpty) return Refuse(ctx, "Nothing was entered");
  if (entry.message == "Invalid contract details") return Refuse(ctx, entry.message);

  // The texts as the slot keeps them: through the encoders and back.
  const bool has_contract = entry.kind == ScoreEntryKind::kContract;
  // Each text is encoded and read back so the output matches what a slot stores. Contract and lead
  // are trimmed, while the result text is kept as returned. Entries without a contract print all
  // three as empty.
  const std::string contract =
      has_contract ? Trimmed(tables.ContractText(tables.EncodeContract(entry.contract))) : "";
  const std::string result =
      has_contract ? std::string(tables.ResultText(tables.EncodeResult(entry.result))) : "";
  const std::string lead =
      has_contract ? Trimmed(tables.LeadText(tables.EncodeLead(entry.lead))) : "";
  // Any message left over means the decoded score is not legal for the board.
  const bool legal = entry.message.empty();
  if (ctx.json) {
    // Ordered as a slot is read: contract, declarer, result, lead, score.
    ctx.out << nlohmann::ordered_json{{"contract", contract}, {"declarer", entry.declarer},
                                      {"result", result},     {"lead", lead},
                                      {"score", entry.value}, {"legal", legal}}
                   .dump()
            << '\n';
  } else {
    ctx.out << "contract: " << contract << "\ndeclarer: " << entry.declarer
            << "\nresult: " << result << "\nlead: " << lead << "\nscore: " << entry.value
            << "\nlegal: " << (legal ? "true" : "false") << '\n';
  }
  if (!legal) return Refuse(ctx, entry.message);
  return kExitOk;
}

int CalcLegal(CliContext& ctx, const std::vector<std::string>& args) {
  auto parsed = ReadArgs(ctx, args, kLegalUsage, {}, {"--omit-vul"});
  if (!parsed) return kExitUsage;
  const auto& pos = parsed->positional;
  if (pos.size() != 2) return Usage(ctx, kLegalUsage);
  const auto score = ParseIntArg(pos[0]);
  const auto board = ParseIntArg(pos[1]);
  if (!score || !board) return Usage(ctx, kLegalUsage, "SCORE and BOARD must be whole numbers");
  // Checks whether SCORE is a legal score for BOARD, with --omit-vul passed through to the check.
  // An illegal score is still a successful answer with exit kExitOk, not a refusal.
  const bool legal = InitialiseScores().Legal(*score, *board, parsed->Has("--omit-vul"));
  if (ctx.json) {
    ctx.out << nlohmann::json{{"legal", legal}}.dump() << '\n';
  } else {
    ctx.out << (legal ? "legal" : "illegal") << '\n';
  }
  return kExitOk;
}

int CalcImps(CliContext& ctx, const std::vector<std::string>& args) {
  auto parsed = ReadArgs(ctx, args, kImpsUsage, {}, {});
  if (!parsed) return kExitUsage;
  if (parsed->positional.size() != 1) return Usage(ctx, kImpsUsage);
  const auto diff = ParseIntArg(parsed->positional[0]);
  if (!diff) return Usage(ctx, kImpsUsage, "DIFF must be a whole number");
  // Converts a score difference to IMPs with Imps; any whole number is accepted.
  const int imps = Imps(*diff);
  if (ctx.json) {
    ctx.out << nlohmann::json{{"imps", imps}}.dump() << '\n';
  } else {
    ctx.out << imps << '\n';
  }
  return kExitOk;
}

int CalcVp(CliContext& ctx, const std::vector<std::string>& args) {
  auto parsed = ReadArgs(ctx, args, kVpUsage, {"--scale", "--boards"}, {"--triple", "--swiss-pairs"});
  if (!parsed) return kExitUsage;
  const auto& pos = parsed->positional;
  const bool swiss_pairs = parsed->Has("--swiss-pairs");
  const std::string* scale_text = parsed->Value("--scale");
  const std::string* boards_text = parsed->Value("--boards");
  // Exactly one of --scale and --swiss-pairs is allowed: the test is true when both or neither are
  // given, along with a missing --boards or a positional count other than one.
  if (pos.size() != 1 || !boards_text || swiss_pairs == (scale_text != nullptr)) {
    return Usage(ctx, kVpUsage);
  }
  // Both are parsed before either is checked, so a bad --boards is reported ahead of a bad value.
  const auto boards = ParseIntArg(*boards_text);
  const auto value = ParseFloatArg(pos[0]);
  if (!boards) return Usage(ctx, kVpUsage, "--boards must be a whole number");
  if (!value) return Usage(ctx, kVpUsage, "MARGIN or PERCENT must be a number");
  if (*boards < 1) return Refuse(ctx, "Pls specify Number of Boards per Match");
  const bool triple = parsed->Has("--triple");
  float vps = 0;
  if (swiss_pairs) {
    // Swiss Pairs converts the value with MpsToVps, or MpsToVpsShort for a triple.
    vps = triple ? MpsToVpsShort(*value, *boards) : MpsToVps(*value, *boards);
  } else {
    const auto code = ParseIntArg(*scale_text);
    // Scale codes are 0 to 6, the same range CalcVpScale accepts.
    if (!code || *code < 0 || *code > 6) {
      return Usage(ctx, kVpUsage, "--scale must be an IMP scale code 0 ... 6");
    }
    const ImpScale scale = ImpScaleFromCode(*code);
    if (triple) {
      // Some scales have no triple conversion, so an empty result is refused and the message names
      // the scale.
      const auto half = ImpsToVPsTriple(scale, *value, *boards);
      if (!half) {
        return Refuse(ctx, "The " + std::string(ImpScaleListText(scale)) +
                               " scale has no triple conversion");
      }
      vps = *half;
    } else {
      vps = ImpsToVPs(scale, *value, *boards);
    }
  }
  if (ctx.json) {
    // JSON gets DecimalValue(vps), while text output uses FormatVps, so both aim at the decimal
    // rather than the float's binary expansion.
    ctx.out << nlohmann::json{{"vp", DecimalValue(vps)}}.dump() << '\n';
  } else {
    ctx.out << FormatVps(vps) << '\n';
  }
  return kExitOk;
}

int CalcVpScale(CliContext& ctx, const std::vector<std::string>& args) {
  auto parsed = ReadArgs(ctx, args, kVpScaleUsage, {"--method", "--scale", "--boards", "--top"}, {});
  if (!parsed) return kExitUsage;
  const std::string* method_text = parsed->Value("--method");
  const std::string* boards_text = parsed->Value("--boards");
  if (!parsed->positional.empty() || !method_text || !boards_text) {
    return Usage(ctx, kVpScaleUsage);
  }
  const auto method = ParseIntArg(*method_text);
  const auto boards = ParseIntArg(*boards_text);
  const std::string* scale_text = parsed->Value("--scale");
  const std::string* top_text = parsed->Value("--top");
  // --scale defaults to code 6 and --top to 0 when absent.
  const auto scale = scale_text ? ParseIntArg(*scale_text) : std::optional<int>(6);
  const auto top = top_text ? ParseIntArg(*top_text) : std::optional<int>(0);
  // Checks run in a fixed order, method then scale then boards and top, so only the first problem
  // is reported.
  if (!method || *method < 0 || *method > 5) {
    return Usage(ctx, kVpScaleUsage, "--method must be a scoring method 0 ... 5");
  }
  if (!scale || *scale < 0 || *scale > 6) {
    return Usage(ctx, kVpScaleUsage, "--scale must be an IMP scale code 0 ... 6");
  }
  if (!boards || !top) return Usage(ctx, kVpScaleUsage, "--boards and --top must be whole numbers");
  const VPScaleChart chart = DisplayVPScalesSP(*method, *scale, *boards, *top);
  // A chart that comes back with a message is refused with that message and prints no lines.
  if (!chart.message.empty()) return Refuse(ctx, chart.message);
  if (ctx.json) {
    nlohmann::json sections = nlohmann::json::array();
    for (const auto& section : chart.sections) {
      nlohmann::json rows = nlohmann::json::array();
      for (const auto& row : section.rows) rows.push_back({row[0], row[1]});
      sections.push_back({{"heading", section.heading},
                          {"columns", {section.columns[0], section.columns[1]}},
                          {"rows", rows}});
    }
    // JSON carries the chart both as printable lines and as sections of two-column rows.
    ctx.out << nlohmann::json{{"lines", chart.Lines()}, {"sections", sections}}.dump() << '\n';
  } else {
    for (const auto& line : chart.Lines()) ctx.out << line << '\n';
  }
  return kExitOk;
}

// Each entry pairs a name with its runner and usage line; RunCalcBoard fits here because it takes
// the same arguments.
struct CalcSubcommand {
  std::string_view name;
  int (*run)(CliContext&, const std::vector<std::string>&);
  std::string_view usage;
};

// One line per calc subcommand.
constexpr std::array kCalcSubcommands = {
    CalcSubcommand{"score", CalcScore, kScoreUsage},
    CalcSubcommand{"entry", CalcEntry, kEntryUsage},
    CalcSubcommand{"legal", CalcLegal, kLegalUsage},
    CalcSubcommand{"imps", CalcImps, kImpsUsage},
    CalcSubcommand{"vp", CalcVp, kVpUsage},
    CalcSubcommand{"vpscale", CalcVpScale, kVpScaleUsage},
    CalcSubcommand{"board", RunCalcBoard, kBoardUsage},
};

// Lists every subcommand's usage on error output and returns kExitUsage.
int CalcUsage(CliContext& ctx) {
  ctx.err << "usage:\n";
  for (const auto& sub : kCalcSubcommands) ctx.err << "  swisspairs-cli " << sub.usage << '\n';
  return kExitUsage;
}

}  // namespace

// Takes the first remaining word as the subcommand name and hands the rest to that subcommand's
// runner.
int RunCalc(CliContext& ctx) {
  std::vector<std::string> args = ctx.args;
  // A "--" in front of the subcommand name only ends the global flags.
  if (!args.empty() && args.front() == "--") args.erase(args.begin());
  if (args.empty()) return CalcUsage(ctx);
  const std::string name = args.front();
  args.erase(args.begin());
  for (const auto& sub : kCalcSubcommands) {
    if (sub.name == name) return sub.run(ctx, args);
  }
  // For an unknown name, it reports the name and then lists every usage line.
  ctx.err << "swisspairs-cli calc: unknown calculation '" << name << "'\n";
  return CalcUsage(ctx);
}

}  // namespace swisspairs::cli
