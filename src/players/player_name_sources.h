#pragma once
// A names decoder together with what it reads: the player database file,
// the names screen's settings and the national body's member list in the
// data folder's Downloads.  The screens and commands that show pair names
// all set one up the same way, so they all build this.

#include <filesystem>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "players/name_decoder.h"
#include "players/names_controller.h"
#include "store/player_store.h"

namespace swisspairs {

struct PlayerNameSources {
  // `members_file` is the player database in use; the member list is the
  // one of the body the settings name, in `data_folder`'s Downloads.
  PlayerNameSources(const std::filesystem::path& members_file, const SettingsStore& settings,
                    const std::filesystem::path& data_folder, Prompter& prompter,
                    ControlNameLookup control_lookup);
  PlayerNameSources(const PlayerNameSources&) = delete;
  PlayerNameSources& operator=(const PlayerNameSources&) = delete;

  PlayerStore players;
  NamesSettings names;
  NameDecoder decoder;  // works on `players`
};

}  // namespace swisspairs
