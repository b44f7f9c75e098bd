#pragma once
// Typed names: the club's proper-case rule and the split of a full name
// into first name and last name.

#include <string>
#include <string_view>

namespace swisspairs {

// Proper case with the Celtic and double-barrelled surnames: every
// blank-separated word capitalised, then in the last word "Mc", "O'" and
// "D'" take a capital third letter (McDonald, O'Brien, D'Arcy) and the
// letter after its first "-" is capitalised (Smith-Jones).  Accented
// letters are cased too.
std::string ProperCelt(std::string_view text);

struct SplitNameResult {
  std::string first_name;
  std::string last_name;
};

// "John A Smith" -> John A / Smith; "Mary van der Berg" -> Mary / van der
// Berg; a single word is the last name.  Runs of blanks count as one.
SplitNameResult SplitName(std::string_view name);

}  // namespace swisspairs
