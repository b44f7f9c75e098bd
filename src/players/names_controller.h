#pragma once
// The behaviour of the names screen ("Enter Names"): the session and
// section lists, the names grid of one section record with its stored
// entries and colours, the player list and details, typing, picking,
// partner, duplicates, import, clear, add visitors, print, OK and Cancel.
// The screen shows the controller's state and forwards the user's actions.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/grid_table.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "players/name_decoder.h"
#include "store/loaded_event.h"
#include "store/player_store.h"

namespace swisspairs {

// What the names screen needs of the event store.  Failures inside these
// calls are reported by the store (its error box) and answered false.
class NamesEventAccess {
 public:
  virtual ~NamesEventAccess() = default;
  // The loaded event; its current master is the one the screen works on.
  virtual LoadedEvent& Event() = 0;
  // `BackupEvent` of the current master.
  virtual bool BackupEvent() = 0;
  // `LoadNewEvent` of the current master: reads it again from the files.
  virtual bool ReloadEvent() = 0;
};

// The tick boxes and settings the screen reads once when opened.
struct NamesSettings {
  bool proper_case = true;     // "KVD", "Names", "chkConvertPC"
  bool az_order = false;       // "KVD", "Names", "chkAZOrder"
  bool nbo_input = false;      // "SP", "Names", "chkNBOInput"
  bool round1_lineup = false;  // "SP", "Names", "chkRound1Lineup"
  std::string nbo = "RVO";     // "KVD", "Members", "NBO"
  std::filesystem::path init_dir;  // "SP", "Names", "InitDir"
};

// Reads the settings; `program_folder` is InitDir's default.
NamesSettings ReadNamesSettings(const SettingsStore& settings,
                                const std::filesystem::path& program_folder);
// Stores the three tick boxes the screen saves on OK.
void SaveNamesTickBoxes(SettingsStore& settings, const NamesSettings& names);

enum class CellColour { kWhite, kVisitor, kNonMember, kGreen };

struct NamesCell {
  std::string text;    // as shown
  std::string stored;  // the entry read from the record, or a recognised number
  CellColour colour = CellColour::kWhite;
};

struct NamesRow {
  int pair = 0;  // FirstPair + row
  std::array<NamesCell, 2> cells;
};

// The details grid's values for the current cell.
struct NamesDetails {
  std::string name;
  std::string club_id;  // the PID, empty for a visitor
  std::string number;
  std::string county;
  std::string rank;
  std::string grade;
  std::string strat;
  std::string handicap;
};

struct PlayerListEntry {
  int pid = 0;
  std::string forename;
  std::string surname;
  std::string number;
  std::string club_member;
};

// Keys that end typing in a cell.
enum class EditKey { kEnter, kUp, kDown, kLeave, kEscape };

// Where the screen goes after a button.
enum class NamesNext { kStay, kEventMenu };

inline constexpr const char* kPartnerPrompt = "   Partner (click to set)";

class NamesController {
 public:
  // Every reference must outlive the controller.
  NamesController(NamesEventAccess& events, PlayerStore& players, NameDecoder& decoder,
                  SettingsStore& settings, NamesSettings names, Prompter& prompter);

  // Opening the screen: saves the event, fills the player list, the
  // session and section lists and the grid of the first section.  False
  // (nothing shown) when no event is loaded or the save failed.
  bool Open();

  const std::string& caption() const { return caption_; }
  const NamesSettings& names_settings() const { return names_; }
  // "PID Check Enabled" or "PID Check Disabled".
  std::string PidCheckLabel() const;
  // The player list's number column: national body + "No".
  std::string NumberHeader() const { return names_.nbo + "No"; }
  // The details grid's row labels.
  std::vector<std::string> DetailLabels() const;

  // Sessions (numbers) and sections (names) for the two lists.
  const std::vector<int>& sessions() const { return sessions_; }
  std::vector<std::string> SectionNames() const;
  int session_index() const { return session_index_; }
  int section_index() const { return section_index_; }
  // The section record shown in the grid, 0 when none.
  int section_event() const;
  // Choosing another session or section: checks for duplicates (Cancel
  // keeps the current one: false), keeps the grid in the record, shows the
  // new one.
  bool SelectSession(int index);
  bool SelectSection(int index);

  const std::vector<NamesRow>& rows() const { return rows_; }
  int current_row() const { return row_; }
  int current_col() const { return col_; }  // 1 or 2
  // Moves onto a cell (row from 0, column 1 or 2): shows its details and
  // colours it.
  void EnterCell(int row, int col);
  const NamesDetails& details() const { return details_; }
  const std::string& partner() const { return partner_; }

  // Typing `text` into the current cell, ended by `key`.
  void EditCell(std::string_view text, EditKey key);
  // A click on a player of the list: the player goes into the current cell.
  void PickPlayer(int pid);
  // A click on the partner box.
  void PickPartner();

  void SetProperCase(bool on) { names_.proper_case = on; }
  void SetAzOrder(bool on) { names_.az_order = on; }

  // The player list: live players whose surname starts with `letter`
  // ("" all).
  void FillPlayerList(std::string_view letter);
  const std::vector<PlayerListEntry>& player_list() const { return player_list_; }
  // Sorts the list by column 0 forename, 1 surname, 2 number.
  void SortPlayerList(int column);

  // Warns about each name shown twice; false when the user chose Cancel.
  bool DuplicateName();
  // Puts the grid into the section's Names record in memory.
  void StoreNames();

  NamesNext Ok();
  NamesNext Cancel();
  void ClearNames();
  // "Import Names": the explanation; false when the user cancelled.  Then
  // the screen lets the user choose a file starting in import_folder().
  bool ImportNamesStart();
  std::filesystem::path import_folder() const { return names_.init_dir; }
  void ImportNamesFile(const std::filesystem::path& file);
  // "Add Visitors": true when the visitors were added ("Update complete");
  // false when declined, stopped, refused or failed.
  bool AddVisitors();
  GridTable PrintNames();

 private:
  void FillSections();
  void Initialise();
  void Colour(NamesCell& cell);
  // The text GetNameDetails is asked about for a cell.
  std::string DetailsKey(const NamesCell& cell);
  void ShowDetails(const NamesCell& cell);
  void MoveNext();
  NamesCell* Current();
  bool LeaveSection();

  NamesEventAccess& events_;
  PlayerStore& players_;
  NameDecoder& decoder_;
  SettingsStore& settings_;
  NamesSettings names_;
  Prompter& prompter_;
  std::string caption_;
  std::vector<int> sessions_;
  std::vector<int> sections_;
  int session_index_ = -1;
  int section_index_ = -1;
  std::vector<NamesRow> rows_;
  int row_ = 0;
  int col_ = 1;
  NamesDetails details_;
  std::string partner_ = kPartnerPrompt;
  std::vector<PlayerListEntry> player_list_;
};

// NamesEventAccess over an event store and the loaded event.
class EventStore;
class StoreNamesAccess : public NamesEventAccess {
 public:
  StoreNamesAccess(EventStore& store, LoadedEvent& ev) : store_(store), ev_(ev) {}
  LoadedEvent& Event() override { return ev_; }
  bool BackupEvent() override;
  bool ReloadEvent() override;

 private:
  EventStore& store_;
  LoadedEvent& ev_;
};

}  // namespace swisspairs
