// swisspairs-cli properties show|set|strats|carry: the pair properties of an
// event (adjustment, carry-forward, category, strat level, grading
// exemption) through the properties screen's logic: values are typed into
// its grid with the grid's checks and stored with OK.

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "cli/cli_names.h"
#include "cli/cli_store.h"
#include "cli/commands.h"
#include "cli/event_in_use.h"
#include "common/error_report.h"
#include "common/rounding.h"
#include "draw/pair_properties.h"
#include "players/name_tables.h"
#include "properties/properties_controller.h"

namespace swisspairs::cli {
namespace {

constexpr const char* kUsage =
    "properties show N | properties set N PAIR [--adjust X] [--carry X] [--category TEXT] [--strat L] "
    "[--grx 0|1] | properties strats N [--copy-to-category] | properties carry N FILE.xml  "
    "(strats and carry need --yes)";

// Everything a properties command works with, over the data folder.
struct PropertiesRun {
  // Members are built in declaration order. store and loaded exist before access takes them, and
  // access and names before controller, so this order of the fields below must be kept.
  PropertiesRun(CliContext& ctx, Prompter& prompter)
      : store(OpenEventStore(ctx)),
        names(ctx),
        access(store, loaded),
        controller(access, names.decoder, ctx.settings, prompter, ctx.data_folder) {}

  EventStore store;
  LoadedEvent loaded;
  CliNameDecoder names;
  StorePropertiesAccess access;
  PropertiesController controller;
};

// Answers the screen's questions as planned, once --yes allows answering
// at all; messages go on to the command's prompter.
class PlannedPrompter : public Prompter {
 public:
  PlannedPrompter(CliPrompter& out, bool yes, std::vector<Answer> answers)
      : out_(out), yes_(yes), answers_(std::move(answers)) {}
  void Message(std::string_view text, Icon icon) override { out_.Message(text, icon); }
  Answer Ask(std::string_view text, Buttons buttons, Answer default_answer, Icon icon) override {
    // Without --yes, or once the planned answers run out, each question goes to the real prompter.
    // With --yes the planned answers are given in order, one per question.
    if (!yes_ || next_ >= answers_.size()) return out_.Ask(text, buttons, default_answer, icon);
    return answers_[next_++];
  }

 private:
  CliPrompter& out_;
  bool yes_;
  std::vector<Answer> answers_;
  // Index of the next planned answer; it only moves forward.
  std::size_t next_ = 0;
};

// Prints DecimalValue's result with two decimals, so a value of 1.5 shows as "1.50".
std::string Fixed2(float value) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2) << DecimalValue(value);
  return s.str();
}

bool LoadGrid(CliContext& ctx, PropertiesRun& run, int n) {
  // The controller is loaded only after the event has loaded. Both must succeed for the grid to be
  // used.
  return LoadEventInUse(ctx, run.store, n, run.loaded) && run.controller.Load();
}

// show takes no write lock and does not load the controller's grid. Rows and names come straight
// from the loaded event.
int Show(CliContext& ctx, int n) {
  PropertiesRun run(ctx, ctx.prompter);
  if (!LoadEventInUse(ctx, run.store, n, run.loaded)) return kExitRefused;
  std::vector<PairPropertyRow> rows;
  NameTables names;
  // GuardOperation runs the reading under the form's error handling. A false result refuses the
  // command.
  if (!GuardOperation(ctx.prompter, "RetrieveProperties", "frmProperties",
                      [&] {
                        rows = PairPropertyRows(run.loaded);
                        names = CombineNames(run.loaded, run.names.decoder);
                      },
                      OwnerKind::Form)) {
    return kExitRefused;
  }
  if (ctx.json) {
    auto list = nlohmann::ordered_json::array();
    for (const PairPropertyRow& r : rows) {
      const auto [player1, player2] = names.PairPlayerNames(r.pair);
      list.push_back({{"pair", r.pair},
                      {"section", r.section},
                      {"local_pair", r.local_pair},
                      {"adjust", DecimalValue(r.adjust)},
                      {"carry_forward", DecimalValue(r.carry_forward)},
                      {"missing", r.missing},
                      {"player1", player1},
                      {"player2", player2},
                      {"category", r.category},
                      {"strat", r.strat},
                      {"grx", r.grading_exempt}});
    }
    ctx.out << nlohmann::ordered_json{{"pairs", list}}.dump() << '\n';
    return kExitOk;
  }
  // The header's columns line up with the setw widths below. For example, pair is right-aligned in
  // 4 and section left-aligned in 7.
  ctx.out << "Pair Section Local    Adjust     C/F Missing Cat  Str GRx Players\n";
  for (const PairPropertyRow& r : rows) {
    const auto [player1, player2] = names.PairPlayerNames(r.pair);
    ctx.out << std::setw(4) << r.pair << ' ' << std::left << std::setw(7) << r.section << std::right << ' '
            << std::setw(5) << r.local_pair << ' ' << std::setw(9) << Fixed2(r.adjust) << ' ' << std::setw(7)
            << Fixed2(r.carry_forward) << ' ' << std::left << std::setw(7) << (r.missing ? "Y" : "") << ' '
            << std::setw(4) << r.category << ' ' << std::setw(3) << r.strat << ' ' << std::setw(3)
            << (r.grading_exempt ? "Y" : "") << ' ' << player1 << " & " << player2 << std::right << '\n';
  }
  return kExitOk;
}

int Set(CliContext& ctx, int n, const std::vector<std::string>& args) {
  // args: PAIR [--adjust X] [--carry X] [--category TEXT] [--strat L] [--grx 0|1]
  const std::string& pair_text = args[0];
  // At most four digits, so std::stoi below gets a plain number that fits an int. Signs, blanks
  // and empty text are refused.
  if (pair_text.empty() || pair_text.size() > 4 ||
      pair_text.find_first_not_of("0123456789") != std::string::npos) {
    return UsageError(ctx, kUsage);
  }
  const int pair = std::stoi(pair_text);
  // Maps each flag to the grid column it types into.
  const std::vector<std::pair<std::string, int>> flags = {
      {"--adjust", kPropAdj}, {"--carry", kPropCf}, {"--category", kPropCat}, {"--strat", kPropStr},
      {"--grx", kPropGrx}};
  std::vector<std::pair<int, std::string>> typed;  // column, text, in the order given
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool known = false;
    for (const auto& [flag, col] : flags) {
      // Both "--adjust 2" and "--adjust=2" are accepted. A flag with no following word matches
      // neither form and is reported as unknown.
      if (a == flag && i + 1 < args.size()) {
        typed.emplace_back(col, args[++i]);
      } else if (a.starts_with(flag + "=")) {
        typed.emplace_back(col, a.substr(flag.size() + 1));
      } else {
        continue;
      }
      known = true;
      break;
    }
    if (!known) return UsageError(ctx, kUsage);
  }
  if (typed.empty()) return UsageError(ctx, kUsage);
  for (const auto& [col, text] : typed) {
    // --grx accepts only 0 or 1 here. The other values are left to the grid's own checks when
    // typed.
    if (col == kPropGrx && text != "0" && text != "1") return UsageError(ctx, kUsage);
  }

  // Every command-line check happens before the lock is taken.
  if (!LockForWriting(ctx)) return kExitRefused;
  PropertiesRun run(ctx, ctx.prompter);
  if (!LoadGrid(ctx, run, n)) return kExitRefused;
  PropertiesController& grid = run.controller;
  if (pair < 1 || pair > static_cast<int>(grid.rows().size())) {
    ctx.err << "Event " << n << " has no pair " << pair << '\n';
    return kExitRefused;
  }
  // Pairs are numbered from 1 and rows from 0, so pair 3 is row 2.
  const int row = pair - 1;
  for (const auto& [col, text] : typed) {
    if (col == kPropGrx) {
      const bool ticked = grid.rows()[static_cast<std::size_t>(row)][kPropGrx] == kGrxTicked;
      // The cell is clicked only when its current tick differs from the wanted one, so --grx 1 on
      // a ticked pair leaves it ticked.
      if (ticked != (text == "1")) grid.ClickCell(row, col);
      continue;
    }
    // Each value is typed as a user would: enter the cell, edit it, then leave it, so the grid's
    // checks run. A rejected value returns before Ok, so none of the values is stored.
    grid.EnterCell(row, col);
    if (!grid.EditCell(text, PropertiesKey::kLeave)) return kExitRefused;
  }
  // Ok stores the grid. Any result other than going back to the event menu counts as refused.
  if (grid.Ok() != PropertiesNext::kEventMenu) return kExitRefused;
  if (ctx.json) {
    const PropertiesRow& r = grid.rows()[static_cast<std::size_t>(row)];
    const auto place = FindPair(run.loaded, pair);
    // Adjust and carry-forward are read back from the event's section arrays after Ok, indexed by
    // local_pair - 1. Category, strat and grx come from the grid row.
    ctx.out << nlohmann::ordered_json{{"pair", pair},
                                      {"adjust", DecimalValue(place->section->PairAdjust[place->local_pair - 1])},
                                      {"carry_forward",
                                       DecimalValue(place->section->CarryForward[place->local_pair - 1])},
                                      {"category", r[kPropCat]},
                                      {"strat", r[kPropStr]},
                                      {"grx", r[kPropGrx] == kGrxTicked}}
                   .dump()
            << '\n';
  }
  return kExitOk;
}

int Strats(CliContext& ctx, int n, const std::vector<std::string>& args) {
  bool copy = false;
  for (const std::string& a : args) {
    if (a != "--copy-to-category") return UsageError(ctx, kUsage);
    copy = true;
  }
  // The first question is answered Ok, and the second Yes only with --copy-to-category. These
  // answers are used only when --yes was given.
  PlannedPrompter prompter(ctx.prompter, ctx.yes, {Answer::Ok, copy ? Answer::Yes : Answer::No});
  if (!LockForWriting(ctx)) return kExitRefused;
  PropertiesRun run(ctx, prompter);
  if (!LoadGrid(ctx, run, n)) return kExitRefused;
  if (!run.controller.SetStratLevels()) return kExitRefused;
  return run.controller.Ok() == PropertiesNext::kEventMenu ? kExitOk : kExitRefused;
}

int Carry(CliContext& ctx, int n, const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(ctx, kUsage);
  if (!LockForWriting(ctx)) return kExitRefused;
  PropertiesRun run(ctx, ctx.prompter);
  if (!LoadGrid(ctx, run, n)) return kExitRefused;
  // The carry-forward must start successfully before the file named by the single argument is
  // read. Ok then stores the result.
  if (!run.controller.CarryForwardStart()) return kExitRefused;
  if (!run.controller.CarryForwardFile(args[0])) return kExitRefused;
  return run.controller.Ok() == PropertiesNext::kEventMenu ? kExitOk : kExitRefused;
}

}  // namespace

int RunProperties(CliContext& ctx) {
  const auto& args = ctx.args;
  // args[0] is the subcommand and args[1] the event number; every subcommand needs both.
  if (args.size() < 2) return UsageError(ctx, kUsage);
  auto n = ParseEventNumber(args[1]);
  if (!n) return UsageError(ctx, kUsage);
  const std::vector<std::string> rest(args.begin() + 2, args.end());
  // show takes no further arguments and set needs at least the pair. strats and carry check their
  // own arguments.
  if (args[0] == "show" && rest.empty()) return Show(ctx, *n);
  if (args[0] == "set" && !rest.empty()) return Set(ctx, *n, rest);
  if (args[0] == "strats") return Strats(ctx, *n, rest);
  if (args[0] == "carry") return Carry(ctx, *n, rest);
  return UsageError(ctx, kUsage);
}

}  // namespace swisspairs::cli
