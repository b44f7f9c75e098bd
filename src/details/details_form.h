#pragma once
// What the event details screen shows and the user can change, as plain
// values: the screen widgets mirror it, the controller reads and fills it.

#include <array>
#include <string>
#include <vector>

#include "details/details_lists.h"

namespace swisspairs {

inline constexpr int kSessionColumns = 12;
// Rows of the sections grid.
inline constexpr int kSectionRows = 26;

// One column of the sessions grid, as typed.
struct SessionCells {
  std::string rounds;
  std::string low_board;
};

// One row of the sections grid, as typed.
struct SectionCells {
  std::string name;
  std::string tables;
};

struct DetailsForm {
  std::string country = "England";
  std::string club_name;
  std::string club_number;
  std::string contact_name;
  std::string contact_phone;
  std::string contact_email;
  std::string web_site;
  std::string event_name;
  DateParts date;
  std::string director;
  std::string scorer;
  int event_code_position = 0;  // position in the shown event-code list
  std::string bridgewebs_club;
  std::string bridgewebs_code;
  int scoring_position = 0;        // = `ScoringMethod`
  int butler_drops_position = 0;   // = `ButlerDrops`
  int vp_scale_position = 0;       // see VpScaleCode()
  int tables_override_position = 0;  // = `TablesOverride`
  bool in_sections = true;
  bool convert_to_vps = true;
  bool split_field = false;
  bool fixed_datums = false;
  bool leaders_butler = false;

  // Movement of a new event.
  int boards_per_round = 8;
  bool round_robin = false;
  std::array<SessionCells, kSessionColumns> sessions;
  std::vector<SectionCells> sections = std::vector<SectionCells>(kSectionRows);

  // "Section Details" of a set-up section record.
  std::string section_name;
  int section_tables = 0;  // 0..kMaxSectionDetailsTables
};

// Field widths of the text boxes.
inline constexpr std::size_t kClubNameWidth = 30;
inline constexpr std::size_t kClubNumberTyped = 8;
inline constexpr std::size_t kContactWidth = 30;
inline constexpr std::size_t kContactEmailWidth = 60;
inline constexpr std::size_t kEventNameWidth = 30;
inline constexpr std::size_t kOfficialWidth = 30;
inline constexpr std::size_t kBridgeWebsClubWidth = 30;
inline constexpr std::size_t kBridgeWebsCodeWidth = 20;
inline constexpr std::size_t kSectionNameWidth = 30;
// "No. of Tables" of a section record; a section holds at most 100 tables.
inline constexpr int kMaxSectionDetailsTables = 100;

}  // namespace swisspairs
