#pragma once
// Carry-forward scores from a results XML file: each PAIR child of the
// first PARTICIPANTS element gives its PAIR_NUMBER (kept from the PAIR
// before when it has none) the sum of its TOTAL_SCORE values.  The whole
// file is read before anything is used: a file that ends with a message
// gives no values at all, so a malformed file changes nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"

namespace swisspairs {

struct CarryForwardValue {
  int pair = 0;       // 1..the event's pairs
  double total = 0;   // sum of the PAIR's TOTAL_SCOREs, each a number
};

// Reads `file` for an event of `pairs` pairs.  On success the values in file
// order (a pair named twice keeps its last); on failure shows one of
// "XML File Load failed", "Unexpected XML format - PARTICIPANTS has no child
// nodes", "Pair Number <n> too large", "PAIR <k> has no PAIR_NUMBER",
// "Pair Number <text> is not valid", "TOTAL_SCORE <text> of Pair Number <n>
// is not a number" or "Carry Forward of Pair Number <n> is an Invalid
// Adjust" (a total of size above 32768), and gives nothing.  Never throws for the file's content.
std::optional<std::vector<CarryForwardValue>> ReadCarryForwardXml(const std::filesystem::path& file,
                                                                  int pairs, Prompter& prompter);

}  // namespace swisspairs
