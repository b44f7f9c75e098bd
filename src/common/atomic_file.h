#pragma once
// Whole-file writes that either complete or leave the previous file intact:
// the data go to a temporary file beside the target, are flushed to disk and
// renamed over it.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace swisspairs {

// Throws SpError when the file cannot be written; the old file then stays.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data);
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);

// Flushes a folder's entry list so that a rename inside it survives a crash.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace swisspairs
