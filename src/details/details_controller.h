#pragma once
// The behaviour of the event details screen ("Details"): what it shows for a
// new event, a master and a section record, and what each button checks,
// asks, saves and where the program goes next.  The screen shows form() and
// forwards the user's actions.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "details/club_lookup.h"
#include "details/details_form.h"
#include "details/details_record.h"
#include "details/event_codes.h"
#include "details/new_movement.h"
#include "store/board_record.h"
#include "store/event_record.h"

namespace swisspairs {

// What the details screen needs of the event store and the event list.
// Failures inside these calls are reported by the store (its error box) and
// answered as "nothing happened".
class DetailsEventAccess {
 public:
  virtual ~DetailsEventAccess() = default;
  // `CreateEvent`: a new event in memory, made current; empty when full.
  virtual std::optional<int> CreateEvent() = 0;
  // The in-memory records of event n (loaded or created).
  virtual EventRecord& Event(int n) = 0;
  virtual BoardRecord& Boards(int n) = 0;
  virtual ContractRecord& Contracts(int n) = 0;
  // `BackupEvent`: saves event n (and a master's components); false on failure.
  virtual bool BackupEvent(int n) = 0;
  // `LoadEvent`: reads event n again from the files; false on failure.
  virtual bool LoadEvent(int n) = 0;
  // `MultiPart`: true when another record names n among its components.
  virtual bool MultiPart(int n) = 0;
  // `SetEventHeaders`: rebuilds the heading of event n and returns it.
  virtual std::string SetEventHeaders(int n) = 0;
  // `CombineEvents`: writes a master of `components`; its number or empty.
  virtual std::optional<int> CombineEvents(const std::vector<int>& components, int kind,
                                           int sessions, int count, int tables, int boards,
                                           int rounds) = 0;
};

// What "Print Imp->VP Scale" charts: the scale for the screen's scoring
// method, VP scale and boards per round, and the board top for matchpoints.
struct VpScaleRequest {
  int method = 0;
  int scale_code = 0;
  int boards_per_match = 0;
  int top = 0;  // 0 for the IMP methods
};

// Where the program goes after a button.
struct DetailsNext {
  enum class Screen { kStay, kEventMenu, kEventList };
  Screen screen = Screen::kStay;
  int event = 0;  // the event to open, or to select on the event list
};

// The records "OK" made for a new event.
struct CreatedEvent {
  std::vector<int> events;   // section records in creation order
  std::optional<int> master; // the master when there are several
};

enum class DetailsMode {
  kNew,      // kind 99: movement frame editable
  kMaster,   // kind 9 or 10: movement shown read-only
  kSection,  // kind 55: "Section Details" instead of the movement
};

class DetailsController {
 public:
  DetailsController(DetailsEventAccess& events, DetailsSettings settings,
                    const EventCodeTables& code_tables, Prompter& prompter, DateParts today);

  // Shows event n (the current event).  Returns false when n cannot be shown.
  bool Open(int event_number);

  DetailsForm& form() { return form_; }
  const DetailsForm& form() const { return form_; }
  const EventCodeList& event_codes() const { return codes_; }
  DetailsMode mode() const { return mode_; }
  int event_number() const { return event_number_; }
  const std::string& caption() const { return caption_; }
  bool movement_editable() const { return mode_ == DetailsMode::kNew; }
  bool movement_visible() const { return mode_ != DetailsMode::kSection; }
  bool section_details_visible() const { return mode_ == DetailsMode::kSection; }
  // "Import Deal", "Masterpoints" and "Set Prizes" wait until the event is saved.
  bool saved_event_buttons_enabled() const { return mode_ != DetailsMode::kNew; }

  // The country list changed: the event codes are refilled, position 0.
  void CountryChanged(const std::string& country);

  // "OK".  For a new event `created` receives what was made (also on a
  // failure part-way).
  DetailsNext Ok(CreatedEvent* created = nullptr);
  // "Cancel".
  DetailsNext Cancel();

  // "Store as Club Defaults" / "Restore Club Defaults" (each asks first).
  void StoreClubDefaults();
  void RestoreClubDefaultsButton();

  // "Club Lookup": the club list to choose from, or empty after a message.
  std::optional<std::vector<Club>> StartClubLookup(const std::filesystem::path& shared_folder,
                                                   ListDownloader& downloader);
  // A club chosen in the lookup window.
  void ClubChosen(const Club& club);

  // "Butler Fixed Datums": false after the refusal for a new event.
  bool MayOpenFixedDatums();
  // "Print Imp->VP Scale": warns when "Convert to VPs" is off; empty after
  // "Pls enter Section Table values" when the table count cannot be found.
  std::optional<VpScaleRequest> PrintVpScale();

 private:
  void ShowMasterMovement(const EventRecord& master);
  DetailsNext OkNew(CreatedEvent* created);
  DetailsNext OkExisting();

  DetailsEventAccess& events_;
  DetailsSettings settings_;
  const EventCodeTables& code_tables_;
  Prompter& prompter_;
  DateParts today_;
  DetailsForm form_;
  EventCodeList codes_;
  DetailsMode mode_ = DetailsMode::kNew;
  int event_number_ = 0;
  std::string caption_;
};

}  // namespace swisspairs
