// Round trips of whole records and the behaviour of text and flag fields.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "common/error_report.h"
#include "store/board_record.h"
#include "store/event_record.h"
#include "store/names_record.h"
#include "store/new_event.h"
#include "store/numbering.h"
#include "store/player_record.h"

namespace swisspairs {
namespace {

// Seeding mt19937 makes each buffer reproducible, so a failing seed can be rerun. Each byte keeps
// the low 8 bits of one draw.
std::vector<std::uint8_t> RandomBytes(std::size_t n, std::uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<std::uint8_t> b(n);
  for (auto& x : b) x = static_cast<std::uint8_t>(gen());
  return b;
}

// Pairs each record type with its byte size and a function that decodes a buffer and encodes the
// result again.
struct Codec {
  const char* name;
  std::size_t size;
  std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>&)> round_trip;
};

std::vector<Codec> Codecs() {
  // The four event-file record types share kRecordSize; the player record has its own size.
  return {
      {"Event", kRecordSize, [](const auto& b) { return EncodeEventRecord(DecodeEventRecord(b)); }},
      {"Board", kRecordSize, [](const auto& b) { return EncodeBoardRecord(DecodeBoardRecord(b)); }},
      {"Contract", kRecordSize,
       [](const auto& b) { return EncodeContractRecord(DecodeContractRecord(b)); }},
      {"Names", kRecordSize, [](const auto& b) { return EncodeNamesRecord(DecodeNamesRecord(b)); }},
      {"Player", kPlayerRecordSize,
       [](const auto& b) { return EncodePlayerRecord(DecodePlayerRecord(b)); }},
  };
}

TEST(RecordCodec, AnyBufferRoundTripsByteForByte) {
  for (const auto& c : Codecs()) {
    SCOPED_TRACE(c.name);
    // Seeds 1 to 20; every fourth buffer gets runs of blanks and zeros, as padded texts have.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      auto in = RandomBytes(c.size, seed);
      // Some buffers with long runs of blanks and zeros, as padded texts have.
      if (seed % 4 == 0) {
        for (std::size_t i = 0; i < in.size(); i += 7) in[i] = ' ';
        for (std::size_t i = 3; i < in.size(); i += 11) in[i] = 0;
      }
      // The round trip must be byte-exact for any input. Decoding must therefore keep every byte,
      // including reserved ones, text after its padding and flag values other than 0 and 0xFFFF.
      ASSERT_EQ(c.round_trip(in), in) << "seed " << seed;
    }
    // The all-zero and all-0xFF buffers cover the extremes of every field kind.
    ASSERT_EQ(c.round_trip(std::vector<std::uint8_t>(c.size, 0)),
              std::vector<std::uint8_t>(c.size, 0));
    ASSERT_EQ(c.round_trip(std::vector<std::uint8_t>(c.size, 0xFF)),
              std::vector<std::uint8_t>(c.size, 0xFF));
  }
}

TEST(RecordCodec, WrongLengthIsRefused) {
  // Covers empty, one byte short, one byte long and a length well past the record.
  for (std::size_t n : {std::size_t{0}, kRecordSize - 1, kRecordSize + 1, std::size_t{32768}}) {
    std::vector<std::uint8_t> b(n);
    EXPECT_THROW(DecodeEventRecord(b), SpError) << n;
    EXPECT_THROW(DecodeBoardRecord(b), SpError) << n;
    EXPECT_THROW(DecodeContractRecord(b), SpError) << n;
    EXPECT_THROW(DecodeNamesRecord(b), SpError) << n;
    // The encoder that also takes a byte buffer refuses a buffer of the wrong length as well.
    EXPECT_THROW(EncodeEventRecord(EventRecord{}, b), SpError) << n;
  }
  std::vector<std::uint8_t> short_player(296);
  // One byte short of a player record.
  EXPECT_THROW(DecodePlayerRecord(short_player), SpError);
}

TEST(RecordCodec, ChangedFieldKeepsReservedAndOtherBytes) {
  auto in = RandomBytes(kRecordSize, 77);
  EventRecord rec = DecodeEventRecord(in);
  rec.EventName = "Spring Swiss";
  rec.Tables = 12;
  auto out = EncodeEventRecord(rec);
  for (std::size_t i = 0; i < kRecordSize; ++i) {
    // EventName covers bytes 3150 to 3179, and Tables covers 29458 and 29459.
    bool in_name = i >= 3150 && i < 3180;
    bool in_tables = i == 29458 || i == 29459;
    if (!in_name && !in_tables) {
      // Every other byte, reserved ones included, comes out exactly as it was decoded.
      ASSERT_EQ(out[i], in[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(std::string(out.begin() + 3150, out.begin() + 3180),
            "Spring Swiss" + std::string(18, ' '));
  EXPECT_EQ(out[29458], 12);
  // Tables is little-endian: 12 is written as 0C 00.
  EXPECT_EQ(out[29459], 0);
}

TEST(RecordCodec, TextFieldsCutPadAndTrim) {
  struct Case {
    std::string disk;    // the 6 bytes of ClubNumber on disk
    std::string memory;  // what it reads as
  };
  const Case cases[] = {
      {std::string(6, '\0'), ""},
      {std::string(6, ' '), ""},
      {std::string("AB\0\0  ", 6), "AB"},
      {"A B   ", "A B"},
      {"\xC9t\xE9   ", "\xC3\x89t\xC3\xA9"},  // Eté in Windows-1252
      {"123456", "123456"},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> buf(kRecordSize, 0);
    std::copy(c.disk.begin(), c.disk.end(), buf.begin() + 2493);
    EXPECT_EQ(DecodeEventRecord(buf).ClubNumber, c.memory) << c.memory;
  }
  EventRecord rec;
  // Encoding keeps only the first 6 characters, "123456", and pads ClubName with blanks to 30
  // bytes.
  rec.ClubNumber = "1234567890";  // longer than the field: cut
  rec.ClubName = "Short";         // shorter: padded with blanks
  auto out = EncodeEventRecord(rec);
  EXPECT_EQ(std::string(out.begin() + 2493, out.begin() + 2499), "123456");
  EXPECT_EQ(std::string(out.begin() + 2499, out.begin() + 2529), "Short" + std::string(25, ' '));
}

TEST(RecordCodec, FlagsReadAnyNonZeroAsTrueAndKeepTheirBytes) {
  const std::pair<std::uint16_t, bool> cases[] = {
      {0x0000, false}, {0xFFFF, true}, {0x0001, true}, {0x8000, true}};
  for (auto [raw, value] : cases) {
    std::vector<std::uint8_t> buf(kRecordSize, 0);
    buf[3188] = static_cast<std::uint8_t>(raw & 0xFF);
    buf[3189] = static_cast<std::uint8_t>(raw >> 8);
    EventRecord rec = DecodeEventRecord(buf);
    EXPECT_EQ(rec.FixedDatums, value) << raw;
    // An unchanged flag writes back its raw bytes, so 0x0001 stays 0x0001.
    EXPECT_EQ(EncodeEventRecord(rec), buf) << raw;
    // Changing the value writes the canonical form.
    rec.FixedDatums = !value;
    auto out = EncodeEventRecord(rec);
    // A changed flag is written as 0xFFFF for true and 0 for false.
    EXPECT_EQ(out[3188], value ? 0x00 : 0xFF);
    EXPECT_EQ(out[3189], value ? 0x00 : 0xFF);
  }
}

TEST(RecordCodec, ResultSlotsByBoardAndTable) {
  // The slot is (board - 1) * 100 + (table - 1). Boards run from 1 to 64 and tables from 1 to 100;
  // anything else throws out_of_range.
  EXPECT_EQ(ResultSlotIndex(1, 1), 0u);
  EXPECT_EQ(ResultSlotIndex(1, 100), 99u);
  EXPECT_EQ(ResultSlotIndex(2, 1), 100u);
  EXPECT_EQ(ResultSlotIndex(64, 100), 6399u);  // last entry ends at byte 31,999
  for (auto [b, t] : {std::pair{0, 1}, std::pair{65, 1}, std::pair{1, 0}, std::pair{1, 101}}) {
    EXPECT_THROW(ResultSlotIndex(b, t), std::out_of_range) << b << "/" << t;
  }
  ContractRecord c;
  // Slot 6399 starts at 6399 * 5 = 31995. Its declarer is at 31996 and its score code is at 31998
  // and 31999, little-endian. Byte 32000 starts the reserved span and stays zero.
  c.At(64, 100).ScoreCode = -7600;
  c.At(64, 100).Declarer = "W";
  auto out = EncodeContractRecord(c);
  EXPECT_EQ(out[31996], 'W');
  EXPECT_EQ(out[31998], static_cast<std::uint8_t>(-7600 & 0xFF));
  EXPECT_EQ(out[31999], static_cast<std::uint8_t>((-7600 >> 8) & 0xFF));
  EXPECT_EQ(out[32000], 0);
}

TEST(NewRecords, EventRecordHasItsNewValues) {
  NewEventSettings s;
  s.Director = "Ann Director";
  s.Country = "Wales";
  s.ClubFactor = 7;
  s.MPScale = "B";
  s.ScoringMethod = 2;
  s.VPScale = 5;
  s.Stratified = true;
  // Event numbers 1 to 250 are accepted, as the throws at the end show.
  EventRecord rec = NewEventRecord(17, s);
  auto bytes = EncodeEventRecord(rec);
  EventRecord back = DecodeEventRecord(bytes);
  EXPECT_EQ(back.EventNumber, 17);
  EXPECT_EQ(back.EventKind, kKindNew);
  // Components lists only the new event itself, so ComponentCount is 1.
  EXPECT_EQ(back.Components[0], 17);
  EXPECT_TRUE(std::all_of(back.Components.begin() + 1, back.Components.end(),
                          [](std::uint8_t c) { return c == 0; }));
  EXPECT_EQ(back.ComponentCount, 1);
  EXPECT_EQ(back.Sessions, 1);
  EXPECT_EQ(back.Session, 1);
  EXPECT_EQ(back.FirstRound, 1);
  EXPECT_EQ(back.FirstTable, 1);
  EXPECT_EQ(back.FirstPair, 1);
  EXPECT_EQ(back.LowBoard, 1);
  EXPECT_EQ(back.DrawTiming, -1);
  EXPECT_TRUE(back.InSections);
  EXPECT_TRUE(back.ConvertToVPs);
  EXPECT_TRUE(back.DeductGreen);
  EXPECT_TRUE(back.RoundUpQuarter);
  EXPECT_FALSE(back.FixedDatums);
  EXPECT_EQ(back.EventCodeText, "FFFF");
  EXPECT_EQ(back.Director, "Ann Director");
  EXPECT_EQ(back.Country, "Wales");
  EXPECT_EQ(back.ClubFactor, 7);
  EXPECT_EQ(back.MPScale, "B");
  EXPECT_EQ(back.ScoringMethod, 2);
  EXPECT_EQ(back.VPScale, 5);
  EXPECT_TRUE(back.Stratified);
  // Bytes on disk: categories four blanks, strat levels "A", never-written
  // texts zero, flags -1.
  EXPECT_EQ(std::string(bytes.begin() + 1693, bytes.begin() + 2493), std::string(800, ' '));
  EXPECT_EQ(std::string(bytes.begin() + 30000, bytes.begin() + 30200), std::string(200, 'A'));
  EXPECT_EQ(std::string(bytes.begin() + 3150, bytes.begin() + 3180), std::string(30, '\0'));
  EXPECT_EQ(bytes[3403], 0xFF);
  EXPECT_EQ(bytes[3404], 0xFF);
  EXPECT_TRUE(std::all_of(bytes.begin() + 30375, bytes.end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_THROW(NewEventRecord(0, s), std::out_of_range);
  EXPECT_THROW(NewEventRecord(251, s), std::out_of_range);
}

TEST(NewRecords, NamesRecordIsAllBlankNames) {
  auto bytes = EncodeNamesRecord(NewNamesRecord());
  // Two arrays of 200 names of 31 bytes make 12400 blanks; the reserved tail is zero.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12400), std::string(12400, ' '));
  EXPECT_TRUE(std::all_of(bytes.begin() + 12400, bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(Numbering, MovementEntriesAndRanges) {
  // Movement holds three blocks of 4000 entries. NS is at (round - 1) * 100 + (table - 1), EW is
  // 4000 later and the board set 8000 later, so (3, 7) gives 200 + 6 = 206 and (40, 100) gives the
  // last entry, 11999.
  EXPECT_EQ(MovementNSIndex(1, 1), 0u);
  EXPECT_EQ(MovementEWIndex(1, 1), 4000u);
  EXPECT_EQ(MovementBoardSetIndex(1, 1), 8000u);
  EXPECT_EQ(MovementNSIndex(3, 7), 206u);
  EXPECT_EQ(MovementBoardSetIndex(40, 100), 11999u);
  // Rounds run from 1 to 40 and tables from 1 to 100.
  for (auto [r, t] : {std::pair{0, 1}, std::pair{41, 1}, std::pair{1, 0}, std::pair{1, 101}}) {
    EXPECT_THROW(MovementNSIndex(r, t), std::out_of_range) << r << "/" << t;
  }
  EventRecord rec;
  // SetMovement writes the three parallel entries, and GetMovement reads them back.
  SetMovement(rec, 3, 7, {5, 12, 2});
  EXPECT_EQ(rec.Movement[206], 5);
  EXPECT_EQ(rec.Movement[4206], 12);
  EXPECT_EQ(rec.Movement[8206], 2);
  MovementEntry m = GetMovement(rec, 3, 7);
  EXPECT_EQ(m.ns_pair, 5);
  EXPECT_EQ(m.ew_pair, 12);
  EXPECT_EQ(m.board_set, 2);
}

TEST(Numbering, PairsTablesBoardsAndRounds) {
  EventRecord sec;
  sec.FirstTable = 6;
  sec.FirstPair = 11;
  sec.LowBoard = 1;
  sec.BoardsPerRound = 4;
  sec.Boards = 20;
  sec.FirstRound = 6;
  sec.LastRound = 10;
  // Numbers are offset by the section's first values: pair 4 is 11 + 3 = 14, table 3 is 6 + 2 = 8,
  // and board set 3 is 1 + 2 * 4 = 9 to 12.
  EXPECT_EQ(EventPairNumber(sec, 1), 11);
  EXPECT_EQ(EventPairNumber(sec, 4), 14);
  EXPECT_EQ(RunningTableNumber(sec, 3), 8);
  EXPECT_EQ(BoardSetBoards(sec, 1).first, 1);
  EXPECT_EQ(BoardSetBoards(sec, 1).last, 4);
  EXPECT_EQ(BoardSetBoards(sec, 3).first, 9);
  EXPECT_EQ(BoardSetBoards(sec, 3).last, 12);
  EXPECT_EQ(RecordBoards(sec).last, 20);
  // Only rounds FirstRound to LastRound belong, and SessionRound(8) is 8 - 6 + 1 = 3.
  EXPECT_FALSE(HasRound(sec, 5));
  EXPECT_TRUE(HasRound(sec, 6));
  EXPECT_TRUE(HasRound(sec, 10));
  EXPECT_FALSE(HasRound(sec, 11));
  EXPECT_EQ(SessionRound(sec, 8), 3);
  // Board sets start at 1.
  EXPECT_THROW(BoardSetBoards(sec, 0), std::out_of_range);
}

}  // namespace
}  // namespace swisspairs
