#pragma once
// What a scorer types into a result cell -- "420", "-100", "60/40", "0",
// "4S=N", "3NTX-2E", "4H10SCA" -- decoded into the score code and the
// contract details to store.  The one-key commands (R, D, W, S, A, F, N, P)
// are the score-entry screen's business and are not handled here.

#include <string>
#include <string_view>

#include "scoring/score_tables.h"

namespace swisspairs {

struct ScoreEntryOptions {
  bool us_style = false;        // "US Style": trick counts are over book
  bool omit_last_zero = false;  // "Omit Last Zero": a plain 42 means 420
  bool omit_vul_check = false;  // "Omit Vulny check"
};

enum class ScoreEntryKind { kEmpty, kPercentage, kPlainScore, kContract, kInvalid };

struct DecodedScoreEntry {
  ScoreEntryKind kind = ScoreEntryKind::kEmpty;
  // "" when the entry may be stored, else the message to show:
  // "Invalid contract details" or "Illegal Score".
  std::string message;
  // The score code to store; with "Illegal Score" the refused value (held
  // within +-99999), with "Invalid contract details" 1.
  int value = 1;
  // Texts for the encoders; empty for a plain score or a percentage, which
  // clear the slot's contract details.
  std::string contract;
  std::string declarer;
  std::string result;
  std::string lead;
};

// Decodes one typed entry for `board`.  Blanks around it and letter case do
// not matter.  Refusals are reported in `message`; nothing throws.
DecodedScoreEntry DecodeScoreEntry(std::string_view text, int board,
                                   const ScoreEntryOptions& options, const ScoreTables& tables);

}  // namespace swisspairs
