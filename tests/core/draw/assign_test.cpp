/*
 * Checks Assign, which seats a list of pairs at tables, and the completion helpers that say
 * whether the pairs still free can all be matched. Each Assign test builds a DrawHistory of
 * meetings, byes and triples, a SitterMap, a TableList and a ScriptedPrompter into an
 * AssignContext. It then reads the AssignResult together with the texts the prompter was shown.
 * The completion tests compare Completable, CompletingPartners and CompletionGraph against a
 * brute-force matcher written here. The last test runs the checked search and the plain search on
 * random fields and requires identical results and prompts from both.
 */
#include "draw/assign.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <random>

#include "draw/completion.h"

namespace swisspairs {
namespace {

// A one-section table list "A 1".."A n", optionally with a second section.
TableList Tables(int a_tables, int b_tables = 0) {
  // Section A entries come first, numbered 1..a_tables, then section B from 1; the third field is
  // 1 for A and 2 for B. Running table numbers count through this whole list, so in Tables(4, 4)
  // table 6 is the second B entry.
  std::vector<TableListEntry> entries;
  for (int t = 1; t <= a_tables; ++t) entries.push_back({"A", t, 1});
  for (int t = 1; t <= b_tables; ++t) entries.push_back({"B", t, 2});
  return TableList(std::move(entries));
}

std::vector<std::pair<int, int>> Drawn(const AssignResult& r, int first, int last) {
  std::vector<std::pair<int, int>> out;
  // drawn is indexed directly by table number, so r.drawn must reach index last; index 0 is never
  // read here.
  for (int t = first; t <= last; ++t) out.push_back({r.drawn[t].ns, r.drawn[t].ew});
  return out;
}

// ---- The triple ------------------------------------------------------------

struct TripleCase {
  std::string name;
  std::vector<std::pair<int, int>> met;
  std::vector<int> triple_flags;
  std::vector<std::pair<int, int>> expected;  // tables 1..3; empty = refused
  bool again = false;                          // pairs may play in a triple more than once
};

class TripleSearch : public ::testing::TestWithParam<TripleCase> {};

// Five pairs on three tables give one match at table 1 and a triple at tables 2-3, hence
// triple_first is 2. In bottom_three the leader plays 2, and 3 plays both 4 and 5. When 5 has met
// 4, the triple widens upward to 2, 3 and 5, and 1 drops to play 4.
TEST_P(TripleSearch, WidensFromTheBottomAndNeverTakesTheLeader) {
  const TripleCase& c = GetParam();
  DrawHistory history;
  for (auto [a, b] : c.met) history.SetMet(a, b);
  for (int p : c.triple_flags) history.SetTriple(p);
  SitterMap sitters;
  const TableList tables = Tables(3);
  ScriptedPrompter prompter;
  AssignContext context{history, sitters, tables, prompter, 2, "A"};
  AssignFlags flags{.triple = true, .unfix_top = true, .triples_again = c.again};
  const AssignResult r = Assign({1, 2, 3, 4, 5}, 1, flags, context);
  // An empty expected list means the search must refuse, and it must say so with the fixed text
  // about playing triples again.
  if (c.expected.empty()) {
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(prompter.LastText(),
              "Triple Assign failed - You need to allow pairs to play in Triples more than once");
    return;
  }
  ASSERT_TRUE(r.ok) << prompter.LastText();
  EXPECT_EQ(Drawn(r, 1, 3), c.expected);
  EXPECT_EQ(r.triple_first, 2);
}

// In only_leader_left, 3 and 4 have played a triple, which leaves 1, 2 and 5 unflagged, and 1 is
// the leader, so no triple can be formed. In played_triples_refused only pair 2 is unflagged.
INSTANTIATE_TEST_SUITE_P(
    Cases, TripleSearch,
    ::testing::Values(TripleCase{"bottom_three", {}, {}, {{1, 2}, {3, 4}, {3, 5}}},
                      TripleCase{"five_met_four", {{5, 4}}, {}, {{1, 4}, {2, 3}, {2, 5}}},
                      TripleCase{"five_met_four_and_three", {{5, 4}, {5, 3}}, {}, {{1, 5}, {2, 3}, {2, 4}}},
                      TripleCase{"bottom_all_met", {{5, 4}, {5, 3}, {5, 2}, {4, 3}, {4, 2}, {3, 2}}, {}, {}},
                      TripleCase{"four_played_a_triple", {}, {4}, {{1, 4}, {2, 3}, {2, 5}}},
                      TripleCase{"only_leader_left", {}, {3, 4}, {}},
                      TripleCase{"played_triples_refused", {}, {3, 4, 5}, {}},
                      TripleCase{"played_triples_again", {}, {3, 4, 5}, {{1, 2}, {3, 4}, {3, 5}}, true},
                      // Playing again still never repeats a match inside the triple.
                      TripleCase{"again_skips_met_three", {{5, 4}, {4, 3}}, {1, 2, 3, 4, 5}, {{1, 4}, {2, 3}, {2, 5}},
                                 true},
                      // Only 1, 2 and 4 have not met each other, and the leader never plays the triple.
                      TripleCase{"again_but_every_three_met",
                                 {{4, 5}, {3, 1}, {3, 2}, {4, 3}, {5, 1}, {5, 2}},
                                 {1, 2, 3, 5},
                                 {},
                                 true}),
    [](const auto& info) { return info.param.name; });

// Pair 4 sits at table 3, and the five-pair triple occupies tables 2-3, so the draw must stop with
// the reseat message.
TEST(Assign, SitterTableInsideTheTripleIsRefused) {
  DrawHistory history;
  SitterMap sitters;
  sitters.Set(4, 3);
  const TableList tables = Tables(3);
  ScriptedPrompter prompter;
  AssignContext context{history, sitters, tables, prompter, 1, "A"};
  EXPECT_FALSE(Assign({1, 2, 3, 4, 5}, 1, AssignFlags{.triple = true}, context).ok);
  EXPECT_EQ(prompter.LastText(), "Sitter Table A3 is within Triple Tables 2 - 3! Please reseat the Sitter");
}

// ---- Sitters ------------------------------------------------------------------

struct SitterCase {
  std::string name;
  std::vector<std::pair<int, int>> sitters;  // pair, running table
  std::vector<Answer> answers;
  bool ok;
  std::vector<std::pair<int, int>> expected;  // tables 1..4
  std::string last_text;
};

class Sitters : public ::testing::TestWithParam<SitterCase> {};

// The pairs all belong to section A, while Tables(4, 4) also lists B tables, so the refusal cases
// can name a table that lies outside A. The scripted answers are used for the question about two
// sitters meeting.
TEST_P(Sitters, KeepTheirTables) {
  const SitterCase& c = GetParam();
  DrawHistory history;
  SitterMap sitters;
  for (auto [p, t] : c.sitters) sitters.Set(p, t);
  const TableList tables = Tables(4, 4);
  ScriptedPrompter prompter(c.answers);
  AssignContext context{history, sitters, tables, prompter, 1, "A"};
  const AssignResult r = Assign({1, 2, 3, 4, 5, 6, 7, 8}, 1, AssignFlags{.unfix_top = true}, context);
  EXPECT_EQ(r.ok, c.ok);
  EXPECT_EQ(prompter.LastText(), c.last_text);
  if (c.ok) {
    EXPECT_EQ(Drawn(r, 1, 4), c.expected);
  }
}

// In even_sitter, pair 2 sits EW at table 4, so the 1-2 match moves there with 1 NS while tables
// 1-3 fill in order. Answering No keeps 1-2 together at table 3. Answering Yes splits them: 1
// stays NS at 3 and 2 stays EW at 4, each against a new opponent.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sitters,
    ::testing::Values(
        SitterCase{"none", {}, {}, true, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, ""},
        // An odd sitter sits NS, an even one EW; the others fill the free tables in order.
        SitterCase{"odd_sitter", {{5, 1}}, {}, true, {{5, 6}, {1, 2}, {3, 4}, {7, 8}}, ""},
        SitterCase{"even_sitter", {{2, 4}}, {}, true, {{3, 4}, {5, 6}, {7, 8}, {1, 2}}, ""},
        SitterCase{"two_sitters_keep", {{1, 3}, {2, 4}}, {Answer::No}, true, {{3, 4}, {5, 6}, {1, 2}, {7, 8}},
                   "Match 1 is between two Sitter Pairs 1 , 2. Do you wish to reassign ?"},
        SitterCase{"two_sitters_reassign", {{1, 3}, {2, 4}}, {Answer::Yes}, true, {{5, 6}, {7, 8}, {1, 3}, {4, 2}},
                   "Match 1 is between two Sitter Pairs 1 , 2. Do you wish to reassign ?"},
        SitterCase{"sitter_in_other_section", {{3, 6}}, {}, false, {},
                   "Please reseat pair 3 at a sitter's table within the A Section"},
        SitterCase{"sitter_table_in_no_section", {{3, 40}}, {}, false, {},
                   "Please reseat pair 3 at a sitter's table within the A Section"}),
    [](const auto& info) { return info.param.name; });

// ---- Completion -------------------------------------------------------------------

struct CompletionCase {
  std::string name;
  std::vector<int> pairs;
  std::vector<std::pair<int, int>> met;
  std::vector<int> byes;
  bool split;
  bool expected;
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, MatchesWhatTheSearchCanReach) {
  const CompletionCase& c = GetParam();
  DrawHistory history;
  for (auto [a, b] : c.met) history.SetMet(a, b);
  for (int p : c.byes) history.SetBye(p);
  // Only the third CompletionRules field changes between cases; it is the split rule that refuses
  // same-parity pairs in split_same_parity.
  EXPECT_EQ(Completable(c.pairs, CompletionRules{&history, false, c.split}), c.expected);
}

// When the count is odd, one pair sits out; it may not have had a bye and it may not be the first
// pair. Every match must also include a pair placed above the one sitting out.
INSTANTIATE_TEST_SUITE_P(
    Cases, Completion,
    ::testing::Values(CompletionCase{"empty", {}, {}, {}, false, true},
                      CompletionCase{"pair", {1, 2}, {}, {}, false, true},
                      CompletionCase{"met_pair", {1, 2}, {{1, 2}}, {}, false, false},
                      CompletionCase{"four_cross", {1, 2, 3, 4}, {{1, 2}, {3, 4}}, {}, false, true},
                      CompletionCase{"four_blocked", {1, 2, 3, 4}, {{1, 2}, {1, 3}, {1, 4}}, {}, false, false},
                      CompletionCase{"split_same_parity", {1, 3}, {}, {}, true, false},
                      CompletionCase{"split_cross", {1, 2, 3, 4}, {{1, 2}}, {}, true, true},
                      CompletionCase{"lone_pair", {5}, {}, {}, false, true},
                      CompletionCase{"lone_pair_had_bye", {5}, {}, {5}, false, false},
                      // The first pair can't be left alone: the search seats it first.
                      CompletionCase{"three_only_first_may_sit_out", {1, 2, 3}, {}, {2, 3}, false, false},
                      CompletionCase{"three_last_sits_out", {1, 2, 3}, {}, {}, false, true},
                      // 2 must sit out, so 3 must meet 1, but they have met.
                      CompletionCase{"three_middle_needs_top", {1, 2, 3}, {{1, 3}}, {3}, false, false},
                      // 5 alone needs 1-2 and 3-4... but with 4 having had... fine: 3 below 4 would
                      // have to meet above; 4 sits out, 5 must meet one of 1..3.
                      CompletionCase{"five_fourth_sits_out", {1, 2, 3, 4, 5}, {}, {5}, false, true},
                      CompletionCase{"five_below_pairs_must_meet_above", {1, 2, 3, 4, 5}, {{5, 1}, {5, 2}, {5, 3}}, {5},
                                     false, false}),
    [](const auto& info) { return info.param.name; });

// For random even fields that can be completed, partner[w] must equal "v may meet w and the rest
// still completes". The two counters show that enough checks were run and that some of them had a
// true answer.
TEST(Completion, PartnersFromOneMatchingAgreeWithCheckingEachOpponent) {
  std::mt19937 rng(7);
  int agreed = 0, usable = 0;
  for (int round = 0; round < 400; ++round) {
    // n is always even, from 2 to 18, so Completable is asked for a full matching.
    const int n = 2 * (1 + static_cast<int>(rng() % 9));
    DrawHistory history;
    const int density = static_cast<int>(rng() % 80);
    for (int a = 1; a <= n; ++a) {
      for (int b = a + 1; b <= n; ++b) {
        if (static_cast<int>(rng() % 100) < density) history.SetMet(a, b);
      }
    }
    std::vector<int> pairs(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) pairs[static_cast<std::size_t>(i)] = i + 1;
    // The split rule is switched on in about one round in four.
    const CompletionRules rules{&history, false, rng() % 4 == 0};
    if (!Completable(pairs, rules)) continue;
    const int v = static_cast<int>(rng() % n);
    const std::vector<bool> partner = CompletingPartners(pairs, v, rules);
    for (int w = 0; w < n; ++w) {
      if (w == v) continue;
      std::vector<int> rest;
      for (int i = 0; i < n; ++i) {
        if (i != v && i != w) rest.push_back(pairs[static_cast<std::size_t>(i)]);
      }
      const bool expected = MayMeet(rules, pairs[static_cast<std::size_t>(v)], pairs[static_cast<std::size_t>(w)]) &&
                            Completable(rest, rules);
      ASSERT_EQ(partner[static_cast<std::size_t>(w)], expected) << "case " << round << " w " << w;
      ++agreed;
      usable += expected;
    }
  }
  EXPECT_GT(agreed, 1000);
  EXPECT_GT(usable, 300);
}

// Brute force: can `verts` (list positions) be paired off, each pair allowed?
bool PairsOff(std::vector<int> verts, const std::function<bool(int, int)>& allowed) {
  // An empty list counts as paired off, which matches the "empty" completion case.
  if (verts.empty()) return true;
  const int a = verts.front();
  for (std::size_t k = 1; k < verts.size(); ++k) {
    if (!allowed(a, verts[k])) continue;
    std::vector<int> rest;
    for (std::size_t i = 1; i < verts.size(); ++i) {
      if (i != k) rest.push_back(verts[i]);
    }
    if (PairsOff(rest, allowed)) return true;
  }
  return false;
}

// The completion rule spelled out by brute force over list positions.
bool CompletableByHand(const std::vector<int>& list, const std::vector<bool>& free, const CompletionRules& rules) {
  std::vector<int> f;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (free[static_cast<std::size_t>(i)]) f.push_back(i);
  }
  const auto meet = [&](int a, int b) {
    return MayMeet(rules, list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
  };
  // With an even number of free pairs no one sits out, so a plain perfect matching decides the
  // answer.
  if (f.size() % 2 == 0) return PairsOff(f, meet);
  // The first free position may sit out only when it is the sole free pair; otherwise the loop
  // starts from the second.
  for (std::size_t k = f.size() == 1 ? 0 : 1; k < f.size(); ++k) {
    const int u = f[k];
    // A pair that has already had a bye cannot sit out.
    if (rules.history->HadBye(list[static_cast<std::size_t>(u)])) continue;
    std::vector<int> rest = f;
    rest.erase(rest.begin() + static_cast<long>(k));
    // Each remaining match needs one side above u. With free positions {0,1,2}: u=2 allows 0-1,
    // and u=1 allows 0-2 because 0 is above 1.
    if (PairsOff(rest, [&](int a, int b) { return meet(a, b) && (a < u || b < u); })) return true;
  }
  return false;
}

// One graph answers a long run of checks over changing free sets, each
// started from the matching of the check before; every answer must be the
// one worked out afresh by hand.
TEST(Completion, SeededChecksAgreeWithBruteForce) {
  std::mt19937 rng(11);
  int checks = 0, completable = 0, partners = 0;
  for (int round = 0; round < 150; ++round) {
    // n runs from 4 to 12, so the brute force stays cheap.
    const int n = 4 + static_cast<int>(rng() % 9);
    DrawHistory history;
    const int density = static_cast<int>(rng() % 70);
    for (int a = 1; a <= n; ++a) {
      for (int b = a + 1; b <= n; ++b) {
        if (static_cast<int>(rng() % 100) < density) history.SetMet(a, b);
      }
      if (rng() % 4 == 0) history.SetBye(a);
    }
    std::vector<int> list(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) list[static_cast<std::size_t>(i)] = i + 1;
    // Shuffling makes list positions differ from pair numbers, so any mix-up between the two would
    // show.
    std::shuffle(list.begin(), list.end(), rng);
    const CompletionRules rules{&history, false, rng() % 4 == 0};
    CompletionGraph graph(list, rules);
    std::vector<bool> free(static_cast<std::size_t>(n), true);
    for (int step = 0; step < 30; ++step) {
      // Take or give back one or two pairs, as seating and releasing do.
      for (int flips = 1 + static_cast<int>(rng() % 2); flips > 0; --flips) {
        const std::size_t i = rng() % static_cast<std::size_t>(n);
        free[i] = !free[i];
      }
      const bool expected = CompletableByHand(list, free, rules);
      ASSERT_EQ(graph.Completable(free), expected) << "round " << round << " step " << step;
      ++checks;
      completable += expected;
      const int count = static_cast<int>(std::count(free.begin(), free.end(), true));
      // Partners are checked only for non-empty, even, completable free sets.
      if (count % 2 != 0 || count == 0 || !expected) continue;
      int v = static_cast<int>(rng() % static_cast<unsigned>(n));
      while (!free[static_cast<std::size_t>(v)]) v = (v + 1) % n;
      const std::vector<bool> answer = graph.CompletingPartners(free, v);
      for (int w = 0; w < n; ++w) {
        bool want = false;
        if (w != v && free[static_cast<std::size_t>(w)] &&
            MayMeet(rules, list[static_cast<std::size_t>(v)], list[static_cast<std::size_t>(w)])) {
          std::vector<bool> rest = free;
          rest[static_cast<std::size_t>(v)] = rest[static_cast<std::size_t>(w)] = false;
          want = CompletableByHand(list, rest, rules);
        }
        ASSERT_EQ(answer[static_cast<std::size_t>(w)], want) << "round " << round << " step " << step << " w " << w;
        partners += want;
      }
    }
  }
  EXPECT_GT(checks, 4000);
  EXPECT_GT(completable, 800);
  EXPECT_GT(partners, 500);
}

// ---- The checked search against the plain one ---------------------------------

struct Outcome {
  bool ok = false;
  std::vector<std::pair<int, int>> drawn;
  std::vector<std::vector<int>> tried;
  std::vector<std::string> texts;
  bool budget = false;
};

Outcome RunAssign(const std::vector<int>& list, const DrawHistory& base, const SitterMap& sitters,
                  const TableList& tables, AssignFlags flags, const std::vector<Answer>& answers, bool check) {
  // Each run gets its own copy of the history, so both searches start from equal input.
  DrawHistory history = base;
  ScriptedPrompter prompter(answers);
  AssignContext context{history, sitters, tables, prompter, 5, "A"};
  // A run that hits this limit prompts with text containing "search steps", which sets
  // Outcome::budget.
  context.step_budget = 200'000;
  flags.matching_check = check;
  const AssignResult r = Assign(list, 1, flags, context);
  Outcome o;
  o.ok = r.ok;
  if (r.ok) o.drawn = Drawn(r, 1, tables.size());
  o.tried = r.tried;
  o.texts = prompter.Texts();
  for (const auto& t : o.texts) o.budget = o.budget || t.find("search steps") != std::string::npos;
  return o;
}

// Over random fields, the search with matching_check must give the same success, seating, tried
// list and prompts as the plain search. The counters check that the sample includes refusals and
// reassign questions.
TEST(Assign, CheckedSearchDrawsExactlyAsThePlainSearch) {
  std::mt19937 rng(20261213);
  int compared = 0, failures = 0, successes = 0, reassigns = 0;
  for (int round = 0; round < 3000; ++round) {
    const int c = 6 + static_cast<int>(rng() % 19);
    std::vector<int> list(static_cast<std::size_t>(c));
    for (int i = 0; i < c; ++i) list[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(list.begin(), list.end(), rng);
    DrawHistory history;
    const int density = static_cast<int>(rng() % 70);
    for (int a = 1; a <= c; ++a) {
      for (int b = a + 1; b <= c; ++b) {
        if (static_cast<int>(rng() % 100) < density) history.SetMet(a, b);
      }
      if (rng() % 4 == 0) history.SetBye(a);
      if (rng() % 5 == 0) history.SetTriple(a);
    }
    AssignFlags flags;
    // A triple is possible only when the pair count is odd, and it is used in half of those
    // rounds.
    flags.triple = c % 2 == 1 && rng() % 2 == 0;
    flags.unfix_top = rng() % 2 == 0;
    flags.split_field = rng() % 5 == 0;
    flags.triples_again = rng() % 2 == 0;
    flags.sitters_in_triple = rng() % 2 == 0;
    flags.danish = rng() % 20 == 0;
    // Each table seats two pairs, so c=7 gives 4 tables.
    const int table_count = (c + 1) / 2;
    SitterMap sitters;
    const int sitter_count = static_cast<int>(rng() % 4);
    std::vector<int> used_tables;
    for (int s = 0; s < sitter_count; ++s) {
      const int p = 1 + static_cast<int>(rng() % c);
      // With a triple, the last two tables are left out of the sitter choices, which otherwise
      // would be refused as in SitterTableInsideTheTripleIsRefused. With c=7 and a triple, sitters
      // go to tables 1-2 only.
      const int t = 1 + static_cast<int>(rng() % (table_count - (flags.triple ? 2 : 0)));
      // A table already given to a sitter is skipped, so each table has at most one sitter.
      if (std::find(used_tables.begin(), used_tables.end(), t) != used_tables.end()) continue;
      used_tables.push_back(t);
      sitters.Set(p, t);
    }
    std::vector<Answer> answers;
    for (int i = 0; i < 4; ++i) answers.push_back(rng() % 2 ? Answer::Yes : Answer::No);
    const TableList tables = Tables(table_count);
    const Outcome plain = RunAssign(list, history, sitters, tables, flags, answers, false);
    // Runs that ran out of budget are not compared, because the checked search may stop at a
    // different point.
    if (plain.budget) continue;
    const Outcome checked = RunAssign(list, history, sitters, tables, flags, answers, true);
    ++compared;
    (plain.ok ? successes : failures)++;
    for (const auto& t : plain.texts) reassigns += t.find("reassign") != std::string::npos;
    ASSERT_EQ(checked.ok, plain.ok) << "case " << round;
    ASSERT_EQ(checked.drawn, plain.drawn) << "case " << round;
    ASSERT_EQ(checked.tried, plain.tried) << "case " << round;
    ASSERT_EQ(checked.texts, plain.texts) << "case " << round;
  }
  std::cout << "compared " << compared << " drawn " << successes << " refused " << failures << " reassign answers "
            << reassigns << "\n";
  // The sample must reach every kind of ending, not only easy fields.
  EXPECT_GT(compared, 2500);
  EXPECT_GT(successes, 500);
  EXPECT_GT(failures, 300);
  EXPECT_GT(reassigns, 20);
}

}  // namespace
}  // namespace swisspairs
