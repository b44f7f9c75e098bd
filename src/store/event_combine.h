#pragma once
// Combining ordinary events into a master: the checks of a selection
// (`MultiValid`), the checks of a component list (`ValidComponents`, also
// run when a master is retrieved) and the master's values.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "store/event_record.h"

namespace swisspairs {

inline constexpr int kMultiSectionKind = 9;
inline constexpr int kMultiSessionKind = 10;
inline constexpr int kMaxSessions = 12;
inline constexpr int kMaxMasterRounds = 40;
inline constexpr int kMaxMasterTables = 500;

// What the combination checks know of one slot of the events file.
struct CombineSlot {
  int event_number = 0;  // 0 = free slot
  int event_kind = 99;
  int session = 1;
  int tables = 0;
  int rounds = 0;
  int boards = 0;
  std::array<int, kMaxComponents> components{};  // masters only, else all 0
};

// Slots 1..n of the events file at positions 0..n-1.
using CombineIndex = std::span<const CombineSlot>;

// A selection that passed the checks: the arguments of `CombineEvents`.
struct CombinePlan {
  std::vector<int> components;  // in list order, each once
  int kind = kMultiSectionKind;
  int sessions = 1;
  int count = 0;
  int tables = 0;
  int boards = 0;
  int rounds = 0;
  std::string numbers_text;  // each number followed by a blank, for the question
};

// Checks that `components` (the first `count` entries) may form a master of
// `kind` with the given sessions, tables and rounds; shows the refusal
// message or asks the Yes/No questions through `prompter`.  True when the
// master may be made.  Unexpected failures show the error box and give false.
bool ValidComponents(CombineIndex index, bool check_other_masters, std::span<const int> components,
                     int kind, int sessions, int count, int tables, int rounds, Prompter& prompter);

// The values a master of `kind` made of `components` receives.
CombinePlan PlanCombination(CombineIndex index, std::span<const int> components, int kind);

// The checks of "Merge Sections" (kind 9) and "Combine Sessions" (kind 10)
// on the selected event numbers, in list order, ending with the question
// "Combine Events ...?".  Returns the plan when everything passed and the
// user said Yes; otherwise the message has been shown and nothing is returned.
std::optional<CombinePlan> MultiValid(CombineIndex index, std::span<const int> selected, int kind,
                                      Prompter& prompter);

// The master this event belongs to, by the index: the first master (in slot
// order) whose component list holds `event_number`.
std::optional<int> FindMaster(CombineIndex index, int event_number);

}  // namespace swisspairs
