#pragma once
// A data folder in a temporary folder with its own settings, an event store
// over it, and helpers that write event files record by record.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/prompter.h"
#include "common/settings_store.h"
#include "store/event_store.h"
#include "support/temp_folder.h"

namespace swisspairs::test {

class StoreFixture {
 public:
  StoreFixture()
      : settings_(temp_.path() / "config"),
        store_(EventStore::ForDataFolder(temp_.path() / "data", prompter_, settings_)) {
    std::filesystem::create_directories(temp_.path() / "data");
  }

  std::filesystem::path Data() const { return temp_.path() / "data"; }
  std::filesystem::path EventsFile() const { return Data() / "SPEvents.dat"; }
  std::filesystem::path BoardsFile() const { return Data() / "SPBoards.dat"; }
  std::filesystem::path ContractsFile() const { return Data() / "SPContracts.dat"; }
  std::filesystem::path NamesFile() const { return Data() / "SPNames.dat"; }

  static std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Contents of the four event files, to check that nothing changed.
  std::vector<std::vector<std::uint8_t>> Snapshot() const {
    return {ReadFile(EventsFile()), ReadFile(BoardsFile()), ReadFile(ContractsFile()),
            ReadFile(NamesFile())};
  }

  TempFolder temp_;
  ScriptedPrompter prompter_;
  SettingsStore settings_;
  EventStore store_;
};

}  // namespace swisspairs::test
