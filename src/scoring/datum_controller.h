#pragma once
// The fixed-datum screen: preset Butler datums of one session's boards typed
// into a grid and stored into every section record of the session.  The
// screen is a thin view over this controller.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/grid_table.h"
#include "common/prompter.h"
#include "store/event_record.h"

namespace swisspairs {

struct DatumRow {
  int board = 0;
  std::string ns;  // "" = blank
  std::string ew;
};

enum class DatumColumn { kNS = 1, kEW = 2 };

class DatumController {
 public:
  // `sections` are the master's components in order; `heading` is the
  // event heading the event screens show; `save` saves the whole event,
  // `reload` reads it back from the event files.  All are borrowed.
  DatumController(EventRecord& master, std::vector<EventRecord*> sections, std::string heading,
                  Prompter& prompter, std::function<void()> save, std::function<void()> reload);

  // Opening the screen saves the event and shows session 1.
  void Open();

  // The caption: the event heading.
  std::string Caption() const { return heading_; }
  // "Session 1" ... "Session n".
  std::vector<std::string> SessionNames() const;
  int session() const { return session_; }
  // Stores the grid into the session shown before (once the screen is
  // open), then lists the boards of session 1..n.
  void SelectSession(int session);

  const std::vector<DatumRow>& rows() const { return rows_; }
  int current_row() const { return current_row_; }

  // A typed cell (row 0-based): blank is accepted; otherwise the text must
  // be a number ("<text> is a Non-Numeric Entry") of at most 7600 and a
  // multiple of 10 ("Invalid Datum").  An accepted value moves to the next
  // row.  Returns whether it was accepted.
  bool EnterCell(int row, DatumColumn column, const std::string& text);
  // Delete: blanks the cell.
  void ClearCell(int row, DatumColumn column);

  // "Set EW Datums to Negative NS Datums" (asks first).
  void SetEwToNegativeNs();
  // "Clear Displayed Grid Entries" (asks first).
  void ClearGrid();
  // "Print Datums": the grid as a printable table.
  GridTable PrintTable() const;
  // "OK": stores the grid into every section of the session and saves the
  // event.  "Preset Butler Datums" is the details screen's to tick, so that
  // its "Cancel" takes it back.
  void Ok();
  // "Cancel": after confirmation reloads the event; true when the screen
  // should close.
  bool Cancel();

 private:
  std::vector<EventRecord*> SessionSections(int session) const;
  void StoreGrid();
  void LoadGrid();

  EventRecord& master_;
  std::vector<EventRecord*> sections_;
  std::string heading_;
  Prompter& prompter_;
  std::function<void()> save_;
  std::function<void()> reload_;
  bool open_ = false;
  int session_ = 1;
  int current_row_ = 0;
  std::vector<DatumRow> rows_;
};

}  // namespace swisspairs
