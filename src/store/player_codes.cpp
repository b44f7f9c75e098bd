/*
 * Translates the coded values of the player record into display text. Grade bands and county names
 * come from fixed tables searched in order. Masterpoint ranks come from one list per national
 * body, each built once on first use. RanksFor picks the list from the trimmed, uppercased body
 * code. MasterPointLevel and MasterPointLevelCount both read the chosen list through its
 * first_index offset.
 */
#include "store/player_codes.h"

#include <array>
#include <string>
#include <vector>

#include "common/text_case.h"

namespace swisspairs {
namespace {

// Position i holds grade code i + 1; code 0 stands for no grade.
constexpr std::array<std::string_view, 16> kGradeBands = {
    "Ace-S", "Ace-H", "Ace-D", "Ace-C", "King", "Queen", "Jack",  "Ten",
    "Nine",  "Eight", "Seven", "Six",   "Five", "Four",  "Three", "Two"};

struct County {
  std::string_view code;
  std::string_view name;
};

// Looked up in a linear scan by exact, case-sensitive code; each code appears once.
constexpr std::array<County, 43> kCounties = {{
    {"AVN", "Avon"},           {"BED", "Bedfordshire"},   {"BRB", "Berks & Bucks"},
    {"CAH", "Cambridge & Hunts"}, {"CHG", "Guernsey"},    {"CHJ", "Jersey"},
    {"CRN", "Cornwall"},       {"CUM", "Cumbria"},        {"DER", "Derbyshire"},
    {"DEV", "Devon"},          {"DIO", "Direct Overseas"}, {"DIU", "Direct UK"},
    {"DOR", "Dorset"},         {"ESX", "Essex"},          {"GLO", "Gloucestershire"},
    {"HIW", "Hants & I.O.W."}, {"HIX", "Isle of Wight"},  {"HRT", "Herts"},
    {"HRF", "Herefordshire"},  {"IOM", "Isle of Man"},    {"KEN", "Kent"},
    {"LEI", "Leicestershire"}, {"LAN", "Lancashire"},     {"LIN", "Lincolnshire"},
    {"LON", "London"},         {"MAN", "Manchester"},     {"MER", "Merseyside/Cheshire"},
    {"MID", "Middlesex"},      {"NFK", "Norfolk"},        {"NHM", "Northants"},
    {"NOE", "North East"},     {"NOT", "Notts"},          {"OXF", "Oxford"},
    {"SOM", "Somerset"},       {"STA", "Staffs & Shropshire"}, {"SUF", "Suffolk"},
    {"SUR", "Surrey"},         {"SUS", "Sussex"},         {"WAR", "Warwickshire"},
    {"WES", "Westmoreland"},   {"WIL", "Wiltshire"},      {"WOR", "Worcester"},
    {"YOR", "Yorkshire"},
}};

// A rank list and what an index outside it shows.
struct RankList {
  // names[k] is the rank with index k + first_index.
  std::vector<std::string> names;
  // Returned for any index outside names; empty for seven of the ten lists.
  std::string fallback;
  int first_index = 0;  // CBF's list starts at 1
};

// "n* Base" for n = from..to, appended to `out`.
void Stars(std::vector<std::string>& out, int from, int to, std::string_view base) {
  // For from 1, to 3 and base "Master" appends "1* Master", "2* Master" and "3* Master".
  for (int n = from; n <= to; ++n) out.push_back(std::to_string(n) + "* " + std::string(base));
}

// 49 names at indices 0..48: index 8 is "1* Master" and index 48 is "Premier Grand Master".
RankList RvoRanks() {
  std::vector<std::string> r = {"Unranked",       "Local Master",  "Club Master",
                                "Area Master",    "District Master", "County Master",
                                "Master",         "Advanced Master"};
  Stars(r, 1, 5, "Master");
  r.push_back("Tournament Master");
  Stars(r, 1, 4, "Tournament Master");
  r.push_back("5*+ Tournament Master");
  r.push_back("Premier Master");
  Stars(r, 1, 4, "Premier Master");
  r.push_back("5*+ Premier Master");
  r.push_back("Premier Tournament Master");
  Stars(r, 1, 4, "Premier Tournament Master");
  r.push_back("5*+ Premier Tournament Master");
  r.push_back("Regional Master");
  Stars(r, 1, 4, "Regional Master");
  r.push_back("5*+ Regional Master");
  r.push_back("Premier Regional Master");
  Stars(r, 1, 4, "Premier Regional Master");
  r.push_back("5*+ Premier Regional Master");
  for (const char* s : {"National Master", "Premier National Master", "Life Master",
                        "Premier Life Master", "Grand Master", "Premier Grand Master"}) {
    r.push_back(s);
  }
  return {r, "Unranked"};
}

// 22 names at indices 0..21; Master and Senior Master each get stars 1 to 5 and no "5*+" entry.
RankList SbuRanks() {
  std::vector<std::string> r = {"Unranked", "Novice", "Club Master", "Local Master",
                                "District Master", "Master"};
  Stars(r, 1, 5, "Master");
  r.push_back("Senior Master");
  Stars(r, 1, 5, "Senior Master");
  for (const char* s : {"Scottish Master", "National Master", "Life Master", "Senior Life Master",
                        "Grand Master"}) {
    r.push_back(s);
  }
  return {r, "Unranked"};
}

// 14 names shifted by first_index 1: index 1 is "Club", index 14 is "Grand Master", and index 0
// falls back to "Unranked".
RankList CbfRanks() {
  std::vector<std::string> r = {"Club", "Town Master", "District Master", "Master",
                                "Advanced Master"};
  Stars(r, 1, 3, "Master");
  for (const char* s : {"Tornament Master", "Regional Master", "Premier Regional Master",
                        "National Master", "Life Master", "Grand Master"}) {
    r.push_back(s);
  }
  return {r, "Unranked", 1};
}

// Each list is built once, on the first call, and returned by reference, so no caller copies a
// list to look up one rank.
const RankList& RanksFor(std::string_view nbo) {
  static const RankList rvo = RvoRanks();
  static const RankList sbu = SbuRanks();
  static const RankList cbf = CbfRanks();
  // From here on every list has an empty fallback and first_index 0.
  static const RankList abf = {{"Graduate", "Club", "Local", "* Local", "** Local", "Regional",
                                "* Regional", "State", "* State", "National", "* National",
                                "** National", "Life", "Bronze Life", "Silver Life", "Gold Life",
                                "Grand", "Silver Grand", "Gold Grand", "Emerald Grand",
                                "Diamond Grand"},
                               ""};
  static const RankList acbl = {
      {"Rookie", "Junior Master", "Club Master", "Sectional Master", "Regional Master",
       "NABC Master", "Life Master", "Bronze Life Master", "Silver Life Master",
       "Gold Life Master", "Diamond Life Master", "Emerald Life Master", "Platinum Life Master",
       "Grand Life Master"},
      ""};
  static const RankList cbai = {
      {"Novice 'N2'", "Novice 'N1'", "Intermediate 'B2'", "Intermediate 'B1'",
       "Intermediate 'A2'", "Intermediate 'A1'", "Area Master", "Regional Life Master",
       "National Master", "Life Master", "Grand Master"},
      ""};
  static const RankList fvb = {
      {"Unranked", "A", "B", "C", "Superior", "Maestro", "Gran Maestro"}, ""};
  static const RankList pbf = {{"Unranked", "3C", "3D", "3H", "3S", "2C", "2D", "2H", "2S",
                                "1C", "1D", "1H", "1S"},
                               ""};
  static const RankList saf = {{"Unranked", "Club Master", "Local Master", "Master",
                                "Regional Master", "National Master", "Life Master",
                                "National Life Master", "Premier Life Master",
                                "Gold Life Master", "GrandMaster"},
                               ""};
  static const RankList other = {
      {"Unranked", "Expert Regional", "Expert National", "Maitre National"}, ""};
  // Trimming and uppercasing mean " sbu " selects the SBU list; "RVO" and "WBU" share one list,
  // and any unlisted code gets `other`.
  std::string code = UpperText(Trim(nbo));
  if (code == "RVO" || code == "WBU") return rvo;
  if (code == "SBU") return sbu;
  if (code == "CBF") return cbf;
  if (code == "ABF") return abf;
  if (code == "ACBL") return acbl;
  if (code == "CBAI") return cbai;
  if (code == "FVB") return fvb;
  if (code == "PBF") return pbf;
  if (code == "SAF") return saf;
  return other;
}

}  // namespace

std::string GradeBand(int code) {
  // Code 5 reads position 4, "King"; 0, negatives and codes above 16 all give "None".
  if (code >= 1 && code <= 16) return std::string(kGradeBands[static_cast<std::size_t>(code - 1)]);
  return "None";
}

std::optional<std::uint8_t> GradeCode(std::string_view text) {
  std::string t = UpperText(Trim(text));
  // Both spellings of no grade give 0, which GradeBand shows as "None".
  if (t == "NONE" || t == "--") return std::uint8_t{0};
  for (std::size_t i = 0; i < kGradeBands.size(); ++i) {
    std::string band = UpperText(kGradeBands[i]);
    std::string squeezed = band;
    // The hyphen-free spelling is accepted too, so "aces" and "ace-s" both give 1; for bands
    // without a hyphen the two spellings are the same.
    std::erase(squeezed, '-');
    if (t == band || t == squeezed) return static_cast<std::uint8_t>(i + 1);
  }
  return std::nullopt;
}

std::string CountyName(std::string_view county) {
  for (const auto& c : kCounties) {
    // No trimming or case folding here: " HIW" or "hiw" come back unchanged.
    if (c.code == county) return std::string(c.name);
  }
  return std::string(county);
}

std::string MasterPointLevel(std::string_view nbo, int index) {
  const RankList& list = RanksFor(nbo);
  // For CBF, index 1 lands on position 0; for every other body the position equals the index.
  int pos = index - list.first_index;
  if (pos >= 0 && pos < static_cast<int>(list.names.size())) {
    return list.names[static_cast<std::size_t>(pos)];
  }
  return list.fallback;
}

int MasterPointLevelCount(std::string_view nbo) {
  const RankList& list = RanksFor(nbo);
  // One past the highest valid index: 49 for RVO and 15 for CBF, whose index 0 has no rank of its
  // own.
  return list.first_index + static_cast<int>(list.names.size());
}

}  // namespace swisspairs
