#include "players/name_dictionaries.h"

#include <algorithm>

#include "common/text_case.h"
#include "players/member_list.h"
#include "store/player_store.h"

namespace swisspairs {

std::string NumberKey(std::string_view number) { return UpperText(Clean(number)); }

void NameDictionaries::SetDictPDList(const std::vector<PlayerRecord>& records) {
  name_by_number_.clear();
  name_by_tag_.clear();
  pid_by_number_.clear();
  pid_by_name_.clear();
  name_by_pid_.assign(records.size() + 1, std::string());
  surnames_.clear();
  name_by_number_.reserve(records.size());
  pid_by_number_.reserve(records.size());
  pid_by_name_.reserve(records.size());
  name_by_tag_.reserve(records.size());
  surnames_.reserve(records.size());
  live_ = 0;
  for (const PlayerRecord& r : records) {
    if (r.Status != "N") continue;
    ++live_;
    std::string name = Trim(r.FirstName) + " " + Trim(r.Surname);
    std::string number = NumberKey(r.NBONumber);
    std::string tag = UpperText(Trim(r.Tag));
    if (!number.empty() && number != kPlaceholderNumber) {
      name_by_number_.emplace(number, name);
      pid_by_number_.emplace(number, r.PID);
    }
    if (!tag.empty()) name_by_tag_.emplace(tag, name);
    if (!Trim(name).empty()) pid_by_name_.emplace(UpperText(name), r.PID);
    if (r.PID > 0 && static_cast<std::size_t>(r.PID) < name_by_pid_.size()) {
      name_by_pid_[static_cast<std::size_t>(r.PID)] = name;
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
  auto it = name_by_number_.find(NumberKey(number));
  return it == name_by_number_.end() ? nullptr : &it->second;
}

const std::string* NameDictionaries::NameByTag(std::string_view tag) const {
  auto it = name_by_tag_.find(UpperText(Trim(tag)));
  return it == name_by_tag_.end() ? nullptr : &it->second;
}

const MemberListName* NameDictionaries::MemberByNumber(std::string_view number) const {
  auto it = members_.find(NumberKey(number));
  return it == members_.end() ? nullptr : &it->second;
}

int NameDictionaries::PidByNumber(std::string_view number) const {
  auto it = pid_by_number_.find(NumberKey(number));
  return it == pid_by_number_.end() ? 0 : it->second;
}

int NameDictionaries::PidByName(std::string_view full_name) const {
  auto it = pid_by_name_.find(UpperText(Trim(full_name)));
  return it == pid_by_name_.end() ? 0 : it->second;
}

const std::string* NameDictionaries::NameByPid(int pid) const {
  if (pid < 1 || static_cast<std::size_t>(pid) >= name_by_pid_.size()) return nullptr;
  const std::string& name = name_by_pid_[static_cast<std::size_t>(pid)];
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
