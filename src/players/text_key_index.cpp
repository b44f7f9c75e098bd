/*
 * Maps text keys to numbers with open addressing. Insert appends the key's text to one buffer and
 * an Entry holding its hash, offset and length, then stores the entry's index plus one in a
 * power-of-two slot array that is probed linearly. SlotOf serves both lookup and insertion,
 * returning either the matching slot or the first empty one. The table doubles once entries exceed
 * half the slots, so an empty slot always remains and every probe ends.
 */
#include "players/text_key_index.h"

#include <functional>

namespace swisspairs {
namespace {

// A power of two at least twice `keys`, so probes stay short.
std::size_t SlotCountFor(std::size_t keys) {
  // Example: 20 expected keys need 40 slots, so 16 doubles to 32, then to 64.
  std::size_t n = 16;
  while (n < keys * 2) n *= 2;
  return n;
}

}  // namespace

void TextKeyIndex::Reset(std::size_t expected) {
  keys_.clear();
  entries_.clear();
  entries_.reserve(expected);
  slots_.assign(SlotCountFor(expected), 0);
}

std::size_t TextKeyIndex::SlotOf(std::string_view key, std::size_t hash) const {
  // Slot counts are powers of two, so the mask stands in for a modulo; the loop has no exit of its
  // own and relies on an empty slot existing.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    const std::uint32_t at = slots_[s];
    if (at == 0) return s;
    const Entry& e = entries_[at - 1];
    // The stored hash is compared first, so most mismatches skip the string comparison.
    if (e.hash == hash && std::string_view(keys_).substr(e.offset, e.length) == key) return s;
  }
}

void TextKeyIndex::Grow() {
  // Rebuilds from entries_ in insertion order; keys_ and entries_ are left unchanged.
  slots_.assign(slots_.size() * 2, 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::size_t s = entries_[i].hash & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<std::uint32_t>(i + 1);
  }
}

bool TextKeyIndex::Insert(std::string_view key, std::uint32_t value) {
  // An index used before Reset gets its minimum 16 slots here.
  if (slots_.empty()) Reset(0);
  const std::size_t hash = std::hash<std::string_view>{}(key);
  std::size_t s = SlotOf(key, hash);
  if (slots_[s] != 0) return false;
  entries_.push_back({hash, static_cast<std::uint32_t>(keys_.size()),
                      static_cast<std::uint32_t>(key.size()), value});
  keys_.append(key);
  // The new entry goes into slot s only when no growth happens; after Grow, s no longer refers to
  // a position in the doubled array.
  if (entries_.size() * 2 > slots_.size()) {
    Grow();  // places the new entry too
  } else {
    slots_[s] = static_cast<std::uint32_t>(entries_.size());
  }
  return true;
}

const std::uint32_t* TextKeyIndex::Find(std::string_view key) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t at = slots_[SlotOf(key, std::hash<std::string_view>{}(key))];
  return at == 0 ? nullptr : &entries_[at - 1].value;
}

}  // namespace swisspairs
