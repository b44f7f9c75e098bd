/*
 * Serializes a save's per-file record changes into one checksummed buffer, writes it as a journal,
 * replays it into the data files and deletes it. CommitSave runs the steps in order: finish any
 * earlier journal, write this one, apply it with pwrite, ftruncate and fsync, then remove it.
 * RecoverSave reads a journal back through Parse, which rejects anything malformed before a single
 * data byte is written. Replaying writes the same bytes at the same offsets, so applying a journal
 * twice, as after a crash inside Apply, gives the same files.
 */
#include "store/save_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "common/error_report.h"

namespace swisspairs {
namespace {

constexpr std::string_view kMagic = "SPJOURNAL1\n";
constexpr std::string_view kEnd = "END.";
// Sanity limits for reading a journal back.
constexpr std::size_t kMaxFiles = 16;
// Parse rejects more than 16 files, a record size above 1 << 20 bytes or a path longer than 4096
// bytes. This limits what a damaged length field can make it allocate.
constexpr std::size_t kMaxRecordSize = 1 << 20;
constexpr std::size_t kMaxPath = 4096;

// 64-bit FNV-1a: each byte is xored into the hash, which is then multiplied. It detects accidental
// damage to the journal bytes.
std::uint64_t Fnv1a(const std::uint8_t* data, std::size_t size) {
  std::uint64_t h = 1469598103934665603ULL;
  for (std::size_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 1099511628211ULL;
  }
  return h;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes = 4) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Layout: magic, file count, then per file the path length and path, record size, a one-byte flag
// and an 8-byte count for final_records, the record count, and each record as its number followed
// by record_size bytes. Last come the checksum of everything before it and kEnd. All numbers are
// little-endian.
std::vector<std::uint8_t> Serialize(const std::vector<FileChanges>& changes) {
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  PutU32(out, changes.size());
  for (const auto& f : changes) {
    std::string p = f.path.string();
    PutU32(out, p.size());
    out.insert(out.end(), p.begin(), p.end());
    PutU32(out, f.record_size);
    out.push_back(f.final_records ? 1 : 0);
    PutU32(out, f.final_records.value_or(0), 8);
    PutU32(out, f.records.size());
    for (const auto& [n, bytes] : f.records) {
      if (bytes.size() != f.record_size || n == 0) {
        throw SpError(kErrGeneric, "Bad record " + std::to_string(n) + " for " + p);
      }
      PutU32(out, n);
      out.insert(out.end(), bytes.begin(), bytes.end());
    }
  }
  PutU32(out, Fnv1a(out.data(), out.size()), 8);
  out.insert(out.end(), kEnd.begin(), kEnd.end());
  return out;
}

// Cursor over a buffer it does not own. Take and U return false without moving when too few bytes
// remain. Since pos never passes the size, the subtraction in each check cannot wrap.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& buf) : buf_(buf) {}
  bool Take(std::size_t n) {
    if (n > buf_.size() - pos_) return false;
    pos_ += n;
    return true;
  }
  bool U(std::uint64_t& v, int bytes = 4) {
    if (static_cast<std::size_t>(bytes) > buf_.size() - pos_) return false;
    v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(buf_[pos_ + i]) << (8 * i);
    pos_ += static_cast<std::size_t>(bytes);
    return true;
  }
  std::size_t pos() const { return pos_; }

 private:
  const std::vector<std::uint8_t>& buf_;
  std::size_t pos_ = 0;
};

std::optional<std::vector<FileChanges>> Parse(const std::vector<std::uint8_t>& buf) {
  // The smallest possible journal is 27 bytes: 11 of magic, 4 for the file count, 8 of checksum
  // and 4 of end marker.
  if (buf.size() < kMagic.size() + 12 + kEnd.size()) return std::nullopt;
  if (!std::equal(kMagic.begin(), kMagic.end(), buf.begin())) return std::nullopt;
  if (!std::equal(kEnd.begin(), kEnd.end(), buf.end() - static_cast<std::ptrdiff_t>(kEnd.size()))) {
    return std::nullopt;
  }
  // body counts the bytes covered by the checksum, which sits in the 8 bytes just before kEnd.
  const std::size_t body = buf.size() - kEnd.size() - 8;
  Reader sum_reader(buf);
  std::uint64_t stored = 0;
  sum_reader.Take(body);
  sum_reader.U(stored, 8);
  if (stored != Fnv1a(buf.data(), body)) return std::nullopt;

  Reader r(buf);
  r.Take(kMagic.size());
  std::uint64_t files = 0;
  if (!r.U(files) || files > kMaxFiles) return std::nullopt;
  std::vector<FileChanges> changes;
  for (std::uint64_t f = 0; f < files; ++f) {
    FileChanges c;
    std::uint64_t len = 0, size = 0, has_final = 0, final_records = 0, count = 0;
    // Each path and record span is also checked against body, so none can run into the checksum.
    if (!r.U(len) || len > kMaxPath || r.pos() + len > body) return std::nullopt;
    c.path = std::string(buf.begin() + static_cast<std::ptrdiff_t>(r.pos()),
                         buf.begin() + static_cast<std::ptrdiff_t>(r.pos() + len));
    r.Take(len);
    if (!r.U(size) || size == 0 || size > kMaxRecordSize) return std::nullopt;
    if (!r.U(has_final, 1) || !r.U(final_records, 8) || !r.U(count)) return std::nullopt;
    if (final_records > (1ULL << 32)) return std::nullopt;
    c.record_size = size;
    if (has_final) c.final_records = final_records;
    for (std::uint64_t i = 0; i < count; ++i) {
      std::uint64_t n = 0;
      if (!r.U(n) || n == 0 || r.pos() + size > body) return std::nullopt;
      auto first = buf.begin() + static_cast<std::ptrdiff_t>(r.pos());
      c.records[n] = std::vector<std::uint8_t>(first, first + static_cast<std::ptrdiff_t>(size));
      r.Take(size);
    }
    changes.push_back(std::move(c));
  }
  if (r.pos() != body) return std::nullopt;
  return changes;
}

[[noreturn]] void IoFail(const std::string& what, const std::filesystem::path& path) {
  throw SpError(kErrDeviceIo, what + " " + path.string() + ": " + std::strerror(errno));
}

// Record n goes to offset (n - 1) times record_size, so record 3 of 64-byte records starts at byte
// 128, and writing past the end extends the file. ftruncate runs after the writes so that it can
// also cut records just written. Each file is fsynced before the next is opened. Each distinct
// parent folder is synced once, at the end.
void Apply(const std::vector<FileChanges>& changes) {
  std::set<std::filesystem::path> folders;
  for (const auto& c : changes) {
    int fd = ::open(c.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) IoFail("Cannot open", c.path);
    for (const auto& [n, bytes] : c.records) {
      std::size_t done = 0;
      const off_t at = static_cast<off_t>((n - 1) * c.record_size);
      while (done < bytes.size()) {
        ssize_t w = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                             at + static_cast<off_t>(done));
        if (w < 0) {
          if (errno == EINTR) continue;
          ::close(fd);
          IoFail("Cannot write", c.path);
        }
        done += static_cast<std::size_t>(w);
      }
    }
    if (c.final_records &&
        ::ftruncate(fd, static_cast<off_t>(*c.final_records * c.record_size)) != 0) {
      ::close(fd);
      IoFail("Cannot resize", c.path);
    }
    if (::fsync(fd) != 0) {
      ::close(fd);
      IoFail("Cannot flush", c.path);
    }
    ::close(fd);
    folders.insert(c.path.parent_path());
  }
  for (const auto& f : folders) SyncFolder(f);
}

// The folder is synced after the removal so that the deletion itself is durable.
void RemoveJournal(const std::filesystem::path& journal) {
  std::error_code ec;
  std::filesystem::remove(journal, ec);
  if (ec) throw SpError(kErrPathAccess, "Cannot remove " + journal.string() + ": " + ec.message());
  SyncFolder(journal.parent_path());
}

// Half-written journals of a save that died before its journal was in place.
void RemoveStaleTemporaries(const std::filesystem::path& journal) {
  std::error_code ec;
  const std::string prefix = journal.filename().string() + ".tmp-";
  // A bare file name has an empty parent, so the current folder is searched instead. An iteration
  // error ends the loop quietly, and failed removals are ignored.
  auto folder = journal.parent_path().empty() ? std::filesystem::path(".") : journal.parent_path();
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (it->path().filename().string().starts_with(prefix)) {
      std::error_code ignore;
      std::filesystem::remove(it->path(), ignore);
    }
  }
}

}  // namespace

void CommitSave(const std::filesystem::path& journal, const std::vector<FileChanges>& changes) {
  // A journal still there belongs to an earlier save: finish it first so
  // that this one is not overtaken by it on the next start.
  RecoverSave(journal);
  // The journal is durable before Apply starts. It is removed only after Apply has synced every
  // file and folder, so a crash between those points leaves a journal that RecoverSave replays.
  WriteSaveJournal(journal, changes);
  Apply(changes);
  RemoveJournal(journal);
}

void WriteSaveJournal(const std::filesystem::path& journal, const std::vector<FileChanges>& changes) {
  WriteFileAtomically(journal, Serialize(changes));
}

bool RecoverSave(const std::filesystem::path& journal) {
  RemoveStaleTemporaries(journal);
  std::error_code ec;
  if (!std::filesystem::exists(journal, ec)) return false;
  std::ifstream in(journal, std::ios::binary);
  if (!in) throw SpError(kErrPathAccess, "Cannot open " + journal.string());
  std::vector<std::uint8_t> buf((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  in.close();
  auto changes = Parse(buf);
  // At this point no data file has been touched. Moving the journal aside keeps its bytes and
  // stops later starts from failing on the same file.
  if (!changes) {
    std::filesystem::path bad = journal;
    bad += ".bad";
    std::filesystem::rename(journal, bad, ec);
    throw SpError(kErrCorruptRecord, "The unfinished save in " + journal.string() +
                                         " cannot be read; it was moved to " + bad.string());
  }
  Apply(*changes);
  RemoveJournal(journal);
  return true;
}

}  // namespace swisspairs
