#pragma once
// Moving the details screen's values between the form, the Event record and
// the settings store, and writing a new event's movement.

#include <optional>
#include <string>
#include <string_view>

#include "common/prompter.h"
#include "common/secret_store.h"
#include "common/settings_store.h"
#include "details/details_form.h"
#include "details/event_codes.h"
#include "store/board_record.h"
#include "store/event_record.h"

namespace swisspairs {

inline constexpr const char* kEventDetailsSection = "Event Details";
inline constexpr const char* kClubDefaultsSection = "Club Defaults";

// Where the details read and write their settings.  program_app is the
// per-installation application name (ProgramFolderApp of the data folder).
// The results-site password is remembered in `secrets`, never in the
// settings files; without a secret store it is not remembered at all.
struct DetailsSettings {
  SettingsStore& store;
  std::string program_app;
  SecretStore* secrets = nullptr;
};

// `LoadClubDetails`: club, contact, country and web-site fields from the
// record, else from the last-used settings.
void LoadClubDetails(const EventRecord& rec, const DetailsSettings& settings, DetailsForm& form);

// `LoadEventDetails`: date (today when the record's is not valid), event
// name, section, officials, boards per round and the Section Details; fills
// `codes` for the country and selects the record's event code.
void LoadEventDetails(const EventRecord& rec, int event_number, const DetailsSettings& settings,
                      const EventCodeTables& tables, const DateParts& today, DetailsForm& form,
                      EventCodeList& codes);

// Scoring list, Butler drops, VP scale, table override and the tick boxes.
void LoadScoringOptions(const EventRecord& rec, DetailsForm& form);

// `LoadBridgeWebsDetails`: the results-site login from the record, else the
// settings (the password from the secret store; none when it cannot be
// reached).
void LoadBridgeWebsDetails(const EventRecord& rec, const DetailsSettings& settings,
                           DetailsForm& form);

// `SaveClubDetails`: club fields into the record; the web site into "KVD".
void SaveClubDetails(const DetailsForm& form, EventRecord& rec, const DetailsSettings& settings);

// `SaveEventDate`: false after "Invalid date" (EventDate then empty).
bool SaveEventDate(const DetailsForm& form, EventRecord& rec, Prompter& prompter);

// `SaveEventDetails`: event name, officials, event code and the scoring
// options; remembers the scoring position and VP scale code in "SP".
void SaveEventDetails(const DetailsForm& form, const EventCodeList& codes, EventRecord& rec,
                      const DetailsSettings& settings);

// `SaveBridgeWebsDetails`.
void SaveBridgeWebsDetails(const DetailsForm& form, EventRecord& rec);

// `SetEventDetails`: all of the above for one record with its session and
// section name; false when the date is invalid.
bool SetEventDetails(const DetailsForm& form, const EventCodeList& codes, int session,
                     std::string_view section_name, EventRecord& rec,
                     const DetailsSettings& settings, Prompter& prompter);

// `SetMovementDetails`: kind 55 with the given movement and empty results.
void SetMovementDetails(EventRecord& rec, BoardRecord& boards, ContractRecord& contracts,
                        int tables, int rounds, int boards_per_round, int first_round,
                        int first_table, int low_board);

// One section record of a round robin with its result records.
struct SectionRecords {
  EventRecord* event;
  BoardRecord* boards;
  ContractRecord* contracts;
};

// `SetRoundRobin` for `pairs` pairs (even, at most 40): writes the pairing
// of every round of each record, clearing what was there.
void SetRoundRobin(const std::vector<SectionRecords>& records, int pairs);

// `StoreDefaults(section)`: the screen's club and event values as settings,
// the password in the secret store (its setting left holding no secret).
// Returns the secret store's message when a password could not be kept.
std::optional<std::string> StoreDefaults(const DetailsForm& form, const DetailsSettings& settings,
                                         std::string_view section);

// The values "Restore Club Defaults" fills in, from "Club Defaults".  The
// country is checked against the list; the caller refills the event codes.
void RestoreClubDefaults(const DetailsSettings& settings, DetailsForm& form);

// "<" and ">" removed.
std::string WithoutAngleBrackets(std::string_view text);
std::string TrimBlanks(std::string_view text);

}  // namespace swisspairs
