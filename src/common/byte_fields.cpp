/*
 * Reads and writes little-endian integers, floats, 16-bit booleans and fixed-width Windows-1252
 * text fields at offsets of byte spans, plus UTF-8 aware padding helpers. Each record accessor
 * calls Check first, so an out-of-range field throws before any byte is read or written.
 */
#include "common/byte_fields.h"

#include <bit>
#include <stdexcept>

#include "common/text_codec.h"

namespace swisspairs {
namespace {

void Check(std::size_t size, std::size_t offset, std::size_t width) {
  // Testing offset > size first keeps size - offset from wrapping, and comparing width with that
  // difference avoids overflowing offset + width.
  if (offset > size || width > size - offset) {
    throw std::out_of_range("field at offset " + std::to_string(offset) + " width " +
                            std::to_string(width) + " outside a buffer of " +
                            std::to_string(size) + " bytes");
  }
}

std::uint32_t ReadU32(Bytes buf, std::size_t offset) {
  Check(buf.size(), offset, 4);
  return static_cast<std::uint32_t>(buf[offset]) |
         static_cast<std::uint32_t>(buf[offset + 1]) << 8 |
         static_cast<std::uint32_t>(buf[offset + 2]) << 16 |
         static_cast<std::uint32_t>(buf[offset + 3]) << 24;
}

void WriteU32(MutableBytes buf, std::size_t offset, std::uint32_t v) {
  Check(buf.size(), offset, 4);
  for (int i = 0; i < 4; ++i) buf[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) {
    // Counts each byte that is not a continuation byte (10xxxxxx), that is, characters rather than
    // bytes.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

std::uint8_t ReadByte(Bytes buf, std::size_t offset) {
  Check(buf.size(), offset, 1);
  return buf[offset];
}

std::int16_t ReadInt16(Bytes buf, std::size_t offset) {
  Check(buf.size(), offset, 2);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(buf[offset]) |
                                   static_cast<std::uint16_t>(buf[offset + 1]) << 8);
}

std::int32_t ReadInt32(Bytes buf, std::size_t offset) {
  return static_cast<std::int32_t>(ReadU32(buf, offset));
}

float ReadFloat32(Bytes buf, std::size_t offset) {
  // The four bytes are taken as the raw IEEE bit pattern, not converted from an integer value.
  return std::bit_cast<float>(ReadU32(buf, offset));
}

bool ReadBool16(Bytes buf, std::size_t offset) { return ReadInt16(buf, offset) != 0; }

std::string ReadText(Bytes buf, std::size_t offset, std::size_t width) {
  Check(buf.size(), offset, width);
  // Trims from the end only, so blank or zero padding goes while leading blanks stay.
  std::size_t end = width;
  while (end > 0 && (buf[offset + end - 1] == ' ' || buf[offset + end - 1] == 0)) --end;
  std::string_view raw(reinterpret_cast<const char*>(buf.data() + offset), end);
  return Cp1252ToUtf8(raw);
}

void WriteByte(MutableBytes buf, std::size_t offset, std::uint8_t value) {
  Check(buf.size(), offset, 1);
  buf[offset] = value;
}

void WriteInt16(MutableBytes buf, std::size_t offset, std::int16_t value) {
  Check(buf.size(), offset, 2);
  auto v = static_cast<std::uint16_t>(value);
  buf[offset] = static_cast<std::uint8_t>(v & 0xFF);
  buf[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

void WriteInt32(MutableBytes buf, std::size_t offset, std::int32_t value) {
  WriteU32(buf, offset, static_cast<std::uint32_t>(value));
}

void WriteFloat32(MutableBytes buf, std::size_t offset, float value) {
  WriteU32(buf, offset, std::bit_cast<std::uint32_t>(value));
}

void WriteBool16(MutableBytes buf, std::size_t offset, bool value) {
  WriteInt16(buf, offset, value ? -1 : 0);
}

void WriteText(MutableBytes buf, std::size_t offset, std::size_t width, std::string_view text) {
  Check(buf.size(), offset, width);
  // The encoded bytes, not the UTF-8 input, are cut to width; a shorter text is padded with
  // blanks, never with zero bytes.
  std::string encoded = Utf8ToCp1252(text);
  for (std::size_t i = 0; i < width; ++i) {
    buf[offset + i] = i < encoded.size() ? static_cast<std::uint8_t>(encoded[i]) : ' ';
  }
}

std::string PadRight(std::string_view text, std::size_t width) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool lead = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    // Stops at the lead byte of character width+1, so a multi-byte character is never split:
    // "héllo" at width 3 keeps "hél".
    if (lead && chars == width) break;
    if (lead) ++chars;
    out.push_back(text[i]);
  }
  // Pads with blanks up to width characters counted as code points; longer text was already cut
  // above.
  if (Utf8Length(out) < width) out.append(width - Utf8Length(out), ' ');
  return out;
}

std::string TrimRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
  return std::string(text.substr(0, end));
}

}  // namespace swisspairs
