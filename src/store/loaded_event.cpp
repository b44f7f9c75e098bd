/*
 * Builds the screen and report headings of an event in memory, and narrows or restores a
 * multi-session master's component list. SetSession rewrites the current master's Components from
 * session_components, keeping only components in memory whose Session matches, and
 * RestoreComponents copies the full list back, so the two act as a pair on the same list. Nothing
 * here reads or writes the files.
 */
#include "store/loaded_event.h"

#include <algorithm>

#include "common/byte_fields.h"

namespace swisspairs {
namespace {

// True only when the current event's records are in memory and its kind is multi-session.
bool IsLoadedMultiSession(const LoadedEvent& ev) {
  auto it = ev.records.find(ev.current_event_number);
  return it != ev.records.end() && it->second.event.EventKind == kKindMultiSession;
}

}  // namespace

std::string ScoringDescription(const EventRecord& r) {
  std::string s;
  switch (r.ScoringMethod) {
    case 0: s = r.ConvertToVPs ? "Swiss Pairs->VPs" : "Swiss Pairs MPs"; break;
    case 1: s = "Swiss Percents"; break;
    case 2: s = "Butler Imps"; break;
    case 3: s = "XImpC"; break;
    case 4: s = "XImpQ"; break;
    case 5: s = "XImpN"; break;
    default: s = "???"; break;
  }
  // A VP scale is added only for methods 2..5 that convert; example: method 2 with VPScale 1 gives
  // "Butler Imps->WBFVPs", and a scale past the table adds nothing.
  if (r.ScoringMethod >= 2 && r.ScoringMethod <= 5 && r.ConvertToVPs) {
    static constexpr const char* kScales[] = {"->RVOVPs", "->WBFVPs", "->CBAIVPs", "->WARVPs",
                                              "->SBUVPs", "->WBFCVPs", "->WBFDVPs"};
    if (r.VPScale < std::size(kScales)) s += kScales[r.VPScale];
  }
  return s;
}

void SetEventHeaders(LoadedEvent& ev, int n) {
  const EventRecord& r = ev.At(n).event;
  // The date keeps its ten characters, blank when it was never set.
  const std::string date = PadRight(r.EventDate, 10);
  const std::string names = r.ClubName + " " + r.EventName + " " + date;
  std::string h = "Event " + std::to_string(n) + "   " + names;
  if (r.EventKind == kKindMultiSession) {
    h += " MultiSession";
  } else if (r.EventKind == kKindMultiSection) {
    h += " MultiSection Session " + std::to_string(r.Session);
  } else {
    h += " Section " + r.SectionName + " Session " + std::to_string(r.Session);
  }
  h += " " + ScoringDescription(r);
  if (r.InSections) h += " (InSection)";
  ev.heading = h;
  ev.report_heading = names;
}

void SetSession(LoadedEvent& ev, int session) {
  if (!IsLoadedMultiSession(ev)) return;
  EventRecord& master = ev.Master().event;
  std::array<std::uint8_t, kMaxComponents> narrowed{};
  std::size_t count = 0;
  // Components not in memory are skipped, the order of the list is kept, and any beyond
  // kMaxComponents are dropped.
  for (std::uint8_t c : ev.session_components) {
    auto it = ev.records.find(c);
    if (it == ev.records.end() || it->second.event.Session != session) continue;
    if (count < narrowed.size()) narrowed[count++] = c;
  }
  master.Components = narrowed;
  master.ComponentCount = static_cast<std::uint8_t>(count);
}

void RestoreComponents(LoadedEvent& ev) {
  if (!IsLoadedMultiSession(ev)) return;
  EventRecord& master = ev.Master().event;
  std::array<std::uint8_t, kMaxComponents> full{};
  // A session list longer than kMaxComponents is cut to its first kMaxComponents entries.
  std::size_t count = std::min(ev.session_components.size(), full.size());
  std::copy_n(ev.session_components.begin(), count, full.begin());
  master.Components = full;
  master.ComponentCount = static_cast<std::uint8_t>(count);
}

}  // namespace swisspairs
