#include "draw/completion.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/filtered_graph.hpp>
#include <boost/graph/max_cardinality_matching.hpp>
#include <boost/range/iterator_range.hpp>

namespace swisspairs {

namespace {

// Edges kept in a vector: the graph is built once per search and only read.
using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::no_property, boost::no_property, boost::vecS>;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;
using Edge = boost::graph_traits<Graph>::edge_descriptor;

// The vertices of one check.
struct KeepVertex {
  const std::vector<char>* mask = nullptr;
  bool operator()(Vertex v) const { return (*mask)[v] != 0; }
};

// The edges of one check: those between two positions after `skip` are
// left out (the bye pair's rule), and the dummy's edge to `first`.
struct EdgeRule {
  const Graph* graph = nullptr;
  long skip = -1;
  long dummy = -1;
  long first = -1;
  bool Allows(long a, long b) const {
    if (first >= 0 && ((a == dummy && b == first) || (b == dummy && a == first))) return false;
    return skip < 0 || a <= skip || b <= skip;
  }
  bool operator()(Edge e) const {
    return Allows(static_cast<long>(boost::source(e, *graph)), static_cast<long>(boost::target(e, *graph)));
  }
};

using View = boost::filtered_graph<Graph, EdgeRule, KeepVertex>;
using IndexMap = boost::property_map<View, boost::vertex_index_t>::type;

}  // namespace

bool MayMeet(const CompletionRules& rules, int a, int b) {
  if (rules.split_field && (a + b) % 2 == 0) return false;
  return rules.danish || rules.history == nullptr || !rules.history->Met(a, b);
}

// Vertices 0..n-1 are the list's positions; vertex n is the dummy that may
// take the bye, joined to every pair without one.
struct CompletionGraph::Impl {
  Impl(const std::vector<int>& pairs, const CompletionRules& r)
      : list(pairs), rules(r), n(static_cast<long>(pairs.size())), graph(pairs.size() + 1) {
    for (long i = 0; i < n; ++i) {
      for (long j = i + 1; j < n; ++j) {
        if (MayMeet(rules, list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)])) {
          boost::add_edge(static_cast<Vertex>(i), static_cast<Vertex>(j), graph);
        }
      }
      if (!Bye(i)) boost::add_edge(static_cast<Vertex>(i), static_cast<Vertex>(n), graph);
    }
    mate.assign(static_cast<std::size_t>(n) + 1, boost::graph_traits<Graph>::null_vertex());
    mask.assign(static_cast<std::size_t>(n) + 1, 0);
  }

  bool Bye(long i) const {
    return rules.history != nullptr && rules.history->HadBye(list[static_cast<std::size_t>(i)]);
  }

  // A maximum matching of the vertices in `mask` under `rule`, started from
  // the pairs of the last matching that are still allowed, grown greedily,
  // then augmented until no augmenting path is left.  Any maximum matching
  // serves: only its size and the vertices some maximum matching misses
  // are read, and both are the same for all of them.  With `state`, the
  // labels of the last, failing search.  Returns the matching's size.
  std::size_t Match(EdgeRule rule, std::vector<int>* state) {
    const Vertex none = boost::graph_traits<Graph>::null_vertex();
    rule.graph = &graph;
    const View view(graph, rule, KeepVertex{&mask});
    const std::size_t size = mate.size();
    std::vector<Vertex> seed(size, none);
    for (std::size_t v = 0; v < size; ++v) {
      const Vertex m = mate[v];
      if (!mask[v] || m == none || !mask[m] || mate[m] != v) continue;
      if (!rule.Allows(static_cast<long>(v), static_cast<long>(m))) continue;
      seed[v] = m;
    }
    for (std::size_t v = 0; v < size; ++v) {
      if (!mask[v] || seed[v] != none) continue;
      for (const Edge& e : boost::make_iterator_range(boost::out_edges(static_cast<Vertex>(v), view))) {
        const Vertex t = boost::target(e, view);
        if (t != v && seed[t] == none) {
          seed[v] = t;
          seed[t] = static_cast<Vertex>(v);
          break;
        }
      }
    }
    boost::edmonds_augmenting_path_finder<View, Vertex*, IndexMap> finder(view, &seed[0],
                                                                          boost::get(boost::vertex_index, view));
    while (finder.augment_matching()) {
    }
    finder.get_current_matching(&seed[0]);
    if (state != nullptr) {
      state->assign(size, 0);
      finder.get_vertex_state_map(&(*state)[0]);
    }
    std::size_t matched = 0;
    for (std::size_t v = 0; v < size; ++v) {
      if (mask[v] && seed[v] != none) ++matched;
    }
    mate = std::move(seed);
    return matched / 2;
  }

  bool Completable(const std::vector<bool>& free) {
    std::vector<long> positions;
    for (long i = 0; i < n && static_cast<long>(free.size()) == n; ++i) {
      if (free[static_cast<std::size_t>(i)]) positions.push_back(i);
    }
    const long count = static_cast<long>(positions.size());
    if (count == 0) return true;
    std::fill(mask.begin(), mask.end(), 0);
    for (long p : positions) mask[static_cast<std::size_t>(p)] = 1;
    if (count % 2 == 0) return 2 * static_cast<long>(Match(EdgeRule{}, nullptr)) == count;
    if (count == 1) return !Bye(positions[0]);
    // Necessary first: with the dummy joined to every pair but the first
    // that may take the bye, the whole set must have a perfect matching.
    mask[static_cast<std::size_t>(n)] = 1;
    EdgeRule with_dummy;
    with_dummy.dummy = n;
    with_dummy.first = positions[0];
    if (2 * static_cast<long>(Match(with_dummy, nullptr)) != count + 1) return false;
    mask[static_cast<std::size_t>(n)] = 0;
    // Pairs listed after u must each meet a pair listed before u, so u sits at
    // or past the middle; the last candidates are the likeliest.
    for (long k = count - 1; k >= 1; --k) {
      const long u = positions[static_cast<std::size_t>(k)];
      if (Bye(u)) continue;
      if (count - 1 - k > k) break;
      mask[static_cast<std::size_t>(u)] = 0;
      EdgeRule bye_rule;
      bye_rule.skip = u;
      const bool ok = 2 * static_cast<long>(Match(bye_rule, nullptr)) == count - 1;
      mask[static_cast<std::size_t>(u)] = 1;
      if (ok) return true;
    }
    return false;
  }

  std::vector<bool> CompletingPartners(const std::vector<bool>& free, long v) {
    std::vector<bool> ok(list.size(), false);
    if (static_cast<long>(free.size()) != n || v < 0 || v >= n || !free[static_cast<std::size_t>(v)]) return ok;
    std::fill(mask.begin(), mask.end(), 0);
    long count = 0;
    for (long i = 0; i < n; ++i) {
      if (free[static_cast<std::size_t>(i)]) {
        mask[static_cast<std::size_t>(i)] = 1;
        ++count;
      }
    }
    if (count % 2 != 0) return ok;
    mask[static_cast<std::size_t>(v)] = 0;
    std::vector<int> state;
    if (2 * static_cast<long>(Match(EdgeRule{}, &state)) != count - 2) return ok;
    // The last, failing search labels even the vertices some maximum
    // matching misses.
    for (long i = 0; i < n; ++i) {
      if (i == v || !free[static_cast<std::size_t>(i)]) continue;
      ok[static_cast<std::size_t>(i)] =
          state[static_cast<std::size_t>(i)] == boost::graph::detail::V_EVEN &&
          MayMeet(rules, list[static_cast<std::size_t>(v)], list[static_cast<std::size_t>(i)]);
    }
    return ok;
  }

  std::vector<int> list;
  CompletionRules rules;
  long n;
  Graph graph;
  std::vector<Vertex> mate;
  std::vector<char> mask;
};

CompletionGraph::CompletionGraph(const std::vector<int>& list, const CompletionRules& rules)
    : impl_(std::make_unique<Impl>(list, rules)) {}

CompletionGraph::~CompletionGraph() = default;

bool CompletionGraph::Completable(const std::vector<bool>& free) { return impl_->Completable(free); }

std::vector<bool> CompletionGraph::CompletingPartners(const std::vector<bool>& free, int v) {
  return impl_->CompletingPartners(free, v);
}

bool Completable(const std::vector<int>& free_pairs, const CompletionRules& rules) {
  CompletionGraph graph(free_pairs, rules);
  return graph.Completable(std::vector<bool>(free_pairs.size(), true));
}

std::vector<bool> CompletingPartners(const std::vector<int>& free_pairs, int v, const CompletionRules& rules) {
  const int n = static_cast<int>(free_pairs.size());
  if (n % 2 != 0 || v < 0 || v >= n) return std::vector<bool>(free_pairs.size(), false);
  CompletionGraph graph(free_pairs, rules);
  return graph.CompletingPartners(std::vector<bool>(free_pairs.size(), true), v);
}

}  // namespace swisspairs
