/*
 * Builds the players store, the names settings and the decoder in declaration order. The decoder
 * is given the already-built players and options taken from the settings just read, and its member
 * list path comes from the NBO setting and the data folder's Downloads.
 */
#include "players/player_name_sources.h"

#include <utility>

#include "common/data_folder.h"
#include "players/member_list.h"

namespace swisspairs {

PlayerNameSources::PlayerNameSources(const std::filesystem::path& members_file, const SettingsStore& settings,
                                     const std::filesystem::path& data_folder, Prompter& prompter,
                                     ControlNameLookup control_lookup)
    : players(members_file),
      names(ReadNamesSettings(settings, data_folder)),
      decoder(players, prompter,
              NameOptions{names.nbo, names.nbo_input, names.proper_case,
                          MemberListPath(names.nbo, DataPaths{data_folder}.Downloads())},
              std::move(control_lookup)) {}

}  // namespace swisspairs
