#pragma once
// The behaviour of the properties screen ("Properties"): the grid of every
// pair of the event's session-1 sections with its adjustment ("Adj"),
// category ("Cat"), strat level ("Str"), grading exemption ("GRx") and
// carry-forward ("C/F"); typing, Cut/Copy/Paste, the default strat levels,
// the carry-forward import, the printed list, OK and Cancel.
//
// The grid is a working copy: the records change only on OK (and on "Print
// Properties" and "Set Default Strat Levels", in memory); OK saves the
// event, Cancel reloads it from the files.  The screen shows cells() and
// forwards the user's actions.  Each operation catches unexpected failures
// itself and shows the standard error box.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/grid_table.h"
#include "common/prompter.h"
#include "common/settings_store.h"
#include "players/name_decoder.h"
#include "players/name_tables.h"
#include "properties/properties_report.h"
#include "store/loaded_event.h"

namespace swisspairs {

// What the properties screen needs of the event store.  Failures inside
// these calls are reported by the store (its error box) and answered false.
class PropertiesEventAccess {
 public:
  virtual ~PropertiesEventAccess() = default;
  // The loaded event; its current master is the one the screen works on.
  virtual LoadedEvent& Event() = 0;
  // `BackupEvent` of the current master.
  virtual bool BackupEvent() = 0;
  // `LoadNewEvent` of the current master: reads it again from the files.
  virtual bool ReloadEvent() = 0;
};

// The grid's columns; the first three are fixed and never edited.
enum PropertiesColumn : int {
  kPropPair = 0,
  kPropPlayer1,
  kPropPlayer2,
  kPropAdj,
  kPropCat,
  kPropStr,
  kPropGrx,
  kPropCf,
  kPropColumns
};

// The "GRx" cell texts: the tick box's ticked and empty faces.
inline constexpr std::string_view kGrxTicked = "\xC3\xBE";  // thorn
inline constexpr std::string_view kGrxEmpty = "q";

using PropertiesRow = std::array<std::string, kPropColumns>;

// Keys that end typing in a cell.
enum class PropertiesKey { kEnter, kUp, kDown, kLeave };

// Where the screen goes after a button.
enum class PropertiesNext { kStay, kEventMenu };

// The legend lines, top to bottom.
std::vector<std::string> PropertiesLegend();
// The column headings and the widths (twips) of the grid.
const std::array<std::string_view, kPropColumns>& PropertiesHeadings();
const std::array<int, kPropColumns>& PropertiesColumnTwips();

class PropertiesController {
 public:
  // Every reference must outlive the controller.
  // `program_folder` is where the XML file chooser starts the first time.
  PropertiesController(PropertiesEventAccess& events, NameDecoder& decoder, SettingsStore& settings,
                       Prompter& prompter, std::filesystem::path program_folder);

  // Opening the screen: saves the event (so that Cancel returns to this
  // state), then Load.  False (nothing shown) when no event is loaded or
  // the save failed.
  bool Open();
  // The grid without the save: reads the tick boxes, builds the names
  // (FormInitialDisplay) and fills it (RetrieveProperties); the current
  // cell is the first row's "Adj".  False after an error box.
  bool Load();

  const std::string& caption() const { return caption_; }
  const PropertiesTicks& ticks() const { return ticks_; }
  void SetStratTick(bool on) { ticks_.strat = on; }

  // One row per event pair; rows()[i] is event pair i + 1.
  const std::vector<PropertiesRow>& rows() const { return rows_; }
  int current_row() const { return row_; }
  int current_col() const { return col_; }
  // Moves onto a cell (row from 0); ignored outside the grid.
  void EnterCell(int row, int col);
  static bool Editable(int col);

  // Builds the rows: pair numbers and the players' names.
  void FormInitialDisplay();
  // Records -> grid: "Adj", "Cat", "Str", "GRx", "C/F" of every pair.
  void RetrieveProperties();
  // Grid -> records (in memory): rounded numbers, category cut to 4
  // characters, strat level in capitals, GradingExempt 255 or 0.
  void SaveProperties();

  // The check of a cell: "Adj" and "C/F" must be blank or a number of size
  // at most 32768; a refused cell is emptied after its message.  Other
  // columns are always accepted.
  bool ValidEntry(int row, int col);

  // Typing `text` into the current editable cell, ended by `key`: stores it
  // and checks it; on Enter, Up or Down an accepted entry moves one row
  // down unless on the last row.  False when the entry was refused.
  bool EditCell(std::string_view text, PropertiesKey key);
  // A click on a "GRx" cell toggles it; other cells ignore it.
  void ClickCell(int row, int col);

  // Clipboard text of the cells rows r0..r1, columns c0..c1 (tabs between
  // cells, a line end between rows), clipped to the grid.
  std::string Copy(int r0, int c0, int r1, int c1) const;
  // Copy, then empties the editable cells of the block ("GRx" unticked).
  std::string Cut(int r0, int c0, int r1, int c1);
  // Fills the block from the current cell with clipboard text (one
  // trailing line end dropped, rows at line ends -- "\r\n", "\n" or "\r"
  // -- and cells at tabs; the first row gives the block's width), not past
  // the last row or column.  Only
  // editable and "GRx" cells take text; "GRx" takes the ticked face or the
  // empty one; pasted "Adj" and "C/F" cells get ValidEntry.  Returns the
  // block filled: rows and columns.
  std::pair<int, int> Paste(std::string_view text);

  // "Set Default Strat Levels": the two questions, then every pair's strat
  // level (and, answered so, category) from the player database.  Typed
  // cells are kept.  Shows "Strat Levels have been set" and sets
  // StratLevelsSet only when it succeeded (then true).
  bool SetStratLevels();

  // "Set Carry-Forward (from XML File)": the question; false when the user
  // said No.  The screen then offers a file chooser in xml_folder().
  bool CarryForwardStart();
  std::filesystem::path xml_folder() const;
  // Reads the chosen file into the "C/F" cells, remembering its folder; a
  // file that ends with a message changes no cell.  True when imported.
  bool CarryForwardFile(const std::filesystem::path& file);

  // "Print Properties": stores the grid into the records (in memory) and
  // gives the list to show in the grid export window; an empty table after
  // an error box.
  GridTable PrintProperties();

  PropertiesNext Ok();
  PropertiesNext Cancel();

 private:
  struct RowPlace {
    int section = 0;  // event number of the section record
    int local = 0;    // local pair, 1..Pairs
  };
  bool Guard(std::string_view procedure, const std::function<void()>& op);
  std::string& Cell(int row, int col) { return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
  bool InGrid(int row, int col) const;

  PropertiesEventAccess& events_;
  NameDecoder& decoder_;
  SettingsStore& settings_;
  Prompter& prompter_;
  std::filesystem::path program_folder_;
  std::string caption_;
  PropertiesTicks ticks_;
  NameTables names_;
  std::vector<PropertiesRow> rows_;
  std::vector<RowPlace> places_;
  int row_ = 0;
  int col_ = kPropAdj;
};

// PropertiesEventAccess over an event store and the loaded event.
class EventStore;
class StorePropertiesAccess : public PropertiesEventAccess {
 public:
  StorePropertiesAccess(EventStore& store, LoadedEvent& ev) : store_(store), ev_(ev) {}
  LoadedEvent& Event() override { return ev_; }
  bool BackupEvent() override;
  bool ReloadEvent() override;

 private:
  EventStore& store_;
  LoadedEvent& ev_;
};

}  // namespace swisspairs
