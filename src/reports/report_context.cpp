/*
 * Gathers the readings every report shares. ReportMaster finds the record for the current event
 * number and throws when it is missing, so ReportPageHead reaches the master only after that
 * check. Categories and strat levels are laid out by event pair number across the first-session
 * sections. The score formats take their width and decimals from the master's scoring settings.
 */
#include "reports/report_context.h"

#include <algorithm>

#include "common/error_report.h"
#include "draw/draw_state.h"
#include "reports/report_layout.h"
#include "reports/report_writer.h"

namespace swisspairs {
namespace {
// Shared empty text that Category and Strat return by reference for pairs out of range, so the
// returned reference stays valid.
const std::string kEmpty;
}

EventRecord& ReportMaster(LoadedEvent& ev) {
  const auto it = ev.records.find(ev.current_event_number);
  if (it == ev.records.end()) throw SpError(kErrGeneric, "No event is loaded");
  return it->second.event;
}

const EventRecord& ReportMaster(const LoadedEvent& ev) {
  const auto it = ev.records.find(ev.current_event_number);
  if (it == ev.records.end()) throw SpError(kErrGeneric, "No event is loaded");
  return it->second.event;
}

void ReportPageHead(const ReportContext& ctx, ReportWriter& w, std::string_view page_title,
                    std::string_view caption, bool heading_in_text) {
  const EventRecord& master = ReportMaster(ctx.ev);
  if (w.mode() == ReportMode::Html) {
    w.PrintHTMHeader(page_title, false, TrimText(master.Country));
    w.Title(2, ctx.ev.report_heading);
    if (!caption.empty()) w.Title(2, caption);
  } else if (heading_in_text) {
    w.Title(2, ctx.ev.report_heading);
  }
}

const std::string& PairCategories::Category(int pair) const {
  // Pair numbers are 1-based; 0, negatives and numbers past the vector all give the empty text.
  return pair >= 1 && pair <= static_cast<int>(category.size()) ? category[static_cast<std::size_t>(pair - 1)]
                                                                 : kEmpty;
}

const std::string& PairCategories::Strat(int pair) const {
  return pair >= 1 && pair <= static_cast<int>(strat.size()) ? strat[static_cast<std::size_t>(pair - 1)] : kEmpty;
}

PairCategories LoadCategories(const LoadedEvent& ev) {
  PairCategories out;
  out.category.assign(kMaxEventPairs, std::string());
  out.strat.assign(kMaxEventPairs, std::string());
  int base = 0;
  for (const int n : FirstSessionSections(ev)) {
    const EventRecord& rec = ev.At(n).event;
    // A negative or oversized pair count is clamped to 0..kMaxSectionPairs before it moves the
    // base.
    const int count = std::clamp<int>(rec.Pairs, 0, kMaxSectionPairs);
    // The event pair number is base + l: after sections of 10 and 8 pairs, pair 3 of a third
    // section is event pair 21, at index 20; pairs past kMaxEventPairs are dropped.
    for (int l = 1; l <= count && base + l <= kMaxEventPairs; ++l) {
      const auto at = static_cast<std::size_t>(base + l - 1);
      out.category[at] = CutTo(TrimText(rec.Category[static_cast<std::size_t>(l - 1)]), 4);
      out.strat[at] = TrimText(rec.StratLevel[static_cast<std::size_t>(l - 1)]);
    }
    base += count;
  }
  return out;
}

std::string PairNamesText(const NameTables& names, int pair) {
  const auto [first, second] = names.PairPlayerNames(pair);
  return first + " & " + second;
}

std::vector<int> SectionsOfSession(const LoadedEvent& ev, int session) {
  std::vector<int> out;
  for (const int n : DrawSections(ev)) {
    if (session == 0 || ev.At(n).event.Session == session) out.push_back(n);
  }
  return out;
}

std::string ScoreFormat::Format(float value) const {
  return decimals >= 0 ? FormatDecimals(value, decimals) : FormatShortest(value);
}

// Only values above 5 are mapped to 0; the stored method itself is left unchanged.
int ReportMethod(const EventRecord& master) { return master.ScoringMethod <= 5 ? master.ScoringMethod : 0; }

ScoreFormat RankScoreFormat(const EventRecord& master) {
  // Each result is {width, decimals}; decimals of -1 make Format print the shortest form.
  if (master.ScoringMethod == 1 || (master.VPScale == 5 && master.ConvertToVPs)) return {6, 2};
  if (master.ScoringMethod == 0 && !master.ConvertToVPs) return {7, -1};
  return {4, -1};
}

}  // namespace swisspairs
