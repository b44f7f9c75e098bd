#pragma once
// "Club Lookup": the national club lists of England, Scotland and Wales and
// the typing completion of the "Please select Club Name" window.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "details/list_download.h"

namespace swisspairs {

struct Club {
  std::string name;
  std::string number;
  bool operator==(const Club&) const = default;
};

// The list file of a country inside the shared data folder ("ClubsRVO.csv",
// "ClubsSBU.csv", "ClubsWBU.csv"); nullopt for any other country.
std::optional<std::string> ClubListFileName(std::string_view country);

// Parses a club list: empty lines skipped, the file's last line not read;
// Scotland keeps the number in field 1 and the name in field 2, the others
// the name in field 1 and the number in field 3.
std::vector<Club> ParseClubList(std::string_view bytes, bool scottish);

// Everything "Club Lookup" does before its window opens: refuses other
// countries ("Lookup only available if Country = England, Scotland or
// Wales!"), downloads the English or Scottish list when an address is set,
// and reads the file.  Messages go through the prompter; nullopt means the
// window must not open.
std::optional<std::vector<Club>> PrepareClubLookup(std::string_view country,
                                                   const std::filesystem::path& shared_folder,
                                                   const SettingsStore& settings,
                                                   ListDownloader& downloader,
                                                   Prompter& prompter);

// The text box of the lookup window with its typing completion.
class ClubLookupState {
 public:
  explicit ClubLookupState(std::vector<Club> clubs);

  const std::vector<Club>& clubs() const { return clubs_; }
  const std::string& text() const { return text_; }
  // Selected part of the text: the completed tail after typing.
  std::size_t selection_start() const { return selection_start_; }
  std::size_t selection_length() const { return selection_length_; }
  // Index of the highlighted list entry, or -1.
  int current_index() const { return current_index_; }

  // The user changed the text to typed (after a key press).
  void TextTyped(std::string_view typed);
  // Backspace or Delete: the next change is not completed.
  void DeletionKey() { suppress_next_ = true; }
  // A click on a list entry.
  void SelectEntry(int index);
  // "OK" or Enter: the club, or nullopt after "Invalid Club Name".
  std::optional<Club> Confirm(Prompter& prompter) const;

 private:
  int FirstStartingWith(std::string_view prefix) const;

  std::vector<Club> clubs_;
  std::string text_;
  std::size_t selection_start_ = 0;
  std::size_t selection_length_ = 0;
  int current_index_ = -1;
  bool suppress_next_ = false;
};

// Cleans a club number from a list file for the "Club Number" box: drops
// quotes and control characters and surrounding blanks.
std::string CleanClubNumber(std::string_view number);

}  // namespace swisspairs
