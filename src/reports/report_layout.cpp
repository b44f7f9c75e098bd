/*
 * Measures, pads, cuts and formats report text by character rather than by byte. CharLength
 * decides how many bytes make one character, and TextWidth, CutTo and the align helpers step
 * through text with it, so a malformed byte counts as one character everywhere. The number
 * formatters round half away from zero first, then print fixed decimals through FormatFixed.
 */
#include "reports/report_layout.h"

#include <cmath>
#include <cstdio>

#include "common/rounding.h"
#include "common/text_concat.h"

namespace swisspairs {
namespace {

// A UTF-8 continuation byte has 10 in its top two bits.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte length of the character starting at text[i]: a well-formed sequence
// as a whole, anything else one byte.
std::size_t CharLength(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  std::size_t len = 1;
  // Lead bytes 0xC0, 0xC1 and any above 0xF4 are not valid starts, so they stay one byte.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
  }
  // A sequence cut off by the end of the text, or broken by a byte that is not a continuation
  // byte, counts its lead byte alone, so callers always advance.
  if (i + len > text.size()) return 1;
  for (std::size_t k = 1; k < len; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 1;
  }
  return len;
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

std::string FormatFixed(double value, int decimals) {
  // NaN and infinities print as 0, and decimals are clamped to 0..15.
  if (!std::isfinite(value)) return "0";
  if (decimals < 0) decimals = 0;
  if (decimals > 15) decimals = 15;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  // A value that rounds to zero prints without its sign.
  if (s.starts_with('-') && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

}  // namespace

std::size_t TextWidth(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) ++count;
  return count;
}

std::string AlignLeft(std::string_view text, std::size_t n) {
  const std::size_t w = TextWidth(text);
  return std::string(text) + (w < n ? Blanks(n - w) : std::string());
}

std::string AlignRight(std::string_view text, std::size_t n) {
  const std::size_t w = TextWidth(text);
  return (w < n ? Blanks(n - w) : std::string()) + std::string(text);
}

std::string AlignCentre(std::string_view text, std::size_t n) {
  const std::size_t w = TextWidth(text);
  if (w >= n) return std::string(text);
  // Centring "ab" in 5 puts 1 blank on the left and 2 on the right.
  const std::size_t left = (n - w) / 2;
  return Blanks(left) + std::string(text) + Blanks(n - w - left);
}

std::string RightAfterBlank(std::string_view text, std::size_t n) {
  // Text "7" in 4 gives one blank, then "  7"; for n of 0 or 1 the text follows a single blank.
  return Concat(" ", AlignRight(text, n > 1 ? n - 1 : 0));
}

std::string CutTo(std::string_view text, std::size_t n) {
  std::size_t i = 0;
  // Stepping by whole characters keeps a multi-byte character from being split.
  for (std::size_t count = 0; i < text.size() && count < n; ++count) i += CharLength(text, i);
  return std::string(text.substr(0, i));
}

std::string TrimText(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

std::string FormatDecimals(double value, int decimals) {
  return FormatFixed(RoundHalfAway(value, decimals), decimals);
}

std::string FormatDecimals(float value, int decimals) {
  return FormatFixed(DecimalValue(RoundHalfAway(value, decimals)), decimals);
}

std::string FormatShortest(double value) {
  std::string s = FormatDecimals(value, 2);
  // Zeros are stripped only after a point, so "10" keeps its zero while "5.50" becomes "5.5" and
  // "5.00" becomes "5".
  if (s.find('.') != std::string::npos) {
    while (s.ends_with('0')) s.pop_back();
    if (s.ends_with('.')) s.pop_back();
  }
  return s;
}

std::string FormatShortest(float value) { return FormatShortest(DecimalValue(value)); }

}  // namespace swisspairs
