#pragma once
// What the draw needs from the ranking: the order of the pairs after a round
// and each pair's cumulative score after it.  The production standings sit
// over the ranking; tests and "draw preview --order" hand in a fixed order.

#include <unordered_map>
#include <vector>

namespace swisspairs {

class Standings {
 public:
  virtual ~Standings() = default;
  // Event pair numbers ranked after event round `round` (1..40), best first.
  // Missing pairs may appear; the draw drops them.  Entries below 1 are
  // ignored.
  virtual std::vector<int> Order(int round) = 0;
  // A pair's cumulative score after `round`; 0 for a pair it does not know.
  virtual double Score(int pair, int round) = 0;
};

// The same order after every round, with optional scores (0 when not given).
class GivenStandings : public Standings {
 public:
  explicit GivenStandings(std::vector<int> order, std::unordered_map<int, double> scores = {})
      : order_(std::move(order)), scores_(std::move(scores)) {}
  std::vector<int> Order(int) override { return order_; }
  double Score(int pair, int) override {
    auto it = scores_.find(pair);
    return it == scores_.end() ? 0.0 : it->second;
  }

 private:
  std::vector<int> order_;
  std::unordered_map<int, double> scores_;
};

}  // namespace swisspairs
