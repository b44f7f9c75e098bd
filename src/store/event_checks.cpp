/*
 * Checks an Event record against fixed limits and reports the first problem as text, and copies
 * out a master's component numbers. All the range checks run first, and the first failing one in
 * list order is the one reported. After them come the board span and, for masters only, each
 * component number. The limits depend on whether the record is a master.
 */
#include "store/event_checks.h"

#include <vector>

namespace swisspairs {
namespace {

// Both ends are inclusive. For example, Tables 101 with the limits 0 and 100 gives "Event n:
// Tables 101 is outside 0..100".
std::optional<std::string> Range(int n, const char* field, long value, long low, long high) {
  if (value >= low && value <= high) return std::nullopt;
  return "Event " + std::to_string(n) + ": " + field + " " + std::to_string(value) +
         " is outside " + std::to_string(low) + ".." + std::to_string(high);
}

}  // namespace

std::optional<std::string> CheckEventRecord(const EventRecord& r, int n) {
  const bool master = IsMasterKind(r.EventKind);
  // A master holds the tables and pairs of one session over all its sections.
  const long max_tables = master ? kMaxEventPairs / 2 : kMaxSectionTables;
  const long max_pairs = master ? kMaxEventPairs : kMaxSectionPairs;
  // Every message is built before any is looked at, so the order of this list decides which
  // problem is reported.
  const std::optional<std::string> checks[] = {
      Range(n, "EventNumber", r.EventNumber, 0, kMaxEvents),
      Range(n, "ComponentCount", r.ComponentCount, master ? 1 : 0, kMaxComponents),
      Range(n, "Tables", r.Tables, 0, max_tables),
      Range(n, "Pairs", r.Pairs, 0, max_pairs),
      Range(n, "Rounds", r.Rounds, 0, kMaxRounds),
      Range(n, "LastRound", r.LastRound, 0, kMaxRounds),
      Range(n, "FirstRound", r.FirstRound, 0, kMaxRounds),
      Range(n, "LastAssignedRound", r.LastAssignedRound, 0, kMaxRounds),
      Range(n, "Boards", r.Boards, 0, kMaxBoards),
      Range(n, "BoardsPerRound", r.BoardsPerRound, 0, kMaxBoards),
      Range(n, "LowBoard", r.LowBoard, 0, kMaxBoards),
      Range(n, "Sessions", r.Sessions, 0, kMaxComponents),
      Range(n, "Session", r.Session, 0, kMaxComponents),
      Range(n, "FirstPair", r.FirstPair, 0, kMaxEventPairs),
      Range(n, "FirstTable", r.FirstTable, 0, kMaxEventPairs / 2),
      // Scoring picks its rules by these two list positions.
      Range(n, "ScoringMethod", r.ScoringMethod, 0, 5),
      Range(n, "ButlerDrops", r.ButlerDrops, 0, 5),
  };
  for (const auto& c : checks) {
    if (c) return c;
  }
  // A LowBoard of 0 skips this check. For example, LowBoard 30 with Boards 10 ends at board 39,
  // which is refused only when kMaxBoards is below 39.
  if (r.LowBoard > 0 && r.LowBoard + r.Boards - 1 > kMaxBoards) {
    return "Event " + std::to_string(n) + ": boards " + std::to_string(r.LowBoard) + " to " +
           std::to_string(r.LowBoard + r.Boards - 1) + " go past board " +
           std::to_string(kMaxBoards);
  }
  if (master) {
    // ComponentCount has already passed its range check, so i stays below kMaxComponents.
    for (int i = 0; i < r.ComponentCount; ++i) {
      const int c = r.Components[static_cast<std::size_t>(i)];
      if (c < 1 || c > kMaxEvents) {
        return "Event " + std::to_string(n) + ": component " + std::to_string(i + 1) +
               " names event " + std::to_string(c) + ", outside 1.." + std::to_string(kMaxEvents);
      }
      // A master that names its own number would make itself its own component.
      if (c == n) {
        return "Event " + std::to_string(n) + ": component " + std::to_string(i + 1) +
               " names the event itself";
      }
    }
  }
  return std::nullopt;
}

std::vector<int> ComponentList(const EventRecord& rec) {
  std::vector<int> list;
  // A negative count copies nothing, and a count above kMaxComponents is cut to that limit.
  const int count = std::min<int>(rec.ComponentCount, kMaxComponents);
  for (int i = 0; i < count; ++i) list.push_back(rec.Components[static_cast<std::size_t>(i)]);
  return list;
}

}  // namespace swisspairs
