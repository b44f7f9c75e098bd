// swisspairs-cli rank N [--round R | --session S] [--exclude-adjustments]
// [--omit-in-play] [--only P,P,...]: the ranking of an event after a round,
// as the rank report makes it, with the pairs' names.

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>

#include "cli/cli_names.h"
#include "cli/cli_store.h"
#include "cli/commands.h"
#include "cli/event_in_use.h"
#include "common/error_report.h"
#include "common/rounding.h"
#include "ranking/ranking.h"
#include "ranking/ranking_names.h"
#include "scoring/scoring_view.h"

namespace swisspairs::cli {
namespace {

constexpr const char* kUsage =
    "rank N [--round R | --session S] [--exclude-adjustments] [--omit-in-play] [--only P,P,...]";

struct RankArgs {
  int event = 0;
  std::optional<int> round;
  std::optional<int> session;
  bool exclude_adjustments = false;
  bool omit_in_play = false;
  std::optional<std::set<int>> only;
};

// Accepts one to four digits and nothing else, so there is no sign, no space and no value
// std::stoi could overflow on; "0042" gives 42, "" and "12345" give nothing.
std::optional<int> SmallNumber(const std::string& text) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoi(text);
}

// Splits the text on commas and requires every item to be a pair from 1 to kRankPairs; a repeated
// pair collapses in the set. Any empty item refuses the whole list, so empty text, "3,,4" and a
// trailing comma in "3," are all rejected.
std::optional<std::set<int>> PairList(const std::string& text) {
  std::set<int> pairs;
  std::size_t start = 0;
  // The test is <= so the item after the last comma is still read. For "3,7": start 0 finds the
  // comma at 1 and reads "3"; start 2 finds no comma, min gives 3, reads "7"; start becomes 4 and
  // the loop ends.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::optional<int> pair = SmallNumber(text.substr(start, comma - start));
    if (!pair || *pair < 1 || *pair > kRankPairs) return std::nullopt;
    pairs.insert(*pair);
    start = comma + 1;
  }
  return pairs;
}

// The value of "--name V" or "--name=V" at args[i]; advances i.
std::optional<std::string> OptionValue(const std::vector<std::string>& args, std::size_t& i,
                                       const std::string& name) {
  // With the bare form the value is the next argument and i steps past it. A trailing "--round"
  // with no value matches neither form, so Parse treats it as an unknown argument and refuses.
  if (args[i] == name && i + 1 < args.size()) return args[++i];
  if (args[i].starts_with(name + "=")) return args[i].substr(name.size() + 1);
  return std::nullopt;
}

// The first argument must be the event number; options may follow in any order, and a repeated
// option overwrites the earlier one. Anything unrecognised makes the whole command a usage error.
std::optional<RankArgs> Parse(const std::vector<std::string>& args) {
  if (args.empty()) return std::nullopt;
  RankArgs r;
  const auto n = ParseEventNumber(args[0]);
  if (!n) return std::nullopt;
  r.event = *n;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--exclude-adjustments") {
      r.exclude_adjustments = true;
    } else if (args[i] == "--omit-in-play") {
      r.omit_in_play = true;
    } else if (auto v = OptionValue(args, i, "--round")) {
      r.round = SmallNumber(*v);
      // SmallNumber already rules out negatives, so only the upper bound needs checking here.
      if (!r.round || *r.round > kRankRounds) return std::nullopt;
    } else if (auto s = OptionValue(args, i, "--session")) {
      r.session = SmallNumber(*s);
      if (!r.session) return std::nullopt;
    } else if (auto o = OptionValue(args, i, "--only")) {
      r.only = PairList(*o);
      if (!r.only) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  // A round and a session both pick the round to rank at, so giving both is refused.
  if (r.round && r.session) return std::nullopt;
  return r;
}

// A float as the decimal it stands for (7 significant digits).
double Dec(float value) { return DecimalValue(value); }

// Builds the JSON object for the pair at ranked position `position`. Each round from 1 to at_round
// gets its opponent, scores and match table figures. left_out is true only when a --only list was
// given and does not contain this pair.
nlohmann::ordered_json PairJson(const Ranking& ranking, const NameTables& names, int position,
                                const std::set<int>* only) {
  const int pair = ranking.CompRanked(position);
  const auto [player1, player2] = names.PairPlayerNames(pair);
  const MatchTables& t = ranking.match_tables();
  auto rounds = nlohmann::ordered_json::array();
  for (int r = 1; r <= ranking.at_round(); ++r) {
    // Rounds before the ranking's low round have no cumulative score and are written as null.
    nlohmann::ordered_json cumulative = nullptr;
    if (r >= ranking.low_round()) cumulative = Dec(ranking.Cumulative(r, pair));
    rounds.push_back({{"round", r},
                      {"opponent", ranking.Opponent(r, pair)},
                      {"round_score", Dec(ranking.RoundScore(r, pair))},
                      {"cumulative", cumulative},
                      {"match_score", Dec(t.match_score(r, pair))},
                      {"match_top", t.match_top(r, pair)},
                      {"boards", t.boards_played(r, pair)},
                      {"incomplete", t.incomplete(r, pair) != 0}});
  }
  // group_size is the number of pairs sharing this rank; the text output marks the same case with
  // '='.
  const int rank = ranking.RankTied(pair);
  return {{"position", position},
          {"pair", pair},
          {"player1", player1},
          {"player2", player2},
          {"rank", rank},
          {"group_size", ranking.EqualCompRank(rank)},
          {"score", Dec(ranking.Score(pair))},
          {"total", Dec(ranking.PairTotal(pair))},
          {"carry_forward", Dec(ranking.CarryForward(pair))},
          {"adjustment", Dec(ranking.Adjustment(pair))},
          {"tie_break_points", Dec(ranking.TieBreakPoints(pair))},
          {"wins", ranking.Wins(pair)},
          {"draws", ranking.Draws(pair)},
          {"missing", ranking.Missing(pair)},
          {"left_out", only != nullptr && only->count(pair) == 0},
          {"boards_played", t.event_boards_played(pair)},
          {"rounds", rounds}};
}

// Prints the decimal value with exactly two places, so 15.5 prints as "15.50".
std::string Fixed2(float value) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2) << Dec(value);
  return s.str();
}

// The pair's names as the rank report joins them; nothing when it has none.
std::string NamesText(const NameTables& names, int pair) {
  const auto [first, second] = names.PairPlayerNames(pair);
  // Two empty names print nothing at all. If only one name is empty, the " & " still appears.
  if (first.empty() && second.empty()) return "";
  return "  " + first + " & " + second;
}

// Walks the pairs in ranked order. With --only it prints just the listed pairs, including missing
// ones; without it, it skips pairs the ranking marks as missing.
void PrintText(CliContext& ctx, const Ranking& ranking, const NameTables& names, const std::set<int>* only) {
  ctx.out << "Rankings after Round " << ranking.at_round() << '\n';
  ctx.out << "Rank  Pair     Score  Names\n";
  for (int j = 1; j <= ranking.pairs(); ++j) {
    const int pair = ranking.CompRanked(j);
    if (only && only->count(pair) == 0) continue;
    if (!only && ranking.Missing(pair)) continue;
    const int rank = ranking.RankTied(pair);
    // Columns are the rank in 3 characters plus '=' when tied, the pair in 5 and the score in 9.
    // Rank 2 tied, pair 14 and score 15.5 print as "  2=    14     15.50" before the names.
    ctx.out << std::setw(3) << rank << (ranking.EqualCompRank(rank) > 1 ? '=' : ' ') << ' ' << std::setw(5)
            << pair << ' ' << std::setw(9) << Fixed2(ranking.Score(pair)) << NamesText(names, pair) << '\n';
  }
}

}  // namespace

// Order matters here. Parse everything first, then load the event, which is refused while it is in
// use. The names and match options must be set on the ranking before GetTotals runs inside the
// guard.
int RunRank(CliContext& ctx) {
  const std::optional<RankArgs> args = Parse(ctx.args);
  if (!args) return UsageError(ctx, kUsage);
  EventStore store = OpenEventStore(ctx);
  LoadedEvent ev;
  if (!LoadEventInUse(ctx, store, args->event, ev)) return kExitRefused;
  const EventRecord& master = ev.Master().event;

  // Each ranking loads the pairs' names as they stand.
  CliNameDecoder name_decoder(ctx);
  NameTables names;
  Ranking ranking(ctx.prompter);
  LoadPairNames(ranking, name_decoder.decoder, names);
  MatchOptions options;
  options.omit_matches_in_play = args->omit_in_play;
  // The options are put in place here so GetTotals below works with the --omit-in-play choice.
  ranking.set_match_options(options);

  // The guarded body can return early, after printing a message or when GetTotals fails, without
  // GuardOperation failing. ranked records that it really finished, and both are checked below.
  bool ranked = false;
  const bool ok = GuardOperation(
      ctx.prompter, "GetTotals", "frmReports",
      [&] {
        // Without --round or --session the ranking is at the event's last assigned round, starting
        // from round 1 (low 0 means no session start).
        int at = args->round.value_or(master.LastAssignedRound);
        int low = 0;
        // A session replaces both bounds with the first and last round of its first section. A
        // session number below 1, or one with no sections, is reported and nothing is ranked.
        if (args->session) {
          const ScoringEvent view = MakeScoringEvent(ev, *args->session);
          if (*args->session < 1 || view.sections.empty()) {
            ctx.err << "Event " << args->event << " has no session " << *args->session << '\n';
            return;
          }
          at = view.sections.front().event->LastRound;
          low = view.sections.front().event->FirstRound;
        }
        if (!ranking.GetTotals(ev, 1, at, args->exclude_adjustments)) return;
        // Ranking VPs from `low` is needed only when the session starts after round 1; otherwise
        // the totals from round 1 already cover it.
        if (low > 1 && !ranking.GetRankVPs(ev, low, at)) return;
        // The subset predicate keeps just the listed pairs in the ranking.
        if (args->only) ranking.RankSubset(ev, [&](int p) { return args->only->count(p) != 0; });
        ranked = true;
      },
      OwnerKind::Form);
  if (!ok || !ranked) return kExitRefused;

  // A null pointer means no --only filter, both for the text listing and for left_out in JSON.
  const std::set<int>* only = args->only ? &*args->only : nullptr;
  if (!ctx.json) {
    PrintText(ctx, ranking, names, only);
    return kExitOk;
  }
  // Unlike the text output, JSON lists every pair in ranked position order and flags the
  // filtered-out ones through left_out instead of dropping them.
  auto list = nlohmann::ordered_json::array();
  for (int j = 1; j <= ranking.pairs(); ++j) list.push_back(PairJson(ranking, names, j, only));
  nlohmann::ordered_json out = {{"event", args->event},
                                {"low_round", ranking.low_round()},
                                {"at_round", ranking.at_round()},
                                {"last_assigned_round", master.LastAssignedRound},
                                {"method", master.ScoringMethod},
                                {"draw_value", Dec(Ranking::DrawValue(master))},
                                {"adjustments_present", ranking.adjustments_present()},
                                {"carry_forward_present", ranking.carry_forward_present()},
                                {"ranking", list}};
  ctx.out << out.dump() << '\n';
  return kExitOk;
}

}  // namespace swisspairs::cli
