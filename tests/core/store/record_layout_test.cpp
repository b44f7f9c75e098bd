// Every field of the four event records and the player record at its byte
// offset and width: a distinctive value put into a buffer at the offset must
// decode into the field, and the field set in memory must encode to exactly
// those bytes and no others.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "store/board_record.h"
#include "store/event_record.h"
#include "store/names_record.h"
#include "store/player_record.h"

namespace swisspairs {
namespace {

// Names how one element is stored on disk: a byte, a little-endian 16- or 32-bit integer, a 32-bit
// float, a 16-bit flag, or fixed-width text. It selects the sample bytes that MakeSample builds.
enum class Kind { U8, I16, I32, F32, B16, Text };

// One row of the layout table. Element i starts at offset + i * stride and takes width bytes.
// Members of an array of structs use a stride larger than their width, and the struct's other
// members fill the gaps.
template <typename Rec>
struct Field {
  std::string name;
  std::size_t offset;
  std::size_t count;   // array elements (1 for a single field)
  std::size_t stride;  // bytes between elements
  Kind kind;
  std::size_t width;   // bytes of one element
  // The element i of the field in a record; the variant's type matches kind.
  std::variant<std::function<std::uint8_t&(Rec&, std::size_t)>,
               std::function<std::int16_t&(Rec&, std::size_t)>,
               std::function<std::int32_t&(Rec&, std::size_t)>,
               std::function<float&(Rec&, std::size_t)>, std::function<bool&(Rec&, std::size_t)>,
               std::function<std::string&(Rec&, std::size_t)>>
      ref;
};

// Each macro wraps an accessor expression, which may use r and i, in a lambda typed to match its
// kind. (void)i silences the unused warning for single fields whose expression ignores i.
#define U8F(R, name, off, n, stride, expr) \
  Field<R>{name, off, n, stride, Kind::U8, 1, std::function<std::uint8_t&(R&, std::size_t)>([](R& r, std::size_t i) -> std::uint8_t& { (void)i; return expr; })}
#define I16F(R, name, off, n, stride, expr) \
  Field<R>{name, off, n, stride, Kind::I16, 2, std::function<std::int16_t&(R&, std::size_t)>([](R& r, std::size_t i) -> std::int16_t& { (void)i; return expr; })}
#define I32F(R, name, off, n, stride, expr) \
  Field<R>{name, off, n, stride, Kind::I32, 4, std::function<std::int32_t&(R&, std::size_t)>([](R& r, std::size_t i) -> std::int32_t& { (void)i; return expr; })}
#define F32F(R, name, off, n, stride, expr) \
  Field<R>{name, off, n, stride, Kind::F32, 4, std::function<float&(R&, std::size_t)>([](R& r, std::size_t i) -> float& { (void)i; return expr; })}
#define B16F(R, name, off, n, stride, expr) \
  Field<R>{name, off, n, stride, Kind::B16, 2, std::function<bool&(R&, std::size_t)>([](R& r, std::size_t i) -> bool& { (void)i; return expr; })}
// TXTF takes the width as an argument because texts vary in width.
#define TXTF(R, name, off, w, n, stride, expr) \
  Field<R>{name, off, n, stride, Kind::Text, w, std::function<std::string&(R&, std::size_t)>([](R& r, std::size_t i) -> std::string& { (void)i; return expr; })}

using E = EventRecord;

// Offsets and widths as the file format defines them; reserved spans are
// listed separately.
std::vector<Field<E>> EventFields() {
  // The rows must tile the whole record. Adding a field means taking the same bytes out of a
  // reserved span, or the tiling check in CheckLayout fails.
  std::vector<Field<E>> fields = {
      F32F(E, "PairAdjust", 0, 200, 4, r.PairAdjust[i]),
      U8F(E, "RoundMethod", 800, 40, 1, r.RoundMethod[i]),
      U8F(E, "ScorerUpdateRound", 840, 1, 1, r.ScorerUpdateRound),
      U8F(E, "BoardsPerRound", 841, 1, 1, r.BoardsPerRound),
      TXTF(E, "BridgeWebsClub", 842, 30, 1, 30, r.BridgeWebsClub),
      TXTF(E, "BridgeWebsCode", 872, 20, 1, 20, r.BridgeWebsCode),
      U8F(E, "ButlerDrops", 892, 1, 1, r.ButlerDrops),
      F32F(E, "CarryForward", 893, 200, 4, r.CarryForward[i]),
      TXTF(E, "Category", 1693, 4, 200, 4, r.Category[i]),
      TXTF(E, "ClubNumber", 2493, 6, 1, 6, r.ClubNumber),
      TXTF(E, "ClubName", 2499, 30, 1, 30, r.ClubName),
      U8F(E, "Components", 2529, 72, 1, r.Components[i]),
      TXTF(E, "ContactEmail", 2601, 60, 1, 60, r.ContactEmail),
      TXTF(E, "ContactName", 2661, 30, 1, 30, r.ContactName),
      TXTF(E, "ContactPhone", 2691, 30, 1, 30, r.ContactPhone),
      TXTF(E, "Country", 2721, 30, 1, 30, r.Country),
      I16F(E, "DrawTiming", 2751, 1, 2, r.DrawTiming),
      I16F(E, "DatumNS", 2753, 64, 2, r.DatumNS[i]),
      I16F(E, "DatumEW", 2881, 64, 2, r.DatumEW[i]),
      TXTF(E, "DealFile", 3009, 50, 1, 50, r.DealFile),
      TXTF(E, "Director", 3059, 30, 1, 30, r.Director),
      F32F(E, "StratLowestAward", 3089, 4, 4, r.StratLowestAward[i]),
      F32F(E, "StratTopAward", 3105, 4, 4, r.StratTopAward[i]),
      F32F(E, "StratFieldPercent", 3121, 4, 4, r.StratFieldPercent[i]),
      U8F(E, "EventCode", 3137, 1, 1, r.EventCode),
      U8F(E, "reserved_3138", 3138, 2, 1, r.reserved_3138[i]),
      TXTF(E, "EventDate", 3140, 10, 1, 10, r.EventDate),
      TXTF(E, "EventName", 3150, 30, 1, 30, r.EventName),
      TXTF(E, "EventCodeText", 3180, 6, 1, 6, r.EventCodeText),
      I16F(E, "EventNumber", 3186, 1, 2, r.EventNumber),
      B16F(E, "FixedDatums", 3188, 1, 2, r.FixedDatums),
      B16F(E, "DeductGreen", 3190, 1, 2, r.DeductGreen),
      F32F(E, "MatchDrawnGreen", 3192, 1, 4, r.MatchDrawnGreen),
      B16F(E, "RoundUpQuarter", 3196, 1, 2, r.RoundUpQuarter),
      F32F(E, "MatchWonGreen", 3198, 1, 4, r.MatchWonGreen),
      I16F(E, "SpecialScale.LowPlace", 3202, 20, 10, r.SpecialScale[i].LowPlace),
      F32F(E, "SpecialScale.Top", 3204, 20, 10, r.SpecialScale[i].Top),
      F32F(E, "SpecialScale.Decrement", 3208, 20, 10, r.SpecialScale[i].Decrement),
      U8F(E, "LastRound", 3402, 1, 1, r.LastRound),
      B16F(E, "InSections", 3403, 1, 2, r.InSections),
      U8F(E, "LastAssignedRound", 3405, 1, 1, r.LastAssignedRound),
      B16F(E, "LeadersButler", 3406, 1, 2, r.LeadersButler),
      I16F(E, "MatchDrawnLocal", 3408, 1, 2, r.MatchDrawnLocal),
      I16F(E, "LowestLocal", 3410, 1, 2, r.LowestLocal),
      I16F(E, "TopLocal", 3412, 1, 2, r.TopLocal),
      I16F(E, "MatchWonLocal", 3414, 1, 2, r.MatchWonLocal),
      U8F(E, "LowBoard", 3416, 1, 1, r.LowBoard),
      I16F(E, "FirstPair", 3417, 1, 2, r.FirstPair),
      U8F(E, "FirstRound", 3419, 1, 1, r.FirstRound),
      I16F(E, "FirstTable", 3420, 1, 2, r.FirstTable),
      I16F(E, "MatchAdjusts.InUse", 3422, 20, 13, r.MatchAdjusts[i].InUse),
      I16F(E, "MatchAdjusts.Table", 3424, 20, 13, r.MatchAdjusts[i].Table),
      U8F(E, "MatchAdjusts.Round", 3426, 20, 13, r.MatchAdjusts[i].Round),
      F32F(E, "MatchAdjusts.NSAdjust", 3427, 20, 13, r.MatchAdjusts[i].NSAdjust),
      F32F(E, "MatchAdjusts.EWAdjust", 3431, 20, 13, r.MatchAdjusts[i].EWAdjust),
      I16F(E, "ReceivedCounts", 3682, 64, 2, r.ReceivedCounts[i]),
      I16F(E, "Movement", 3810, 12000, 2, r.Movement[i]),
      I16F(E, "MissingPairs", 27810, 200, 2, r.MissingPairs[i]),
      U8F(E, "EventKind", 28210, 1, 1, r.EventKind),
      B16F(E, "BluePointed", 28211, 1, 2, r.BluePointed),
      U8F(E, "ChangeToGreen", 28213, 1, 1, r.ChangeToGreen),
      U8F(E, "ClubFactor", 28214, 1, 1, r.ClubFactor),
      U8F(E, "MPEventType", 28215, 1, 1, r.MPEventType),
      U8F(E, "reserved_28216", 28216, 1, 1, r.reserved_28216),
      I16F(E, "MPTables", 28217, 1, 2, r.MPTables),
      TXTF(E, "MPScale", 28219, 2, 1, 2, r.MPScale),
      U8F(E, "MPMultiplier", 28221, 1, 1, r.MPMultiplier),
      U8F(E, "GradingExempt", 28222, 1000, 1, r.GradingExempt[i]),
      TXTF(E, "ReportNote", 29222, 100, 1, 100, r.ReportNote),
      U8F(E, "Boards", 29322, 1, 1, r.Boards),
      I16F(E, "BoardResults", 29323, 64, 2, r.BoardResults[i]),
      I16F(E, "Pairs", 29451, 1, 2, r.Pairs),
      I16F(E, "AwardCount", 29453, 1, 2, r.AwardCount),
      U8F(E, "Rounds", 29455, 1, 1, r.Rounds),
      U8F(E, "ComponentCount", 29456, 1, 1, r.ComponentCount),
      U8F(E, "Sessions", 29457, 1, 1, r.Sessions),
      I16F(E, "Tables", 29458, 1, 2, r.Tables),
      TXTF(E, "Prizes.PrizeCategory", 29460, 1, 20, 2, r.Prizes[i].PrizeCategory),
      U8F(E, "Prizes.PrizeCount", 29461, 20, 2, r.Prizes[i].PrizeCount),
      TXTF(E, "Scorer", 29500, 30, 1, 30, r.Scorer),
      U8F(E, "ScoringMethod", 29530, 1, 1, r.ScoringMethod),
      TXTF(E, "SectionName", 29531, 30, 1, 30, r.SectionName),
      I16F(E, "Session", 29561, 1, 2, r.Session),
      I16F(E, "Sitters", 29563, 60, 2, r.Sitters[i]),
      I16F(E, "SitterTables", 29683, 60, 2, r.SitterTables[i]),
      B16F(E, "SplitField", 29803, 1, 2, r.SplitField),
      I16F(E, "ArtificialScores.InUse", 29805, 5, 39, r.ArtificialScores[i].InUse),
      U8F(E, "ArtificialScores.Board", 29807, 5, 39, r.ArtificialScores[i].Board),
      U8F(E, "ArtificialScores.Table", 29808, 5, 39, r.ArtificialScores[i].Table),
      TXTF(E, "StratLevel", 30000, 1, 200, 1, r.StratLevel[i]),
      B16F(E, "StratLevelsSet", 30200, 1, 2, r.StratLevelsSet),
      B16F(E, "Stratified", 30202, 1, 2, r.Stratified),
      I16F(E, "TripleTable1", 30204, 40, 2, r.TripleTable1[i]),
      I16F(E, "TripleTable2", 30284, 40, 2, r.TripleTable2[i]),
      B16F(E, "SentToWeb", 30364, 1, 2, r.SentToWeb),
      U8F(E, "reserved_30366", 30366, 2, 1, r.reserved_30366[i]),
      B16F(E, "ResultsFileMade", 30368, 1, 2, r.ResultsFileMade),
      I16F(E, "TablesOverride", 30370, 1, 2, r.TablesOverride),
      B16F(E, "ConvertToVPs", 30372, 1, 2, r.ConvertToVPs),
      U8F(E, "VPScale", 30374, 1, 1, r.VPScale),
      U8F(E, "reserved_30375", 30375, 2200, 1, r.reserved_30375[i]),
      U8F(E, "reserved_32575", 32575, 192, 1, r.reserved_32575[i]),
  };
  // The five entries of each artificial-score slot follow its 4-byte head.
  for (std::size_t slot = 0; slot < 5; ++slot) {
    // Each slot's five entries take 7 bytes each (Percent 1, Score 2, Side 4), so 4 + 35 fills the
    // 39-byte slot.
    const std::size_t base = 29805 + 39 * slot + 4;
    const std::string name = "ArtificialScores[" + std::to_string(slot) + "].Entries.";
    // Built without the macros because the lambda must capture slot, while the macro lambdas
    // capture nothing.
    fields.push_back(Field<E>{name + "Percent", base, 5, 7, Kind::U8, 1,
                              std::function<std::uint8_t&(E&, std::size_t)>(
                                  [slot](E& r, std::size_t i) -> std::uint8_t& {
                                    return r.ArtificialScores[slot].Entries[i].Percent;
                                  })});
    fields.push_back(Field<E>{name + "Score", base + 1, 5, 7, Kind::I16, 2,
                              std::function<std::int16_t&(E&, std::size_t)>(
                                  [slot](E& r, std::size_t i) -> std::int16_t& {
                                    return r.ArtificialScores[slot].Entries[i].Score;
                                  })});
    fields.push_back(Field<E>{name + "Side", base + 3, 5, 7, Kind::Text, 4,
                              std::function<std::string&(E&, std::size_t)>(
                                  [slot](E& r, std::size_t i) -> std::string& {
                                    return r.ArtificialScores[slot].Entries[i].Side;
                                  })});
  }
  return fields;
}

// 6400 result slots of 5 bytes (NSPair 2, EWPair 2, ResultCode 1) fill bytes 0 to 31999; the 767
// reserved bytes complete the record.
std::vector<Field<BoardRecord>> BoardFields() {
  using B = BoardRecord;
  return {
      I16F(B, "NSPair", 0, kResultSlots, 5, r.entries[i].NSPair),
      I16F(B, "EWPair", 2, kResultSlots, 5, r.entries[i].EWPair),
      U8F(B, "ResultCode", 4, kResultSlots, 5, r.entries[i].ResultCode),
      U8F(B, "reserved", 32000, 767, 1, r.reserved[i]),
  };
}

// Each 5-byte slot holds ContractCode 1, a one-character Declarer, LeadCode 1 and a 2-byte
// ScoreCode.
std::vector<Field<ContractRecord>> ContractFields() {
  using C = ContractRecord;
  return {
      U8F(C, "ContractCode", 0, kResultSlots, 5, r.entries[i].ContractCode),
      TXTF(C, "Declarer", 1, 1, kResultSlots, 5, r.entries[i].Declarer),
      U8F(C, "LeadCode", 2, kResultSlots, 5, r.entries[i].LeadCode),
      I16F(C, "ScoreCode", 3, kResultSlots, 5, r.entries[i].ScoreCode),
      U8F(C, "reserved", 32000, 767, 1, r.reserved[i]),
  };
}

// 200 first-player names of 31 bytes take bytes 0 to 6199, the second-player names take 6200 to
// 12399, and the rest is reserved.
std::vector<Field<NamesRecord>> NamesFields() {
  using N = NamesRecord;
  return {
      TXTF(N, "FirstPlayer", 0, 31, 200, 31, r.FirstPlayer[i]),
      TXTF(N, "SecondPlayer", 6200, 31, 200, 31, r.SecondPlayer[i]),
      U8F(N, "reserved", 12400, 20367, 1, r.reserved[i]),
  };
}

// 282 bytes of fields plus 15 reserved bytes make the 297-byte player record.
std::vector<Field<PlayerRecord>> PlayerFields() {
  using P = PlayerRecord;
  return {
      TXTF(P, "County", 0, 24, 1, 24, r.County),
      TXTF(P, "Status", 24, 1, 1, 1, r.Status),
      TXTF(P, "NBONumber", 25, 8, 1, 8, r.NBONumber),
      TXTF(P, "Email", 33, 60, 1, 60, r.Email),
      U8F(P, "EmailResults", 93, 1, 1, r.EmailResults),
      TXTF(P, "FirstName", 94, 12, 1, 12, r.FirstName),
      U8F(P, "Grade", 106, 1, 1, r.Grade),
      F32F(P, "Handicap", 107, 1, 4, r.Handicap),
      TXTF(P, "House", 111, 40, 1, 40, r.House),
      TXTF(P, "ClubMember", 151, 1, 1, 1, r.ClubMember),
      I16F(P, "MPRank", 152, 1, 2, r.MPRank),
      TXTF(P, "Notes", 154, 30, 1, 30, r.Notes),
      TXTF(P, "Partner", 184, 31, 1, 31, r.Partner),
      I32F(P, "PID", 215, 1, 4, r.PID),
      TXTF(P, "PostCode", 219, 8, 1, 8, r.PostCode),
      TXTF(P, "PlayerStrat", 227, 1, 1, 1, r.PlayerStrat),
      TXTF(P, "Surname", 228, 18, 1, 18, r.Surname),
      TXTF(P, "Tag", 246, 4, 1, 4, r.Tag),
      TXTF(P, "TelHome", 250, 16, 1, 16, r.TelHome),
      TXTF(P, "TelMobile", 266, 16, 1, 16, r.TelMobile),
      U8F(P, "reserved", 282, 15, 1, r.reserved[i]),
  };
}

// The little-endian bytes of a distinctive value for element i of a field,
// and the decoded value they stand for.
struct Sample {
  // bytes are written at the element's offset; only the member matching the field's kind is
  // checked or set.
  std::vector<std::uint8_t> bytes;
  std::int64_t number = 0;
  float real = 0;
  bool flag = false;
  std::string text;
};

// No sample is zero or blank, so a field decoded from the wrong offset reads the zero buffer and
// fails. Values vary with i, so probes of one array differ from each other.
Sample MakeSample(Kind kind, std::size_t width, std::size_t i) {
  Sample s;
  // Appends the n low bytes of v, least significant first.
  auto le = [&](std::uint64_t v, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) s.bytes.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  };
  switch (kind) {
    case Kind::U8:
      // Gives 0xA0 to 0xEF, always non-zero.
      s.number = static_cast<std::int64_t>(0xA0 + i % 80);
      le(static_cast<std::uint64_t>(s.number), 1);
      break;
    case Kind::I16:
      // For example, -12345 is 0xCFC7 as a uint16 and is written as C7 CF.
      s.number = -12345 + static_cast<std::int64_t>(i % 1000);
      le(static_cast<std::uint16_t>(s.number), 2);
      break;
    case Kind::I32:
      s.number = -123456789;
      le(static_cast<std::uint32_t>(s.number), 4);
      break;
    case Kind::F32:
      s.real = -1234.5f + static_cast<float>(i);
      // bit_cast takes the float's exact bit pattern, so decoding must reproduce it exactly.
      le(std::bit_cast<std::uint32_t>(s.real), 4);
      break;
    case Kind::B16:
      s.flag = true;
      le(0xFFFF, 2);  // the written form of true
      break;
    case Kind::Text: {
      // Starts with a letter that varies, holds an e-acute (one byte on disk)
      // when it fits, and fills the field so no padding hides a wrong width.
      std::string disk(width, 'x');
      // With width 6 and i = 1 the disk bytes are "B", 0xE9 and four "x"; fields narrower than 3
      // get no accent.
      disk[0] = static_cast<char>('A' + i % 26);
      if (width >= 3) disk[1] = static_cast<char>(0xE9);
      for (char c : disk) s.bytes.push_back(static_cast<std::uint8_t>(c));
      // The expected text mirrors the disk bytes, with é as the UTF-8 pair C3 A9, e.g. "Béxxxx".
      s.text = disk[0] + std::string(width >= 3 ? "\xC3\xA9" : "") + disk.substr(width >= 3 ? 2 : 1);
      break;
    }
  }
  return s;
}

// Elements to probe: first, one in the middle, last.
std::vector<std::size_t> Probes(std::size_t count) {
  // A count of 1 gives {0}, 2 gives {0, 1}, and 200 gives {0, 100, 199}.
  std::vector<std::size_t> p{0};
  if (count > 2) p.push_back(count / 2);
  if (count > 1) p.push_back(count - 1);
  return p;
}

template <typename Rec>
void CheckValue(const Field<Rec>& f, Rec& rec, std::size_t i, const Sample& s) {
  // visit dispatches on the accessor type held in the row, so that type must agree with the row's
  // kind or the wrong Sample member is compared.
  std::visit(
      [&](auto& ref) {
        auto& v = ref(rec, i);
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          EXPECT_EQ(v, s.text);
        } else if constexpr (std::is_same_v<T, bool>) {
          EXPECT_EQ(v, s.flag);
        } else if constexpr (std::is_same_v<T, float>) {
          EXPECT_EQ(v, s.real);
        } else {
          // Integer kinds are widened to int64, so u8, i16 and i32 all compare against one number.
          EXPECT_EQ(static_cast<std::int64_t>(v), s.number);
        }
      },
      f.ref);
}

template <typename Rec>
void SetValue(const Field<Rec>& f, Rec& rec, std::size_t i, const Sample& s) {
  std::visit(
      [&](auto& ref) {
        auto& v = ref(rec, i);
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          v = s.text;
        } else if constexpr (std::is_same_v<T, bool>) {
          v = s.flag;
        } else if constexpr (std::is_same_v<T, float>) {
          v = s.real;
        } else {
          // Narrowing back keeps the value, because each sample fits the range of its type.
          v = static_cast<T>(s.number);
        }
      },
      f.ref);
}

// Runs both directions for every probed element of every field.
template <typename Rec, typename DecodeFn, typename EncodeFn>
void CheckLayout(const std::vector<Field<Rec>>& fields, std::size_t record_size, DecodeFn decode,
                 EncodeFn encode) {
  // The table itself must tile the record: no gaps, no overlaps.
  std::vector<int> covered(record_size, 0);
  // Counts every byte of every element of every field. A byte past the end stops the test at once,
  // and afterwards each byte must be counted exactly once.
  for (const auto& f : fields) {
    for (std::size_t i = 0; i < f.count; ++i) {
      for (std::size_t b = 0; b < f.width; ++b) {
        std::size_t at = f.offset + i * f.stride + b;
        ASSERT_LT(at, record_size) << f.name;
        ++covered[at];
      }
    }
  }
  for (std::size_t b = 0; b < record_size; ++b) {
    ASSERT_EQ(covered[b], 1) << "byte " << b << " covered " << covered[b] << " times";
  }

  // Decoding starts from an all-zero buffer, with only the sample bytes set, so the sample is the
  // only non-zero data.
  const std::vector<std::uint8_t> zeros(record_size, 0);
  for (const auto& f : fields) {
    for (std::size_t i : Probes(f.count)) {
      SCOPED_TRACE(f.name + "[" + std::to_string(i) + "]");
      Sample s = MakeSample(f.kind, f.width, i);
      // Start of element i of this field.
      const std::size_t at = f.offset + i * f.stride;

      std::vector<std::uint8_t> buf = zeros;
      std::copy(s.bytes.begin(), s.bytes.end(), buf.begin() + static_cast<std::ptrdiff_t>(at));
      Rec decoded = decode(buf);
      // Decoding must place the sample in exactly this field and element.
      CheckValue(f, decoded, i, s);

      // A record made in memory (no bytes as read) with only this field set:
      // everything else encodes as zero or blank padding, so compare against
      // an encoding of the untouched record.
      Rec fresh{};
      // A fresh record can encode texts as blank padding rather than zeros, so the baseline is its
      // own encoding, not the zero buffer.
      std::vector<std::uint8_t> before = encode(fresh);
      SetValue(f, fresh, i, s);
      std::vector<std::uint8_t> after = encode(fresh);
      std::vector<std::uint8_t> expected = before;
      // Only the sample bytes may differ from the baseline; any other changed byte means the
      // field's encoding is misplaced or too wide.
      std::copy(s.bytes.begin(), s.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(at));
      ASSERT_EQ(after.size(), record_size);
      for (std::size_t b = 0; b < record_size; ++b) {
        ASSERT_EQ(after[b], expected[b]) << "byte " << b;
      }
    }
  }
}

TEST(RecordLayout, EventRecordFieldsAtTheirOffsets) {
  // The four event-file records share kRecordSize, so each is checked against the same length.
  CheckLayout(EventFields(), kRecordSize, [](const std::vector<std::uint8_t>& b) { return DecodeEventRecord(b); },
              [](const EventRecord& r) { return EncodeEventRecord(r); });
}

TEST(RecordLayout, BoardRecordFieldsAtTheirOffsets) {
  CheckLayout(BoardFields(), kRecordSize, [](const std::vector<std::uint8_t>& b) { return DecodeBoardRecord(b); },
              [](const BoardRecord& r) { return EncodeBoardRecord(r); });
}

TEST(RecordLayout, ContractRecordFieldsAtTheirOffsets) {
  CheckLayout(ContractFields(), kRecordSize,
              [](const std::vector<std::uint8_t>& b) { return DecodeContractRecord(b); },
              [](const ContractRecord& r) { return EncodeContractRecord(r); });
}

TEST(RecordLayout, NamesRecordFieldsAtTheirOffsets) {
  CheckLayout(NamesFields(), kRecordSize, [](const std::vector<std::uint8_t>& b) { return DecodeNamesRecord(b); },
              [](const NamesRecord& r) { return EncodeNamesRecord(r); });
}

TEST(RecordLayout, PlayerRecordFieldsAtTheirOffsets) {
  CheckLayout(PlayerFields(), kPlayerRecordSize,
              [](const std::vector<std::uint8_t>& b) { return DecodePlayerRecord(b); },
              [](const PlayerRecord& r) { return EncodePlayerRecord(r); });
}

}  // namespace
}  // namespace swisspairs
