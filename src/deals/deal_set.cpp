/*
 * Counts and bounds the boards a deal set holds, and gives each board's dealer from its place in
 * the 16-board cycle.
 */
#include "deals/deal_set.h"

#include <algorithm>

namespace swisspairs {

namespace {

// Keeps the place non-negative even for board numbers below 1: board 17 gives 0 (N), board 0 gives
// 15 (W).
int Position(int board) { return ((board - 1) % 16 + 16) % 16; }

}  // namespace

int DealSet::CountPresent() const {
  return static_cast<int>(std::count(present.begin(), present.end(), true));
}

void DealSet::SetRangeFromPresent() {
  low = 0;
  high = 0;
  for (int b = 1; b <= kMaxDealBoards; ++b) {
    if (!present[b]) continue;
    if (low == 0) low = b;
    high = b;
  }
}

std::string_view DealerOf(int board) {
  static constexpr std::array<std::string_view, 4> kDealers = {"N", "E", "S", "W"};
  return kDealers[DealerIndexOf(board)];
}

int DealerIndexOf(int board) { return Position(board) % 4; }

int CardCount(std::string_view holding) {
  return holding == kVoidHolding ? 0 : static_cast<int>(holding.size());
}

}  // namespace swisspairs
