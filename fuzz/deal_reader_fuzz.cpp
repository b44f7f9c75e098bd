// Feeds arbitrary bytes to one deal-file parser.  A malformed file may only
// end in SpError; whatever was read must stay within the deal set's shape.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/error_report.h"
#include "deals/deal_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  swisspairs::DealSet set;
  try {
    swisspairs::SP_FUZZ_PARSER(std::string_view(reinterpret_cast<const char*>(data), size), set);
  } catch (const swisspairs::SpError&) {
    // Reported to the user as the reader's error box.
  }
  for (int b = 1; b <= swisspairs::kMaxDealBoards; ++b) {
    if (!set.present[b]) continue;
    for (int hand = 0; hand < 4; ++hand) {
      int cards = 0;
      for (int suit = 0; suit < 4; ++suit) cards += swisspairs::CardCount(set.Holding(b, hand, suit));
      if (cards > 13) std::abort();
    }
  }
  return 0;
}
