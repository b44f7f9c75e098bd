/*
 * Applies a JSON event description to the details form held by a DetailsController. ApplyEventJson
 * first rejects any unknown key. It then applies, in order: text fields, tick boxes, the country
 * (which refills the event-code list), the event code, the date and the scoring lists. A new event
 * then needs the session and section grids; an existing event instead reads the section name and
 * table count. Each failure returns false with its message in `error`.
 */
#include "details/event_json.h"

#include <array>
#include <optional>
#include <set>
#include <string_view>

namespace swisspairs {
namespace {

using nlohmann::json;

// Links a JSON key to a DetailsForm string member and its maximum length in UTF-8 characters.
struct TextKey {
  std::string_view key;
  std::string DetailsForm::*field;
  std::size_t width;
};

constexpr std::array<TextKey, 11> kTextKeys = {{
    {"club_name", &DetailsForm::club_name, kClubNameWidth},
    {"club_number", &DetailsForm::club_number, kClubNumberTyped},
    {"contact_name", &DetailsForm::contact_name, kContactWidth},
    {"contact_phone", &DetailsForm::contact_phone, kContactWidth},
    {"contact_email", &DetailsForm::contact_email, kContactEmailWidth},
    {"web_site", &DetailsForm::web_site, 200},
    {"event_name", &DetailsForm::event_name, kEventNameWidth},
    {"director", &DetailsForm::director, kOfficialWidth},
    {"scorer", &DetailsForm::scorer, kOfficialWidth},
    {"bridgewebs_club", &DetailsForm::bridgewebs_club, kBridgeWebsClubWidth},
    {"bridgewebs_code", &DetailsForm::bridgewebs_code, kBridgeWebsCodeWidth},
}};

// The JSON names "within_sections" and "preset_datums" differ from the member names they set.
struct FlagKey {
  std::string_view key;
  bool DetailsForm::*field;
};

constexpr std::array<FlagKey, 5> kFlagKeys = {{
    {"within_sections", &DetailsForm::in_sections},
    {"convert_to_vps", &DetailsForm::convert_to_vps},
    {"split_field", &DetailsForm::split_field},
    {"preset_datums", &DetailsForm::fixed_datums},
    {"leaders_butler", &DetailsForm::leaders_butler},
}};

// Keys that are accepted but handled one by one in ApplyEventJson or ApplyMovement rather than
// through the tables above.
const std::set<std::string_view> kOtherKeys = {
    "country",      "date",         "event_code",  "scoring_method",   "vp_scale",
    "butler_drops", "tables_override", "boards_per_round", "round_robin", "sessions",
    "sections",     "section_name", "section_tables"};

// Counts UTF-8 characters by not counting continuation bytes (top bits 10). "é" takes two bytes
// but counts as 1, so widths are measured in characters.
std::size_t Utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Accepts only JSON integers in low..high; 3.0, "3" and true are all rejected. The range check
// runs on the long long before the narrowing cast.
std::optional<int> IntIn(const json& v, int low, int high) {
  if (!v.is_number_integer()) return std::nullopt;
  auto x = v.get<long long>();
  if (x < low || x > high) return std::nullopt;
  return static_cast<int>(x);
}

// A grid cell given as a number or as the text typed.
bool CellText(const json& v, std::string& out) {
  // A text cell is kept exactly as typed, and its 40-character limit counts bytes.
  if (v.is_string()) {
    out = v.get<std::string>();
    return out.size() <= 40;
  }
  // A number becomes its decimal text, e.g. 12 becomes "12", so every grid cell holds text.
  if (v.is_number_integer()) {
    out = std::to_string(v.get<long long>());
    return true;
  }
  return false;
}

// Sets the message and returns false, so a check can end with return Fail(...).
bool Fail(std::string& error, std::string text) {
  error = std::move(text);
  return false;
}

bool ApplyDate(const json& v, DetailsForm& form, std::string& error) {
  const char* what = "date must be a text dd/mm/yyyy with a year from 2003 to 2060";
  if (!v.is_string()) return Fail(error, what);
  std::string text = v.get<std::string>();
  // Only the exact ten-character layout passes; "7/3/2024" already fails the length test.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return Fail(error, what);
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 3, 6};
  const std::size_t lengths[3] = {2, 2, 4};
  // Reads the digit groups at offsets 0, 3 and 6 with lengths 2, 2 and 4, so "07/03/2024" gives 7,
  // 3 and 2024. Any non-digit fails.
  for (int i = 0; i < 3; ++i) {
    for (std::size_t c = starts[i]; c < starts[i] + lengths[i]; ++c) {
      if (text[c] < '0' || text[c] > '9') return Fail(error, what);
      parts[i] = parts[i] * 10 + (text[c] - '0');
    }
  }
  // The date boxes hold any day 1..31 with any month; the calendar check is
  // the screen's own ("Invalid date") on OK.
  if (parts[0] < 1 || parts[0] > 31 || parts[1] < 1 || parts[1] > 12 || parts[2] < kFirstYear ||
      parts[2] > kLastYear) {
    return Fail(error, what);
  }
  form.date = {parts[0], parts[1], parts[2]};
  return true;
}

bool ApplyMovement(const json& d, DetailsForm& form, std::string& error) {
  // Optional: when absent, the form keeps its current boards per round.
  if (d.contains("boards_per_round")) {
    auto v = IntIn(d["boards_per_round"], kMinBoardsPerRound, kMaxBoardsPerRound);
    if (!v) return Fail(error, "boards_per_round must be a whole number from 1 to 32");
    form.boards_per_round = *v;
  }
  if (d.contains("round_robin")) {
    if (!d["round_robin"].is_boolean()) return Fail(error, "round_robin must be true or false");
    form.round_robin = d["round_robin"].get<bool>();
  }
  // For a new event both grids must be present as lists, even if empty.
  if (!d.contains("sessions") || !d["sessions"].is_array()) {
    return Fail(error, "sessions must be given as a list");
  }
  if (!d.contains("sections") || !d["sections"].is_array()) {
    return Fail(error, "sections must be given as a list");
  }
  const json& sessions = d["sessions"];
  if (sessions.size() > static_cast<std::size_t>(kSessionColumns)) {
    return Fail(error, "sessions holds more than 12 sessions");
  }
  // All session cells are cleared first. Two listed sessions fill columns 0 and 1, and every later
  // column ends empty.
  for (auto& cells : form.sessions) cells = {};
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    const json& s = sessions[i];
    if (!s.is_object()) return Fail(error, "each session must be an object");
    // A session allows only "rounds" and "low_board". Either may be left out, which leaves that
    // cell empty.
    for (const auto& [key, value] : s.items()) {
      if (key != "rounds" && key != "low_board") {
        return Fail(error, "unknown key in a session: " + key);
      }
    }
    if (s.contains("rounds") && !CellText(s["rounds"], form.sessions[i].rounds)) {
      return Fail(error, "rounds must be a number or a short text");
    }
    if (s.contains("low_board") && !CellText(s["low_board"], form.sessions[i].low_board)) {
      return Fail(error, "low_board must be a number or a short text");
    }
  }
  const json& sections = d["sections"];
  if (sections.size() > static_cast<std::size_t>(kSectionRows)) {
    return Fail(error, "sections holds more than " + std::to_string(kSectionRows) + " sections");
  }
  // The section grid is reset to kSectionRows empty rows before filling, as the session cells
  // were.
  form.sections.assign(kSectionRows, {});
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const json& s = sections[i];
    if (!s.is_object()) return Fail(error, "each section must be an object");
    for (const auto& [key, value] : s.items()) {
      // A section allows only "name" and "tables"; the name's limit counts characters.
      if (key != "name" && key != "tables") {
        return Fail(error, "unknown key in a section: " + key);
      }
    }
    if (s.contains("name")) {
      if (!s["name"].is_string() || Utf8Length(s["name"].get<std::string>()) > kSectionNameWidth) {
        return Fail(error, "a section name must be a text of up to 30 characters");
      }
      form.sections[i].name = s["name"].get<std::string>();
    }
    if (s.contains("tables") && !CellText(s["tables"], form.sections[i].tables)) {
      return Fail(error, "tables must be a number or a short text");
    }
  }
  return true;
}

}  // namespace

bool ApplyEventJson(const json& d, DetailsController& controller, bool new_event,
                    std::string& error) {
  if (!d.is_object()) return Fail(error, "the event description must be a JSON object");
  // Every key is checked before anything changes, so a description with an unknown key leaves the
  // form as it was.
  for (const auto& [key, value] : d.items()) {
    bool known = kOtherKeys.count(key) != 0;
    for (const auto& t : kTextKeys) known = known || t.key == key;
    for (const auto& f : kFlagKeys) known = known || f.key == key;
    if (!known) return Fail(error, "unknown key: " + key);
  }
  DetailsForm& form = controller.form();
  // A text value replaces the field exactly as given, with no trimming. Its width is counted in
  // characters.
  for (const auto& t : kTextKeys) {
    if (!d.contains(t.key)) continue;
    const json& v = d[std::string(t.key)];
    if (!v.is_string()) return Fail(error, std::string(t.key) + " must be a text");
    std::string text = v.get<std::string>();
    if (Utf8Length(text) > t.width) {
      return Fail(error, std::string(t.key) + " is longer than " + std::to_string(t.width) +
                             " characters");
    }
    form.*(t.field) = text;
  }
  for (const auto& f : kFlagKeys) {
    if (!d.contains(f.key)) continue;
    const json& v = d[std::string(f.key)];
    if (!v.is_boolean()) return Fail(error, std::string(f.key) + " must be true or false");
    form.*(f.field) = v.get<bool>();
  }
  // The country is applied before event_code because CountryChanged refills the list whose size
  // bounds event_code. Without a country key, a new club_name has already been stored by the text
  // loop, so the refresh sees it.
  if (d.contains("country")) {
    const json& v = d["country"];
    if (!v.is_string() || !IsListedCountry(v.get<std::string>())) {
      return Fail(error, "country must be one of the listed countries");
    }
    controller.CountryChanged(v.get<std::string>());
  } else if (d.contains("club_name")) {
    // The Scottish codes depend on the club.
    controller.CountryChanged(form.country);
  }
  if (d.contains("event_code")) {
    // The bound comes from the controller's list after any country change, so when the list shows
    // only "Unused", only 0 passes.
    auto v = IntIn(d["event_code"], 0, static_cast<int>(controller.event_codes().texts.size()) - 1);
    if (!v) return Fail(error, "event_code must be a position in the country's event-code list");
    form.event_code_position = *v;
  }
  if (d.contains("date") && !ApplyDate(d["date"], form, error)) return false;
  // scoring_method and butler_drops are taken directly as list positions.
  if (d.contains("scoring_method")) {
    auto v = IntIn(d["scoring_method"], 0, 5);
    if (!v) return Fail(error, "scoring_method must be a code from 0 to 5");
    form.scoring_position = *v;
  }
  if (d.contains("vp_scale")) {
    auto v = IntIn(d["vp_scale"], 0, 6);
    if (!v) return Fail(error, "vp_scale must be a code from 0 to 6");
    // Unlike the other lists, vp_scale is given as the stored code and turned into its list
    // position.
    form.vp_scale_position = VpScalePosition(*v);
  }
  if (d.contains("butler_drops")) {
    auto v = IntIn(d["butler_drops"], 0, 5);
    if (!v) return Fail(error, "butler_drops must be a code from 0 to 5");
    form.butler_drops_position = *v;
  }
  if (d.contains("tables_override")) {
    // The override position equals the value itself; 0 is "Unused".
    auto v = IntIn(d["tables_override"], 0, kMaxTablesOverride);
    if (!v) return Fail(error, "tables_override must be a whole number from 0 to 500");
    form.tables_override_position = *v;
  }
  // A new event takes its movement from the grids and stops here, so section_name and
  // section_tables are not read. For an existing event, the grid keys are accepted but not read.
  if (new_event) return ApplyMovement(d, form, error);
  if (d.contains("section_name")) {
    const json& v = d["section_name"];
    if (!v.is_string() || Utf8Length(v.get<std::string>()) > kSectionNameWidth) {
      return Fail(error, "section_name must be a text of up to 30 characters");
    }
    form.section_name = v.get<std::string>();
  }
  if (d.contains("section_tables")) {
    auto v = IntIn(d["section_tables"], 0, kMaxSectionDetailsTables);
    if (!v) return Fail(error, "section_tables must be a whole number from 0 to 100");
    form.section_tables = *v;
  }
  return true;
}

}  // namespace swisspairs
