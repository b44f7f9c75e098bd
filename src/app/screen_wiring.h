#pragma once
// Plugs the event details screen into the navigator, over the event
// session of the run.

#include <memory>
#include <optional>

#include "app/event_session.h"
#include "app/navigator.h"
#include "common/secret_store.h"
#include "details/event_codes.h"
#include "details/list_download.h"
#include "reports/report_run.h"
#include "scoring/score_tables.h"
#include "store/event_list_controller.h"

namespace swisspairs::app {

// What the event screens share for the whole run; filled after start-up.
struct EventServices {
  std::unique_ptr<EventSession> session;
  EventCodeTables event_codes;
  EventListSortState sort;
  CurlListDownloader downloader;
  // The report screen's choices, kept from one visit to the next.
  ReportScreenMemory report_memory;
  // Where the results-site password is remembered between events.
  std::unique_ptr<SecretStore> secrets = DesktopSecretStore();
};

// Registers the details screen over `services`, which must outlive the
// navigator and hold a session before the screen opens.  "OK" and "Cancel"
// lead to the event menu or back to the event list.
void RegisterEventDetails(Navigator& navigator, EventServices& services);

// Registers the score-entry screen ("Enter Scores" on the event menu) over
// the event session; `tables` must outlive the navigator.  "Return" leads
// back to the event menu.
void RegisterScoreEntry(Navigator& navigator, EventServices& services, const ScoreTables& tables);

}  // namespace swisspairs::app
