/*
 * Decides whether selected events may be combined into a master of kind 9 (sections of one
 * session) or kind 10 (sessions), and works out the master's tables, boards and rounds. MultiValid
 * drives the flow. It refuses masters and over-long selections, builds the plan with
 * PlanCombination, runs ValidComponents on that plan, and finally asks the user to confirm. Every
 * refusal is shown through the Prompter and ends in false or no result. GuardOperation wraps the
 * public checks, so a thrown SpError, such as the division by zero, ends as the error box. Nothing
 * here changes the index.
 */
#include "store/event_combine.h"

#include <algorithm>
#include <map>

#include "common/error_report.h"

namespace swisspairs {
namespace {

constexpr char kModule[] = "modEventList";
constexpr int kErrDivisionByZero = 11;

// Event numbers are 1-based. Any number outside 1..size gives nullptr, which callers must test.
const CombineSlot* SlotOf(CombineIndex index, int event_number) {
  if (event_number < 1 || std::size_t(event_number) > index.size()) return nullptr;
  return &index[std::size_t(event_number) - 1];
}

// A free slot (number 0) never counts as a master, whatever kind it holds.
bool IsMaster(const CombineSlot& s) {
  return s.event_number != 0 &&
         (s.event_kind == kMultiSectionKind || s.event_kind == kMultiSessionKind);
}

// Shows the error and returns false, so a caller can write `return Refuse(...)`.
bool Refuse(Prompter& prompter, const std::string& text) {
  prompter.Message(text, Icon::Error);
  return false;
}

// The default answer is No, so dismissing the question stops the combination.
bool AskContinue(Prompter& prompter, const std::string& text) {
  return prompter.Ask(text, Buttons::YesNo, Answer::No, Icon::Warning) == Answer::Yes;
}

// Boards per round compared exactly, as fractions; a section without rounds
// has no boards per round to compare and fails the check as a division by zero.
bool SameBoardsPerRound(const CombineSlot& a, const CombineSlot& b) {
  if (a.rounds == 0 || b.rounds == 0) throw SpError(kErrDivisionByZero, "Division by zero");
  // Cross-multiplying avoids rounding. For example, 24 boards over 8 rounds equals 27 over 9,
  // because 24*9 and 27*8 are both 216. The products are widened to long.
  return static_cast<long>(a.boards) * b.rounds == static_cast<long>(b.boards) * a.rounds;
}

// Sessions must be numbered 1..sessions, and each must have the same count of sections and the
// same total of tables; any break of these is refused. A difference in rounds or in boards per
// round only raises a warning the user may continue past.
bool CheckMultiSession(const std::vector<const CombineSlot*>& comps, int sessions, Prompter& prompter) {
  if (sessions < 2) return Refuse(prompter, "Multisession must have more than 1 Session");
  for (const CombineSlot* c : comps)
    if (c->session > kMaxSessions) return Refuse(prompter, "Error - Session > " + std::to_string(kMaxSessions));
  std::map<int, int> sections, tables, session_rounds;
  for (const CombineSlot* c : comps) {
    ++sections[c->session];
    tables[c->session] += c->tables;
    // This is overwritten for each section, so a session's reference rounds are those of its
    // last-listed section.
    session_rounds[c->session] = c->rounds;  // the last-listed section's rounds
  }
  // operator[] inserts a zero count for a missing session, and this check relies on that zero.
  for (int s = 1; s <= sessions; ++s)
    if (sections[s] == 0) return Refuse(prompter, "Error - Multisession must have Sessions 1,2... ");
  for (int s = 2; s <= sessions; ++s)
    if (sections[s] != sections[1])
      return Refuse(prompter, "Error - Different number of Sections in each Session");
  for (int s = 2; s <= sessions; ++s)
    if (tables[s] != tables[1]) return Refuse(prompter, "Error - Sessions must have equal numbers of tables");
  // Each section is compared with its session's last-listed section. The question is asked once
  // for each mismatching section, and a No ends the check with false.
  for (const CombineSlot* c : comps)
    if (c->rounds != session_rounds[c->session] &&
        !AskContinue(prompter, "Error - Sections within a Session must have same number of Rounds. Continue?"))
      return false;
  // Every component is compared with the first-listed one, and a section with 0 rounds throws
  // instead.
  for (const CombineSlot* c : comps)
    if (!SameBoardsPerRound(*c, *comps.front()) &&
        !AskContinue(prompter, "Error - Boardsets must be identical throughout. Continue"))
      return false;
  return true;
}

}  // namespace

bool ValidComponents(CombineIndex index, bool check_other_masters, std::span<const int> components,
                     int kind, int sessions, int count, int tables, int rounds, Prompter& prompter) {
  bool valid = false;
  GuardOperation(prompter, "ValidComponents", kModule, [&] {
    // Only the first `count` entries are checked, with `count` clamped to 0..kMaxComponents and
    // never past the end of the span.
    const std::size_t n = std::min<std::size_t>(components.size(), std::size_t(std::clamp(count, 0, kMaxComponents)));
    std::vector<const CombineSlot*> comps;
    for (std::size_t i = 0; i < n; ++i) {
      const int number = components[i];
      const CombineSlot* slot = SlotOf(index, number);
      // A free slot is reported the same way as a number outside the index.
      if (slot == nullptr || slot->event_number == 0) {
        Refuse(prompter, "Component Event no longer exists");
        return;
      }
      // When this flag is true, an event already listed by any master is refused; FindMaster scans
      // every master in slot order.
      if (check_other_masters) {
        if (auto master = FindMaster(index, number)) {
          Refuse(prompter, "Error - Event " + std::to_string(number) + " already part of Multi Event " +
                               std::to_string(*master));
          return;
        }
      }
      comps.push_back(slot);
    }
    // Merged sections must match the first one exactly in session, rounds and boards. These checks
    // refuse outright, with no question to continue.
    if (kind == kMultiSectionKind && !comps.empty()) {
      const CombineSlot& first = *comps.front();
      for (const CombineSlot* c : comps) {
        if (c->session != first.session) return void(Refuse(prompter, "Error - Different Session numbers"));
        if (c->rounds != first.rounds) return void(Refuse(prompter, "Error - Different numbers of Rounds"));
        if (c->boards != first.boards) return void(Refuse(prompter, "Error - Different BoardSets"));
      }
    }
    if (kind == kMultiSessionKind && !comps.empty() && !CheckMultiSession(comps, sessions, prompter)) return;
    // The limits on the combined totals are tested only after every component check has passed.
    if (rounds > kMaxMasterRounds)
      return void(Refuse(prompter, "Error - Number of Rounds > " + std::to_string(kMaxMasterRounds)));
    if (tables > kMaxMasterTables)
      return void(Refuse(prompter, "Error - Number of Tables > " + std::to_string(kMaxMasterTables)));
    valid = true;
  });
  return valid;
}

// A number with no slot is still kept in `components` and `numbers_text`, but it adds nothing to
// the totals.
CombinePlan PlanCombination(CombineIndex index, std::span<const int> components, int kind) {
  CombinePlan plan;
  plan.kind = kind;
  plan.components.assign(components.begin(), components.end());
  plan.count = int(plan.components.size());
  std::map<int, int> last_rounds;  // per session: rounds of its last-listed section
  int last_listed_rounds = 0;
  for (int number : plan.components) {
    plan.numbers_text += std::to_string(number) + " ";
    const CombineSlot* slot = SlotOf(index, number);
    if (slot == nullptr) continue;
    if (kind == kMultiSessionKind) plan.sessions = std::max(plan.sessions, slot->session);
    // In a multisession master only session-1 sections add tables, since every session must have
    // the same total. For example, sessions of 5+6 tables each give 11, not 22.
    if (kind != kMultiSessionKind || slot->session == 1) plan.tables += slot->tables;
    plan.boards = std::max(plan.boards, slot->boards);
    last_rounds[slot->session] = slot->rounds;
    last_listed_rounds = slot->rounds;
  }
  if (kind == kMultiSessionKind) {
    // Multisession rounds are the sum of each session's last-listed rounds, taken over sessions
    // 1..sessions. For example, 7 and 8 rounds give 15.
    for (const auto& [session, r] : last_rounds)
      if (session >= 1 && session <= plan.sessions) plan.rounds += r;
  } else {
    // Sections merged within one session play that session's rounds, whichever
    // session it is.
    plan.rounds = last_listed_rounds;
  }
  return plan;
}

std::optional<CombinePlan> MultiValid(CombineIndex index, std::span<const int> selected, int kind,
                                      Prompter& prompter) {
  std::optional<CombinePlan> result;
  GuardOperation(prompter, "MultiValid", kModule, [&] {
    std::vector<int> numbers;
    for (int number : selected) {
      const CombineSlot* slot = SlotOf(index, number);
      // A single master anywhere in the selection refuses the whole selection, and the message
      // names the requested kind.
      if (slot != nullptr && IsMaster(*slot)) {
        Refuse(prompter, kind == kMultiSessionKind ? "MultiSession Events may not be combined"
                                                   : "MultiSection Events may not be combined");
        return;
      }
      // Repeated numbers are skipped silently, so the limit counts distinct numbers.
      if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) continue;
      numbers.push_back(number);
      if (int(numbers.size()) > kMaxComponents) {
        Refuse(prompter, "Max " + std::to_string(kMaxComponents) + " Combined EventNos");
        return;
      }
    }
    // This test counts the selection as given, before repeats were dropped.
    if (selected.size() < 2) {
      Refuse(prompter, "Please select more than one Event Record");
      return;
    }
    CombinePlan plan = PlanCombination(index, numbers, kind);
    if (!ValidComponents(index, true, plan.components, kind, plan.sessions, plan.count, plan.tables,
                         plan.rounds, prompter))
      return;
    // Unlike the warning questions, this one defaults to Yes.
    if (prompter.Ask("Combine Events " + plan.numbers_text + "?", Buttons::YesNo, Answer::Yes) != Answer::Yes)
      return;
    result = std::move(plan);
  });
  return result;
}

std::optional<int> FindMaster(CombineIndex index, int event_number) {
  for (const CombineSlot& s : index) {
    if (!IsMaster(s)) continue;
    // Zero entries are unused places in the list and never match, so asking for event 0 finds no
    // master.
    for (int c : s.components)
      if (c == event_number && c != 0) return s.event_number;
  }
  return std::nullopt;
}

}  // namespace swisspairs
