/*
 * Loads a country's club list and drives a club picker that completes what is typed.
 * PrepareClubLookup maps the country to a list file, refreshes the file from its stored address
 * when there is one, then reads and parses it, reporting each failure through the prompter.
 * ClubLookupState keeps the typed text, the current club and a selection range. TextTyped
 * completes the text to the first club whose name starts with it, SelectEntry takes a whole entry,
 * and Confirm turns the text into a club.
 */
#include "details/club_lookup.h"

#include <cctype>

#include "common/text_codec.h"
#include "details/csv_lines.h"

namespace swisspairs {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // Each character goes through unsigned char before tolower, whose behaviour is undefined for
    // negative values.
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> ClubListFileName(std::string_view country) {
  if (country == "England") return "ClubsRVO.csv";
  if (country == "Scotland") return "ClubsSBU.csv";
  if (country == "Wales") return "ClubsWBU.csv";
  return std::nullopt;
}

std::vector<Club> ParseClubList(std::string_view bytes, bool scottish) {
  std::vector<Club> clubs;
  // The files are decoded from Windows-1252 before they are split into lines.
  auto lines = SplitLines(Cp1252ToUtf8(bytes));
  // The lists end with a line that is not a club.
  if (!lines.empty()) lines.pop_back();
  for (const auto& line : lines) {
    if (line.empty()) continue;
    auto fields = SplitFields(line, 4);
    // Short lines are padded to four fields so the indexing below stays in range.
    fields.resize(4);
    if (scottish) {
      // The Scottish list takes the club's two values from its second and first columns; the other
      // lists take them from the first and third.
      clubs.push_back({fields[1], fields[0]});
    } else {
      clubs.push_back({fields[0], fields[2]});
    }
  }
  return clubs;
}

std::optional<std::vector<Club>> PrepareClubLookup(std::string_view country,
                                                   const std::filesystem::path& shared_folder,
                                                   const SettingsStore& settings,
                                                   ListDownloader& downloader,
                                                   Prompter& prompter) {
  auto file_name = ClubListFileName(country);
  if (!file_name) {
    prompter.Message("Lookup only available if Country = England, Scotland or Wales!");
    return std::nullopt;
  }
  std::filesystem::path path = shared_folder / *file_name;
  // Only England and Scotland have a download address; a Wales list is read as it lies in the
  // shared folder.
  const char* address_key = country == "England"    ? kClubsRvoAddressKey
                            : country == "Scotland" ? kClubsSbuAddressKey
                                                    : nullptr;
  if (address_key != nullptr) {
    std::string error;
    // A failed refresh only warns; the file already on disk is still read below.
    if (!RefreshListFile(settings, address_key, path, downloader, error)) {
      prompter.Message(error + "\nThe club list already on this computer is used.",
                       Icon::Warning);
    }
  }
  auto bytes = ReadListFile(path);
  if (!bytes) {
    prompter.Message("Club list " + path.string() + " not found or unreadable", Icon::Warning);
    return std::nullopt;
  }
  auto clubs = ParseClubList(*bytes, country == "Scotland");
  if (clubs.empty()) {
    prompter.Message("Club list " + path.string() + " holds no clubs", Icon::Warning);
    return std::nullopt;
  }
  return clubs;
}

ClubLookupState::ClubLookupState(std::vector<Club> clubs) : clubs_(std::move(clubs)) {
  if (!clubs_.empty()) SelectEntry(0);
}

int ClubLookupState::FirstStartingWith(std::string_view prefix) const {
  for (std::size_t i = 0; i < clubs_.size(); ++i) {
    if (StartsWithNoCase(clubs_[i].name, prefix)) return static_cast<int>(i);
  }
  return -1;
}

void ClubLookupState::TextTyped(std::string_view typed) {
  text_ = std::string(typed);
  selection_start_ = text_.size();
  selection_length_ = 0;
  // While suppress_next_ is set, one call keeps the text as typed with no completion and clears
  // the flag.
  if (suppress_next_) {
    suppress_next_ = false;
    return;
  }
  if (text_.empty()) return;
  int index = FirstStartingWith(text_);
  if (index < 0) return;
  current_index_ = index;
  const std::string& name = clubs_[static_cast<std::size_t>(index)].name;
  selection_start_ = text_.size();
  // Example: "ab" matching "Abbey Club" shows that name with characters 2 … 9 selected, so further
  // typing replaces the completed tail.
  selection_length_ = name.size() - text_.size();
  text_ = name;
}

void ClubLookupState::SelectEntry(int index) {
  if (index < 0 || index >= static_cast<int>(clubs_.size())) return;
  current_index_ = index;
  text_ = clubs_[static_cast<std::size_t>(index)].name;
  selection_start_ = 0;
  selection_length_ = text_.size();
}

std::optional<Club> ClubLookupState::Confirm(Prompter& prompter) const {
  // Takes the first club whose name starts with the text, so a partial name also resolves to a
  // club.
  int index = FirstStartingWith(text_);
  if (index < 0 || clubs_.empty()) {
    prompter.Message("Invalid Club Name");
    return std::nullopt;
  }
  return clubs_[static_cast<std::size_t>(index)];
}

std::string CleanClubNumber(std::string_view number) {
  std::string out;
  for (char c : number) {
    auto u = static_cast<unsigned char>(c);
    // Control characters, DEL and both quote marks are dropped before spaces are trimmed from both
    // ends; a number of spaces only gives an empty string.
    if (u < 0x20 || u == 0x7f || c == '"' || c == '\'') continue;
    out.push_back(c);
  }
  std::size_t b = out.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return out.substr(b, out.find_last_not_of(' ') - b + 1);
}

}  // namespace swisspairs
