#pragma once
// Decoding of the entries of a Names record and of typed names: numbers
// (a PID or a national member number) become the player's name, names are
// put in proper case, tags become the tagged player's name.  The decoder
// owns the name lookups and builds them on first use and again after the
// player file was saved (PlayerStore::change_count).
//
// A player file that cannot be read is reported once through the
// prompter; numbers then stay undecoded.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/prompter.h"
#include "players/name_dictionaries.h"
#include "store/player_record.h"
#include "store/player_store.h"

namespace swisspairs {

// The control software's player-name lookup by number (used for ACBL
// members); nothing when not found or not available.
using ControlNameLookup = std::function<std::optional<std::string>(std::string_view number)>;

struct NameOptions {
  std::string nbo = "RVO";             // "KVD", "Members", "NBO"
  bool nbo_input = false;              // "SP", "Names", "chkNBOInput"
  bool convert_proper_case = true;     // "KVD", "Names", "chkConvertPC"
  std::filesystem::path member_list;   // empty: none for this body
};

// What DecodeName made of a typed text.
struct DecodedName {
  std::string name;                   // the text to show
  std::optional<std::string> number;  // the member number recognised, cleaned
};

class NameDecoder {
 public:
  // The store and prompter must outlive the decoder.
  NameDecoder(PlayerStore& store, Prompter& prompter, NameOptions options,
              ControlNameLookup control_lookup = {});

  const NameOptions& options() const { return options_; }
  void set_options(NameOptions options);

  // A stored entry as shown: a number becomes its member's name (club
  // player, else member list, else the number), then proper case when
  // convert_proper_case, else trimmed.
  std::string DecodeNumber(std::string_view entry);

  // A typed text: a PID of a live player (unless nbo_input) shows the name
  // and records no number; a member number shows the name and gives the
  // number; in add mode a member-list player is also added to the player
  // file.  An unknown number shows its first 10 characters + "...???"; a
  // known tag its player's name; any other text itself.
  DecodedName DecodeName(std::string_view text, bool proper_case, bool add_mode);

  // The player record behind a shown or stored text; PID 0 (a visitor)
  // with the text as surname, or the number as NBONumber, when unknown.
  PlayerRecord GetNameDetails(std::string_view text);

  // The lookups, built when out of date.
  const NameDictionaries& Dictionaries();
  // Forces the next use to rebuild (the member list changed).
  void Invalidate() { built_ = false; }
  // True when the player file could not be read at the last build.
  bool player_file_bad() const { return player_file_bad_; }

 private:
  void EnsureBuilt();

  PlayerStore& store_;
  Prompter& prompter_;
  NameOptions options_;
  ControlNameLookup control_lookup_;
  NameDictionaries dict_;
  bool built_ = false;
  std::uint64_t built_at_ = 0;
  bool player_file_bad_ = false;
  bool bad_file_reported_ = false;
};

}  // namespace swisspairs
