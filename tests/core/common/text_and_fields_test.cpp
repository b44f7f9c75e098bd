/*
 * Checks the CP1252 and UTF-8 text codec and the byte field helpers for fixed-size records. These
 * cover little-endian signed integers and floats, 16-bit booleans, space-padded text stored as
 * CP1252 but handled as UTF-8, bounds checks, and padding by character.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_fields.h"
#include "common/text_codec.h"

namespace swisspairs {
namespace {

TEST(TextCodec, EveryByteSurvivesDecodeAndEncode) {
  std::string all;
  // Bytes 1 to 255 must all survive a trip through UTF-8; byte 0 is not in the string.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextCodec, KnownCharacters) {
  struct Case { std::string cp1252; std::string utf8; };
  const std::vector<Case> cases = {
      {"\x80", "\xE2\x82\xAC"},            // euro sign
      {"\xE9", "\xC3\xA9"},                // e acute
      {"\x9C", "\xC5\x93"},                // oe ligature
      {"O'Brien", "O'Brien"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
  }
}

TEST(TextCodec, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("\xE4\xB8\xAD"), "?");        // a CJK character
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");              // truncated sequence
  EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");           // invalid lead byte
  EXPECT_EQ(Utf8ToCp1252("\xC3(" ), "?(");             // bad continuation
}

TEST(ByteFields, IntegersAreLittleEndianAndSigned) {
  std::array<std::uint8_t, 8> buf{};
  WriteInt16(buf, 0, -2);
  // In two's complement, -2 is 0xFFFE, stored low byte first.
  EXPECT_EQ(buf[0], 0xFE);
  EXPECT_EQ(buf[1], 0xFF);
  EXPECT_EQ(ReadInt16(buf, 0), -2);
  WriteInt32(buf, 2, 0x01020304);
  EXPECT_EQ(buf[2], 0x04);
  EXPECT_EQ(buf[5], 0x01);
  // In IEEE 754 single precision, 1.0f is 0x3F800000, so its two high bytes land at offsets 7 and
  // 6. This write overlaps the integer's bytes at offsets 4 and 5.
  WriteFloat32(buf, 4, 1.0f);
  EXPECT_EQ(buf[7], 0x3F);
  EXPECT_EQ(buf[6], 0x80);
  EXPECT_EQ(ReadFloat32(buf, 4), 1.0f);
}

TEST(ByteFields, Bool16WritesAllBitsAndReadsAnyNonZero) {
  std::array<std::uint8_t, 2> buf{};
  // True is written with all bits set, so it reads back as -1, while any non-zero value reads as
  // true.
  WriteBool16(buf, 0, true);
  EXPECT_EQ(ReadInt16(buf, 0), -1);
  buf = {0x01, 0x00};
  EXPECT_TRUE(ReadBool16(buf, 0));
  buf = {0, 0};
  EXPECT_FALSE(ReadBool16(buf, 0));
}

TEST(ByteFields, TextIsPaddedCutAndTrimmed) {
  std::array<std::uint8_t, 6> buf{};
  EXPECT_EQ(ReadText(buf, 0, 6), "");  // never written: zero bytes
  WriteText(buf, 0, 6, "Ann");
  EXPECT_EQ(std::string(buf.begin(), buf.end()), "Ann   ");
  WriteText(buf, 0, 6, "Montgomery");
  EXPECT_EQ(std::string(buf.begin(), buf.end()), "Montgo");
  // The accent takes offset 4, which leaves one padding space at offset 5 of the six-byte field.
  WriteText(buf, 0, 6, "Andr\xC3\xA9");  // one byte on disk for the accent
  EXPECT_EQ(buf[4], 0xE9);
  EXPECT_EQ(ReadText(buf, 0, 6), "Andr\xC3\xA9");
  // Trailing spaces and zero bytes are both trimmed.
  buf = {'A', 'b', ' ', 0, ' ', 0};
  EXPECT_EQ(ReadText(buf, 0, 6), "Ab");
}

TEST(ByteFields, OutOfRangeOffsetsThrow) {
  std::array<std::uint8_t, 4> buf{};
  EXPECT_THROW(ReadInt32(buf, 1), std::out_of_range);
  EXPECT_THROW(WriteInt16(buf, 3, 1), std::out_of_range);
  EXPECT_THROW(ReadText(buf, 2, 5), std::out_of_range);
  // An offset at the top of size_t must throw rather than wrap around in the bounds check.
  EXPECT_THROW(ReadByte(buf, static_cast<std::size_t>(-1)), std::out_of_range);
}

TEST(FixedWidth, PadRightCountsCharactersNotBytes) {
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("abcdef", 3), "abc");
  // Three characters in five bytes, cut to two characters, keep both bytes of the first accented
  // letter.
  EXPECT_EQ(PadRight("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
  EXPECT_EQ(TrimRight(std::string("x \0 ", 4)), "x");
}

}  // namespace
}  // namespace swisspairs
