#pragma once
// The checks "OK" makes on a new event's movement grids, the confirmation
// question, and the round-robin pairing.

#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "details/details_form.h"
#include "store/event_record.h"

namespace swisspairs {

// Tables of one session over all its sections.
inline constexpr int kMaxTotalTables = 500;

struct SessionPlan {
  int rounds = 0;
  int low_board = 1;
  int first_round = 1;
};

struct SectionPlan {
  std::string name;  // trimmed
  int tables = 0;
  int first_table = 1;
};

struct MovementPlan {
  int boards_per_round = 0;
  std::vector<SessionPlan> sessions;
  std::vector<SectionPlan> sections;
  bool round_robin = false;
  int total_tables = 0;
  int total_rounds = 0;
  int RecordCount() const { return static_cast<int>(sessions.size() * sections.size()); }
  // The largest boards of a session.
  int LargestBoards() const;
};

// Checks the sessions and sections grids, the round-robin rules and the
// component limit; on the first failure shows its message and returns nullopt.
std::optional<MovementPlan> ValidateNewMovement(const DetailsForm& form, Prompter& prompter);

// The "Pls confirm the movement:" question for a checked plan.
std::string MovementConfirmation(const DetailsForm& form, const MovementPlan& plan);

// Round-robin pairing of round j (1..P-1) at table t (1..P/2) for P pairs.
struct RoundRobinPairing {
  int ns = 0;
  int ew = 0;
  bool operator==(const RoundRobinPairing&) const = default;
};
RoundRobinPairing RoundRobinPair(int pairs, int round, int table);

// A grid cell read as a whole number (blanks around allowed); nullopt when
// it is not one.
std::optional<long> GridNumber(const std::string& cell);

}  // namespace swisspairs
