/*
 * Turns the details form's session and section grids into a MovementPlan, showing the first broken
 * rule through the Prompter and stopping there. MovementConfirmation then words the plan, and
 * RoundRobinPair gives the round-robin seating. GridNumber reads each cell. ValidateNewMovement
 * fills sessions and sections in grid order with running first_round and first_table numbers,
 * which the confirmation and LargestBoards read back. MethodLine words the scoring choice for the
 * confirmation.
 */
#include "details/new_movement.h"

#include <algorithm>
#include <array>

namespace swisspairs {
namespace {

// Only spaces and tabs are stripped. An all-blank cell becomes empty, which callers take as the
// end of a grid.
std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string MethodLine(const DetailsForm& form) {
  switch (form.scoring_position) {
    case 0:
      return std::string("Swiss Pairs - Matchpoint ") + (form.convert_to_vps ? "->VPs" : " MPs") +
             (form.in_sections ? " within Sections" : " across the Field");
    case 1:
      return "Swiss Percents";
    default:
      break;
  }
  static constexpr std::array<const char*, 4> kImpMethods = {"Butler Imps", "XImpsC", "XImpsQ",
                                                             "XImpsN"};
  static constexpr std::array<const char*, 7> kScales = {
      "-> RVO VPs", "-> WBF VPs", "-> IRL VPs", "-> Warwick VPs",
      "-> SBU VPs", "-> WBF-C VPs", "-> WBF-D VPs"};
  // Positions 0 and 1 returned above. Any other position is clamped into 2..5, so a negative
  // position reads as Butler Imps and one above 5 as XImpsN.
  int method = std::clamp(form.scoring_position, 2, 5);
  std::string line = kImpMethods[static_cast<std::size_t>(method - 2)];
  if (form.convert_to_vps) {
    line += kScales[static_cast<std::size_t>(VpScaleCode(form.vp_scale_position))];
  }
  return line;
}

}  // namespace

std::optional<long> GridNumber(const std::string& cell) {
  std::string text = Trim(cell);
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    i = 1;
  }
  // At most nine digits are allowed, so the value stays under a billion and cannot overflow a
  // long. A lone sign is rejected, and " -042 " gives -42.
  if (i == text.size() || text.size() - i > 9) return std::nullopt;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// Zero when the plan has no sessions.
int MovementPlan::LargestBoards() const {
  int largest = 0;
  for (const auto& s : sessions) largest = std::max(largest, s.rounds * boards_per_round);
  return largest;
}

std::optional<MovementPlan> ValidateNewMovement(const DetailsForm& form, Prompter& prompter) {
  MovementPlan plan;
  plan.boards_per_round = form.boards_per_round;
  plan.round_robin = form.round_robin;
  const int bpr = form.boards_per_round;
  const std::string max_boards = " exceeded Max Boards " + std::to_string(kMaxBoards);

  // Sessions are read left to right and stop at the first blank Rounds cell; later columns are
  // ignored even when filled.
  for (int i = 1; i <= kSessionColumns; ++i) {
    const SessionCells& cells = form.sessions[static_cast<std::size_t>(i - 1)];
    if (Trim(cells.rounds).empty()) break;
    const std::string session = std::to_string(i);
    auto rounds = GridNumber(cells.rounds);
    if (!rounds || *rounds < 1 || *rounds > kMaxRounds) {
      prompter.Message("Pls set Rounds (Max 15) in Session " + session);
      return std::nullopt;
    }
    if (bpr * *rounds > kMaxBoards) {
      prompter.Message("Session " + session + max_boards);
      return std::nullopt;
    }
    if (plan.total_rounds + *rounds > kMaxRounds) {
      prompter.Message("Exceeded Max Rounds " + std::to_string(kMaxRounds));
      return std::nullopt;
    }
    // A blank or unreadable LowBoard cell counts as board 1.
    long low = GridNumber(cells.low_board).value_or(1);
    if (low < 1 || low > kMaxBoards) {
      prompter.Message("Pls set LowBoard between 1 and " + std::to_string(65 - bpr) +
                       " in Session " + session);
      return std::nullopt;
    }
    // The session's last board must fit: with 4 boards per round, 7 rounds and LowBoard 1, the
    // session uses boards 1 - 28.
    if (low + bpr * *rounds - 1 > kMaxBoards) {
      prompter.Message("Session " + session + max_boards);
      return std::nullopt;
    }
    // first_round runs on across sessions, so after a first session of 7 rounds the second starts
    // at round 8.
    plan.sessions.push_back(
        {static_cast<int>(*rounds), static_cast<int>(low), plan.total_rounds + 1});
    plan.total_rounds += static_cast<int>(*rounds);
  }
  if (plan.sessions.empty()) {
    prompter.Message("Please set Rounds in Session 1");
    return std::nullopt;
  }

  for (const SectionCells& row : form.sections) {
    std::string name = Trim(row.name);
    // Sections end at the first blank name.
    if (name.empty()) break;
    auto tables = GridNumber(row.tables);
    if (!tables) {
      prompter.Message("Pls set Tables between 4 and 100 for Section " + name);
      return std::nullopt;
    }
    if (*tables < 3 || *tables > 100) {
      prompter.Message("Pls set Tables between 3 and 100 for Section " + name);
      return std::nullopt;
    }
    if (plan.total_tables + *tables > kMaxTotalTables) {
      prompter.Message("Exceeded Max Tables " + std::to_string(kMaxTotalTables));
      return std::nullopt;
    }
    // first_table runs on the same way: sections of 5 and 6 tables start at tables 1 and 6.
    plan.sections.push_back({name, static_cast<int>(*tables), plan.total_tables + 1});
    plan.total_tables += static_cast<int>(*tables);
  }
  if (plan.sections.empty()) {
    prompter.Message("Please set at least one Section Name");
    return std::nullopt;
  }
  // A master lists at most 72 records; more could not be combined.
  if (plan.RecordCount() > 1 && plan.RecordCount() > kMaxComponents) {
    prompter.Message("Max " + std::to_string(kMaxComponents) + " Combined EventNos");
    return std::nullopt;
  }

  if (form.round_robin) {
    // Each table seats two pairs, so 4 tables give 8 pairs, which need at least 7 rounds for every
    // pair to meet every other.
    int pairs = 2 * plan.total_tables;
    if (plan.total_rounds < pairs - 1) {
      prompter.Message(std::to_string(pairs) + " Pairs Round Robin must have at least " +
                       std::to_string(pairs - 1) + " Rounds");
      return std::nullopt;
    }
    if (plan.sessions.size() > 1) {
      prompter.Message("Round Robin can only be run as a one session event");
      return std::nullopt;
    }
    if (plan.sections.size() > 1) {
      prompter.Message("Round Robin can only be run in a single section event");
      return std::nullopt;
    }
  }
  return plan;
}

std::string MovementConfirmation(const DetailsForm& form, const MovementPlan& plan) {
  std::string text = "Pls confirm the movement:\n\n";
  text += "- " + MethodLine(form) + "\n";
  if (form.split_field) text += "- Separate NS/EW Fields\n";
  text += "- Total Number of Tables = " + std::to_string(plan.total_tables) + " (" +
          std::to_string(2 * plan.total_tables) + " Pairs)\n";
  text += "\n- " + std::to_string(plan.boards_per_round) + " Board Matches\n";
  for (std::size_t k = 0; k < plan.sessions.size(); ++k) {
    const SessionPlan& s = plan.sessions[k];
    // This is the same last-board sum that ValidateNewMovement checks against kMaxBoards.
    int last = s.low_board + plan.boards_per_round * s.rounds - 1;
    text += "- Session " + std::to_string(k + 1) + ":  " + std::to_string(s.rounds) +
            " Rounds, " + " Boards " + std::to_string(s.low_board) + " - " +
            std::to_string(last) + "\n";
  }
  if (plan.round_robin) text += "- Round Robin Assigned\n";
  text += "\n(You may adjust for Missing Pairs on the Assignments Screen later)";
  return text;
}

// Pair P sits NS at table 1 in every round. The other NS numbers and every EW number move with the
// round, and EW wraps past P-1 back to 1. For P = 8 in round 5, table 1 is 8 v 5, table 2 is 4 v
// 6, table 3 is 3 v 7 and table 4 is 2 v 1.
RoundRobinPairing RoundRobinPair(int pairs, int round, int table) {
  RoundRobinPairing p;
  if (table == 1) {
    p.ns = pairs;
  } else if (table > round) {
    p.ns = round + pairs - table;
  } else {
    p.ns = round - table + 1;
  }
  p.ew = round + table - 1;
  if (p.ew >= pairs) p.ew = round + table - pairs;
  return p;
}

}  // namespace swisspairs
