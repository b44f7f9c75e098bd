#pragma once
// A flat hash index from text keys to small numbers (positions in the
// owner's list).  The first value given for a key is kept.  Keys live in one
// buffer and the slots in one array, so building it for tens of thousands
// of players allocates a handful of times instead of once per key.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs {

class TextKeyIndex {
 public:
  // Empties the index and makes room for `expected` keys.
  void Reset(std::size_t expected);
  // Adds `key` -> `value` unless `key` is already present; true when added.
  bool Insert(std::string_view key, std::uint32_t value);
  // The value of `key`, or null.  The pointer lives until the next change.
  const std::uint32_t* Find(std::string_view key) const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::size_t hash = 0;
    std::uint32_t offset = 0;  // into keys_
    std::uint32_t length = 0;
    std::uint32_t value = 0;
  };
  // The slot holding `key`, or the empty slot where it would go.
  std::size_t SlotOf(std::string_view key, std::size_t hash) const;
  void Grow();

  std::string keys_;
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> slots_;  // entry index + 1; 0 = empty
};

}  // namespace swisspairs
