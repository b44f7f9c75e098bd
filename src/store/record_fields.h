#pragma once
// Shared by the record codecs: a writer that keeps the bytes a record was
// read from wherever a text or flag field still has the value read, and the
// length check every decoder and encoder starts with.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_fields.h"
#include "common/error_report.h"

namespace swisspairs::record_fields {

inline void CheckLength(std::size_t actual, std::size_t expected, std::string_view what) {
  if (actual != expected) {
    throw SpError(kErrBadRecordLength, std::string(what) + " record of " + std::to_string(actual) +
                                           " bytes, expected " + std::to_string(expected));
  }
}

class FieldWriter {
 public:
  // `as_read` is empty or has the size of `out`; out starts as a copy of it
  // (or zeros), so reserved spans not written explicitly stay as read.
  FieldWriter(MutableBytes out, Bytes as_read) : out_(out), as_read_(as_read) {
    if (as_read_.size() == out_.size()) {
      std::copy(as_read_.begin(), as_read_.end(), out_.begin());
    } else {
      as_read_ = {};
      std::fill(out_.begin(), out_.end(), std::uint8_t{0});
    }
  }

  void Byte(std::size_t offset, std::uint8_t v) { WriteByte(out_, offset, v); }
  void Int16(std::size_t offset, std::int16_t v) { WriteInt16(out_, offset, v); }
  void Int32(std::size_t offset, std::int32_t v) { WriteInt32(out_, offset, v); }
  void Float32(std::size_t offset, float v) { WriteFloat32(out_, offset, v); }

  void Bool16(std::size_t offset, bool v) {
    if (!as_read_.empty() && ReadBool16(as_read_, offset) == v) return;  // bytes already copied
    WriteBool16(out_, offset, v);
  }

  void Text(std::size_t offset, std::size_t width, const std::string& v) {
    if (!as_read_.empty() && ReadText(as_read_, offset, width) == v) return;
    WriteText(out_, offset, width, v);
  }

  template <typename Array>
  void Raw(std::size_t offset, const Array& bytes) {
    if (offset > out_.size() || bytes.size() > out_.size() - offset) {
      throw std::out_of_range("reserved span outside the record");
    }
    std::copy(bytes.begin(), bytes.end(), out_.begin() + static_cast<std::ptrdiff_t>(offset));
  }

 private:
  MutableBytes out_;
  Bytes as_read_;
};

template <typename Array>
void ReadRaw(Bytes buf, std::size_t offset, Array& bytes) {
  if (offset > buf.size() || bytes.size() > buf.size() - offset) {
    throw std::out_of_range("reserved span outside the record");
  }
  std::copy_n(buf.begin() + static_cast<std::ptrdiff_t>(offset), bytes.size(), bytes.begin());
}

}  // namespace swisspairs::record_fields

namespace swisspairs::record_fields {

// Array fields for either direction: element i of an array field lies at
// offset + i * the element's width.  The count is the array's own.
template <typename Self>
class ArrayFields {
 public:
  template <typename Array>
  void U8s(std::size_t off, Array& items) {
    for (std::size_t i = 0; i < items.size(); ++i) self().U8(off + i, items[i]);
  }
  template <typename Array>
  void I16s(std::size_t off, Array& items) {
    for (std::size_t i = 0; i < items.size(); ++i) self().I16(off + 2 * i, items[i]);
  }
  template <typename Array>
  void F32s(std::size_t off, Array& items) {
    for (std::size_t i = 0; i < items.size(); ++i) self().F32(off + 4 * i, items[i]);
  }
  template <typename Array>
  void Txts(std::size_t off, std::size_t width, Array& items) {
    for (std::size_t i = 0; i < items.size(); ++i) self().Txt(off + width * i, width, items[i]);
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

// The two directions of a field list: one function names every field of a
// record with its offset once, and is run with a Decoder or an Encoder, so
// reading and writing can never disagree on a layout.
class Decoder : public ArrayFields<Decoder> {
 public:
  explicit Decoder(Bytes in) : in_(in) {}
  void U8(std::size_t off, std::uint8_t& v) { v = ReadByte(in_, off); }
  void I16(std::size_t off, std::int16_t& v) { v = ReadInt16(in_, off); }
  void I32(std::size_t off, std::int32_t& v) { v = ReadInt32(in_, off); }
  void F32(std::size_t off, float& v) { v = ReadFloat32(in_, off); }
  void B16(std::size_t off, bool& v) { v = ReadBool16(in_, off); }
  void Txt(std::size_t off, std::size_t width, std::string& v) { v = ReadText(in_, off, width); }
  template <typename Array>
  void Raw(std::size_t off, Array& bytes) { ReadRaw(in_, off, bytes); }

 private:
  Bytes in_;
};

class Encoder : public ArrayFields<Encoder> {
 public:
  Encoder(MutableBytes out, Bytes as_read) : w_(out, as_read) {}
  void U8(std::size_t off, const std::uint8_t& v) { w_.Byte(off, v); }
  void I16(std::size_t off, const std::int16_t& v) { w_.Int16(off, v); }
  void I32(std::size_t off, const std::int32_t& v) { w_.Int32(off, v); }
  void F32(std::size_t off, const float& v) { w_.Float32(off, v); }
  void B16(std::size_t off, const bool& v) { w_.Bool16(off, v); }
  void Txt(std::size_t off, std::size_t width, const std::string& v) { w_.Text(off, width, v); }
  template <typename Array>
  void Raw(std::size_t off, const Array& bytes) { w_.Raw(off, bytes); }

 private:
  FieldWriter w_;
};

}  // namespace swisspairs::record_fields

namespace swisspairs::record_fields {

// The entry points every record codec offers, over its field list:
// `visit(record, visitor)` names each field at its offset.  A record that
// keeps the bytes it was read from (`as_read`) gets them on decoding and
// hands them to the encoder, so reserved and unchanged bytes survive.
template <typename Record, typename Visit>
struct Codec {
  std::size_t size;
  std::string_view what;  // "Event", "Board", ... for the length error
  Visit visit;

  Record Decode(Bytes buf) const {
    CheckLength(buf.size(), size, what);
    Record rec;
    Decoder d(buf);
    visit(rec, d);
    if constexpr (requires { rec.as_read; }) rec.as_read.assign(buf.begin(), buf.end());
    return rec;
  }
  void Encode(const Record& rec, MutableBytes out) const {
    CheckLength(out.size(), size, what);
    Bytes as_read;
    if constexpr (requires { rec.as_read; }) as_read = rec.as_read;
    Encoder e(out, as_read);
    visit(rec, e);
  }
  std::vector<std::uint8_t> Encode(const Record& rec) const {
    std::vector<std::uint8_t> out(size);
    Encode(rec, out);
    return out;
  }
};

template <typename Record, typename Visit>
constexpr Codec<Record, Visit> MakeCodec(std::size_t size, std::string_view what, Visit visit) {
  return {size, what, visit};
}

}  // namespace swisspairs::record_fields
