/*
 * Builds the event-wide pair name tables. NameSections chooses the section records, and
 * CombineNames walks them in order, appending each local pair's two entries, decoded through the
 * NameDecoder, under a running event-pair index. Pair and PairPlayerNames then read by that
 * 1-based index.
 */
#include "players/name_tables.h"

#include <algorithm>
#include <charconv>

#include "common/text_case.h"
#include "store/event_checks.h"

namespace swisspairs {
namespace {

NameTableEntry Entry(const std::string& raw, NameDecoder& decoder) {
  NameTableEntry e;
  std::string no_nul;
  for (char c : raw) {
    if (c != '\0') no_nul.push_back(c);
  }
  e.stored = Trim(no_nul);
  // Only an all-digit entry gets a number; one too large for int64 fails from_chars and keeps 0.
  if (IsDigits(e.stored)) {
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(e.stored.data(), e.stored.data() + e.stored.size(), v);
    if (ec == std::errc() && ptr == e.stored.data() + e.stored.size()) e.number = v;
  }
  e.name = decoder.DecodeNumber(e.stored);
  return e;
}

}  // namespace

const PairNameEntry& NameTables::Pair(int index) const {
  // A shared empty entry lets out-of-range indexes still return a reference.
  static const PairNameEntry kEmpty;
  if (index < 1 || index > pair_count()) return kEmpty;
  return pairs_[static_cast<std::size_t>(index - 1)];
}

std::pair<std::string, std::string> NameTables::PairPlayerNames(int index) const {
  const PairNameEntry& p = Pair(index);
  return {p.player1.name, p.player2.name};
}

std::vector<int> NameSections(const LoadedEvent& ev) {
  std::vector<int> out;
  auto master_it = ev.records.find(ev.current_event_number);
  if (master_it == ev.records.end()) return out;
  const EventRecord& master = master_it->second.event;
  if (!IsMasterKind(master.EventKind)) {
    out.push_back(ev.current_event_number);
    return out;
  }
  std::vector<int> list;
  // A multi-session master takes the loaded session components when there are any, else its own
  // component list; the loop below keeps only session-1 records.
  if (master.EventKind == kKindMultiSession && !ev.session_components.empty()) {
    list.assign(ev.session_components.begin(), ev.session_components.end());
  } else {
    list = ComponentList(master);
  }
  for (int c : list) {
    auto it = ev.records.find(c);
    if (it == ev.records.end()) continue;
    if (master.EventKind == kKindMultiSession && it->second.event.Session != 1) continue;
    out.push_back(c);
  }
  return out;
}

NameTables CombineNames(const LoadedEvent& ev, NameDecoder& decoder) {
  NameTables tables;
  for (int section : NameSections(ev)) {
    const EventRecords& recs = ev.records.at(section);
    // e.g. sections of 10 and 12 pairs give event pairs 1..10 and 11..22; once kMaxEventPairs are
    // filled, the return ends the whole walk, not just this section.
    int pairs = std::clamp<int>(recs.event.Pairs, 0, kMaxSectionPairs);
    for (int p = 1; p <= pairs; ++p) {
      if (tables.pair_count() >= kMaxEventPairs) return tables;
      const auto i = static_cast<std::size_t>(p - 1);
      tables.Append({Entry(recs.names.FirstPlayer[i], decoder),
                     Entry(recs.names.SecondPlayer[i], decoder)});
    }
  }
  return tables;
}

}  // namespace swisspairs
