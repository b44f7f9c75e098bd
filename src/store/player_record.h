#pragma once
// The player record of the player database: 297 bytes, record n = PID n.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_fields.h"

namespace swisspairs {

inline constexpr std::size_t kPlayerRecordSize = 297;
inline constexpr std::size_t kPlayerReservedOffset = 282;
inline constexpr std::size_t kPlayerReservedSize = 15;

struct PlayerRecord {
  std::string County;
  std::string Status;  // "N" live, "Y" deleted, anything else free
  std::string NBONumber;
  std::string Email;
  std::uint8_t EmailResults = 0;
  std::string FirstName;
  std::uint8_t Grade = 0;
  float Handicap = 0;
  std::string House;
  std::string ClubMember;
  std::int16_t MPRank = 0;
  std::string Notes;
  std::string Partner;
  std::int32_t PID = 0;
  std::string PostCode;
  std::string PlayerStrat;
  std::string Surname;
  std::string Tag;
  std::string TelHome;
  std::string TelMobile;
  // Offsets 282..296: an int16, 4, 4 and 3 bytes, a 1-character text and a
  // byte, none of them used; kept as read.
  std::array<std::uint8_t, kPlayerReservedSize> reserved{};
  // See EventRecord::as_read.
  std::vector<std::uint8_t> as_read;
};

// Throws SpError (kErrBadRecordLength) unless the buffer holds exactly
// kPlayerRecordSize bytes; the encoder likewise for `out`.
PlayerRecord DecodePlayerRecord(Bytes buf);
void EncodePlayerRecord(const PlayerRecord& rec, MutableBytes out);
std::vector<std::uint8_t> EncodePlayerRecord(const PlayerRecord& rec);

}  // namespace swisspairs
