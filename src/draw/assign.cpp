/*
 * Draws one section's round by matching the pairs of a list table by table, optionally setting
 * three pairs aside for two triple tables. Assign first picks the triple from the bottom of the
 * list. It then runs a Search whose depth-first backtracking fills the remaining tables, pruned
 * with a CompletionGraph and bounded by the context's step budget. The per-table tried marks and
 * the step count belong to Assign and outlast each Search, so a redraw after a declined sitter
 * match starts from them. The drawn positions are then turned into pair numbers and placed:
 * sitters at their own tables, the rest from the section's first table.
 */
#include "draw/assign.h"

#include <algorithm>

#include "draw/completion.h"

namespace swisspairs {

namespace {

// The depth-first pairing of one attempt.  Positions are 0-based indexes
// into the draw list; tables are counted from 0 (= t0).
class Search {
 public:
  // tried and steps belong to Assign and carry over to later attempts. The history that rules_
  // points to can change between attempts through the sitter question.
  Search(const std::vector<int>& list, const std::vector<bool>& in_triple, int tables, bool bye_table,
         const AssignFlags& flags, AssignContext& context, std::vector<std::vector<std::uint8_t>>& tried,
         long long& steps)
      : list_(list),
        in_triple_(in_triple),
        tables_(tables),
        bye_table_(bye_table),
        flags_(flags),
        context_(context),
        tried_(tried),
        steps_(steps),
        rules_{&context.history, flags.danish, flags.split_field} {}

  // kDone means every table is filled. kWorkround is a dead end the search may not back out of.
  // kBudget means steps went past context.step_budget. kNoCompletion means the free pairs could
  // not be completed even before the first table.
  enum class Outcome { kDone, kWorkround, kBudget, kNoCompletion };

  // Fills ns_/ew_ (positions, ew -1 at the bye) for every tentative table.
  Outcome Run(bool use_check) {
    const int c = static_cast<int>(list_.size());
    free_.assign(static_cast<std::size_t>(c), true);
    // Positions already in the triple never take part.
    for (int i = 0; i < c; ++i) free_[static_cast<std::size_t>(i)] = !in_triple_[static_cast<std::size_t>(i)];
    ns_.assign(static_cast<std::size_t>(tables_), -1);
    ew_.assign(static_cast<std::size_t>(tables_), -1);
    // The history is fixed for the attempt: one graph serves every check.
    CompletionGraph graph(list_, rules_);
    graph_ = &graph;
    if (!graph.Completable(free_)) return Outcome::kNoCompletion;
    // The jumps below rely on a failed search clearing every mark it
    // leaves; marks carried from an earlier attempt break that, so such an
    // attempt searches plainly under the step budget.
    bool marks_clear = true;
    for (const auto& row : tried_) {
      if (std::find(row.begin(), row.end(), 1) != row.end()) marks_clear = false;
    }
    const bool check = use_check && marks_clear;
    // With unfix_top off, a dead end at tables 0 to 3 ends the attempt, and table 3 is the lowest
    // table a deeper dead end can reopen.
    const int reopen = flags_.unfix_top ? 0 : 3;

    int j = 0;
    bool choose_checked = false;  // pick only opponents that leave a completion
    while (j < tables_) {
      if (++steps_ > context_.step_budget) return Outcome::kBudget;
      // The lowest free position always takes NS and opponents are only sought above it, so no
      // match is tried in both orders.
      const int v = FirstFree();
      bool filled = false;
      // The bye goes only at the last table and only to a pair that has not had one; otherwise the
      // table is a dead end.
      if (j == tables_ - 1 && bye_table_) {
        if (v >= 0 && !context_.history.HadBye(list_[static_cast<std::size_t>(v)])) {
          Take(j, v, -1);
          filled = true;
        }
      } else if (v >= 0) {
        // With an even number free, one matching names every opponent that
        // leaves a completion; with a bye to come each is checked alone.
        std::vector<bool> partner;  // by list position
        if (choose_checked && std::count(free_.begin(), free_.end(), true) % 2 == 0) {
          ++steps_;
          partner = graph.CompletingPartners(free_, v);
        }
        for (int w = v + 1; w < static_cast<int>(list_.size()); ++w) {
          if (!Allowed(j, v, w)) continue;
          if (choose_checked) {
            bool ok = false;
            if (!partner.empty()) {
              ok = partner[static_cast<std::size_t>(w)];
            } else {
              ++steps_;
              free_[static_cast<std::size_t>(v)] = free_[static_cast<std::size_t>(w)] = false;
              ok = graph.Completable(free_);
              free_[static_cast<std::size_t>(v)] = free_[static_cast<std::size_t>(w)] = true;
            }
            if (!ok) {
              // The search would have tried this opponent in vain.
              tried_[static_cast<std::size_t>(j)][static_cast<std::size_t>(w)] = 1;
              continue;
            }
          }
          Take(j, v, w);
          filled = true;
          break;
        }
      }
      choose_checked = false;
      if (filled) {
        ++j;
        continue;
      }
      if (j == 0 || (!flags_.unfix_top && j <= 3)) return Outcome::kWorkround;
      int back = j - 1;
      if (check && j - 1 >= reopen) {
        // Every table between the deepest one whose free pairs can still be
        // completed and this dead end would be searched in vain.
        int lo = reopen, hi = j - 1;  // deepest completable table in [lo, hi], if any
        if (!CompletableBefore(lo)) {
          // The search would come back to the first table it may reopen,
          // try every opponent there in vain and stop.
          for (int k = j; k > lo; --k) {
            std::fill(tried_[static_cast<std::size_t>(k)].begin(), tried_[static_cast<std::size_t>(k)].end(), 0);
            // Table j itself was never filled, so only the tables below it are released.
            if (k <= j - 1) Release(k);
          }
          Release(lo);
          const int v = FirstFree();
          for (int w = v + 1; v >= 0 && w < static_cast<int>(list_.size()); ++w) {
            // Marking every allowed opponent at the reopen table leaves that table exhausted for a
            // later attempt that inherits these marks.
            if (Allowed(lo, v, w)) tried_[static_cast<std::size_t>(lo)][static_cast<std::size_t>(w)] = 1;
          }
          return Outcome::kWorkround;
        }
        while (lo < hi) {
          // Rounding mid up keeps the loop moving when hi is lo + 1: with lo 3 and hi 4, mid is 4,
          // and either lo becomes 4 or hi becomes 3.
          const int mid = (lo + hi + 1) / 2;
          if (CompletableBefore(mid)) lo = mid;
          else hi = mid - 1;
        }
        back = lo;
        // Only the table stepped back to is restricted to opponents that leave a completion; the
        // flag is cleared after that one pass.
        choose_checked = true;
      }
      // Leave tables j..back+1 as the search leaves them, then step back.
      for (int k = j; k > back; --k) {
        std::fill(tried_[static_cast<std::size_t>(k)].begin(), tried_[static_cast<std::size_t>(k)].end(), 0);
        if (k <= j - 1) Release(k);
      }
      // back is below j and the bye can only be at the last table, so back always holds a real EW
      // position to mark.
      tried_[static_cast<std::size_t>(back)][static_cast<std::size_t>(ew_[static_cast<std::size_t>(back)])] = 1;
      Release(back);
      j = back;
    }
    return Outcome::kDone;
  }

  int ns(int j) const { return ns_[static_cast<std::size_t>(j)]; }
  int ew(int j) const { return ew_[static_cast<std::size_t>(j)]; }

 private:
  int FirstFree() const {
    for (int i = 0; i < static_cast<int>(free_.size()); ++i) {
      if (free_[static_cast<std::size_t>(i)]) return i;
    }
    return -1;
  }
  // Under split_field the two pair numbers must differ in parity, so 3 may meet 8 but not 5.
  // danish lets pairs meet again.
  bool Allowed(int j, int v, int w) const {
    if (!free_[static_cast<std::size_t>(w)]) return false;
    if (tried_[static_cast<std::size_t>(j)][static_cast<std::size_t>(w)]) return false;
    const int a = list_[static_cast<std::size_t>(v)], b = list_[static_cast<std::size_t>(w)];
    if (!flags_.danish && context_.history.Met(a, b)) return false;
    if (flags_.split_field && (a + b) % 2 == 0) return false;
    return true;
  }
  void Take(int j, int v, int w) {
    ns_[static_cast<std::size_t>(j)] = v;
    ew_[static_cast<std::size_t>(j)] = w;
    free_[static_cast<std::size_t>(v)] = false;
    if (w >= 0) free_[static_cast<std::size_t>(w)] = false;
  }
  void Release(int j) {
    const int v = ns_[static_cast<std::size_t>(j)], w = ew_[static_cast<std::size_t>(j)];
    if (v >= 0) free_[static_cast<std::size_t>(v)] = true;
    if (w >= 0) free_[static_cast<std::size_t>(w)] = true;
    ns_[static_cast<std::size_t>(j)] = ew_[static_cast<std::size_t>(j)] = -1;
  }
  // Whether the pairs free before table k was filled (tables 0..k-1 as
  // they stand) can be completed.
  bool CompletableBefore(int k) {
    ++steps_;
    std::vector<bool> taken(list_.size(), false);
    for (int t = 0; t < k; ++t) {
      if (ns(t) >= 0) taken[static_cast<std::size_t>(ns(t))] = true;
      if (ew(t) >= 0) taken[static_cast<std::size_t>(ew(t))] = true;
    }
    std::vector<bool> pairs(list_.size(), false);
    for (std::size_t i = 0; i < list_.size(); ++i) pairs[i] = !in_triple_[i] && !taken[i];
    return graph_->Completable(pairs);
  }

  const std::vector<int>& list_;
  const std::vector<bool>& in_triple_;
  int tables_;
  bool bye_table_;
  const AssignFlags& flags_;
  AssignContext& context_;
  std::vector<std::vector<std::uint8_t>>& tried_;
  long long& steps_;
  CompletionRules rules_;
  std::vector<bool> free_;
  std::vector<int> ns_, ew_;
  CompletionGraph* graph_ = nullptr;  // the current attempt's, during Run
};

std::string SectionOf(const TableList& tables, int running) { return tables.At(running).section; }

}  // namespace

AssignResult Assign(const std::vector<int>& list, int first_table, const AssignFlags& flags,
                    AssignContext& context) {
  AssignResult result;
  // Indexed by table number 1..kDrawTables. Slot 0 is unused, and tables this section does not
  // reach stay default.
  result.drawn.assign(kDrawTables + 1, DrawnTable{});
  Prompter& prompter = context.prompter;
  const int c = static_cast<int>(list.size());
  if (c < 2) {
    prompter.Message("Error: Less than 2 pairs in section assignment", Icon::Error);
    return result;
  }
  const int t0 = first_table;
  // The odd pair's table holds the bye, so 9 pairs from table 1 use tables 1 - 5. With a triple,
  // t1 drops by two: matches go at 1 - 3 and the triple at 4 and 5.
  int t1 = t0 - 1 + (c + 1) / 2;
  const bool triple = flags.triple && c % 2 == 1;
  if (triple) t1 -= 2;
  if (t0 < 1 || t1 + (triple ? 2 : 0) > kDrawTables) {
    prompter.Message("Error: Section tables beyond table " + std::to_string(kDrawTables), Icon::Error);
    return result;
  }

  std::vector<bool> in_triple(static_cast<std::size_t>(c), false);
  if (triple) {
    for (int p : list) {
      const int st = context.sitters.Table(p);
      // A sitter may not be seated at either triple table, since those two tables are filled from
      // the triple alone.
      if (st != 0 && (st == t1 + 1 || st == t1 + 2)) {
        const TableListEntry& e = context.tables.At(st);
        prompter.Message("Sitter Table " + e.section + std::to_string(e.table) + " is within Triple Tables " +
                             std::to_string(t1 + 1) + " - " + std::to_string(t1 + 2) +
                             "! Please reseat the Sitter",
                         Icon::Error);
        return result;
      }
    }
    const auto eligible = [&](int p) {
      if (context.history.HadTriple(p) && !flags.triples_again) return false;
      if (context.sitters.IsSitter(p) && !flags.sitters_in_triple) return false;
      return true;
    };
    // at counts list places from 1, so at(c) is the bottom pair.
    const auto at = [&](int pos) { return list[static_cast<std::size_t>(pos - 1)]; };
    int found[3] = {0, 0, 0};
    bool got = false;
    // Widening from the bottom of the list: each new width k only adds the
    // three-somes whose lowest-placed member is k places above the last
    // pair, so testing just those keeps the order and tests each once.
    for (int k = 2; k <= c - 2 && !got; ++k) {
      for (int l = 0; l < k && !got; ++l) {
        for (int m = l + 1; m < k && !got; ++m) {
          // k stops at c - 2, so no member is placed higher than 2 and the first pair of the list
          // is never put in a triple.
          const int a = at(c - l), b = at(c - m), e = at(c - k);
          if (!eligible(a) || !eligible(b) || !eligible(e)) continue;
          if (!flags.danish &&
              (context.history.Met(a, b) || context.history.Met(a, e) || context.history.Met(b, e))) {
            continue;
          }
          found[0] = a;
          found[1] = b;
          found[2] = e;
          got = true;
          // in_triple is 0-based, so list place c - l is index c - l - 1.
          in_triple[static_cast<std::size_t>(c - l - 1)] = true;
          in_triple[static_cast<std::size_t>(c - m - 1)] = true;
          in_triple[static_cast<std::size_t>(c - k - 1)] = true;
        }
      }
    }
    if (!got) {
      prompter.Message("Triple Assign failed - You need to allow pairs to play in Triples more than once",
                       Icon::Error);
      return result;
    }
    // After sorting, the lowest pair number meets each of the other two, at tables t1+1 and t1+2.
    std::sort(found, found + 3);
    result.drawn[static_cast<std::size_t>(t1 + 1)] = {found[0], found[1]};
    result.drawn[static_cast<std::size_t>(t1 + 2)] = {found[0], found[2]};
    result.triple_first = t1 + 1;
  }

  const int tables = t1 - t0 + 1;
  // A triple takes up the odd pair, so there is a bye table only when the count is odd and no
  // triple is drawn.
  const bool bye_table = c % 2 == 1 && !triple;
  std::vector<std::vector<std::uint8_t>> tried(static_cast<std::size_t>(std::max(tables, 0)),
                                               std::vector<std::uint8_t>(static_cast<std::size_t>(c), 0));
  // Marks are list positions; result.tried gives them as pair numbers per table and is refreshed
  // after every attempt.
  const auto keep_marks = [&] {
    result.tried.assign(tried.size(), {});
    for (std::size_t j = 0; j < tried.size(); ++j) {
      for (std::size_t i = 0; i < tried[j].size(); ++i) {
        if (tried[j][i]) result.tried[j].push_back(list[i]);
      }
    }
  };
  const std::string section = SectionOf(context.tables, t0);

  // Each pass builds a fresh Search over the same tried marks and step count. The loop repeats
  // only when a sitter match is sent back to be redrawn.
  while (true) {
    Search search(list, in_triple, tables, bye_table, flags, context, tried, result.steps);
    const Search::Outcome outcome = search.Run(flags.matching_check);
    keep_marks();
    if (outcome != Search::Outcome::kDone) {
      if (outcome == Search::Outcome::kNoCompletion) {
        prompter.Message("No Round " + std::to_string(context.round) + " draw of Section " + context.section_name +
                             " avoids a repeat match" + (bye_table ? " or a second bye" : ""),
                         Icon::Error);
      } else if (outcome == Search::Outcome::kBudget) {
        prompter.Message("The Round " + std::to_string(context.round) + " draw of Section " +
                             context.section_name + " was stopped after " + std::to_string(context.step_budget) +
                             " search steps",
                         Icon::Error);
      }
      // A kWorkround outcome shows only this message; the other failures show their own reason
      // first.
      prompter.Message(kWorkroundMessage, Icon::Error);
      return result;
    }

    // Tentative tables, with the split field's odd pair NS.
    std::vector<DrawnTable> tentative(static_cast<std::size_t>(tables));
    for (int j = 0; j < tables; ++j) {
      int v = list[static_cast<std::size_t>(search.ns(j))];
      int w = search.ew(j) >= 0 ? list[static_cast<std::size_t>(search.ew(j))] : 0;
      // With the split field, the odd-numbered pair goes NS.
      if (flags.split_field && v % 2 == 0) std::swap(v, w);
      tentative[static_cast<std::size_t>(j)] = {v, w};
    }

    // Sitters drawn here and outside the triple keep their tables.
    std::vector<int> sitter_table(static_cast<std::size_t>(tables) * 2, 0);  // per tentative seat
    std::vector<bool> reserved(kDrawTables + 1, false);
    for (int j = 0; j < tables; ++j) {
      const DrawnTable& m = tentative[static_cast<std::size_t>(j)];
      for (int side = 0; side < 2; ++side) {
        const int p = side == 0 ? m.ns : m.ew;
        const int st = p > 0 ? context.sitters.Table(p) : 0;
        // Seat index 2j is NS and 2j+1 is EW; 0 marks a pair that is not a sitter, or the bye.
        sitter_table[static_cast<std::size_t>(j * 2 + side)] = st;
        if (st >= 1 && st <= kDrawTables) reserved[static_cast<std::size_t>(st)] = true;
      }
    }

    bool again = false;
    for (int j = 0; j < tables && !again; ++j) {
      const int k = t0 + j;
      const DrawnTable& m = tentative[static_cast<std::size_t>(j)];
      const int section_k = context.tables.At(k).section_index;
      for (int side = 0; side < 2; ++side) {
        const int p = side == 0 ? m.ns : m.ew;
        const int st = sitter_table[static_cast<std::size_t>(j * 2 + side)];
        // A sitter's table must lie in the same section as the table the match would otherwise
        // take; a section_index of 0 is refused as well.
        if (p > 0 && st != 0 && (context.tables.At(st).section_index != section_k || section_k == 0)) {
          prompter.Message("Please reseat pair " + std::to_string(p) + " at a sitter's table within the " +
                               context.tables.At(k).section + " Section",
                           Icon::Error);
          return result;
        }
      }
      const int st_ns = sitter_table[static_cast<std::size_t>(j * 2)];
      const int st_ew = sitter_table[static_cast<std::size_t>(j * 2 + 1)];
      if (m.ns > 0 && m.ew > 0 && st_ns != 0 && st_ew != 0) {
        const Answer a = prompter.Ask("Match " + std::to_string(k) + " is between two Sitter Pairs " +
                                          std::to_string(m.ns) + " , " + std::to_string(m.ew) +
                                          ". Do you wish to reassign ?",
                                      Buttons::YesNo, Answer::No, Icon::Question);
        if (a == Answer::Yes) {
          // Recording the two pairs as having met makes the next Search avoid this match.
          context.history.SetMet(m.ns, m.ew);
          again = true;
        } else {
          // Declining drops the EW sitter's claim, so the match goes to the NS sitter's table. The
          // EW table is freed unless both sitters share it.
          if (st_ew != st_ns) reserved[static_cast<std::size_t>(st_ew)] = false;
          sitter_table[static_cast<std::size_t>(j * 2 + 1)] = 0;
        }
      }
    }
    if (again) continue;

    // Place the matches: sitters at their tables, the rest from t0 on.
    int cursor = t0;
    for (int j = 0; j < tables; ++j) {
      const DrawnTable& m = tentative[static_cast<std::size_t>(j)];
      const int st_ns = sitter_table[static_cast<std::size_t>(j * 2)];
      const int st_ew = sitter_table[static_cast<std::size_t>(j * 2 + 1)];
      int sitter = 0, other = 0, table = 0;
      if (st_ns != 0) {
        sitter = m.ns, other = m.ew, table = st_ns;
      } else if (st_ew != 0) {
        sitter = m.ew, other = m.ns, table = st_ew;
      }
      if (table != 0) {
        // An odd-numbered sitter sits NS; otherwise the sitter takes EW.
        result.drawn[static_cast<std::size_t>(table)] =
            sitter % 2 == 1 ? DrawnTable{sitter, other} : DrawnTable{other, sitter};
        continue;
      }
      while (cursor <= kDrawTables && reserved[static_cast<std::size_t>(cursor)]) ++cursor;
      // Matches without a sitter take the next unreserved table from t0 on; once past kDrawTables,
      // the remaining matches are left unplaced.
      if (cursor > kDrawTables) break;
      result.drawn[static_cast<std::size_t>(cursor)] = m;
      ++cursor;
    }
    // ok is set only here, after every earlier exit has shown its message.
    result.ok = true;
    return result;
  }
}

}  // namespace swisspairs
