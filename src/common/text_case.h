#pragma once
// Case mapping and caseless comparison of UTF-8 text for the letters the
// data files can hold (Windows-1252): ASCII, the accented Latin-1 letters
// (é/É, ñ/Ñ, ø/Ø ...), š/Š, œ/Œ, ž/Ž and ÿ/Ÿ.  Other characters are kept
// as they are.  Also the one cleaning rule for typed numbers.

#include <string>
#include <string_view>

namespace swisspairs {

std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);
// True when the two texts are equal without regard to case.
bool EqualsNoCase(std::string_view a, std::string_view b);
// True when `text` starts with `prefix` without regard to case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// Blanks (and tabs) removed at both ends.
std::string Trim(std::string_view text);

// A typed member number made comparable: NUL characters removed, trimmed,
// leading zeros removed, trimmed again ("  007 " -> "7", "000" -> "").
std::string Clean(std::string_view text);

// True when `text` is a non-empty run of the digits 0-9 (nothing else).
bool IsDigits(std::string_view text);

// The first `max_chars` characters of UTF-8 text, never splitting one.
std::string CutToChars(std::string_view text, std::size_t max_chars);
// Number of characters (code points) of UTF-8 text.
std::size_t CharCount(std::string_view text);

// True when `bytes` is well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);
// Text read from an outside file: kept when it is valid UTF-8 (a leading
// byte-order mark dropped), else taken as Windows-1252.
std::string ExternalTextToUtf8(std::string_view bytes);

}  // namespace swisspairs
