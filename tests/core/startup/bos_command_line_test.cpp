/*
 * Checks BOSInitialise, which reads Event=, Session= and Bos= words from a command line into a
 * BosState. It asks questions through a prompter that plays back scripted answers in order and
 * records each question text. The parameterised suite runs every case in a fresh temporary folder.
 * The folder path replaces {T} in the line, the expected folder, the texts and the created folder.
 * The suite then compares the outcome, the state, the questions, and whether the data folder now
 * exists. Separate tests cover an existing folder, the style of the missing-parameter prompt, and
 * SplitProgramArguments, which takes a --data option out of the program arguments.
 */
#include "startup/bos_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// "{T}" in a case stands for a fresh temporary folder.
std::string Expand(std::string text, const std::string& folder) {
  // Each search starts again from the front, so every {T} in the text is replaced.
  for (auto at = text.find("{T}"); at != std::string::npos; at = text.find("{T}")) {
    text.replace(at, 3, folder);
  }
  return text;
}

struct BosCase {
  const char* name;
  const char* command_line;
  std::vector<Answer> answers;
  BosOutcome outcome;
  bool mode;
  const char* event;
  int session;
  const char* folder;
  std::vector<std::string> texts;
  const char* created;  // folder that must exist afterwards, or nullptr
};

class BosInitialiseTest : public ::testing::TestWithParam<BosCase> {};

TEST_P(BosInitialiseTest, ParsesWordsAndAsks) {
  const BosCase& c = GetParam();
  test::TempFolder temp;
  const std::string t = temp.path().string();
  // The answers are handed out in order, one per question. Each case lists exactly as many answers
  // as the questions it expects.
  ScriptedPrompter prompter(c.answers);
  BosState bos;

  EXPECT_EQ(BOSInitialise(Expand(c.command_line, t), prompter, bos), c.outcome);

  EXPECT_EQ(bos.mode, c.mode);
  EXPECT_EQ(bos.event, c.event);
  EXPECT_EQ(bos.session, c.session);
  EXPECT_EQ(bos.folder, Expand(c.folder, t));
  std::vector<std::string> expected;
  for (const auto& text : c.texts) expected.push_back(Expand(text, t));
  EXPECT_EQ(prompter.Texts(), expected);
  // When no folder should be created, nothing named Ev may appear under the temporary folder, so a
  // No answer leaves the disk as it was.
  if (c.created != nullptr) {
    EXPECT_TRUE(std::filesystem::is_directory(Expand(c.created, t)));
  } else {
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "Ev"));
  }
}

// This question is asked when the line does not hold exactly the three words, e.g. two words, four
// words, or a stray word in front. A No answer ends the program.
const char kMissing[] = "Warning: Missing Parameter (one of Event=,Session=,Bos=).  Continue?";

// Keys match in any case, and the event is lowercased ("Spring" becomes "spring"). Words are read
// left to right and a bad session stops the reading: the event of "event=a session=2.5" is kept,
// but the one after "session=x" is not. A session takes +3 and 3.0 but not 2.5, x or a bare +. A #
// word is reported as invalid and reading goes on. The data folder is built when bos= is read from
// the event known so far, so with bos= first it is {T}/Ev/data.
INSTANTIATE_TEST_SUITE_P(
    Cases, BosInitialiseTest,
    ::testing::Values(
        BosCase{"Empty", "", {}, BosOutcome::Continue, false, "", 0, "", {}, nullptr},
        BosCase{"Blank", "   ", {}, BosOutcome::Continue, false, "", 0, "", {}, nullptr},
        BosCase{"MixedCaseCreatesFolder", "Event=Spring Session=2 Bos={T}/Ev", {Answer::Yes},
                BosOutcome::Continue, true, "spring", 2, "{T}/Ev",
                {"Folder {T}/Ev/spring/data does not exist - Create it now ?"}, "{T}/Ev/spring/data"},
        BosCase{"FolderNotWanted", "event=spring session=2 bos={T}/Ev", {Answer::No},
                BosOutcome::Continue, true, "spring", 2, "{T}/Ev",
                {"Folder {T}/Ev/spring/data does not exist - Create it now ?"}, nullptr},
        BosCase{"NonNumericSession", "session=x event=a bos=b", {}, BosOutcome::Continue, false, "",
                0, "", {"NonNumeric Session specified?"}, nullptr},
        BosCase{"FractionalSession", "event=a session=2.5 bos=b", {}, BosOutcome::Continue, false,
                "a", 0, "", {"NonNumeric Session specified?"}, nullptr},
        BosCase{"SignedSession", "event=spring session=+3 bos={T}/Ev", {Answer::No},
                BosOutcome::Continue, true, "spring", 3, "{T}/Ev",
                {"Folder {T}/Ev/spring/data does not exist - Create it now ?"}, nullptr},
        BosCase{"SessionWithZeroFraction", "event=spring session=3.0 bos={T}/Ev", {Answer::No},
                BosOutcome::Continue, true, "spring", 3, "{T}/Ev",
                {"Folder {T}/Ev/spring/data does not exist - Create it now ?"}, nullptr},
        BosCase{"BareSign", "event=a session=+ bos=b", {}, BosOutcome::Continue, false,
                "a", 0, "", {"NonNumeric Session specified?"}, nullptr},
        BosCase{"TwoWordsContinue", "event=a session=1", {Answer::Yes}, BosOutcome::Continue, false,
                "", 0, "", {kMissing}, nullptr},
        BosCase{"TwoWordsEnd", "event=a session=1", {Answer::No}, BosOutcome::EndProgram, false, "",
                0, "", {kMissing}, nullptr},
        BosCase{"FourWords", "event=a session=1 bos=b event=c", {Answer::Yes}, BosOutcome::Continue,
                false, "", 0, "", {kMissing}, nullptr},
        BosCase{"TextBeforeFirstWord", "x event=a session=1 bos=b", {Answer::Yes},
                BosOutcome::Continue, false, "", 0, "", {kMissing}, nullptr},
        BosCase{"HashMakesUnknownPart", "#x event=a bos={T}", {Answer::No}, BosOutcome::Continue,
                true, "a", 0, "{T}",
                {"Invalid argument: x", "Folder {T}/a/data does not exist - Create it now ?"},
                nullptr},
        BosCase{"FolderBeforeEvent", "bos={T}/Ev event=b session=4", {Answer::Yes},
                BosOutcome::Continue, true, "b", 4, "{T}/Ev",
                {"Folder {T}/Ev/data does not exist - Create it now ?"}, "{T}/Ev/data"}),
    [](const auto& info) { return std::string(info.param.name); });

// An event of "Cup" finds the existing lowercase cup/data folder, so no question is asked.
// BosEventDataFolder gives bos/event/data.
TEST(BosInitialise, ExistingFolderIsNotOffered) {
  test::TempFolder temp;
  std::filesystem::create_directories(temp.path() / "cup" / "data");
  ScriptedPrompter prompter;
  BosState bos;
  EXPECT_EQ(BOSInitialise("event=Cup session=1 bos=" + temp.path().string(), prompter, bos),
            BosOutcome::Continue);
  EXPECT_TRUE(bos.mode);
  EXPECT_TRUE(prompter.entries().empty());
  EXPECT_EQ(BosEventDataFolder(bos), temp.path() / "cup" / "data");
}

// Only event= is given, so the missing-parameter question is the one recorded. It is shown with a
// warning icon and Yes/No buttons.
TEST(BosInitialise, MissingParameterQuestionIsAWarning) {
  ScriptedPrompter prompter({Answer::Yes});
  BosState bos;
  BOSInitialise("event=a", prompter, bos);
  ASSERT_EQ(prompter.entries().size(), 1u);
  EXPECT_EQ(prompter.entries()[0].icon, Icon::Warning);
  EXPECT_EQ(prompter.entries()[0].buttons, Buttons::YesNo);
}

// --data takes either the next argument or the text after "=". A --data with nothing after it
// stays in the command line. The other arguments are joined by single spaces, even one that holds
// a space itself.
TEST(SplitProgramArguments, TakesOutOwnDataOption) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::filesystem::path> data;
    std::string line;
  };
  const Case cases[] = {
      {{}, std::nullopt, ""},
      {{"--data", "/d", "event=a", "session=1", "bos=/b"}, "/d", "event=a session=1 bos=/b"},
      {{"event=a", "--data=/x", "session=1"}, "/x", "event=a session=1"},
      {{"event=Spring Cup", "session=1"}, std::nullopt, "event=Spring Cup session=1"},
      {{"event=a", "--data"}, std::nullopt, "event=a --data"},
  };
  for (const Case& c : cases) {
    ProgramArguments parsed = SplitProgramArguments(c.args);
    EXPECT_EQ(parsed.data_folder, c.data) << c.line;
    EXPECT_EQ(parsed.command_line, c.line);
  }
}

}  // namespace
}  // namespace swisspairs
