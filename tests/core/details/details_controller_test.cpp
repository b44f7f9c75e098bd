/*
 * These tests cover DetailsController, which fills an event details form from stored settings.
 * When OK is confirmed, it writes one section record for each session and section, and it combines
 * several records under a master event. FakeEventAccess stands in for the event store: it hands
 * out event numbers, keeps saved bytes, caps the slots and logs each combine call. The fixture
 * fixes today's date and uses a ScriptedPrompter whose planned answers reply to the controller's
 * questions, so a test plans Yes or No before calling Ok. Tests keep the order the screen needs:
 * create an event, Open it, edit the form, then call Ok, Cancel or a button method.
 */
#include "details/details_controller.h"

#include <optional>
#include <gtest/gtest.h>

#include "core/details/fake_event_access.h"
#include "store/numbering.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using Screen = DetailsNext::Screen;

struct DetailsFixture : ::testing::Test {
  test::TempFolder tmp;
  SettingsStore store{tmp.path() / "cfg"};
  // Per-folder defaults live under the "/data/sp" scope, beside the fixed "KVD" and "SP" scopes
  // the tests also write.
  DetailsSettings settings{store, "/data/sp"};
  EventCodeTables tables;
  ScriptedPrompter prompter;
  test::FakeEventAccess events;
  // Dates are day, month, year, as the saved text "13/12/2026" shows. The controller is declared
  // last because it is built from the members above it.
  DetailsController controller{events, settings, tables, prompter, DateParts{13, 12, 2026}};

  // The event list's "Create New Event" followed by opening the screen.
  void OpenNew() {
    // CreateEvent is assumed to succeed; a failed ASSERT in this void helper ends only the helper.
    int n = *events.CreateEvent();
    ASSERT_TRUE(controller.Open(n));
  }
  // Two sessions of 4 and 3 rounds and two sections of 10 and 6 tables. The second session's low
  // board is left empty.
  void FillTwoSessionsAB() {
    DetailsForm& f = controller.form();
    f.club_name = "Riverside BC";
    f.event_name = "Spring Swiss";
    f.boards_per_round = 7;
    f.sessions[0] = {"4", "1"};
    f.sessions[1] = {"3", ""};
    f.sections[0] = {"A", "10"};
    f.sections[1] = {"B", "6"};
  }
};

TEST_F(DetailsFixture, NewEventShowsDefaultsFromTheSettings) {
  store.Save("/data/sp", "Event Details", "ClubName", "Last Club");
  store.Save("/data/sp", "Event Details", "ClubRVONumber", "E77");
  // The angle brackets around the stored email are stripped in the form.
  store.Save("/data/sp", "Event Details", "ContactEmail", "<me@club.org>");
  store.Save("KVD", "Event Details", "Country", "Atlantis");
  store.Save("KVD", "Event Details", "WebSite", "club.org");
  // The stored board set becomes the form's boards per round, 6.
  store.Save("SP", "Event Details", "BoardSet", "6");
  OpenNew();
  const DetailsForm& f = controller.form();
  EXPECT_EQ(controller.mode(), DetailsMode::kNew);
  EXPECT_TRUE(controller.movement_editable());
  EXPECT_FALSE(controller.saved_event_buttons_enabled());
  EXPECT_EQ(f.club_name, "Last Club");
  EXPECT_EQ(f.club_number, "E77");
  EXPECT_EQ(f.contact_email, "me@club.org");
  // The new record carries the (fake) store's default country, which is listed.
  EXPECT_EQ(f.country, "England");
  EXPECT_EQ(f.web_site, "club.org");
  EXPECT_EQ(f.event_name, "Sect1");
  EXPECT_EQ(f.date, (DateParts{13, 12, 2026}));
  EXPECT_EQ(f.boards_per_round, 6);
  EXPECT_EQ(f.sessions[0].low_board, "1");
  EXPECT_EQ(controller.event_codes().label, "RVO LVY Rate");
  EXPECT_EQ(f.vp_scale_position, 5);  // code 0 sits at position 5
  EXPECT_TRUE(f.in_sections);
  EXPECT_TRUE(f.convert_to_vps);
}

TEST_F(DetailsFixture, UnknownStoredCountryShowsEngland) {
  OpenNew();
  // The record is edited behind the controller's back, and reopening it shows the unlisted country
  // as England.
  events.Event(1).Country = "Atlantis";
  controller.Open(1);
  EXPECT_EQ(controller.form().country, "England");
}

TEST_F(DetailsFixture, TwoSessionsOfTwoSectionsMakeFourRecordsAndAMaster) {
  OpenNew();
  FillTwoSessionsAB();
  prompter.PlanAnswers({Answer::Yes});
  CreatedEvent created;
  DetailsNext next = controller.Ok(&created);
  // The four section records take numbers 1 to 4, and the master takes the next free number, 5.
  EXPECT_EQ(created.events, (std::vector<int>{1, 2, 3, 4}));
  ASSERT_TRUE(created.master);
  EXPECT_EQ(*created.master, 5);
  EXPECT_EQ(next.screen, Screen::kEventList);
  EXPECT_EQ(next.event, 5);
  EXPECT_EQ(prompter.LastText(),
            "Events 1 2 3 4 combined to Multi Event 5 which will control the Event");

  struct Expect {
    int n, session, tables, first_table, first_pair, first_round, last_round, low_board;
    const char* name;
  };
  // Section B follows A in each session: A uses tables 1–10 and pairs 1–20, so B starts at table
  // 11 and pair 21. Session 2's rounds carry on from 5 to 7, and its empty low board becomes 1.
  // Boards are rounds × 7, so 28 in session 1 and 21 in session 2.
  const Expect expect[] = {{1, 1, 10, 1, 1, 1, 4, 1, "A"},
                           {2, 1, 6, 11, 21, 1, 4, 1, "B"},
                           {3, 2, 10, 1, 1, 5, 7, 1, "A"},
                           {4, 2, 6, 11, 21, 5, 7, 1, "B"}};
  for (const auto& e : expect) {
    const EventRecord& r = events.Event(e.n);
    EXPECT_EQ(r.EventKind, kKindSection) << e.n;
    EXPECT_EQ(r.Session, e.session) << e.n;
    EXPECT_EQ(r.SectionName, e.name) << e.n;
    EXPECT_EQ(r.Tables, e.tables) << e.n;
    EXPECT_EQ(r.Pairs, 2 * e.tables) << e.n;
    EXPECT_EQ(r.FirstTable, e.first_table) << e.n;
    EXPECT_EQ(r.FirstPair, e.first_pair) << e.n;
    EXPECT_EQ(r.FirstRound, e.first_round) << e.n;
    EXPECT_EQ(r.LastRound, e.last_round) << e.n;
    EXPECT_EQ(r.LowBoard, e.low_board) << e.n;
    EXPECT_EQ(r.BoardsPerRound, 7) << e.n;
    EXPECT_EQ(r.Boards, (e.last_round - e.first_round + 1) * 7) << e.n;
    EXPECT_EQ(r.ClubName, "Riverside BC");
    EXPECT_EQ(r.EventDate, "13/12/2026");
    EXPECT_EQ(r.EventCodeText, "10");
    EXPECT_EQ(events.Contracts(e.n).At(28, 100).ScoreCode, 1);
    EXPECT_TRUE(events.saved.count(e.n)) << e.n;
  }
  ASSERT_EQ(events.combine_calls.size(), 1u);
  const auto& call = events.combine_calls.front();
  EXPECT_EQ(call.components, (std::vector<int>{1, 2, 3, 4}));
  // Kind 10 appears when there are two sessions; the test below shows kind 9 for a single session
  // with several sections.
  EXPECT_EQ(call.kind, 10);
  EXPECT_EQ(call.sessions, 2);
  EXPECT_EQ(call.count, 4);
  // Tables are summed over the two sections: 10 + 6 = 16. Rounds are summed over the sessions: 4 +
  // 3 = 7.
  EXPECT_EQ(call.tables, 16);
  EXPECT_EQ(call.boards, 28);
  EXPECT_EQ(call.rounds, 7);
  // OK keeps the boards per round as the next default for this folder, and stores the VP scale
  // code.
  EXPECT_EQ(store.Get("/data/sp", "Event Details", "BoardSet"), "7");
  EXPECT_EQ(store.Get("SP", "Event Details", "VPScale"), "0");
}

TEST_F(DetailsFixture, KindOfTheWholeFollowsSessionsAndSections) {
  struct Case {
    std::vector<SessionCells> sessions;
    std::vector<SectionCells> sections;
    std::optional<int> kind;  // of the combination; empty: one record
  };
  // One session with one section gives a single record and no combine call. Adding a section gives
  // kind 9, and adding a session gives kind 10.
  const Case cases[] = {
      {{{"5", ""}}, {{"A", "4"}}, std::nullopt},
      {{{"5", ""}}, {{"A", "4"}, {"B", "5"}}, 9},
      {{{"5", ""}, {"2", "40"}}, {{"A", "4"}}, 10},
  };
  for (const auto& c : cases) {
    // A fresh store and prompter in each case make numbering start again at event 1.
    test::FakeEventAccess fresh;
    ScriptedPrompter answers({Answer::Yes});
    DetailsController ctl(fresh, settings, tables, answers, DateParts{1, 2, 2027});
    ctl.Open(*fresh.CreateEvent());
    for (std::size_t i = 0; i < c.sessions.size(); ++i) ctl.form().sessions[i] = c.sessions[i];
    for (std::size_t i = 0; i < c.sections.size(); ++i) ctl.form().sections[i] = c.sections[i];
    CreatedEvent created;
    DetailsNext next = ctl.Ok(&created);
    if (!c.kind) {
      EXPECT_EQ(created.events, std::vector<int>{1});
      EXPECT_FALSE(created.master);
      EXPECT_EQ(next.screen, Screen::kEventMenu);
      EXPECT_EQ(answers.LastText(), "Event 1  will control the whole event");
      EXPECT_EQ(fresh.Event(1).EventKind, kKindSection);
    } else {
      ASSERT_EQ(fresh.combine_calls.size(), 1u);
      EXPECT_EQ(fresh.combine_calls[0].kind, *c.kind);
      EXPECT_EQ(next.screen, Screen::kEventList);
    }
  }
}

TEST(SetRoundRobin, FourPairsPlayThreeRoundsAndTheRestIsLeftToTheDraw) {
  // 4 pairs (2 tables), 5 rounds of 2 boards from board 3.
  EventRecord rec = NewEventRecord(7, NewEventSettings{});
  BoardRecord boards;
  ContractRecord contracts;
  SetMovementDetails(rec, boards, contracts, 2, 5, 2, 1, 1, 3);
  // This result code is set first to show that the round robin rewrites only the pairs.
  boards.At(3, 1).ResultCode = 14;
  SetRoundRobin({{&rec, &boards, &contracts}}, 4);
  // Laid out as [round][table] = {NS pair, EW pair}. Pair 4 stays North-South at table 1, and over
  // three rounds every pair meets each other pair once.
  const int expect[3][2][2] = {{{4, 1}, {3, 2}}, {{4, 2}, {1, 3}}, {{4, 3}, {2, 1}}};
  for (int round = 1; round <= 3; ++round) {
    for (int table = 1; table <= 2; ++table) {
      MovementEntry m = GetMovement(rec, round, table);
      EXPECT_EQ(m.ns_pair, expect[round - 1][table - 1][0]);
      EXPECT_EQ(m.ew_pair, expect[round - 1][table - 1][1]);
      EXPECT_EQ(m.board_set, round);
      for (int b = 0; b < 2; ++b) {
        // Round r at a table plays boards 3 + (r−1)·2 and the one after; for example, round 3
        // plays boards 7 and 8, so board 9 belongs to the unassigned round 4.
        const BoardEntry& e = boards.At(3 + (round - 1) * 2 + b, table);
        EXPECT_EQ(e.NSPair, m.ns_pair);
        EXPECT_EQ(e.EWPair, m.ew_pair);
      }
    }
  }
  EXPECT_EQ(GetMovement(rec, 4, 1).ns_pair, 0);  // left to the Swiss draw
  EXPECT_EQ(boards.At(9, 1).NSPair, 0);
  EXPECT_EQ(boards.At(3, 1).ResultCode, 14);  // only the pairs are rewritten
  EXPECT_EQ(rec.LastAssignedRound, 3);
  EXPECT_EQ(rec.DrawTiming, -1);
}

TEST_F(DetailsFixture, RoundRobinFromTheScreenAssignsTheCreatedRecord) {
  OpenNew();
  DetailsForm& f = controller.form();
  f.boards_per_round = 3;
  f.round_robin = true;
  // Four tables hold 8 pairs, who need 7 rounds to meet one another, so all 7 rounds of the
  // session are assigned.
  f.sessions[0] = {"7", ""};
  f.sections[0] = {"A", "4"};
  prompter.PlanAnswers({Answer::Yes});
  ASSERT_EQ(controller.Ok().screen, Screen::kEventMenu);
  EXPECT_NE(prompter.Texts().front().find("- Round Robin Assigned\n"), std::string::npos);
  const EventRecord& r = events.Event(1);
  EXPECT_EQ(r.LastAssignedRound, 7);
  EXPECT_EQ(GetMovement(r, 7, 4).board_set, 7);
  // As in the 4-pair case, the highest pair sits North-South at table 1 in round 1.
  EXPECT_EQ(GetMovement(r, 1, 1).ns_pair, 8);
  // The saved copy holds the draw too.
  EXPECT_EQ(DecodeEventRecord(events.saved_bytes[1]).LastAssignedRound, 7);
}

TEST_F(DetailsFixture, AnswerNoOrAnInvalidDateSavesNothing) {
  OpenNew();
  FillTwoSessionsAB();
  prompter.PlanAnswers({Answer::No});
  EXPECT_EQ(controller.Ok().screen, Screen::kStay);
  EXPECT_TRUE(events.saved.empty());

  // An impossible date, 31 February, is refused even with Yes planned, and no record is created.
  controller.form().date = {31, 2, 2027};
  prompter.PlanAnswers({Answer::Yes});
  CreatedEvent created;
  EXPECT_EQ(controller.Ok(&created).screen, Screen::kStay);
  EXPECT_EQ(prompter.LastText(), "Invalid date");
  EXPECT_TRUE(created.events.empty());
  EXPECT_TRUE(events.saved.empty());
}

TEST_F(DetailsFixture, FullEventListKeepsTheRecordsMadeSoFar) {
  // The fake refuses a fourth slot, so the fourth section record and the master cannot be made.
  events.max_slots = 3;
  OpenNew();
  FillTwoSessionsAB();
  prompter.PlanAnswers({Answer::Yes});
  CreatedEvent created;
  EXPECT_EQ(controller.Ok(&created).screen, Screen::kStay);
  EXPECT_EQ(prompter.LastText(), "Error - Event List Full! ");
  EXPECT_EQ(created.events, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(events.saved.size(), 3u);
  EXPECT_TRUE(events.combine_calls.empty());
}

TEST_F(DetailsFixture, ExistingSectionSavesDetailsTablesAndWarnsForAComponent) {
  OpenNew();
  FillTwoSessionsAB();
  prompter.PlanAnswers({Answer::Yes});
  controller.Ok();

  // Event 2 is section B of session 1.
  ASSERT_TRUE(controller.Open(2));
  EXPECT_EQ(controller.mode(), DetailsMode::kSection);
  EXPECT_TRUE(controller.section_details_visible());
  EXPECT_EQ(controller.form().section_name, "B");
  EXPECT_EQ(controller.form().section_tables, 6);
  // The surrounding spaces are trimmed when the record is saved.
  controller.form().section_name = " Blue ";
  controller.form().section_tables = 7;
  controller.form().director = "Ann";
  controller.form().country = "Ireland";
  // The screen calls CountryChanged whenever the country field changes, so tests call it too.
  controller.CountryChanged("Ireland");
  // Clearing here leaves only the messages raised by this Ok to be checked.
  prompter.Clear();
  DetailsNext next = controller.Ok();
  EXPECT_EQ(next.screen, Screen::kEventMenu);
  EXPECT_EQ(next.event, 2);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                  "Event Details updated. You may need to recreate the "
                                  "Multi(Control) Event"});
  // The saved bytes are decoded to check what was actually written: 7 tables give 14 pairs.
  EventRecord saved = DecodeEventRecord(events.saved_bytes[2]);
  EXPECT_EQ(saved.SectionName, "Blue");
  EXPECT_EQ(saved.Tables, 7);
  EXPECT_EQ(saved.Pairs, 14);
  EXPECT_EQ(saved.Director, "Ann");
  EXPECT_EQ(saved.Country, "Ireland");
  EXPECT_EQ(saved.EventCodeText, "10");  // "Unused" leaves the code alone
  EXPECT_EQ(store.Get("/data/sp", "Event Details", "Director"), "Ann");
}

TEST_F(DetailsFixture, MasterShowsItsMovementReadOnly) {
  OpenNew();
  FillTwoSessionsAB();
  // Session 2's low board appears on the master's read-only movement.
  controller.form().sessions[1].low_board = "29";
  prompter.PlanAnswers({Answer::Yes});
  controller.Ok();
  ASSERT_TRUE(controller.Open(5));
  EXPECT_EQ(controller.mode(), DetailsMode::kMaster);
  EXPECT_TRUE(controller.movement_visible());
  EXPECT_FALSE(controller.movement_editable());
  const DetailsForm& f = controller.form();
  EXPECT_EQ(f.sessions[0].rounds, "4");
  EXPECT_EQ(f.sessions[1].rounds, "3");
  EXPECT_EQ(f.sessions[1].low_board, "29");
  EXPECT_EQ(f.sections[0].name, "A");
  EXPECT_EQ(f.sections[1].tables, "6");
  EXPECT_TRUE(f.sections[2].name.empty());
}

TEST_F(DetailsFixture, InvalidDateOnAnExistingEventSavesNothing) {
  OpenNew();
  controller.form().sessions[0] = {"3", ""};
  controller.form().sections[0] = {"A", "5"};
  prompter.PlanAnswers({Answer::Yes});
  controller.Ok();
  // The bytes are copied so the later check can prove that nothing was rewritten.
  auto before = events.saved_bytes[1];
  controller.Open(1);
  controller.form().date = {31, 2, 2026};
  controller.form().event_name = "Changed";
  EXPECT_EQ(controller.Ok().screen, Screen::kStay);
  EXPECT_EQ(prompter.LastText(), "Invalid date");
  EXPECT_EQ(events.saved_bytes[1], before);
  // Cancel reloads what was saved.
  EXPECT_EQ(controller.Cancel().screen, Screen::kEventMenu);
  // Cancel reloads the original name, "Sect1", not the edited one.
  EXPECT_EQ(events.Event(1).EventName, "Sect1");
}

TEST_F(DetailsFixture, CancelOfANewEventReturnsToTheListWithNothingSaved) {
  OpenNew();
  DetailsNext next = controller.Cancel();
  // CreateEvent reserved the number, but a cancelled new event is never saved.
  EXPECT_EQ(next.screen, Screen::kEventList);
  EXPECT_TRUE(events.saved.empty());
}

TEST_F(DetailsFixture, ClubDefaultsAreStoredAndRestoredAfterConfirmation) {
  OpenNew();
  DetailsForm& f = controller.form();
  f.club_name = "Riverside BC";
  f.club_number = "1234";
  f.country = "Australia";
  controller.CountryChanged("Australia");
  f.event_code_position = 2;
  f.scoring_position = 3;
  f.web_site = "riverside.org";
  // The first No leaves the store untouched. The Yes then writes both the "Club Defaults" and
  // "Event Details" sections.
  prompter.PlanAnswers({Answer::No, Answer::Yes});
  controller.StoreClubDefaults();
  EXPECT_EQ(store.Get("/data/sp", "Club Defaults", "ClubName"), "");
  controller.StoreClubDefaults();
  for (const char* section : {"Club Defaults", "Event Details"}) {
    EXPECT_EQ(store.Get("/data/sp", section, "ClubName"), "Riverside BC");
    EXPECT_EQ(store.Get("/data/sp", section, "ClubRVONumber"), "1234");
    EXPECT_EQ(store.Get("KVD", section, "Country"), "Australia");
    EXPECT_EQ(store.Get("KVD", section, "WebSite"), "riverside.org");
    EXPECT_EQ(store.Get("SP", section, "PPFCharged"), "2");
    EXPECT_EQ(store.Get("SP", section, "Scoring"), "3");
  }
  EXPECT_EQ(prompter.Texts()[0],
            "Confirm you wish to store these as the Normal default Club/Event Details?");

  f.club_name = "Other";
  f.country = "Wales";
  controller.CountryChanged("Wales");
  f.scoring_position = 0;
  prompter.PlanAnswers({Answer::Yes});
  controller.RestoreClubDefaultsButton();
  EXPECT_EQ(prompter.LastText(), "Confirm you wish to restore Club Defaults?");
  EXPECT_EQ(f.club_name, "Riverside BC");
  EXPECT_EQ(f.country, "Australia");
  // Restoring Australia also brings back that country's event code list.
  EXPECT_EQ(controller.event_codes().label, "ABF Grade");
  EXPECT_EQ(f.event_code_position, 2);
  EXPECT_EQ(f.scoring_position, 3);
  EXPECT_EQ(events.Event(1).ClubName, "");  // the record changes only on OK
}

TEST_F(DetailsFixture, ScottishClubFromTheLookupRebuildsTheEventCodes) {
  // Rows are code, text and club. The "All clubs" row is listed for any club, while a club's own
  // rows appear only once that club is chosen.
  tables.scottish = {{"S1", "Club Night", "Riverside BC"}, {"S2", "Open", "All clubs"},
                     {"S3", "Hill Night", "Hilltop BC"}};
  OpenNew();
  controller.CountryChanged("Scotland");
  EXPECT_EQ(controller.event_codes().texts, std::vector<std::string>{"Open"});
  // The chosen number is cleaned of quotes and spaces, as CleanClubNumber does.
  controller.ClubChosen({"Hilltop BC", " \"S3\" "});
  EXPECT_EQ(controller.form().club_number, "S3");
  EXPECT_EQ(controller.event_codes().texts, (std::vector<std::string>{"Open", "Hill Night"}));
  controller.form().event_code_position = 1;
  controller.form().sessions[0] = {"3", ""};
  controller.form().sections[0] = {"A", "5"};
  prompter.PlanAnswers({Answer::Yes});
  controller.Ok();
  EXPECT_EQ(events.Event(1).EventCode, 2);  // the file position
  EXPECT_EQ(events.Event(1).EventCodeText, "S3");
  controller.Open(1);
  // Reopening maps the stored code back to its place in the shown list, position 1.
  EXPECT_EQ(controller.form().event_code_position, 1);
}

TEST_F(DetailsFixture, FixedDatumsWaitForTheNewEventToBeSaved) {
  OpenNew();
  // A new event has no saved record yet, so Fixed Datums cannot be opened.
  EXPECT_FALSE(controller.MayOpenFixedDatums());
  EXPECT_EQ(prompter.LastText(), "You must save the new event before you can set Fixed Datums");
}

TEST_F(DetailsFixture, VpScaleTopComesFromOverrideOrSectionTables) {
  struct Case {
    int method;
    int override_tables;
    bool in_sections;
    std::vector<std::string> tables;  // first section rows
    std::optional<int> top;           // empty: refused
  };
  // The top is twice the tables less two: 6 tables give 10, the override of 8 gives 14, and the
  // field's 6 + 4 tables give 18 (the "x" row is skipped). An empty first section is refused.
  const std::vector<Case> cases = {
      {0, 0, true, {"6", "4"}, 10},         // first section within sections
      {1, 0, false, {"6", "4", "x"}, 18},   // sum of the numeric rows across the field
      {0, 8, true, {"6"}, 14},              // the override wins
      {0, 0, true, {"", "4"}, std::nullopt},
      {2, 0, true, {""}, 0},                // Butler needs no top
  };
  for (const auto& c : cases) {
    // Each case creates another new event with the same controller and starts from its defaults.
    OpenNew();
    prompter.Clear();
    controller.form().scoring_position = c.method;
    controller.form().tables_override_position = c.override_tables;
    controller.form().in_sections = c.in_sections;
    controller.form().boards_per_round = 7;
    for (std::size_t i = 0; i < c.tables.size(); ++i) controller.form().sections[i].tables = c.tables[i];
    auto request = controller.PrintVpScale();
    ASSERT_EQ(request.has_value(), c.top.has_value()) << c.method << " " << c.tables[0];
    if (!request) {
      EXPECT_EQ(prompter.LastText(), "Pls enter Section Table values");
      continue;
    }
    EXPECT_EQ(request->top, *c.top);
    EXPECT_EQ(request->boards_per_match, 7);
    EXPECT_EQ(request->method, c.method);
  }
}

TEST_F(DetailsFixture, VpScaleWarnsWhenVpsAreNotConverted) {
  OpenNew();
  controller.form().convert_to_vps = false;
  controller.form().sections[0].tables = "5";
  // The warning is shown, but the request is still returned.
  ASSERT_TRUE(controller.PrintVpScale().has_value());
  EXPECT_EQ(prompter.Texts().front(), "Warning - Convert to VPs tickbox is not set ?");
}

}  // namespace
}  // namespace swisspairs
