#pragma once
// Joining short pieces of text: Concat("R", std::to_string(round)) appends
// every piece into one string sized once.
//
// Use it where a literal or a temporary string comes before another
// temporary string ("R" + std::to_string(round)).  That `+` inserts at the
// front of the right-hand string, and GCC 12 at -O3 inlines the insert and
// then warns (-Wrestrict) of an overlap that cannot happen, which stops a
// Release build with -Werror.  Assigning a one-letter literal (s = "Y") can
// draw the same warning; assign the character (s = 'Y') instead.

#include <string>
#include <string_view>

namespace swisspairs {

template <typename... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  text.reserve((std::string_view(pieces).size() + ... + 0));
  (text.append(std::string_view(pieces)), ...);
  return text;
}

}  // namespace swisspairs
