#include "draw/completion.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>

namespace swisspairs {

namespace {

// Edges kept in a vector: the graphs are built, matched once and dropped.
using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::no_property, boost::no_property, boost::vecS>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

// A maximum matching into `mate`.  Any maximum matching serves: only its
// size and the vertices some maximum matching misses are read, and both are
// the same for all of them.  A plain greedy start leaves few augmenting
// paths on these dense graphs and costs far less than sorting the edges by
// degree first.
void MaximumMatching(const Graph& g, std::vector<Vertex>& mate) {
  boost::matching<Graph, Vertex*, boost::property_map<Graph, boost::vertex_index_t>::type,
                  boost::edmonds_augmenting_path_finder, boost::greedy_matching, boost::no_matching_verifier>(
      g, &mate[0], boost::get(boost::vertex_index, g));
}

// Size of a maximum matching of the pairs, leaving out vertex `skip` and
// the edges between two pairs after it (skip = -1: none left out).
std::size_t MaxMatching(const std::vector<int>& pairs, int skip, const CompletionRules& rules) {
  const int n = static_cast<int>(pairs.size());
  Graph g(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    if (i == skip) continue;
    for (int j = i + 1; j < n; ++j) {
      if (j == skip) continue;
      if (skip >= 0 && i > skip) continue;  // both after the bye pair
      if (MayMeet(rules, pairs[static_cast<std::size_t>(i)], pairs[static_cast<std::size_t>(j)])) {
        boost::add_edge(static_cast<std::size_t>(i), static_cast<std::size_t>(j), g);
      }
    }
  }
  std::vector<Vertex> mate(static_cast<std::size_t>(n));
  MaximumMatching(g, mate);
  return boost::matching_size(g, &mate[0]);
}

}  // namespace

bool MayMeet(const CompletionRules& rules, int a, int b) {
  if (rules.split_field && (a + b) % 2 == 0) return false;
  return rules.danish || rules.history == nullptr || !rules.history->Met(a, b);
}

bool Completable(const std::vector<int>& free_pairs, const CompletionRules& rules) {
  const int n = static_cast<int>(free_pairs.size());
  if (n == 0) return true;
  const auto bye = [&](int i) {
    return rules.history != nullptr && rules.history->HadBye(free_pairs[static_cast<std::size_t>(i)]);
  };
  if (n % 2 == 0) return 2 * MaxMatching(free_pairs, -1, rules) == static_cast<std::size_t>(n);
  if (n == 1) return !bye(0);
  // Necessary first: with a dummy joined to every pair that may take the
  // bye, the whole set must have a perfect matching.
  {
    std::vector<int> with_dummy = free_pairs;
    Graph g(static_cast<std::size_t>(n + 1));
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        if (MayMeet(rules, free_pairs[static_cast<std::size_t>(i)], free_pairs[static_cast<std::size_t>(j)])) {
          boost::add_edge(static_cast<std::size_t>(i), static_cast<std::size_t>(j), g);
        }
      }
      if (i > 0 && !bye(i)) boost::add_edge(static_cast<std::size_t>(i), static_cast<std::size_t>(n), g);
    }
    std::vector<Vertex> mate(static_cast<std::size_t>(n + 1));
    MaximumMatching(g, mate);
    if (2 * boost::matching_size(g, &mate[0]) != static_cast<std::size_t>(n + 1)) return false;
  }
  // Pairs listed after u must each meet a pair listed before u, so u sits at
  // or past the middle; the last candidates are the likeliest.
  for (int u = n - 1; u >= 1; --u) {
    if (bye(u)) continue;
    if (n - 1 - u > u) break;
    if (2 * MaxMatching(free_pairs, u, rules) == static_cast<std::size_t>(n - 1)) return true;
  }
  return false;
}

std::vector<bool> CompletingPartners(const std::vector<int>& free_pairs, int v, const CompletionRules& rules) {
  const int n = static_cast<int>(free_pairs.size());
  std::vector<bool> ok(static_cast<std::size_t>(n), false);
  if (n % 2 != 0 || v < 0 || v >= n) return ok;
  // Vertices are the pairs other than v, in order.
  const auto index = [v](int i) { return static_cast<std::size_t>(i < v ? i : i - 1); };
  Graph g(static_cast<std::size_t>(n - 1));
  for (int i = 0; i < n; ++i) {
    if (i == v) continue;
    for (int j = i + 1; j < n; ++j) {
      if (j == v) continue;
      if (MayMeet(rules, free_pairs[static_cast<std::size_t>(i)], free_pairs[static_cast<std::size_t>(j)])) {
        boost::add_edge(index(i), index(j), g);
      }
    }
  }
  std::vector<Vertex> mate(static_cast<std::size_t>(n - 1));
  MaximumMatching(g, mate);
  if (2 * boost::matching_size(g, &mate[0]) != static_cast<std::size_t>(n - 2)) return ok;
  // A last, failing search labels the vertices some maximum matching misses.
  boost::edmonds_augmenting_path_finder<Graph, Vertex*, boost::property_map<Graph, boost::vertex_index_t>::type>
      finder(g, &mate[0], boost::get(boost::vertex_index, g));
  if (finder.augment_matching()) return ok;
  std::vector<int> state(static_cast<std::size_t>(n - 1));
  finder.get_vertex_state_map(&state[0]);
  for (int i = 0; i < n; ++i) {
    if (i == v) continue;
    ok[static_cast<std::size_t>(i)] =
        state[index(i)] == boost::graph::detail::V_EVEN &&
        MayMeet(rules, free_pairs[static_cast<std::size_t>(v)], free_pairs[static_cast<std::size_t>(i)]);
  }
  return ok;
}

}  // namespace swisspairs
