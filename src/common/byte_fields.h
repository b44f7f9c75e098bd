#pragma once
// Little-endian fields at fixed offsets of a byte buffer: the building blocks
// of every record codec.  Offsets are checked: reading or writing past the end
// of the buffer throws std::out_of_range (a programming error, never input).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace swisspairs {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

std::uint8_t ReadByte(Bytes buf, std::size_t offset);
std::int16_t ReadInt16(Bytes buf, std::size_t offset);
std::int32_t ReadInt32(Bytes buf, std::size_t offset);
float ReadFloat32(Bytes buf, std::size_t offset);
// Any non-zero value is true.
bool ReadBool16(Bytes buf, std::size_t offset);
// A text(width) field decoded from Windows-1252, trailing blanks and zero
// bytes trimmed.
std::string ReadText(Bytes buf, std::size_t offset, std::size_t width);

void WriteByte(MutableBytes buf, std::size_t offset, std::uint8_t value);
void WriteInt16(MutableBytes buf, std::size_t offset, std::int16_t value);
void WriteInt32(MutableBytes buf, std::size_t offset, std::int32_t value);
void WriteFloat32(MutableBytes buf, std::size_t offset, float value);
// true is written as -1 (all bits set), false as 0.
void WriteBool16(MutableBytes buf, std::size_t offset, bool value);
// UTF-8 text encoded to Windows-1252, left-aligned, cut to width and padded
// with blanks.
void WriteText(MutableBytes buf, std::size_t offset, std::size_t width, std::string_view text);

// Fixed-width text helpers outside records: pad with blanks or cut to width
// (UTF-8 aware: the width counts characters, not bytes).
std::string PadRight(std::string_view text, std::size_t width);
std::string TrimRight(std::string_view text);

}  // namespace swisspairs
