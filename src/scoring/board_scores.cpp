/*
 * Gathers one board's score codes from the sections of a field into one flat list, hands them with
 * their artificial-score parts to BoardFieldScorer, and copies the per-slot values back into the
 * section, board and table grid. SetBoardMPs picks the fields (each section alone, or the whole
 * event), and SetMatchpoints fills codes_ and weighted_ in section-then-table order. The i-th
 * value returned therefore belongs to the i-th slot gathered, and the copy-back walks the sections
 * in that same order. SetBoardTop runs first because top_ is what gets stored as each section's
 * top.
 */
#include "scoring/board_scores.h"

#include <algorithm>

#include "scoring/score_code.h"

namespace swisspairs {
namespace {

// Held to 0 ... kMaxSectionTables so a negative or oversized Tables never reads past a board's
// slots or writes past its row of the value grid.
int SectionTables(const EventRecord& section) {
  return std::clamp<int>(section.Tables, 0, kMaxSectionTables);
}

}  // namespace

// percent is written only after the side matched, so a part with an unknown side keeps percent 0
// (unused) though its score is still filled in.
WeightedParts ToWeightedParts(const ArtificialScoreSlot& slot) {
  WeightedParts parts{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const ArtificialScoreEntry& entry = slot.Entries[i];
    WeightedPart& part = parts[i];
    part.score = entry.Score;
    if (entry.Side == "Both") {
      part.side = WeightSide::kBoth;
    } else if (entry.Side == "NS") {
      part.side = WeightSide::kNS;
    } else if (entry.Side == "EW") {
      part.side = WeightSide::kEW;
    } else {
      continue;  // percent stays 0: the part is not used
    }
    part.percent = entry.Percent;
  }
  return parts;
}

// The section count is clamped to at least 1; the value grids are sections × boards × tables and
// start at 0. The reserves let a field of every section fit without the per-board vectors growing.
BoardScores::BoardScores(int section_count)
    : section_count_(std::clamp(section_count, 1, kMaxComponents)),
      ns_(static_cast<std::size_t>(section_count_) * kMaxBoards * kMaxSectionTables, 0.0f),
      ew_(ns_.size(), 0.0f),
      frequencies_(kMaxBoards),
      section_datums_(static_cast<std::size_t>(section_count_) * kMaxBoards),
      session_datums_(static_cast<std::size_t>(kMaxComponents) * kMaxBoards, 0),
      section_tops_(section_count_, 0.0f),
      parts_(static_cast<std::size_t>(section_count_) * ScoreCode::kArtificialSlots),
      parts_ready_(section_count_, 0),
      written_tables_(section_count_, 0) {
  const std::size_t field = static_cast<std::size_t>(section_count_) * kMaxSectionTables;
  codes_.reserve(field);
  weighted_.reserve(field);
  field_ns_.reserve(field);
  field_ew_.reserve(field);
}

// An out-of-range section reads zero datums, while the board is clamped instead of rejected, so
// board 0 reads board 1.
Datums BoardScores::SectionDatum(int s, int board) const {
  if (s < 0 || s >= section_count_) return {};
  return section_datums_[static_cast<std::size_t>(s) * kMaxBoards + Clamp(board) - 1];
}

int16_t BoardScores::SessionDatum(int session, int board) const {
  if (session < 1 || session > kMaxComponents) return 0;
  return session_datums_[static_cast<std::size_t>(session - 1) * kMaxBoards + Clamp(board) - 1];
}

float BoardScores::SectionTop(int s) const { return s < 0 || s >= section_count_ ? 0.0f : section_tops_[s]; }

// Worked case: no override (TablesOverride 0), event in sections, section 2 with 13 tables gives
// expected 13 and top MatchpointTop(13) = 24. Section 0 or an event not in sections falls to the
// master's Tables.
int BoardScores::SetBoardTop(const ScoringEvent& event, int section) {
  const EventRecord& master = *event.master;
  int expected = 0;
  if (master.TablesOverride >= 1) {
    expected = master.TablesOverride;
  } else if (section >= 1 && section <= static_cast<int>(event.sections.size()) && master.InSections) {
    expected = event.sections[section - 1].event->Tables;
  } else {
    expected = master.Tables;
  }
  expected = std::clamp(expected, 0, kMaxComponents * kMaxSectionTables);
  top_ = MatchpointTop(expected);
  return expected;
}

// In sections, section 0 scores each section as its own field; otherwise the section argument is
// ignored and the whole event is one field.
void BoardScores::SetBoardMPs(ScoringEvent& event, int board, int section, Prompter* prompter) {
  if (event.master == nullptr) return;
  const int count = std::min<int>(event.sections.size(), section_count_);
  if (event.master->InSections) {
    for (int s = 1; s <= count; ++s) {
      if (section == 0 || section == s) SetMatchpoints(event, board, s, prompter);
    }
  } else {
    SetMatchpoints(event, board, 0, prompter);
  }
}

// Returns without writing anything for a missing master, no sections, a board outside
// 1..kMaxBoards or a section past those held.
void BoardScores::SetMatchpoints(ScoringEvent& event, int board, int section, Prompter* prompter) {
  if (event.master == nullptr || event.sections.empty() || board < 1 || board > kMaxBoards) return;
  EventRecord& master = *event.master;
  const int count = std::min<int>(event.sections.size(), section_count_);
  if (section < 0 || section > count) return;
  const int first = section == 0 ? 0 : section - 1;
  const int last = section == 0 ? count - 1 : section - 1;

  FieldSettings settings;
  settings.method = master.ScoringMethod;
  settings.expected = SetBoardTop(event, section);
  settings.datum.drops = master.ButlerDrops;
  EventRecord& first_section = *event.sections.front().event;

  // The board's slots of a section: table t at first_slot + t - 1.
  const std::size_t first_slot = ResultSlotIndex(board, 1);
  codes_.clear();
  weighted_.clear();
  for (int s = first; s <= last; ++s) {
    const ScoringSection& sec = event.sections[s];
    // Reset per board so the parts are reread from the section record the first time this board
    // meets an artificial code, then shared by its other artificial slots.
    parts_ready_[s] = 0;
    int16_t results = 0;
    const int tables = SectionTables(*sec.event);
    for (int t = 1; t <= tables; ++t) {
      const ScoreCode code(sec.contracts->entries[first_slot + (t - 1)].ScoreCode);
      codes_.push_back(code.raw());
      const WeightedParts* parts = nullptr;
      if (code.IsArtificial()) {
        WeightedParts* section_parts = &parts_[static_cast<std::size_t>(s) * ScoreCode::kArtificialSlots];
        if (!parts_ready_[s]) {
          for (int k = 0; k < ScoreCode::kArtificialSlots; ++k) {
            section_parts[k] = ToWeightedParts(sec.event->ArtificialScores[k]);
          }
          parts_ready_[s] = 1;
        }
        // ArtificialSlot() is taken as counting from 1: slot k uses parts entry k - 1.
        parts = &section_parts[code.ArtificialSlot() - 1];
        ++results;
      } else if ((code.IsBridgeScore() && ScoreCounts::Countable(code.raw())) || code.IsPercentage()) {
        ++results;
      }
      weighted_.push_back(parts);
    }
    sec.event->BoardResults[board - 1] = results;
  }

  // Only the first section's codes form the leader's datum. Once FixedDatums is set it stays set,
  // so later boards also take their datums from the first section's DatumNS / DatumEW.
  if (settings.method == kButler && master.LeadersButler) {
    const int tables = SectionTables(first_section);
    std::array<int16_t, kMaxSectionTables> leaders{};
    for (int t = 1; t <= tables; ++t) {
      leaders[t - 1] = event.sections.front().contracts->entries[first_slot + (t - 1)].ScoreCode;
    }
    if (std::optional<int16_t> datum = LeadersDatum(std::span<const int16_t>(leaders.data(), tables))) {
      first_section.DatumNS[board - 1] = *datum;
      first_section.DatumEW[board - 1] = static_cast<int16_t>(-*datum);
      master.FixedDatums = true;
    }
  }
  if (master.FixedDatums) {
    settings.datum.preset = true;
    settings.datum.preset_ns = first_section.DatumNS[board - 1];
    settings.datum.preset_ew = first_section.DatumEW[board - 1];
  }

  // Sized to the codes so the value spans match the code span Score reads.
  field_ns_.resize(codes_.size());
  field_ew_.resize(codes_.size());
  // Each call overwrites the board's table, so when scoring within sections the table holds the
  // last section scored.
  FrequencyTable& table = frequencies_[board - 1];
  const FieldOutcome outcome = scorer_.Score(settings, codes_, weighted_, field_ns_, field_ew_, table, prompter);

  std::size_t i = 0;
  for (int s = first; s <= last; ++s) {
    const int tables = SectionTables(*event.sections[s].event);
    const std::size_t base = Index(s, board, 1);
    std::copy_n(field_ns_.begin() + i, tables, ns_.begin() + base);
    std::copy_n(field_ew_.begin() + i, tables, ew_.begin() + base);
    // Tables past the section's own read 0: only those an earlier, larger
    // table count wrote can hold anything else.
    const int written = std::max(written_tables_[s], tables);
    std::fill(ns_.begin() + base + tables, ns_.begin() + base + written, 0.0f);
    std::fill(ew_.begin() + base + tables, ew_.begin() + base + written, 0.0f);
    written_tables_[s] = written;
    i += tables;
    section_tops_[s] = top_;
    if (outcome.datums_formed) {
      section_datums_[static_cast<std::size_t>(s) * kMaxBoards + board - 1] = outcome.datums;
      const int session = event.sections[s].event->Session;
      if (session >= 1 && session <= kMaxComponents) {
        session_datums_[static_cast<std::size_t>(session - 1) * kMaxBoards + board - 1] = outcome.datums.ns;
      }
    }
  }
  // The board datum is that of the last field that formed datums.
  if (outcome.datums_formed) board_datums_[board - 1] = outcome.datums;
}

}  // namespace swisspairs
