/*
 * Builds and queries the name lookups. SetDictPDList indexes the live player records by member
 * number, tag, full name, PID and surname, and SetDictNBOList loads the national member list into
 * a map by number. The key indexes hold positions into players_, so each hit resolves to one held
 * name and PID. Returned pointers are valid only until the next Set call clears players_ or
 * members_.
 */
#include "players/name_dictionaries.h"

#include <algorithm>

#include "common/text_case.h"
#include "players/member_list.h"
#include "store/player_store.h"

namespace swisspairs {

// Inserts and lookups both go through this, so a number matches whatever case it was typed in.
std::string NumberKey(std::string_view number) { return UpperText(Clean(number)); }

void NameDictionaries::SetDictPDList(const std::vector<PlayerRecord>& records) {
  players_.clear();
  by_number_.Reset(records.size());
  by_tag_.Reset(records.size());
  by_name_.Reset(records.size());
  // index_by_pid_ covers PIDs 0..records.size(); a live player with a larger PID is not mapped, so
  // NameByPid gives null for it.
  index_by_pid_.assign(records.size() + 1, -1);
  surnames_.clear();
  players_.reserve(records.size());
  surnames_.reserve(records.size());
  for (const PlayerRecord& r : records) {
    // Only status "N" records are indexed; the others get no position, key or surname entry.
    if (r.Status != "N") continue;
    const auto index = static_cast<std::uint32_t>(players_.size());
    players_.push_back({Trim(r.FirstName) + " " + Trim(r.Surname), r.PID});
    const std::string& name = players_.back().name;
    const std::string number = NumberKey(r.NBONumber);
    const std::string tag = UpperText(Trim(r.Tag));
    // The index keeps the first (lowest PID) holder of a key.
    if (!number.empty() && number != kPlaceholderNumber) by_number_.Insert(number, index);
    if (!tag.empty()) by_tag_.Insert(tag, index);
    if (!Trim(name).empty()) by_name_.Insert(UpperText(name), index);
    if (r.PID > 0 && static_cast<std::size_t>(r.PID) < index_by_pid_.size()) {
      index_by_pid_[static_cast<std::size_t>(r.PID)] = static_cast<int>(index);
    }
    surnames_.emplace_back(UpperText(Trim(r.Surname)), r.PID);
  }
  // Pairs sort by surname then PID, which PidsBySurnamePrefix relies on.
  std::sort(surnames_.begin(), surnames_.end());
}

void NameDictionaries::SetDictNBOList(const std::filesystem::path& member_list) {
  members_.clear();
  if (member_list.empty()) return;
  std::vector<std::string> lines = ReadExternalLines(member_list);
  if (!lines.empty()) lines.pop_back();  // the last line is never read
  members_.reserve(lines.size());
  for (const std::string& line : lines) {
    // With max_fields 4, SplitCsvFields returns at least one field, so f[0] exists; fields 2 and 3
    // default to empty on a short line.
    std::vector<std::string> f = SplitCsvFields(line, 4);
    std::string key = NumberKey(f[0]);
    MemberListName name{f.size() > 1 ? f[1] : std::string(), f.size() > 2 ? f[2] : std::string()};
    // A line without a name decodes nothing.
    if (key.empty() || (name.first.empty() && name.second.empty())) continue;
    // emplace does not overwrite, so the first line with a given number wins.
    members_.emplace(std::move(key), std::move(name));
  }
}

const std::string* NameDictionaries::NameByNumber(std::string_view number) const {
  const std::uint32_t* at = by_number_.Find(NumberKey(number));
  return at == nullptr ? nullptr : &players_[*at].name;
}

const std::string* NameDictionaries::NameByTag(std::string_view tag) const {
  const std::uint32_t* at = by_tag_.Find(UpperText(Trim(tag)));
  return at == nullptr ? nullptr : &players_[*at].name;
}

const MemberListName* NameDictionaries::MemberByNumber(std::string_view number) const {
  auto it = members_.find(NumberKey(number));
  return it == members_.end() ? nullptr : &it->second;
}

int NameDictionaries::PidByNumber(std::string_view number) const {
  const std::uint32_t* at = by_number_.Find(NumberKey(number));
  return at == nullptr ? 0 : players_[*at].pid;
}

int NameDictionaries::PidByName(std::string_view full_name) const {
  const std::uint32_t* at = by_name_.Find(UpperText(Trim(full_name)));
  return at == nullptr ? 0 : players_[*at].pid;
}

const std::string* NameDictionaries::NameByPid(int pid) const {
  if (pid < 1 || static_cast<std::size_t>(pid) >= index_by_pid_.size()) return nullptr;
  const int index = index_by_pid_[static_cast<std::size_t>(pid)];
  if (index < 0) return nullptr;
  const std::string& name = players_[static_cast<std::size_t>(index)].name;
  return name.empty() ? nullptr : &name;
}

std::vector<int> NameDictionaries::PidsBySurnamePrefix(std::string_view prefix) const {
  std::string p = UpperText(prefix);
  std::vector<int> out;
  // (p, 0) sorts no later than any entry that starts with p, and such entries are contiguous; e.g.
  // prefix "mac" collects "MAC" then "MACDONALD" and stops at "MAD". An empty prefix returns every
  // live PID.
  auto it = std::lower_bound(surnames_.begin(), surnames_.end(), std::make_pair(p, 0));
  for (; it != surnames_.end() && it->first.compare(0, p.size(), p) == 0; ++it) {
    out.push_back(it->second);
  }
  return out;
}

}  // namespace swisspairs
