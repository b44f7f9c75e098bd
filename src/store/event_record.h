#pragma once
// The Event record: one section of one session (or the master of a combined
// event), 32,767 bytes at a fixed place in the events file.
//
// Arrays are std::array with index 0 holding element 1 of the on-disk array
// (so PairAdjust[p - 1] belongs to local pair p), except Movement, whose
// on-disk numbering already starts at 0.  Texts are UTF-8 in memory and
// Windows-1252 on disk.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_fields.h"

namespace swisspairs {

// Every record of the four event files has this size (not 32,768).
inline constexpr std::size_t kRecordSize = 32767;

// Fixed limits of the data model.
inline constexpr int kMaxEvents = 250;
inline constexpr int kMaxComponents = 72;
inline constexpr int kMaxSectionPairs = 200;
inline constexpr int kMaxSectionTables = 100;
inline constexpr int kMaxRounds = 40;
inline constexpr int kMaxBoards = 64;
inline constexpr int kMaxEventPairs = 1000;
inline constexpr int kMovementEntries = 12000;

// Offsets of the fields read without decoding a whole record (slot scans).
inline constexpr std::size_t kComponentsOffset = 2529;
inline constexpr std::size_t kEventNumberOffset = 3186;

// Values of EventKind.
inline constexpr std::uint8_t kKindNew = 99;           // the character "c"
inline constexpr std::uint8_t kKindSection = 55;       // the character "7"
inline constexpr std::uint8_t kKindMultiSection = 9;
inline constexpr std::uint8_t kKindMultiSession = 10;

// True for the kinds whose Components name other records.
inline bool IsMasterKind(std::uint8_t kind) {
  return kind == kKindMultiSection || kind == kKindMultiSession;
}

// One line of the masterpoint special scale (10 bytes).
struct SpecialScaleLine {
  std::int16_t LowPlace = 0;
  float Top = 0;
  float Decrement = 0;
};

// A VP adjustment of one match (13 bytes).  InUse is -1 for a used slot.
struct MatchAdjust {
  std::int16_t InUse = 0;
  std::int16_t Table = 0;
  std::uint8_t Round = 0;
  float NSAdjust = 0;
  float EWAdjust = 0;
};

// One weighted part of an artificial score (7 bytes).
struct ArtificialScoreEntry {
  std::uint8_t Percent = 0;
  std::int16_t Score = 0;
  std::string Side;  // "Both", "NS" or "EW" (trimmed)
};

// An artificial (split) score definition, referred to by score codes
// 8001..8005 (39 bytes).
struct ArtificialScoreSlot {
  std::int16_t InUse = 0;
  std::uint8_t Board = 0;
  std::uint8_t Table = 0;
  std::array<ArtificialScoreEntry, 5> Entries{};
};

// One prize or qualifier line (2 bytes).
struct PrizeLine {
  std::string PrizeCategory;
  std::uint8_t PrizeCount = 0;
};

struct EventRecord {
  std::array<float, 200> PairAdjust{};
  std::array<std::uint8_t, 40> RoundMethod{};
  std::uint8_t ScorerUpdateRound = 0;
  std::uint8_t BoardsPerRound = 0;
  std::string BridgeWebsClub;
  std::string BridgeWebsCode;
  std::uint8_t ButlerDrops = 0;
  std::array<float, 200> CarryForward{};
  std::array<std::string, 200> Category{};
  std::string ClubNumber;
  std::string ClubName;
  std::array<std::uint8_t, 72> Components{};
  std::string ContactEmail;
  std::string ContactName;
  std::string ContactPhone;
  std::string Country;
  std::int16_t DrawTiming = 0;
  std::array<std::int16_t, 64> DatumNS{};
  std::array<std::int16_t, 64> DatumEW{};
  std::string DealFile;
  std::string Director;
  std::array<float, 4> StratLowestAward{};
  std::array<float, 4> StratTopAward{};
  std::array<float, 4> StratFieldPercent{};
  std::uint8_t EventCode = 0;
  std::array<std::uint8_t, 2> reserved_3138{};
  std::string EventDate;
  std::string EventName;
  std::string EventCodeText;
  std::int16_t EventNumber = 0;
  bool FixedDatums = false;
  bool DeductGreen = false;
  float MatchDrawnGreen = 0;
  bool RoundUpQuarter = false;
  float MatchWonGreen = 0;
  std::array<SpecialScaleLine, 20> SpecialScale{};
  std::uint8_t LastRound = 0;
  bool InSections = false;
  std::uint8_t LastAssignedRound = 0;
  bool LeadersButler = false;
  std::int16_t MatchDrawnLocal = 0;
  std::int16_t LowestLocal = 0;
  std::int16_t TopLocal = 0;
  std::int16_t MatchWonLocal = 0;
  std::uint8_t LowBoard = 0;
  std::int16_t FirstPair = 0;
  std::uint8_t FirstRound = 0;
  std::int16_t FirstTable = 0;
  std::array<MatchAdjust, 20> MatchAdjusts{};
  std::array<std::int16_t, 64> ReceivedCounts{};
  // Entry (r-1)*100 + (t-1) = NS pair of round r, local table t; +4000 = EW
  // pair; +8000 = board set.  See store/numbering.h.
  std::array<std::int16_t, kMovementEntries> Movement{};
  std::array<std::int16_t, 200> MissingPairs{};
  std::uint8_t EventKind = 0;
  bool BluePointed = false;
  std::uint8_t ChangeToGreen = 0;
  std::uint8_t ClubFactor = 0;
  std::uint8_t MPEventType = 0;
  std::uint8_t reserved_28216 = 0;
  std::int16_t MPTables = 0;
  std::string MPScale;
  std::uint8_t MPMultiplier = 0;
  std::array<std::uint8_t, 1000> GradingExempt{};
  std::string ReportNote;
  std::uint8_t Boards = 0;
  std::array<std::int16_t, 64> BoardResults{};
  std::int16_t Pairs = 0;
  std::int16_t AwardCount = 0;
  std::uint8_t Rounds = 0;
  std::uint8_t ComponentCount = 0;
  std::uint8_t Sessions = 0;
  std::int16_t Tables = 0;
  std::array<PrizeLine, 20> Prizes{};
  std::string Scorer;
  std::uint8_t ScoringMethod = 0;
  std::string SectionName;
  std::int16_t Session = 0;
  std::array<std::int16_t, 60> Sitters{};
  std::array<std::int16_t, 60> SitterTables{};
  bool SplitField = false;
  std::array<ArtificialScoreSlot, 5> ArtificialScores{};
  std::array<std::string, 200> StratLevel{};
  bool StratLevelsSet = false;
  bool Stratified = false;
  std::array<std::int16_t, 40> TripleTable1{};
  std::array<std::int16_t, 40> TripleTable2{};
  bool SentToWeb = false;
  std::array<std::uint8_t, 2> reserved_30366{};
  bool ResultsFileMade = false;
  std::int16_t TablesOverride = 0;
  bool ConvertToVPs = false;
  std::uint8_t VPScale = 0;
  std::array<std::uint8_t, 2200> reserved_30375{};
  std::array<std::uint8_t, 192> reserved_32575{};

  // The bytes the record was decoded from (empty for a record made in
  // memory).  Texts and flags whose value is unchanged are written back
  // exactly as read, so blank padding, zero padding and flag values other
  // than -1 survive a save.
  std::vector<std::uint8_t> as_read;
};

// Decodes a record.  Throws SpError (kErrBadRecordLength) unless the buffer
// holds exactly kRecordSize bytes.
EventRecord DecodeEventRecord(Bytes buf);

// Encodes a record into `out`, which must hold exactly kRecordSize bytes
// (else SpError kErrBadRecordLength).
void EncodeEventRecord(const EventRecord& rec, MutableBytes out);
std::vector<std::uint8_t> EncodeEventRecord(const EventRecord& rec);

}  // namespace swisspairs
