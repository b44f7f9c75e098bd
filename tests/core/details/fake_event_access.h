/*
 * Implements DetailsEventAccess over in-memory maps keyed by event slot number. CreateEvent fills
 * a slot with fresh records, and BackupEvent encodes the event record and marks the slot saved.
 * LoadEvent decodes those saved bytes over the in-memory record. CombineEvents appends each call
 * to combine_calls, then builds and saves a master event through the same methods, so tests can
 * inspect both the arguments and the result.
 */
#pragma once
// An in-memory stand-in for the event store as the details screen uses it:
// slots are free until saved, saves keep the encoded records so that a
// reload drops unsaved changes.

#include <map>
#include <set>

#include "details/details_controller.h"
#include "store/new_event.h"

namespace swisspairs::test {

class FakeEventAccess : public DetailsEventAccess {
 public:
  std::optional<int> CreateEvent() override {
    // Only saved slots are skipped. Two CreateEvent calls without a backup in between therefore
    // return the same slot and reset its records. With all max_slots saved, no slot is returned.
    for (int n = 1; n <= max_slots; ++n) {
      if (saved.count(n) != 0) continue;
      events[n] = NewEventRecord(n, NewEventSettings{});
      boards[n] = BoardRecord{};
      contracts[n] = ContractRecord{};
      return n;
    }
    return std::nullopt;
  }
  EventRecord& Event(int n) override { return events[n]; }
  BoardRecord& Boards(int n) override { return boards[n]; }
  ContractRecord& Contracts(int n) override { return contracts[n]; }
  bool BackupEvent(int n) override {
    // The slot number is stamped into the record before encoding, so a reload carries it.
    events[n].EventNumber = static_cast<std::int16_t>(n);
    saved_bytes[n] = EncodeEventRecord(events[n]);
    saved.insert(n);
    return true;
  }
  bool LoadEvent(int n) override {
    // A slot that was never backed up cannot be loaded, and its record is left untouched.
    if (saved_bytes.count(n) == 0) return false;
    events[n] = DecodeEventRecord(saved_bytes[n]);
    return true;
  }
  bool MultiPart(int n) override {
    // An event counts as part of another when some other saved event lists it among its first
    // ComponentCount component numbers. Unsaved events are not searched.
    for (const auto& [m, rec] : events) {
      if (m == n || saved.count(m) == 0) continue;
      for (int i = 0; i < rec.ComponentCount; ++i) {
        if (rec.Components[static_cast<std::size_t>(i)] == n) return true;
      }
    }
    return false;
  }
  std::string SetEventHeaders(int n) override { return "Event " + std::to_string(n); }
  std::optional<int> CombineEvents(const std::vector<int>& components, int kind, int sessions,
                                   int count, int tables, int boards_arg, int rounds) override {
    combine_calls.push_back({components, kind, sessions, count, tables, boards_arg, rounds});
    auto master = CreateEvent();
    if (!master) return std::nullopt;
    EventRecord& m = events[*master];
    m.EventKind = static_cast<std::uint8_t>(kind);
    m.ComponentCount = static_cast<std::uint8_t>(count);
    for (std::size_t i = 0; i < components.size(); ++i) {
      m.Components[i] = static_cast<std::uint8_t>(components[i]);
    }
    m.Tables = static_cast<std::int16_t>(tables);
    // Pairs is set to two per table. The sessions, boards and rounds arguments are only recorded
    // in combine_calls.
    m.Pairs = static_cast<std::int16_t>(2 * tables);
    BackupEvent(*master);
    return master;
  }

  struct CombineCall {
    std::vector<int> components;
    int kind, sessions, count, tables, boards, rounds;
  };
  int max_slots = 250;
  std::map<int, EventRecord> events;
  std::map<int, BoardRecord> boards;
  std::map<int, ContractRecord> contracts;
  std::map<int, std::vector<std::uint8_t>> saved_bytes;
  std::set<int> saved;
  std::vector<CombineCall> combine_calls;
};

}  // namespace swisspairs::test
