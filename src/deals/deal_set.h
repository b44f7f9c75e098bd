#pragma once
// One session's hand records as read from a deal file: the holdings of every
// board, which boards were read, and the first and last board of the set.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

// Hands in holding order: k = 4 * hand + suit.
enum Hand { kNorth = 0, kEast = 1, kSouth = 2, kWest = 3 };
enum Suit { kSpades = 0, kHearts = 1, kDiamonds = 2, kClubs = 3 };

inline constexpr int kMaxDealBoards = 200;
inline constexpr std::string_view kRankLetters = "AKQJT98765432";
inline constexpr std::string_view kVoidHolding = "-";

struct DealSet {
  DealSet() : hands(kMaxDealBoards + 1), present(kMaxDealBoards + 1, false) {}

  // hands[board][4 * hand + suit]: rank letters in the order the file gave
  // them, "-" for a void; boards 1 … 200 (index 0 unused).
  std::vector<std::array<std::string, 16>> hands;
  std::vector<bool> present;
  int low = 0;
  int high = 0;

  const std::string& Holding(int board, int hand, int suit) const {
    return hands.at(board).at(4 * hand + suit);
  }
  bool IsPresent(int board) const {
    return board >= 1 && board <= kMaxDealBoards && present[board];
  }
  // Number of boards read.
  int CountPresent() const;
  // Sets low and high to the smallest and largest board read (0 when none).
  void SetRangeFromPresent();
};

// Dealer letter ("N", "E", "S", "W") of a board: N for 1, 5, 9, …
std::string_view DealerOf(int board);
// 0 N, 1 E, 2 S, 3 W.
int DealerIndexOf(int board);

// Cards in a holding ("-" counts none).
int CardCount(std::string_view holding);

}  // namespace swisspairs
