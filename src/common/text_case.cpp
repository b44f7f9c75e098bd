/*
 * Provides case mapping, case-insensitive comparison, trimming and character counts over UTF-8
 * text. NextCodePoint decodes the bytes and AppendUtf8 encodes them again. Case mapping covers
 * ASCII, the Latin-1 letter block and four listed pairs, and every other code point passes through
 * unchanged. These helpers never reject malformed bytes: each bad byte counts as one character and
 * is copied or compared raw. ExternalTextToUtf8 accepts valid UTF-8 as it is and hands any other
 * bytes to Cp1252ToUtf8.
 */
#include "common/text_case.h"

#include <cstdint>

#include "common/text_codec.h"

namespace swisspairs {
namespace {

// Decodes one code point at text[i], advancing i.  Malformed bytes come
// back as themselves (>= 0x80 marks them) so they are copied unchanged.
char32_t NextCodePoint(std::string_view text, std::size_t& i, std::size_t& len) {
  // The lead byte's high bits give the length: 110xxxxx takes one continuation byte, 1110xxxx two
  // and 11110xxx three. A stray continuation byte, or a lead of 0xF8 or above, is malformed. In
  // every malformed case one byte is consumed and 0xFFFFFFFF is returned, so the caller resumes at
  // the next byte.
  auto b = static_cast<std::uint8_t>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  if (b < 0x80) {
    len = 1;
    ++i;
    return b;
  }
  if ((b & 0xE0) == 0xC0) {
    extra = 1;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    extra = 2;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    extra = 3;
    cp = b & 0x07;
  } else {
    len = 1;
    ++i;
    return 0xFFFFFFFF;
  }
  // All continuation bytes must lie inside the text, so a two-byte lead as the last byte is
  // malformed.
  if (i + static_cast<std::size_t>(extra) >= text.size()) {
    len = 1;
    ++i;
    return 0xFFFFFFFF;
  }
  for (int k = 1; k <= extra; ++k) {
    auto c = static_cast<std::uint8_t>(text[i + k]);
    if ((c & 0xC0) != 0x80) {
      len = 1;
      ++i;
      return 0xFFFFFFFF;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  len = static_cast<std::size_t>(extra) + 1;
  i += len;
  return cp;
}

// Writes 1 to 4 bytes by the code point's size; callers pass decoded or case-mapped code points.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// ASCII and the Latin-1 block from 0xE0 to 0xFE (except 0xF7) shift down by 32, and four pairs are
// listed. ToLower maps the same set back, so the two functions are inverses there.
char32_t ToUpper(char32_t cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
  switch (cp) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return cp;
  }
}

char32_t ToLower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  switch (cp) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return cp;
  }
}

template <typename Map>
std::string MapCase(std::string_view text, Map map) {
  // Fast path: ASCII text is mapped in place, so "abc" gives "ABC" with no decoding.
  std::string out(text);
  bool ascii = true;
  for (char& c : out) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
    c = static_cast<char>(map(static_cast<unsigned char>(c)));
  }
  if (ascii) return out;
  // At the first byte of 0x80 or above, the partly mapped copy is dropped and the whole text is
  // decoded again from the start.
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t start = i;
    std::size_t len = 0;
    char32_t cp = NextCodePoint(text, i, len);
    if (cp == 0xFFFFFFFF) {
      // Malformed bytes are copied unchanged.
      out.append(text.substr(start, len));
    } else {
      AppendUtf8(out, map(cp));
    }
  }
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string UpperText(std::string_view text) { return MapCase(text, ToUpper); }
std::string LowerText(std::string_view text) { return MapCase(text, ToLower); }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    auto ca = static_cast<std::uint8_t>(a[i]);
    auto cb = static_cast<std::uint8_t>(b[j]);
    // Two ASCII bytes compare directly; in any other case, both sides decode one code point.
    if (ca < 0x80 && cb < 0x80) {
      if (ToUpper(ca) != ToUpper(cb)) return false;
      ++i;
      ++j;
      continue;
    }
    std::size_t la = 0;
    std::size_t lb = 0;
    std::size_t si = i;
    std::size_t sj = j;
    char32_t pa = NextCodePoint(a, i, la);
    char32_t pb = NextCodePoint(b, j, lb);
    // If either side is malformed, the raw bytes must match exactly, so a bad byte equals only the
    // same bad byte.
    if (pa == 0xFFFFFFFF || pb == 0xFFFFFFFF) {
      if (a.substr(si, la) != b.substr(sj, lb)) return false;
    } else if (ToUpper(pa) != ToUpper(pb)) {
      return false;
    }
  }
  // Both texts must be used up: "ab" against "abc" is false.
  return i == a.size() && j == b.size();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  // Compare the prefix against as many characters of the text as it has.
  std::size_t chars = CharCount(prefix);
  // With prefix "ét" (2 characters, 4 bytes), the text "Étude" is cut to "Ét", and the two then
  // compare equal.
  return EqualsNoCase(CutToChars(text, chars), prefix);
}

std::string Trim(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

// Removes NUL bytes, trims spaces and tabs, strips leading zeros and trims again. " 0 5" gives
// "5", "007" gives "7", and "000" gives "".
std::string Clean(std::string_view text) {
  std::string no_nul;
  no_nul.reserve(text.size());
  for (char c : text) {
    if (c != '\0') no_nul.push_back(c);
  }
  std::string t = Trim(no_nul);
  std::size_t z = 0;
  while (z < t.size() && t[z] == '0') ++z;
  return Trim(std::string_view(t).substr(z));
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    // Only ASCII digits count, and an empty text is not digits.
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string CutToChars(std::string_view text, std::size_t max_chars) {
  std::size_t i = 0;
  std::size_t n = 0;
  // Each malformed byte counts as one character, as in CharCount, so cutting to CharCount(text)
  // keeps the whole text.
  while (i < text.size() && n < max_chars) {
    std::size_t len = 0;
    NextCodePoint(text, i, len);
    ++n;
  }
  return std::string(text.substr(0, i));
}

std::size_t CharCount(std::string_view text) {
  std::size_t i = 0;
  std::size_t n = 0;
  while (i < text.size()) {
    std::size_t len = 0;
    NextCodePoint(text, i, len);
    ++n;
  }
  return n;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t len = 0;
    char32_t cp = NextCodePoint(bytes, i, len);
    if (cp == 0xFFFFFFFF) return false;
    // Overlong forms and surrogates are not UTF-8.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      return false;
    }
  }
  return true;
}

std::string ExternalTextToUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    // The byte-order mark is dropped only from valid UTF-8; other text goes to Cp1252ToUtf8 whole.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return std::string(bytes);
  }
  return Cp1252ToUtf8(bytes);
}

}  // namespace swisspairs
