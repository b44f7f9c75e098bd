/*
 * Drives the details screen: Open picks the mode from the record's kind and fills form_ and codes_
 * through the Load functions, and the buttons then read form_. For a new event, OK validates the
 * movement, creates one record per session and section, saves each one, and combines several
 * records into a master. For an existing event, OK writes form_ into the record and saves it.
 * Record access, saving and combining all go through DetailsEventAccess, and every question or
 * message goes through the prompter.
 */
#include "details/details_controller.h"

#include <algorithm>

namespace swisspairs {

DetailsController::DetailsController(DetailsEventAccess& events, DetailsSettings settings,
                                     const EventCodeTables& code_tables, Prompter& prompter,
                                     DateParts today)
    : events_(events),
      settings_(std::move(settings)),
      code_tables_(code_tables),
      prompter_(prompter),
      today_(today) {}

bool DetailsController::Open(int event_number) {
  // An out-of-range number is refused before any member changes, so the previous event stays
  // shown.
  if (event_number < 1 || event_number > kMaxEvents) return false;
  event_number_ = event_number;
  const EventRecord& rec = events_.Event(event_number);
  mode_ = rec.EventKind == kKindNew        ? DetailsMode::kNew
          : IsMasterKind(rec.EventKind)    ? DetailsMode::kMaster
                                           : DetailsMode::kSection;
  caption_ = events_.SetEventHeaders(event_number);
  form_ = DetailsForm{};
  // The low board of the first session column starts at '1'. The Load calls below may overwrite
  // it.
  form_.sessions[0].low_board = '1';
  LoadClubDetails(rec, settings_, form_);
  LoadEventDetails(rec, event_number, settings_, code_tables_, today_, form_, codes_);
  LoadScoringOptions(rec, form_);
  LoadBridgeWebsDetails(rec, settings_, form_);
  // This runs after the Load calls, so a master's sessions and sections grid shows its components
  // rather than the loaded defaults.
  if (mode_ == DetailsMode::kMaster) ShowMasterMovement(rec);
  return true;
}

void DetailsController::ShowMasterMovement(const EventRecord& master) {
  int section_row = 0;
  // Component numbers outside 1..kMaxEvents are skipped. Each component fills the column of its
  // own session, so a later component of the same session overwrites an earlier one. Only
  // session-1 components fill section rows, in order. Example: components in sessions 1, 1, 2 fill
  // section rows 0 and 1. Column 0 ends with the second component's values and column 1 with the
  // third's.
  const int count = std::min<int>(master.ComponentCount, kMaxComponents);
  for (int i = 0; i < count; ++i) {
    int n = master.Components[static_cast<std::size_t>(i)];
    if (n < 1 || n > kMaxEvents) continue;
    const EventRecord& part = events_.Event(n);
    if (part.Session >= 1 && part.Session <= kSessionColumns) {
      SessionCells& cells = form_.sessions[static_cast<std::size_t>(part.Session - 1)];
      cells.rounds = std::to_string(part.Rounds);
      cells.low_board = std::to_string(part.LowBoard);
    }
    if (part.Session == 1 && section_row < kSectionRows) {
      form_.sections[static_cast<std::size_t>(section_row++)] = {part.SectionName,
                                                                 std::to_string(part.Tables)};
    }
  }
}

void DetailsController::CountryChanged(const std::string& country) {
  // An unlisted country becomes England. The event codes depend on the country and the club name,
  // so they are reloaded and the first code is selected.
  form_.country = CountryOrEngland(country);
  codes_ = LoadEventCode(code_tables_, form_.country, form_.club_name);
  form_.event_code_position = 0;
}

DetailsNext DetailsController::Ok(CreatedEvent* created) {
  if (mode_ == DetailsMode::kNew) return OkNew(created);
  return OkExisting();
}

DetailsNext DetailsController::OkNew(CreatedEvent* created) {
  const DetailsNext stay{};
  // Validation messages are shown by ValidateNewMovement itself. Nothing is created unless the
  // user then answers Yes to the movement summary.
  auto plan = ValidateNewMovement(form_, prompter_);
  if (!plan) return stay;
  if (prompter_.Ask(MovementConfirmation(form_, *plan), Buttons::YesNo, Answer::Yes) !=
      Answer::Yes) {
    return stay;
  }

  CreatedEvent made;
  // Records are made session by session, each with every section. For 2 sessions of sections A, B
  // and C, the order is 1A, 1B, 1C, 2A, 2B, 2C. On a failure part-way, `created` receives the
  // records made so far and the screen stays.
  for (std::size_t k = 0; k < plan->sessions.size(); ++k) {
    const SessionPlan& session = plan->sessions[k];
    for (const SectionPlan& section : plan->sections) {
      auto number = events_.CreateEvent();
      if (!number) {
        prompter_.Message("Error - Event List Full! ");
        if (created) *created = made;
        return stay;
      }
      EventRecord& rec = events_.Event(*number);
      if (!SetEventDetails(form_, codes_, static_cast<int>(k + 1), section.name, rec, settings_,
                           prompter_)) {
        if (created) *created = made;
        return stay;
      }
      SetMovementDetails(rec, events_.Boards(*number), events_.Contracts(*number), section.tables,
                         session.rounds, plan->boards_per_round, session.first_round,
                         section.first_table, session.low_board);
      // A round robin is only ever a single record, so it is drawn before
      // the one save rather than after it.
      if (plan->round_robin) {
        // Twice the total table count, the same pairs-per-table ratio OkExisting uses for Pairs.
        SetRoundRobin({{&rec, &events_.Boards(*number), &events_.Contracts(*number)}},
                      2 * plan->total_tables);
      }
      if (!events_.BackupEvent(*number)) {
        if (created) *created = made;
        return stay;
      }
      made.events.push_back(*number);
    }
  }
  // The board set and first section name are kept as settings only after every record was made and
  // saved.
  settings_.store.Save(settings_.program_app, kEventDetailsSection, "BoardSet",
                       std::to_string(plan->boards_per_round));
  settings_.store.Save(settings_.program_app, kEventDetailsSection, "SectionName",
                       plan->sections.front().name);

  // Several sessions give the multi-session kind even when there are also several sections.
  const int kind = plan->sessions.size() > 1   ? kKindMultiSession
                   : plan->sections.size() > 1 ? kKindMultiSection
                                               : kKindSection;
  // A single record needs no master. It opens directly on the event menu.
  if (made.events.size() == 1) {
    if (created) *created = made;
    prompter_.Message("Event " + std::to_string(made.events.front()) + " " +
                      " will control the whole event");
    return {DetailsNext::Screen::kEventMenu, made.events.front()};
  }
  auto master = events_.CombineEvents(made.events, kind, static_cast<int>(plan->sessions.size()),
                                      static_cast<int>(made.events.size()), plan->total_tables,
                                      plan->LargestBoards(), plan->total_rounds);
  if (!master) {
    if (created) *created = made;
    return stay;
  }
  made.master = master;
  if (created) *created = made;
  std::string numbers;
  for (int n : made.events) numbers += std::to_string(n) + " ";
  prompter_.Message("Events " + numbers + "combined to Multi Event " + std::to_string(*master) +
                    " which will control the Event");
  return {DetailsNext::Screen::kEventList, *master};
}

DetailsNext DetailsController::OkExisting() {
  const DetailsNext stay{};
  EventRecord& rec = events_.Event(event_number_);
  // The record keeps its own session. The section name comes from the "Section Details" box.
  if (!SetEventDetails(form_, codes_, rec.Session, form_.section_name, rec, settings_,
                       prompter_)) {
    return stay;
  }
  if (!IsMasterKind(rec.EventKind)) {
    // Only section records take the typed table count, clamped to 0..100. Pairs is always twice
    // Tables.
    rec.Tables = static_cast<std::int16_t>(
        std::clamp(form_.section_tables, 0, kMaxSectionDetailsTables));
    rec.Pairs = static_cast<std::int16_t>(2 * rec.Tables);
  }
  // The heading is rebuilt from the updated record before it is saved.
  caption_ = events_.SetEventHeaders(event_number_);
  if (!events_.BackupEvent(event_number_)) return stay;
  if (events_.MultiPart(event_number_)) {
    prompter_.Message(
        "Event Details updated. You may need to recreate the Multi(Control) Event");
  }
  // A failure to store the defaults only warns; the saved event still opens on the event menu.
  if (auto warning = StoreDefaults(form_, settings_, kEventDetailsSection)) {
    prompter_.Message(*warning, Icon::Warning);
  }
  return {DetailsNext::Screen::kEventMenu, event_number_};
}

DetailsNext DetailsController::Cancel() {
  // A new event has no record to reload, so control returns to the event list with no event
  // selected.
  if (mode_ == DetailsMode::kNew) return {DetailsNext::Screen::kEventList, 0};
  // The in-memory records are replaced with the files' contents, which drops changes written to
  // them but not saved.
  events_.LoadEvent(event_number_);
  return {DetailsNext::Screen::kEventMenu, event_number_};
}

void DetailsController::StoreClubDefaults() {
  if (prompter_.Ask("Confirm you wish to store these as the Normal default Club/Event Details?",
                    Buttons::YesNo, Answer::No) != Answer::Yes) {
    return;
  }
  // The values are stored in both settings sections. If both fail, only the first warning is
  // shown.
  auto warning = StoreDefaults(form_, settings_, kEventDetailsSection);
  if (auto club = StoreDefaults(form_, settings_, kClubDefaultsSection); club && !warning) {
    warning = club;
  }
  if (warning) prompter_.Message(*warning, Icon::Warning);
}

void DetailsController::RestoreClubDefaultsButton() {
  if (prompter_.Ask("Confirm you wish to restore Club Defaults?", Buttons::YesNo, Answer::No) !=
      Answer::Yes) {
    return;
  }
  RestoreClubDefaults(settings_, form_);
  int position = form_.event_code_position;
  codes_ = LoadEventCode(code_tables_, form_.country, form_.club_name);
  // The previous code position is kept if it is still inside the reloaded list; otherwise it
  // becomes 0.
  form_.event_code_position =
      position >= 0 && position < static_cast<int>(codes_.texts.size()) ? position : 0;
}

std::optional<std::vector<Club>> DetailsController::StartClubLookup(
    const std::filesystem::path& shared_folder, ListDownloader& downloader) {
  return PrepareClubLookup(form_.country, shared_folder, settings_.store, downloader, prompter_);
}

void DetailsController::ClubChosen(const Club& club) {
  form_.club_name = club.name;
  form_.club_number = CleanClubNumber(club.number);
  // Codes are reloaded here only for Scotland, where the club name is passed to LoadEventCode
  // again after it changes.
  if (form_.country == "Scotland") {
    codes_ = LoadEventCode(code_tables_, form_.country, form_.club_name);
    form_.event_code_position = 0;
  }
}

bool DetailsController::MayOpenFixedDatums() {
  if (mode_ == DetailsMode::kNew) {
    prompter_.Message("You must save the new event before you can set Fixed Datums");
    return false;
  }
  return true;
}

std::optional<VpScaleRequest> DetailsController::PrintVpScale() {
  if (!form_.convert_to_vps) {
    prompter_.Message("Warning - Convert to VPs tickbox is not set ?", Icon::Warning);
  }
  VpScaleRequest request;
  request.method = form_.scoring_position;
  request.scale_code = VpScaleCode(form_.vp_scale_position);
  request.boards_per_match = form_.boards_per_round;
  // Only the matchpoint methods need a top: 2 x (tables - 1).
  if (request.method > 1) return request;
  // The table count comes from the override list first, then, for a section record, from "Section
  // Details", and last from the sections grid.
  int tables = form_.tables_override_position;
  if (tables <= 0 && mode_ == DetailsMode::kSection) tables = form_.section_tables;
  if (tables <= 0) {
    // A grid cell counts only when it holds 1 to 4 digits, which also keeps std::stoi in range.
    auto number = [this](int row) -> std::optional<int> {
      const std::string& text = form_.sections[static_cast<std::size_t>(row)].tables;
      if (text.empty() || text.size() > 4 ||
          !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
      }
      return std::stoi(text);
    };
    if (form_.sections.empty() || !number(0)) {
      prompter_.Message("Pls enter Section Table values");
      return std::nullopt;
    }
    // At most the first five rows are read, and cells that are not numbers are skipped. With rows
    // "6", "4" and "" the sum is 10, so the top is 18. With in_sections set, only the first number
    // counts: 6, giving a top of 10.
    const int rows = std::min<int>(5, static_cast<int>(form_.sections.size()));
    tables = 0;
    for (int row = 0; row < rows; ++row) {
      const auto value = number(row);
      if (!value) continue;
      if (form_.in_sections) {
        tables = *value;
        break;
      }
      tables += *value;
    }
  }
  request.top = tables > 0 ? 2 * (tables - 1) : 0;
  return request;
}

}  // namespace swisspairs
