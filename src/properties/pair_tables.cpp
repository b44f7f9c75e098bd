/*
 * Fills fixed 1000-entry per-pair tables from the session-1 section records and answers lookups
 * with defaults for pairs out of range. ForEachSessionOnePair numbers pairs across sections in the
 * order the scoring view lists them, so every loader and SetDefaultStrats give the same number to
 * the same section slot. The playing flags come from the stored movement of the requested session.
 * National numbers and rank codes come from the player database through NameDecoder. SetStratLevel
 * works out a pair's strat from its two players, and SetDefaultStrats writes it back into the
 * records.
 */
#include "properties/pair_tables.h"

#include <algorithm>

#include "common/text_case.h"
#include "scoring/scoring_view.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

// These statics double as the accessors' results outside the table, and the accessors return
// references, so the values must outlive every caller.
const std::string kNoCategory;  // the record's four blanks, as read
const std::string kDefaultStrat = "A";
const std::string kEmpty;

bool InTable(int pair) { return pair >= 1 && pair <= kPairTableSize; }

std::size_t Index(int pair) { return static_cast<std::size_t>(pair - 1); }

// Calls f(event pair, section record, local index) for every pair of the
// session-1 sections, in master order, up to pair 1000.
template <typename F>
void ForEachSessionOnePair(const LoadedEvent& ev, F f) {
  // The view only reads the records.
  const ScoringEvent view = MakeScoringEvent(const_cast<LoadedEvent&>(ev), 1);
  int pair = 0;
  for (const ScoringSection& s : view.sections) {
    // Clamping keeps a bad Pairs count from indexing past the per-section arrays.
    const int count = std::clamp<int>(s.event->Pairs, 0, kMaxSectionPairs);
    for (int l = 1; l <= count; ++l) {
      // Once pair 1001 would be reached, the whole walk stops, not just this section.
      if (++pair > kPairTableSize) return;
      f(pair, *s.event, static_cast<std::size_t>(l - 1));
    }
  }
}

std::string UpperTrimmed(std::string_view text) {
  std::string out = Trim(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
    // Only ASCII letters change, so bytes of other encodings pass through untouched.
    return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  });
  return out;
}

// A, B or C as given; anything else counts as D.
char StratLetter(std::string_view text) {
  const std::string t = UpperTrimmed(text);
  // The test runs on the trimmed capitals, so " b " counts as B; an empty text gives D here.
  if (t == "A" || t == "B" || t == "C") return t[0];
  return 'D';
}

// The categories a pair of strat `level` plays in: "" for A, "B", "BC",
// "BCD" for B to D.
std::string CategoriesOfStrat(std::string_view level) {
  if (level == "A") return "";
  if (level == "B") return "B";
  if (level == "C") return "BC";
  return "BCD";
}

}  // namespace

PairTables::PairTables() {
  // Each fill applies the same default that the accessors give for pairs outside the table.
  category_.fill(kNoCategory);
  strat_.fill(kDefaultStrat);
  for (auto& n : nbo_) n.fill(kEmpty);
}

void PairTables::SetArrayCategory(const LoadedEvent& ev) {
  category_.fill(kNoCategory);
  ForEachSessionOnePair(ev, [this](int pair, const EventRecord& rec, std::size_t i) {
    category_[Index(pair)] = rec.Category[i];
  });
}

void PairTables::SetArrayStratLevel(const LoadedEvent& ev) {
  strat_.fill(kDefaultStrat);
  ForEachSessionOnePair(ev, [this](int pair, const EventRecord& rec, std::size_t i) {
    strat_[Index(pair)] = rec.StratLevel[i];
  });
}

void PairTables::SetArrayGRDExempt(const LoadedEvent& ev) {
  grd_exempt_.fill(0);
  ForEachSessionOnePair(ev, [this](int pair, const EventRecord& rec, std::size_t i) {
    grd_exempt_[Index(pair)] = rec.GradingExempt[i];
  });
}

void PairTables::SetArrayPlaying(const LoadedEvent& ev, int session) {
  playing_.fill(0);
  int event_pairs = 0;
  // Only the highest session-1 pair number is kept; it bounds which movement entries are marked
  // below.
  ForEachSessionOnePair(ev, [&event_pairs](int pair, const EventRecord&, std::size_t) { event_pairs = pair; });
  // A negative session is treated as 0.
  const ScoringEvent view = MakeScoringEvent(const_cast<LoadedEvent&>(ev), std::max(session, 0));
  for (const ScoringSection& s : view.sections) {
    const EventRecord& rec = *s.event;
    const int first = std::max<int>(rec.FirstRound, 1);
    // Example: FirstRound 3 with 4 Rounds walks rounds 3 to 6, capped at kMaxRounds; a FirstRound
    // below 1 starts at 1.
    const int last = std::min<int>(first + rec.Rounds - 1, kMaxRounds);
    const int tables = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
    for (int r = first; r <= last; ++r) {
      for (int t = 1; t <= tables; ++t) {
        for (const int pair : {rec.Movement[MovementNSIndex(r, t)], rec.Movement[MovementEWIndex(r, t)]}) {
          // Both the NS and EW entry of each table are checked; zero, negative or too-large
          // numbers are skipped.
          if (pair >= 1 && pair <= event_pairs) playing_[Index(pair)] = -1;
        }
      }
    }
  }
}

void PairTables::SetArrayNBO(const NameTables& names, NameDecoder& decoder, int first_pair, int last_pair) {
  // The range is clipped to the table, so 0..5000 processes pairs 1..1000.
  first_pair = std::max(first_pair, 1);
  last_pair = std::min(last_pair, kPairTableSize);
  for (int pair = first_pair; pair <= last_pair; ++pair) {
    const PairNameEntry& entry = names.Pair(pair);
    for (int player = 0; player < 2; ++player) {
      const NameTableEntry& e = player == 0 ? entry.player1 : entry.player2;
      // Skipping leaves this player's earlier number and rank in place.
      if (e.stored.empty()) continue;
      const PlayerRecord rec = decoder.GetNameDetails(e.stored);
      std::string number = UpperTrimmed(rec.NBONumber);
      if (number.empty()) {
        // A single blank marks a looked-up player without a number, unlike the empty default of a
        // player never looked up; the rank is left unchanged.
        nbo_[Index(pair)][static_cast<std::size_t>(player)] = ' ';
        continue;
      }
      nbo_[Index(pair)][static_cast<std::size_t>(player)] = std::move(number);
      mp_rank_[Index(pair)][static_cast<std::size_t>(player)] = rec.MPRank;
    }
  }
}

const std::string& PairTables::Category(int pair) const {
  return InTable(pair) ? category_[Index(pair)] : kNoCategory;
}

const std::string& PairTables::StratLevel(int pair) const {
  return InTable(pair) ? strat_[Index(pair)] : kDefaultStrat;
}

std::uint8_t PairTables::GRDExempt(int pair) const { return InTable(pair) ? grd_exempt_[Index(pair)] : 0; }

std::int16_t PairTables::Playing(int pair) const { return InTable(pair) ? playing_[Index(pair)] : 0; }

const std::string& PairTables::NBONumber(int pair, int player) const {
  if (!InTable(pair) || (player != 1 && player != 2)) return kEmpty;
  return nbo_[Index(pair)][static_cast<std::size_t>(player - 1)];
}

std::int16_t PairTables::MPRank(int pair, int player) const {
  if (!InTable(pair) || (player != 1 && player != 2)) return 0;
  return mp_rank_[Index(pair)][static_cast<std::size_t>(player - 1)];
}

std::string SetStratLevel(const NameTables& names, NameDecoder& decoder, int pair) {
  // The bound is the name tables' own pair count, not kPairTableSize.
  if (pair < 1 || pair > names.pair_count()) return kDefaultStrat;
  const PairNameEntry& entry = names.Pair(pair);
  const PlayerRecord first = decoder.GetNameDetails(entry.player1.stored);
  // A PID of 0 or below is taken as the player not found, and the pair falls back to A.
  if (first.PID <= 0) return kDefaultStrat;
  const PlayerRecord second = decoder.GetNameDetails(entry.player2.stored);
  if (second.PID <= 0) return kDefaultStrat;
  if (Trim(first.PlayerStrat).empty() || Trim(second.PlayerStrat).empty()) return kDefaultStrat;
  // The letters sort A<B<C<D, so min picks the stronger strat: players B and D give "B".
  return std::string(1, std::min(StratLetter(first.PlayerStrat), StratLetter(second.PlayerStrat)));
}

void SetDefaultStrats(LoadedEvent& ev, const NameTables& names, NameDecoder& decoder, bool copy_to_category) {
  const ScoringEvent view = MakeScoringEvent(ev, 1);
  int pair = 0;
  for (const ScoringSection& s : view.sections) {
    EventRecord& rec = *s.event;
    const int count = std::clamp<int>(rec.Pairs, 0, kMaxSectionPairs);
    // The numbering matches ForEachSessionOnePair, so the strats line up with the tables.
    for (int l = 1; l <= count && pair < kPairTableSize; ++l) {
      ++pair;
      const auto i = static_cast<std::size_t>(l - 1);
      const std::string level = SetStratLevel(names, decoder, pair);
      rec.StratLevel[i] = level;
      if (!copy_to_category) continue;
      // The existing category is replaced outright, not merged.
      rec.Category[i] = CategoriesOfStrat(level);
    }
  }
}

}  // namespace swisspairs
