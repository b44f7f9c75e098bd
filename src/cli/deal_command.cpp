// swisspairs-cli deal show|print|analyse FILE: read a hand-record file, print
// its diagrams, or solve it double-dummy.

#include <nlohmann/json.hpp>

#include <charconv>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "cli/terminal_progress.h"
#include "common/error_report.h"
#include "deals/deal_readers.h"
#include "deals/deal_writers.h"
#include "deals/double_dummy.h"

namespace swisspairs::cli {

namespace {

constexpr const char* kUsage =
    "deal show FILE [--json] | deal print FILE [--per-row N] [--wide] [--makeable] | "
    "deal analyse FILE [--json]";

// Builds one hand of a board as a JSON array of four holdings, in suit index order 0 to 3, exactly
// as Holding returns them.
nlohmann::ordered_json HandJson(const DealSet& set, int board, int hand) {
  nlohmann::ordered_json suits = nlohmann::ordered_json::array();
  for (int suit = 0; suit < 4; ++suit) suits.push_back(set.Holding(board, hand, suit));
  return suits;
}

// Lists the boards of the file, skipping numbers that IsPresent rejects. The loop is clamped to
// 1..kMaxDealBoards even when the file's own low and high reach outside that range, while the JSON
// and the text header still report the unclamped low and high.
int Show(CliContext& ctx, const DealSet& set) {
  // JSON key of each hand index; hand 0 is written as "north" and so on in this order.
  static constexpr std::array<const char*, 4> kHandNames = {"north", "east", "south", "west"};
  if (ctx.json) {
    nlohmann::ordered_json boards = nlohmann::ordered_json::array();
    for (int b = std::max(set.low, 1); b <= std::min(set.high, kMaxDealBoards); ++b) {
      // A gap in the file's board range is left out of the output, not shown as an empty board.
      if (!set.IsPresent(b)) continue;
      nlohmann::ordered_json board{{"board", b}};
      for (int hand = 0; hand < 4; ++hand) board[kHandNames[hand]] = HandJson(set, b, hand);
      boards.push_back(board);
    }
    ctx.out << nlohmann::ordered_json{{"low", set.low}, {"high", set.high}, {"boards", boards}}.dump()
            << '\n';
    return kExitOk;
  }
  // Text form: a header line, then one line per board giving each hand's letter, a colon and its
  // four holdings joined by dots.
  ctx.out << "Boards " << set.low << " to " << set.high << '\n';
  for (int b = std::max(set.low, 1); b <= std::min(set.high, kMaxDealBoards); ++b) {
    if (!set.IsPresent(b)) continue;
    ctx.out << "Board " << b;
    for (int hand = 0; hand < 4; ++hand) {
      ctx.out << ' ' << kHandLetters[hand] << ':';
      for (int suit = 0; suit < 4; ++suit) {
        // A dot goes before every suit but the first, so a hand prints as four holdings separated
        // by three dots.
        ctx.out << (suit ? "." : "") << set.Holding(b, hand, suit);
      }
    }
    ctx.out << '\n';
  }
  return kExitOk;
}

// Solves (or reads the cache of) `file`, showing progress on a terminal.
bool SolveWithProgress(CliContext& ctx, const std::filesystem::path& file, const DealSet& set,
                       std::vector<DoubleDummyBoard>& results) {
  // The boolean result of GuardOperation is what callers treat as success. The progress line lives
  // only inside the lambda, so it is finished before anything is printed.
  return GuardOperation(ctx.prompter, "AnalyseDeals", "modDeal", [&] {
    TerminalProgress line(ctx, "Analysing boards");
    // When LoadOrAnalyseDeals yields no value, results become empty rather than failing, and the
    // caller then prints no boards but still exits OK.
    results = LoadOrAnalyseDeals(file, set, line.progress()).value_or(std::vector<DoubleDummyBoard>{});
  });
}

// Prints the trick table and par of every solved board, or the same as JSON with tricks keyed by
// hand letter and denomination name.
int Analyse(CliContext& ctx, const std::filesystem::path& file, const DealSet& set) {
  std::vector<DoubleDummyBoard> results;
  if (!SolveWithProgress(ctx, file, set, results)) return kExitRefused;
  if (ctx.json) {
    nlohmann::ordered_json boards = nlohmann::ordered_json::array();
    for (const auto& r : results) {
      nlohmann::ordered_json tricks = nlohmann::ordered_json::object();
      for (int hand = 0; hand < 4; ++hand) {
        nlohmann::ordered_json row = nlohmann::ordered_json::object();
        for (int d = 0; d < 5; ++d) row[kDenominationNames[d]] = r.tricks[hand][d];
        tricks[kHandLetters[hand]] = row;
      }
      boards.push_back({{"board", r.board},
                        {"tricks", tricks},
                        {"par_score", r.par_score},
                        {"par_contracts", r.par_contracts}});
    }
    ctx.out << nlohmann::ordered_json{{"boards", boards}}.dump() << '\n';
    return kExitOk;
  }
  for (const auto& r : results) {
    // The column order S H D C NT in this header is the denomination index order 0 to 4 used in
    // the row below.
    ctx.out << "Board " << r.board << "     S  H  D  C NT\n";
    for (int hand = 0; hand < 4; ++hand) {
      ctx.out << "  " << kHandLetters[hand] << "      ";
      for (int d = 0; d < 5; ++d) {
        std::string t = std::to_string(r.tricks[hand][d]);
        // Right-aligns each count in three columns: 7 prints as "  7" and 13 as " 13".
        ctx.out << std::string(3 - t.size(), ' ') << t;
      }
      ctx.out << '\n';
    }
    ctx.out << "  Par " << r.par_score;
    // The first par contract is preceded by a space and each later one by ", ", decided by
    // comparing the element's address with the front element's.
    for (const auto& c : r.par_contracts) ctx.out << (&c == &r.par_contracts.front() ? " " : ", ") << c;
    ctx.out << '\n';
  }
  return kExitOk;
}

}  // namespace

// Only print takes options after FILE; for show or analyse, any further word is a usage error.
int RunDeal(CliContext& ctx) {
  // An action and a file name are both required.
  if (ctx.args.size() < 2) return UsageError(ctx, kUsage);
  const std::string& action = ctx.args[0];
  const std::filesystem::path file = ctx.args[1];
  int per_row = 3;
  bool wide = false;
  bool makeable = false;
  for (std::size_t i = 2; i < ctx.args.size(); ++i) {
    const std::string& a = ctx.args[i];
    // A --per-row with no value after it falls through to the usage error.
    if (action == "print" && a == "--per-row" && i + 1 < ctx.args.size()) {
      const std::string& v = ctx.args[++i];
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), per_row);
      // The whole word must be digits and within 1..10: "3x" fails the end check and "0" fails the
      // range.
      if (ec != std::errc() || end != v.data() + v.size() || per_row < 1 || per_row > 10) {
        return UsageError(ctx, kUsage);
      }
    } else if (action == "print" && a == "--wide") {
      wide = true;
    } else if (action == "print" && a == "--makeable") {
      makeable = true;
    } else {
      return UsageError(ctx, kUsage);
    }
  }
  // The action is checked only after the options, so an unknown action with no options is refused
  // here.
  if (action != "show" && action != "print" && action != "analyse") return UsageError(ctx, kUsage);

  bool ok = false;
  // ReadDealFile reports its own errors through the prompter and sets ok.
  DealSet set = ReadDealFile(file, ctx.prompter, &ok);
  if (!ok) return kExitRefused;
  // A file read without error can still hold no boards, for instance when its extension is not one
  // of the deal formats.
  if (set.CountPresent() == 0) {
    ctx.err << file.string() << ": no deals (a deal file ends in .pbn, .dlm, .dup or .bri)\n";
    return kExitRefused;
  }
  if (action == "show") return Show(ctx, set);
  if (action == "analyse") return Analyse(ctx, file, set);
  std::vector<std::string> notes;
  if (makeable) {
    std::vector<DoubleDummyBoard> results;
    if (!SolveWithProgress(ctx, file, set, results)) return kExitRefused;
    // Notes are indexed by board number, so index 0 is never used, and a board without a solution
    // keeps an empty note.
    notes.resize(kMaxDealBoards + 1);
    for (const auto& r : results) notes[r.board] = MakeableContractsLine(r);
  }
  ctx.out << PrintDealTXT(set, per_row, wide, makeable ? &notes : nullptr);
  return kExitOk;
}

}  // namespace swisspairs::cli
