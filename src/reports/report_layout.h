#pragma once
// Column layout of report lines, one set of helpers for every report.  All
// widths count characters (UTF-8 code points), never bytes, so an accented
// name takes the room of its letters.  The rules are written down in
// docs/reports.md; in short: aligning pads and never cuts (a wider value
// overflows its column), only CutTo cuts.  Nothing here throws.

#include <cstddef>
#include <string>
#include <string_view>

namespace swisspairs {

// Number of characters of UTF-8 text; a stray byte that is not part of a
// well-formed sequence counts as one character.
std::size_t TextWidth(std::string_view text);

// "Aligned in n": the text followed by blanks up to n characters.
std::string AlignLeft(std::string_view text, std::size_t n);
// Right-aligned in n: blanks, then the text, n characters when it fits.
std::string AlignRight(std::string_view text, std::size_t n);
// Centred in n; an odd blank goes to the right.
std::string AlignCentre(std::string_view text, std::size_t n);
// "Right-aligned after a blank in n": one blank, then the text right-aligned
// in n - 1, so n characters in all when it fits (n = 0 behaves as n = 1).
std::string RightAfterBlank(std::string_view text, std::size_t n);
// "Cut to n": at most the first n characters, never padded.
std::string CutTo(std::string_view text, std::size_t n);

// Leading and trailing blanks and tabs removed.
std::string TrimText(std::string_view text);

// "Rounded to n decimals": halves away from zero on the decimal value, then
// exactly n decimals ("5.50" at 2); -0 prints as 0.
std::string FormatDecimals(double value, int decimals);
std::string FormatDecimals(float value, int decimals);
// A number whose format is left open: rounded to two decimals (halves away
// from zero), then printed shortest: 5, 5.5, 62.25, 1.24 for 1.235.
std::string FormatShortest(double value);
std::string FormatShortest(float value);

}  // namespace swisspairs
