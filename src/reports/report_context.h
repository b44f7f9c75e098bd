#pragma once
// What every report of an event works with: the loaded event, its pair
// names, the prompter, and a way to save the event when a report changes
// it.  Also the small readings the reports share: the master, the pairs'
// categories and strat levels, the pair-name texts, the score formats.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"
#include "players/name_tables.h"
#include "store/loaded_event.h"

namespace swisspairs {

class ReportWriter;

// Saves the event after a report changed it (the ranks report keeps a new
// note); returns false when the save failed and has said so.
using ReportEventSaver = std::function<bool(LoadedEvent&)>;

struct ReportContext {
  LoadedEvent& ev;
  const NameTables& names;
  Prompter& prompter;
  ReportEventSaver save;  // may be empty: a change then stays in memory
};

// The current master.  Throws SpError when no event is loaded.
EventRecord& ReportMaster(LoadedEvent& ev);
const EventRecord& ReportMaster(const LoadedEvent& ev);

// The head of a report's page.  A web page opens titled `page_title` and
// shows the event's report heading, then `caption` unless it is empty; a
// text or CSV file shows the report heading alone, and only when
// `heading_in_text`.  Throws SpError, as ReportMaster, when no event is
// loaded.
void ReportPageHead(const ReportContext& ctx, ReportWriter& w, std::string_view page_title,
                    std::string_view caption, bool heading_in_text = true);

// The master's scoring method as the reports read it: a stored method
// outside 0..5 is treated as 0.
int ReportMethod(const EventRecord& master);

// Puts a multi-session master's full section list back when it leaves its
// scope, however the report ends.
class RestoreComponentsGuard {
 public:
  explicit RestoreComponentsGuard(LoadedEvent& ev) : ev_(ev) {}
  ~RestoreComponentsGuard() { RestoreComponents(ev_); }
  RestoreComponentsGuard(const RestoreComponentsGuard&) = delete;
  RestoreComponentsGuard& operator=(const RestoreComponentsGuard&) = delete;

 private:
  LoadedEvent& ev_;
};

// Category (trimmed, up to 4 characters) and strat level of every event
// pair 1..1000, from the session-1 sections in master order; empty texts
// for pairs beyond them.
struct PairCategories {
  std::vector<std::string> category;  // index pair - 1
  std::vector<std::string> strat;     // index pair - 1
  const std::string& Category(int pair) const;
  const std::string& Strat(int pair) const;
};
PairCategories LoadCategories(const LoadedEvent& ev);

// "First & Second" of event pair `pair`; " & " alone for an unknown pair.
std::string PairNamesText(const NameTables& names, int pair);

// The sections of the master in master order with a given Session, or all
// of them for session 0.  Records not in memory are left out.
std::vector<int> SectionsOfSession(const LoadedEvent& ev, int session);

// Scores as the per-round columns of the rank report print them: two
// decimals in 6 under "Swiss Percents" or the WBF continuous scale in VPs;
// else shortest in 4, or in 7 for matchpoints not turned into VPs.
struct ScoreFormat {
  int width = 4;
  int decimals = -1;  // -1: shortest
  std::string Format(float value) const;
};
ScoreFormat RankScoreFormat(const EventRecord& master);

}  // namespace swisspairs
