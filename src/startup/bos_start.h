#pragma once
// BOSStart: opens the event named on the command line, or creates it.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "store/event_record.h"
#include "startup/bos_command_line.h"

namespace swisspairs {

// What BOSStart needs of the event store.  Each call reports its own
// failures through the store's error box and answers "nothing happened".
class BosEventAccess {
 public:
  struct NamedEvent {
    int number = 0;
    std::string name;  // EventName, trimmed
  };
  virtual ~BosEventAccess() = default;
  // The used slots of the events file (at most 250), in file order.
  virtual std::vector<NamedEvent> UsedEvents() = 0;
  // MultiComponent: the master whose component list holds n, if any.
  virtual std::optional<int> MasterOf(int n) = 0;
  // LoadNewEvent: loads event n (with its components) and makes it current.
  virtual bool LoadNewEvent(int n) = 0;
  // CreateEvent: a new event in memory, made current; empty when full or
  // after the store's own message (a damaged file).
  virtual std::optional<int> CreateEvent() = 0;
  // The in-memory Event record of a loaded or created event.
  virtual EventRecord& Event(int n) = 0;
};

struct BosStartResult {
  enum class Next { kMainMenu, kEventDetails, kEventMenu };
  Next next = Next::kMainMenu;
  int event = 0;        // the current event when one was opened
  std::string heading;  // "Event n: club name date"
};

// Finds the event whose name equals BOSEvent and loads it ("Retrieved BOS
// Event"), or creates it with the BOS values ("New BOS Event created in
// Scorer").  A name found on a section record of a master loads the master,
// since every event screen works on masters.  A new event goes to its
// details screen, any other to the event menu; a full event list to the
// main menu after "Unable to create BOS Event - Scorer Event list is
// probably full?", and a creation the store refused with a free slot left
// to the main menu after the store's message alone.
BosStartResult BOSStart(const BosState& bos, BosEventAccess& events, Prompter& prompter,
                        std::chrono::year_month_day today);

// "dd/mm/yyyy", the form of EventDate.
std::string EventDateText(std::chrono::year_month_day date);

}  // namespace swisspairs
