/*
 * Capitalises typed names in the club's proper-case style and splits a full name into first name
 * and last name. ProperCelt works on whole UTF-8 characters, which Chars cuts one at a time, so
 * accented letters are cased as single units. SplitName works on bytes and splits only at blanks.
 */
#include "players/name_text.h"

#include <vector>

#include "common/text_case.h"

namespace swisspairs {
namespace {

// Splits UTF-8 text into its characters.
std::vector<std::string> Chars(std::string_view text) {
  // CutToChars(..., 1) is expected to return the first character's bytes, and pos moves past them.
  // For example, "é" is one entry of two bytes.
  std::vector<std::string> out;
  std::size_t n = CharCount(text);
  out.reserve(n);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::string c = CutToChars(text.substr(pos), 1);
    pos += c.size();
    out.push_back(std::move(c));
  }
  return out;
}

std::string Join(const std::vector<std::string>& chars) {
  std::string out;
  for (const auto& c : chars) out += c;
  return out;
}

}  // namespace

std::string ProperCelt(std::string_view text) {
  std::vector<std::string> chars = Chars(text);
  bool word_start = true;
  // Only a blank starts a new word, so in "o'brien" the b stays lower-case here and gets its
  // capital in the Mc/O'/D' step below.
  for (auto& c : chars) {
    if (c == " ") {
      word_start = true;
      continue;
    }
    c = word_start ? UpperText(c) : LowerText(c);
    word_start = false;
  }
  // Zero or one character has no last word to adjust further.
  if (chars.size() <= 1) return Join(chars);

  std::size_t last_blank = chars.size();
  for (std::size_t i = chars.size(); i-- > 0;) {
    if (chars[i] == " ") {
      last_blank = i;
      break;
    }
  }
  std::vector<std::string> front;
  std::vector<std::string> last;
  // With no blank, the whole text is the last word and front stays empty, which leaves a leading
  // blank for Trim to handle.
  if (last_blank == chars.size()) {
    last = chars;
  } else {
    front.assign(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(last_blank));
    last.assign(chars.begin() + static_cast<std::ptrdiff_t>(last_blank) + 1, chars.end());
  }
  // Example: "mary o'brien-smith" is cased to "Mary O'brien-smith". The last word "O'brien-smith"
  // has the head "O'", so it becomes "O'Brien-smith", and the "-" step then gives "O'Brien-Smith".
  if (last.size() > 2) {
    std::string head = last[0] + last[1];
    if (head == "Mc" || head == "O'" || head == "D'") last[2] = UpperText(last[2]);
  }
  for (std::size_t i = 0; i < last.size(); ++i) {
    if (last[i] == "-") {
      if (i + 1 < last.size()) last[i + 1] = UpperText(last[i + 1]);
      break;
    }
  }
  return Trim(Join(front) + " " + Join(last));
}

SplitNameResult SplitName(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  for (char c : name) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  SplitNameResult r;
  if (words.empty()) return r;
  if (words.size() == 1) {
    r.last_name = words[0];
    return r;
  }
  std::size_t i = 0;
  // Each following one-character word joins the first name, but the last word always goes to the
  // last name. "John A Smith" gives "John A" / "Smith", and "A B" gives "A" / "B".
  r.first_name = words[i++];
  while (i + 1 < words.size() && CharCount(words[i]) == 1) r.first_name += " " + words[i++];
  r.last_name = words[i++];
  while (i < words.size()) r.last_name += " " + words[i++];
  return r;
}

}  // namespace swisspairs
