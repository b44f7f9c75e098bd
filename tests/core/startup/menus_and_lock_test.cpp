/*
 * Tests the startup menus and the single-instance lock. MainMenuButtons and EventMenuButtons take
 * a predicate saying which screens are built and return buttons with captions and enabled flags;
 * Enabled and Captions flatten these into caption lists for comparison. InstanceLock::TryAcquire
 * creates swisspairs.lock in a folder and returns an optional holder whose destruction releases
 * the lock and removes the file. CheckSingleInstance adds a prompt for when another holder already
 * has the lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "startup/instance_lock.h"
#include "startup/menus.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// Keeps the captions of enabled buttons only, in button order.
template <typename Id>
std::vector<std::string> Enabled(const std::vector<MenuButtonState<Id>>& buttons) {
  std::vector<std::string> out;
  for (const auto& b : buttons) {
    if (b.enabled) out.push_back(b.caption);
  }
  return out;
}

template <typename Id>
std::vector<std::string> Captions(const std::vector<MenuButtonState<Id>>& buttons) {
  std::vector<std::string> out;
  for (const auto& b : buttons) out.push_back(b.caption);
  return out;
}

TEST(MainMenu, ButtonsInOrderAndOnlyBuiltScreensUsable) {
  // Every screen counts as built, so all six buttons should be enabled.
  auto all = MainMenuButtons([](MainMenuButton) { return true; });
  EXPECT_EQ(Captions(all),
            (std::vector<std::string>{"Swiss Pairs Events", "Player Database", "Import/Export Event",
                                      "Masterpoints", "Administration", "Exit"}));
  EXPECT_EQ(Enabled(all).size(), 6u);

  auto some = MainMenuButtons([](MainMenuButton id) { return id == MainMenuButton::kEvents; });
  EXPECT_EQ(Enabled(some), (std::vector<std::string>{"Swiss Pairs Events", "Exit"}));
  // With no predicate, Exit is the only button enabled.
  EXPECT_EQ(Enabled(MainMenuButtons(nullptr)), (std::vector<std::string>{"Exit"}));
}

TEST(MainMenu, CaptionCarriesVersionAndSupportLine) {
  EXPECT_EQ(MainMenuCaption("1.2.3"),
            "Tavolark SwissPairs 1.2.3. For support, please Email support@tavolark.example");
}

TEST(EventMenu, SectionOfAMasterOffersOnlyNames) {
  // Every screen counts as built, so only is_component decides which buttons are enabled.
  auto every = [](EventMenuButton) { return true; };
  struct Case {
    bool is_component;
    std::vector<std::string> enabled;
  };
  const Case cases[] = {
      {false,
       {"Event Details", "Player Names", "Assignments", "Enter Scores", "Bridgemate Scoring",
        "Properties", "Reports", "Exit Event"}},
      {true, {"Event Details", "Player Names", "Exit Event"}},
  };
  for (const Case& c : cases) {
    auto buttons = EventMenuButtons(c.is_component, "Bridgemate", every);
    // The menu always has eight buttons; only their enabled flags change.
    EXPECT_EQ(Captions(buttons).size(), 8u);
    EXPECT_EQ(Enabled(buttons), c.enabled) << c.is_component;
  }
}

TEST(EventMenu, ScorerButtonNamedAfterUnitAndUnbuiltScreensDisabled) {
  const std::set<EventMenuButton> built = {EventMenuButton::kEventDetails, EventMenuButton::kReports};
  auto buttons = EventMenuButtons(false, "BridgePad",
                                  [&](EventMenuButton id) { return built.count(id) > 0; });
  // The fifth button's caption is the unit name followed by " Scoring".
  EXPECT_EQ(buttons[4].caption, "BridgePad Scoring");
  EXPECT_EQ(Enabled(buttons), (std::vector<std::string>{"Event Details", "Reports", "Exit Event"}));
  // A component keeps Reports disabled even when the screen exists.
  auto component = EventMenuButtons(true, "BridgePad",
                                    [&](EventMenuButton id) { return built.count(id) > 0; });
  EXPECT_EQ(Enabled(component), (std::vector<std::string>{"Event Details", "Exit Event"}));
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstGoes) {
  test::TempFolder folder;
  auto first = InstanceLock::TryAcquire(folder.path() / "data");
  ASSERT_TRUE(first.has_value());
  // The test never creates the data subfolder, yet the lock file appears in it.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "swisspairs.lock"));
  // A second acquire is refused while the first holder is alive, even within the same process.
  EXPECT_FALSE(InstanceLock::TryAcquire(folder.path() / "data").has_value());
  first.reset();
  // The holder leaves no file behind; the next copy makes its own.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "swisspairs.lock"));
  auto second = InstanceLock::TryAcquire(folder.path() / "data");
  EXPECT_TRUE(second.has_value());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "swisspairs.lock"));
  // Handing the lock on moves it whole: one release, one removal.
  std::optional<InstanceLock> moved = std::move(second);
  // Resetting the moved-from optional must neither release the lock nor remove the file.
  second.reset();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "data" / "swisspairs.lock"));
  EXPECT_FALSE(InstanceLock::TryAcquire(folder.path() / "data").has_value());
  moved.reset();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "swisspairs.lock"));
}

TEST(InstanceLock, AFileMadeAgainByAnotherCopyIsLeftToThatCopy) {
  test::TempFolder folder;
  const auto file = folder.path() / "swisspairs.lock";
  auto first = InstanceLock::TryAcquire(folder.path());
  ASSERT_TRUE(first.has_value());
  // Removing the file lets another acquire succeed while the first holder still exists.
  std::filesystem::remove(file);
  auto second = InstanceLock::TryAcquire(folder.path());
  ASSERT_TRUE(second.has_value());
  // The first holder's release must leave the file the second holder created.
  first.reset();
  EXPECT_TRUE(std::filesystem::exists(file));
  // The second holder still has the lock, so a new attempt is refused.
  EXPECT_FALSE(InstanceLock::TryAcquire(folder.path()).has_value());
}

// Copies that start and end all the time, each removing the file as it lets
// go: never two holders at once.
TEST(InstanceLock, NeverTwoHoldersWhileCopiesComeAndGo) {
  test::TempFolder folder;
  std::atomic<int> holders{0};
  // Highest number of simultaneous holders observed by any thread.
  std::atomic<int> most{0};
  std::atomic<int> taken{0};
  std::vector<std::thread> copies;
  for (int t = 0; t < 4; ++t) {
    copies.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        auto lock = InstanceLock::TryAcquire(folder.path());
        if (!lock) continue;
        ++taken;
        const int now = ++holders;
        int seen = most.load();
        // Raises most to now unless a larger value is already stored; compare_exchange_weak
        // refreshes seen on failure, so the loop retries until one of these holds.
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        // Yielding while holding the lock gives other threads time to try for it.
        std::this_thread::yield();
        --holders;
      }
    });
  }
  for (auto& c : copies) c.join();
  EXPECT_GT(taken.load(), 0);
  // At no moment were two holders counted together.
  EXPECT_EQ(most.load(), 1);
  // Every holder has released, so the lock file has been removed.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "swisspairs.lock"));
}

TEST(InstanceLock, RunningCopyAsksWhetherToContinue) {
  test::TempFolder folder;
  auto held = InstanceLock::TryAcquire(folder.path());
  ASSERT_TRUE(held.has_value());
  for (Answer answer : {Answer::Yes, Answer::No}) {
    ScriptedPrompter prompter({answer});
    std::optional<InstanceLock> lock;
    // On Yes the call returns true so the program continues; on No it returns false. The lock is
    // not taken in either case.
    EXPECT_EQ(CheckSingleInstance(folder.path(), "swisspairs", prompter, lock),
              answer == Answer::Yes);
    EXPECT_FALSE(lock.has_value());
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{
                                    "swisspairs is already running on this PC - Do you wish to continue?"}));
  }
  held.reset();
  ScriptedPrompter quiet;
  std::optional<InstanceLock> lock;
  // With the lock free, no prompt appears and the lock is handed back through the out parameter.
  EXPECT_TRUE(CheckSingleInstance(folder.path(), "swisspairs", quiet, lock));
  EXPECT_TRUE(lock.has_value());
  EXPECT_TRUE(quiet.entries().empty());
}

}  // namespace
}  // namespace swisspairs
