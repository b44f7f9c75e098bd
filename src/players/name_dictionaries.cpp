#include "players/name_dictionaries.h"

#include <algorithm>

#include "common/text_case.h"
#include "players/member_list.h"
#include "store/player_store.h"

namespace swisspairs {

std::string NumberKey(std::string_view number) { return UpperText(Clean(number)); }

void NameDictionaries::SetDictPDList(const std::vector<PlayerRecord>& records) {
  players_.clear();
  by_number_.clear();
  by_tag_.clear();
  pid_by_name_.clear();
  index_by_pid_.assign(records.size() + 1, -1);
  surnames_.clear();
  players_.reserve(records.size());
  by_number_.reserve(records.size());
  pid_by_name_.reserve(records.size());
  by_tag_.reserve(records.size());
  surnames_.reserve(records.size());
  for (const PlayerRecord& r : records) {
    if (r.Status != "N") continue;
    const std::size_t index = players_.size();
    players_.push_back({Trim(r.FirstName) + " " + Trim(r.Surname), r.PID});
    const std::string& name = players_.back().name;
    std::string number = NumberKey(r.NBONumber);
    std::string tag = UpperText(Trim(r.Tag));
    // try_emplace keeps the first (lowest PID) holder of a key and costs
    // nothing for the ones after it.
    if (!number.empty() && number != kPlaceholderNumber) by_number_.try_emplace(std::move(number), index);
    if (!tag.empty()) by_tag_.try_emplace(std::move(tag), index);
    if (!Trim(name).empty()) pid_by_name_.try_emplace(UpperText(name), r.PID);
    if (r.PID > 0 && static_cast<std::size_t>(r.PID) < index_by_pid_.size()) {
      index_by_pid_[static_cast<std::size_t>(r.PID)] = static_cast<int>(index);
    }
    surnames_.emplace_back(UpperText(Trim(r.Surname)), r.PID);
  }
  std::sort(surnames_.begin(), surnames_.end());
}

void NameDictionaries::SetDictNBOList(const std::filesystem::path& member_list) {
  members_.clear();
  if (member_list.empty()) return;
  std::vector<std::string> lines = ReadExternalLines(member_list);
  if (!lines.empty()) lines.pop_back();  // the last line is never read
  members_.reserve(lines.size());
  for (const std::string& line : lines) {
    std::vector<std::string> f = SplitCsvFields(line, 4);
    std::string key = NumberKey(f[0]);
    MemberListName name{f.size() > 1 ? f[1] : std::string(), f.size() > 2 ? f[2] : std::string()};
    // A line without a name decodes nothing.
    if (key.empty() || (name.first.empty() && name.second.empty())) continue;
    members_.emplace(std::move(key), std::move(name));
  }
}

const std::string* NameDictionaries::NameByNumber(std::string_view number) const {
  auto it = by_number_.find(NumberKey(number));
  return it == by_number_.end() ? nullptr : &players_[it->second].name;
}

const std::string* NameDictionaries::NameByTag(std::string_view tag) const {
  auto it = by_tag_.find(UpperText(Trim(tag)));
  return it == by_tag_.end() ? nullptr : &players_[it->second].name;
}

const MemberListName* NameDictionaries::MemberByNumber(std::string_view number) const {
  auto it = members_.find(NumberKey(number));
  return it == members_.end() ? nullptr : &it->second;
}

int NameDictionaries::PidByNumber(std::string_view number) const {
  auto it = by_number_.find(NumberKey(number));
  return it == by_number_.end() ? 0 : players_[it->second].pid;
}

int NameDictionaries::PidByName(std::string_view full_name) const {
  auto it = pid_by_name_.find(UpperText(Trim(full_name)));
  return it == pid_by_name_.end() ? 0 : it->second;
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
  auto it = std::lower_bound(surnames_.begin(), surnames_.end(), std::make_pair(p, 0));
  for (; it != surnames_.end() && it->first.compare(0, p.size(), p) == 0; ++it) {
    out.push_back(it->second);
  }
  return out;
}

}  // namespace swisspairs
