// The results-site password is remembered in a secret store, never in the
// settings files; without one it is not remembered and the user is told.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/details/fake_event_access.h"
#include "details/details_controller.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// Joins the bytes of every regular file under the folder, subfolders included, so one search can
// show that a text appears in no settings file.
std::string AllSettingsText(const std::filesystem::path& folder) {
  std::string text;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return text;
}

// Every controller a test makes shares the same secret store, prompter and event access, so a
// later controller sees what an earlier one stored.
struct PasswordFixture : ::testing::Test {
  test::TempFolder tmp;
  SettingsStore store{tmp.path() / "cfg"};
  MemorySecretStore secrets;
  EventCodeTables tables;
  ScriptedPrompter prompter;
  test::FakeEventAccess events;

  // Passing a null pointer builds a controller with no place to keep the password.
  DetailsController Make(SecretStore* secret_store) {
    return DetailsController(events, DetailsSettings{store, "/data/sp", secret_store}, tables,
                             prompter, DateParts{13, 12, 2026});
  }
};

TEST_F(PasswordFixture, RememberedInTheSecretStoreAndOfferedForTheNextEvent) {
  // An older version left the password in the settings in clear.
  store.Save("/data/sp", "Event Details", "BridgeWebsCode", "old-clear");
  DetailsController first = Make(&secrets);
  ASSERT_TRUE(first.Open(*events.CreateEvent()));
  EXPECT_EQ(first.form().bridgewebs_code, "") << "a clear-text setting is never used";
  first.form().bridgewebs_code = "s3cret";
  // One planned Yes answers the confirmation that StoreClubDefaults asks. Any further prompt would
  // be a warning.
  prompter.PlanAnswers({Answer::Yes});
  first.StoreClubDefaults();
  EXPECT_EQ(prompter.Texts().size(), 1u) << prompter.LastText();

  // The clear-text value saved before opening must also be gone from every file, not merely left
  // unused.
  const std::string settings_text = AllSettingsText(tmp.path() / "cfg");
  EXPECT_EQ(settings_text.find("s3cret"), std::string::npos);
  EXPECT_EQ(settings_text.find("old-clear"), std::string::npos);
  EXPECT_EQ(store.Get("/data/sp", "Event Details", "BridgeWebsCode"), "");
  // The password is kept under both the event-details key and the club-defaults key.
  for (const char* section : {"Event Details", "Club Defaults"}) {
    EXPECT_EQ(secrets.Lookup(SecretKey("/data/sp", section, "BridgeWebsCode")), "s3cret") << section;
  }

  // A second controller on a new slot fills the code from the secret store.
  DetailsController next = Make(&secrets);
  ASSERT_TRUE(next.Open(*events.CreateEvent()));
  EXPECT_EQ(next.form().bridgewebs_code, "s3cret");
}

TEST_F(PasswordFixture, WithoutASecretServiceItIsNotRememberedAndTheUserIsTold) {
  struct Case {
    const char* label;
    bool have_store;
  };
  // The store is marked unavailable in both cases, and in the second case it is not passed in at
  // all. Either way, a warning follows the confirmation and no copy of the password reaches the
  // files.
  for (const Case c : {Case{"store unreachable", true}, Case{"no store", false}}) {
    SCOPED_TRACE(c.label);
    secrets.set_unavailable(true);
    prompter.Clear();
    DetailsController controller = Make(c.have_store ? &secrets : nullptr);
    ASSERT_TRUE(controller.Open(*events.CreateEvent()));
    EXPECT_EQ(controller.form().bridgewebs_code, "");
    controller.form().bridgewebs_code = "s3cret";
    prompter.PlanAnswers({Answer::Yes});
    controller.StoreClubDefaults();
    ASSERT_EQ(prompter.entries().size(), 2u);
    EXPECT_NE(prompter.LastText().find("results-site password is not remembered"), std::string::npos)
        << prompter.LastText();
    EXPECT_EQ(prompter.entries().back().icon, Icon::Warning);
    EXPECT_EQ(AllSettingsText(tmp.path() / "cfg").find("s3cret"), std::string::npos);
  }
  // Nothing to remember: nothing to say.
  prompter.Clear();
  DetailsController controller = Make(&secrets);
  ASSERT_TRUE(controller.Open(*events.CreateEvent()));
  prompter.PlanAnswers({Answer::Yes});
  // The store is still unavailable here, yet an empty code brings only the confirmation.
  controller.StoreClubDefaults();
  EXPECT_EQ(prompter.entries().size(), 1u) << prompter.LastText();
}

TEST(DesktopSecretStore, FailsClearlyWithoutASessionBus) {
  // The value is copied before unsetenv because the pointer getenv returned may not stay valid
  // afterwards. The variable is put back only if it was set.
  const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string restore = saved ? saved : "";
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  auto store = DesktopSecretStore();
  // Without a session bus address, both storing and looking up throw SecretStoreUnavailable rather
  // than returning quietly.
  EXPECT_THROW(store->Store("key", "secret"), SecretStoreUnavailable);
  EXPECT_THROW(store->Lookup("key"), SecretStoreUnavailable);
  if (saved) setenv("DBUS_SESSION_BUS_ADDRESS", restore.c_str(), 1);
}

}  // namespace
}  // namespace swisspairs
