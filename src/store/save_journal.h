#pragma once
// Crash-safe multi-file saves without changing the data files' format.
//
// A save first writes every record it is about to put into the data files
// into a journal file (flushed to disk and renamed into place), then writes
// the data files and flushes them, then deletes the journal.  Whoever opens
// the files next and finds a journal writes its records again: a process
// that dies at any point leaves each save either wholly undone (no journal
// yet) or wholly done (journal replayed).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

namespace swisspairs {

// The changes of one save to one file.
struct FileChanges {
  std::filesystem::path path;
  std::size_t record_size = 0;
  std::map<std::size_t, std::vector<std::uint8_t>> records;  // 1-based number -> bytes
  // When set, the file is cut (or extended with zeros) to this many records
  // after the records are written.
  std::optional<std::size_t> final_records;
};

// Applies all changes as one crash-safe step.  Throws SpError on an I/O
// failure; a journal left behind is completed by the next RecoverSave.
void CommitSave(const std::filesystem::path& journal, const std::vector<FileChanges>& changes);

// The first step of CommitSave alone: puts the journal of `changes` in
// place, flushed to disk, without touching the data files.
void WriteSaveJournal(const std::filesystem::path& journal, const std::vector<FileChanges>& changes);

// Completes a save interrupted by a crash.  Returns true when a journal was
// found and replayed.  A journal that cannot be read is moved aside to
// journal + ".bad" and reported with SpError (kErrCorruptRecord).
bool RecoverSave(const std::filesystem::path& journal);

}  // namespace swisspairs
