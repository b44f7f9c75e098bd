#include "players/player_name_sources.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// The decoder takes its options from the names settings and the member list
// of the body they name from the data folder's Downloads, and works on the
// player file it was given.
TEST(PlayerNameSources, DecoderFollowsTheSettingsAndTheDataFolder) {
  struct Case {
    std::optional<std::string> nbo;  // unset: the default body
    std::string proper_case;         // "" leaves the setting unset
    std::string nbo_input;
    std::string list;                // expected file in Downloads; "" none
    bool want_proper_case;
    bool want_nbo_input;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "", "", "RVOMembersList.csv", true, false},
      {"SBU", "0", "1", "SBUMembersList.csv", false, true},
      {"ACBL", "1", "0", "WBUMembersList.csv", true, false},
      {"XYZ", "", "", "", true, false},
  };
  for (const Case& c : cases) {
    test::TempFolder tmp;
    SettingsStore settings(tmp.path() / "config");
    if (c.nbo) settings.Save("KVD", "Members", "NBO", *c.nbo);
    if (!c.proper_case.empty()) settings.Save("KVD", "Names", "chkConvertPC", c.proper_case);
    if (!c.nbo_input.empty()) settings.Save("SP", "Names", "chkNBOInput", c.nbo_input);
    ScriptedPrompter prompter;
    const std::filesystem::path data = tmp.path() / "data";
    PlayerNameSources sources(tmp.path() / "Members.dat", settings, data, prompter, {});

    const std::string label = c.nbo.value_or("(default)");
    EXPECT_EQ(sources.players.file(), tmp.path() / "Members.dat") << label;
    EXPECT_EQ(sources.decoder.options().nbo, c.nbo.value_or("RVO")) << label;
    EXPECT_EQ(sources.names.nbo, c.nbo.value_or("RVO")) << label;
    EXPECT_EQ(sources.decoder.options().convert_proper_case, c.want_proper_case) << label;
    EXPECT_EQ(sources.decoder.options().nbo_input, c.want_nbo_input) << label;
    EXPECT_EQ(sources.decoder.options().member_list,
              c.list.empty() ? std::filesystem::path() : data / "Downloads" / c.list)
        << label;
  }
}

}  // namespace
}  // namespace swisspairs
