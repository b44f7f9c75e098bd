/*
 * Checks ApplyEventJson, which fills the details controller's form from a JSON object and refuses
 * values the screen could not hold, giving the reason through the error string. The fixture opens
 * a newly created event in a controller whose default date is 13/12/2026, so unset fields show
 * those defaults. The third argument tells a new event from an existing one. For a new event, the
 * sessions and sections arrays are required and are copied into the grid. For an existing event,
 * the movement keys are ignored and only the single section name and table count are taken.
 */
#include "details/event_json.h"

#include <gtest/gtest.h>

#include "core/details/fake_event_access.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using nlohmann::json;

struct JsonFixture : ::testing::Test {
  test::TempFolder tmp;
  SettingsStore store{tmp.path() / "cfg"};
  EventCodeTables tables;
  ScriptedPrompter prompter;
  test::FakeEventAccess events;
  DetailsController controller{events, DetailsSettings{store, "/data/sp"}, tables, prompter,
                               DateParts{13, 12, 2026}};
  // Open runs before every test, so the form already holds the new event's defaults, which the
  // missing-key test relies on.
  void SetUp() override { controller.Open(*events.CreateEvent()); }
};

TEST_F(JsonFixture, FillsEveryFieldOfTheScreen) {
  // Session and section cells accept both numbers and strings and store them as text. A cell that
  // is not a number is kept here and judged later by the grid validation.
  json d = json::parse(R"({
    "club_name": "Riverside BC", "club_number": "1234", "contact_name": "Ann",
    "contact_phone": "555", "contact_email": "<a@b.org>", "web_site": "b.org",
    "event_name": "Spring Swiss", "date": "31/01/2027", "director": "Dan", "scorer": "Sue",
    "country": "Australia", "event_code": 3, "scoring_method": 2, "vp_scale": 1,
    "butler_drops": 4, "tables_override": 12, "within_sections": false,
    "convert_to_vps": false, "split_field": true, "preset_datums": true,
    "leaders_butler": true, "bridgewebs_club": "rbc", "bridgewebs_code": "pw",
    "boards_per_round": 7, "round_robin": true,
    "sessions": [ { "rounds": 4, "low_board": 1 }, { "rounds": "3" } ],
    "sections": [ { "name": "A", "tables": 10 }, { "name": "B", "tables": "six" } ] })");
  std::string error;
  ASSERT_TRUE(ApplyEventJson(d, controller, true, error)) << error;
  const DetailsForm& f = controller.form();
  EXPECT_EQ(f.club_name, "Riverside BC");
  EXPECT_EQ(f.contact_email, "<a@b.org>");  // cleaned on OK, as typed
  EXPECT_EQ(f.date, (DateParts{31, 1, 2027}));
  EXPECT_EQ(f.country, "Australia");
  // Setting the country reloads the event-code list, so event_code 3 is read against the
  // Australian table.
  EXPECT_EQ(controller.event_codes().label, "ABF Grade");
  EXPECT_EQ(f.event_code_position, 3);
  EXPECT_EQ(f.scoring_position, 2);
  EXPECT_EQ(f.vp_scale_position, 6);  // code 1 sits at position 6
  EXPECT_EQ(f.butler_drops_position, 4);
  EXPECT_EQ(f.tables_override_position, 12);
  EXPECT_FALSE(f.in_sections);
  EXPECT_FALSE(f.convert_to_vps);
  EXPECT_TRUE(f.split_field);
  EXPECT_TRUE(f.fixed_datums);
  EXPECT_TRUE(f.leaders_butler);
  EXPECT_EQ(f.bridgewebs_code, "pw");
  EXPECT_EQ(f.boards_per_round, 7);
  EXPECT_TRUE(f.round_robin);
  // Rounds given as the number 4 and as the string "3" both end up as text. A missing low_board
  // stays empty.
  EXPECT_EQ(f.sessions[0].rounds, "4");
  EXPECT_EQ(f.sessions[1].rounds, "3");
  EXPECT_EQ(f.sessions[1].low_board, "");
  EXPECT_EQ(f.sections[1].tables, "six");  // refused later by the grid check
}

TEST_F(JsonFixture, MissingKeysKeepTheScreenDefaults) {
  std::string error;
  ASSERT_TRUE(ApplyEventJson(json::parse(R"({"sessions": [], "sections": []})"), controller, true,
                             error));
  const DetailsForm& f = controller.form();
  // Only sessions and sections are given, so every other field keeps the value Open put there.
  EXPECT_EQ(f.country, "England");
  EXPECT_EQ(f.event_name, "Sect1");
  EXPECT_EQ(f.date, (DateParts{13, 12, 2026}));
  EXPECT_EQ(f.boards_per_round, 8);
  EXPECT_TRUE(f.in_sections);
}

TEST_F(JsonFixture, RefusesWhatTheScreenCouldNotHold) {
  struct Case {
    const char* json;
    const char* error_part;
  };
  // Each case breaks one rule, and its fragment only has to appear somewhere in the error. Limits
  // shown: names up to 30 characters and club numbers up to 8. England's event codes run 0 to 17,
  // and Ireland's list has only position 0. Dates must be dd/mm/yyyy real dates within the
  // accepted years. Scoring method runs 0 to 5, VP scale codes 0 to 6 and the tables override 0 to
  // 500. Boards per round of 33 or 2.5 are refused, flags must be true booleans, and at most 12
  // sessions are allowed.
  const Case cases[] = {
      {R"([1, 2])", "JSON object"},
      {R"({"sessions": [], "sections": [], "colour": "red"})", "unknown key: colour"},
      {R"({"sections": []})", "sessions"},
      {R"({"sessions": []})", "sections"},
      {R"({"sessions": [], "sections": [], "club_name": 7})", "club_name must be a text"},
      {R"({"sessions": [], "sections": [], "club_name": "0123456789012345678901234567890"})",
       "longer than 30"},
      {R"({"sessions": [], "sections": [], "club_number": "123456789"})", "longer than 8"},
      {R"({"sessions": [], "sections": [], "country": "Atlantis"})", "country"},
      {R"({"sessions": [], "sections": [], "event_code": 18})", "event_code"},
      {R"({"sessions": [], "sections": [], "country": "Ireland", "event_code": 1})",
       "event_code"},
      {R"({"sessions": [], "sections": [], "date": "2026-12-13"})", "date"},
      {R"({"sessions": [], "sections": [], "date": "13/12/2061"})", "date"},
      {R"({"sessions": [], "sections": [], "date": "32/01/2026"})", "date"},
      {R"({"sessions": [], "sections": [], "scoring_method": 6})", "scoring_method"},
      {R"({"sessions": [], "sections": [], "vp_scale": 7})", "vp_scale"},
      {R"({"sessions": [], "sections": [], "butler_drops": -1})", "butler_drops"},
      {R"({"sessions": [], "sections": [], "tables_override": 501})", "tables_override"},
      {R"({"sessions": [], "sections": [], "boards_per_round": 33})", "boards_per_round"},
      {R"({"sessions": [], "sections": [], "boards_per_round": 2.5})", "boards_per_round"},
      {R"({"sessions": [], "sections": [], "split_field": 1})", "split_field"},
      {R"({"sessions": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}], "sections": []})",
       "more than 12"},
      {R"({"sessions": [{"rounds": 4, "boards": 2}], "sections": []})", "unknown key"},
      {R"({"sessions": [{"rounds": [4]}], "sections": []})", "rounds"},
      {R"({"sessions": [], "sections": [{"name": 3}]})", "section name"},
      {R"({"sessions": [], "sections": [{"name": "A", "tables": true}]})", "tables"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ApplyEventJson(json::parse(c.json), controller, true, error)) << c.json;
    EXPECT_NE(error.find(c.error_part), std::string::npos) << c.json << " gave " << error;
  }
}

TEST_F(JsonFixture, ChangingAnExistingEventIgnoresTheMovement) {
  std::string error;
  // With false for an existing event, boards_per_round 99 and a sessions value of the wrong type
  // pass unchecked and leave the form alone. section_name and section_tables are applied, but 101
  // tables is still refused.
  json d = json::parse(R"({"event_name": "Renamed", "boards_per_round": 99,
                           "sessions": "ignored", "section_name": "Blue",
                           "section_tables": 9})");
  ASSERT_TRUE(ApplyEventJson(d, controller, false, error)) << error;
  EXPECT_EQ(controller.form().event_name, "Renamed");
  EXPECT_EQ(controller.form().boards_per_round, 8);
  EXPECT_EQ(controller.form().section_name, "Blue");
  EXPECT_EQ(controller.form().section_tables, 9);
  EXPECT_FALSE(ApplyEventJson(json::parse(R"({"section_tables": 101})"), controller, false,
                              error));
}

TEST_F(JsonFixture, ScottishCodesFollowTheClubGivenBesideThem) {
  // The Scottish entries are set on the fixture's tables before the JSON is applied. event_code is
  // a shown position, and the club_name in the same object decides which entries are shown, so
  // position 1 is the all-clubs Open entry.
  tables.scottish = {{"S1", "Club Night", "Riverside BC"}, {"S2", "Open", "All"}};
  std::string error;
  json d = json::parse(R"({"country": "Scotland", "club_name": "Riverside BC",
                           "event_code": 1, "sessions": [], "sections": []})");
  ASSERT_TRUE(ApplyEventJson(d, controller, true, error)) << error;
  EXPECT_EQ(controller.event_codes().texts, (std::vector<std::string>{"Club Night", "Open"}));
  EXPECT_EQ(controller.form().event_code_position, 1);
}

}  // namespace
}  // namespace swisspairs
