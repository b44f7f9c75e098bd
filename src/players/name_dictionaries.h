#pragma once
// The lookups behind names entry: the club's live players by member
// number, tag and full name, and the national member list by number.
// Keys compare without regard to case; member numbers are looked up after
// Clean.  Plain data, rebuilt by whoever owns it when the player file
// changes.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "players/text_key_index.h"
#include "store/player_record.h"

namespace swisspairs {

// Field 2 and field 3 of a member-list line.
struct MemberListName {
  std::string first;
  std::string second;
};

class NameDictionaries {
 public:
  // SetDictPDList: the live records of `records` (file order).  The member
  // number "88888888" is left out; where two players share a key the one
  // with the lower PID is kept.
  void SetDictPDList(const std::vector<PlayerRecord>& records);
  // SetDictNBOList: field 1 -> fields 2 and 3 of every line of the member
  // list but the last that has a number and
  // a name.  A missing file leaves the dictionary empty.
  void SetDictNBOList(const std::filesystem::path& member_list);

  // Null when not found.  The returned pointers live until the next Set.
  const std::string* NameByNumber(std::string_view number) const;
  const std::string* NameByTag(std::string_view tag) const;
  const MemberListName* MemberByNumber(std::string_view number) const;
  // 0 when not found.
  int PidByNumber(std::string_view number) const;
  // The full name "First Surname" as stored in the file.
  int PidByName(std::string_view full_name) const;
  // The live player's "First Surname", or null when `pid` is not live.
  const std::string* NameByPid(int pid) const;
  // PIDs of the live players whose surname starts with `prefix` (without
  // regard to case), in surname order.
  std::vector<int> PidsBySurnamePrefix(std::string_view prefix) const;

  std::size_t member_list_size() const { return members_.size(); }
  std::size_t live_players() const { return players_.size(); }

 private:
  // Each live player's "First Surname" and PID, in file order; the key
  // indexes below hold positions in it, so a name is built and held once.
  struct LivePlayer {
    std::string name;
    int pid = 0;
  };
  std::vector<LivePlayer> players_;
  TextKeyIndex by_number_;
  TextKeyIndex by_tag_;
  TextKeyIndex by_name_;
  std::unordered_map<std::string, MemberListName> members_;
  std::vector<int> index_by_pid_;  // index = PID; -1 when not live
  std::vector<std::pair<std::string, int>> surnames_;  // upper-cased, sorted
};

// The dictionary key of a member number: cleaned and upper-cased.
std::string NumberKey(std::string_view number);

}  // namespace swisspairs
