/*
 * Attaches the program to the event named in the BOS state. It looks the trimmed name up among the
 * used event slots and loads that event's master when there is one; otherwise it creates a new
 * event filled with BOS values. On success the result carries the event's number, a heading built
 * from its record and the next screen; a failed load or creation returns the default result, which
 * leads to the main menu.
 */
#include "startup/bos_start.h"

#include <cstdio>

namespace swisspairs {
namespace {

std::string Trim(const std::string& text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string EventDateText(std::chrono::year_month_day date) {
  // Sixteen bytes hold the ten characters of dd/mm/yyyy and the terminator, with room left for a
  // wider year.
  char text[16];
  std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
  return text;
}

BosStartResult BOSStart(const BosState& bos, BosEventAccess& events, Prompter& prompter,
                        std::chrono::year_month_day today) {
  BosStartResult result;
  const std::string wanted = Trim(bos.event);

  std::optional<int> found;
  const std::vector<BosEventAccess::NamedEvent> used = events.UsedEvents();
  for (const auto& entry : used) {
    // The match is exact and case-sensitive; BOSInitialise stores BOSEvent in lower case and a
    // created event takes that name, so a later run finds it.
    if (Trim(entry.name) == wanted) {
      found = entry.number;
      break;
    }
  }

  int number = 0;
  if (found) {
    // An event that belongs to no master is loaded as itself.
    number = events.MasterOf(*found).value_or(*found);
    if (!events.LoadNewEvent(number)) return result;
    prompter.Message("Retrieved BOS Event");
  } else {
    std::optional<int> created = events.CreateEvent();
    if (!created) {
      // With a free slot left the store has said what stopped it (a damaged
      // file); only a full list gets this message.
      if (used.size() >= std::size_t(kMaxEvents)) {
        prompter.Message("Unable to create BOS Event - Scorer Event list is probably full?");
      }
      return result;
    }
    number = *created;
    EventRecord& record = events.Event(number);
    record.ClubName = "BOS User";
    record.EventName = bos.event;
    record.EventDate = EventDateText(today);
    // BOSInitialise refuses sessions above 32767, so a session it parsed fits this 16-bit field.
    record.Session = static_cast<std::int16_t>(bos.session);
    record.SectionName = "Red";
    prompter.Message("New BOS Event created in Scorer");
  }

  const EventRecord& record = events.Event(number);
  result.event = number;
  result.heading = "Event " + std::to_string(number) + ": " + Trim(record.ClubName) + " " +
                   Trim(record.EventName) + " " + Trim(record.EventDate);
  result.next = record.EventKind == kKindNew ? BosStartResult::Next::kEventDetails
                                             : BosStartResult::Next::kEventMenu;
  return result;
}

}  // namespace swisspairs
