/*
 * Checks the case helpers of common/text_case.h and the external-text conversion of text_codec.h
 * against fixed tables of literal strings. The expectations are written as UTF-8, so the source
 * file must be saved as UTF-8 for them to hold.
 */
#include "common/text_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_codec.h"

namespace swisspairs {
namespace {

TEST(TextCase, UpperAndLowerCoverTheCodePageLetters) {
  struct Case { std::string lower; std::string upper; };
  const std::vector<Case> cases = {
      {"josé", "JOSÉ"},       {"muñoz", "MUÑOZ"},   {"øster", "ØSTER"},
      {"šola", "ŠOLA"},       {"œuvre", "ŒUVRE"},   {"žan", "ŽAN"},
      {"ÿves", "ŸVES"},       {"o'brien", "O'BRIEN"}, {"àáâãäåæç", "ÀÁÂÃÄÅÆÇ"},
      {"èéêëìíîï", "ÈÉÊËÌÍÎÏ"}, {"ðñòóôõöùúûüýþ", "ÐÑÒÓÔÕÖÙÚÛÜÝÞ"},
  };
  // Each pair is checked in both directions and through the caseless comparison, so a letter
  // mapped one way only fails here.
  for (const auto& c : cases) {
    EXPECT_EQ(UpperText(c.lower), c.upper) << c.lower;
    EXPECT_EQ(LowerText(c.upper), c.lower) << c.upper;
    EXPECT_TRUE(EqualsNoCase(c.lower, c.upper)) << c.lower;
  }
}

TEST(TextCase, CharactersWithoutACaseAreKept) {
  // ß has no single upper-case letter in the code page; × and ÷ sit among
  // the letters but are not letters; µ and malformed bytes stay as they are.
  const std::vector<std::string> kept = {"ß", "×", "÷", "µ", "1-2", "\xFF\xFE", "€"};
  for (const auto& t : kept) {
    EXPECT_EQ(UpperText(t), t);
    EXPECT_EQ(LowerText(t), t);
  }
}

TEST(TextCase, CaselessComparison) {
  struct Case { std::string a; std::string b; bool equal; };
  // Accents count: É matches é but not E, and Ñ does not match n.
  const std::vector<Case> cases = {
      {"Smith", "SMITH", true}, {"Smith", "Smit", false}, {"", "", true},
      {"Émile", "éMILE", true}, {"Émile", "Emile", false}, {"Ñ", "n", false},
      {"ab", "abc", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << "/" << c.b;
  EXPECT_TRUE(StartsWithNoCase("Édouard", "éd"));
  EXPECT_FALSE(StartsWithNoCase("Edouard", "éd"));
  // An empty prefix matches any text, while a non-empty prefix never matches empty text.
  EXPECT_TRUE(StartsWithNoCase("x", ""));
  EXPECT_FALSE(StartsWithNoCase("", "a"));
}

TEST(Clean, RemovesNulsBlanksAndLeadingZeros) {
  struct Case { std::string in; std::string out; };
  // The embedded NUL needs the length-taking constructor, since a plain literal would end at it;
  // "0 12" gives "12" and "0A1" gives "A1", while "10" keeps its trailing zero.
  const std::vector<Case> cases = {
      {"12345", "12345"}, {"  007 ", "7"}, {"000", ""}, {"", ""}, {std::string("1\0002", 3), "12"},
      {"0 12", "12"},     {"10", "10"},    {"0A1", "A1"}, {"  ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Clean(c.in), c.out) << c.in;
}

TEST(TextCase, CutsAtCharacterBoundaries) {
  // Lengths are in characters, not bytes: "Zoë" is three characters but four UTF-8 bytes, so a cut
  // at byte 3 would split the ë.
  EXPECT_EQ(CutToChars("Zoë Brown", 3), "Zoë");
  EXPECT_EQ(CutToChars("ééé", 2), "éé");
  EXPECT_EQ(CutToChars("ab", 10), "ab");
  EXPECT_EQ(CharCount("Zoë"), 3u);
}

TEST(ExternalText, Utf8KeptElseWindows1252) {
  EXPECT_EQ(ExternalTextToUtf8("Jos\xC3\xA9"), "José");
  EXPECT_EQ(ExternalTextToUtf8("Jos\xE9"), "José");  // a 1252 é
  // A leading byte-order mark is dropped before the text is checked as UTF-8.
  EXPECT_EQ(ExternalTextToUtf8("\xEF\xBB\xBFJos\xC3\xA9"), "José");
  EXPECT_EQ(ExternalTextToUtf8("Mu\xF1oz \x80"), "Muñoz €");
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));  // overlong
  EXPECT_FALSE(IsValidUtf8("\xC3"));      // cut short
}

}  // namespace
}  // namespace swisspairs
