/*
 * Keeps per-user settings as INI files, one per application name. Each call reads its file in full
 * and rewrites it in full, so nothing is cached between calls. Before lookup or storage, section
 * and key names have INI delimiters replaced by '_', and they match without regard to ASCII case.
 * Values are escaped so that backslashes and line breaks survive a round trip. Writes create the
 * folder and then go through WriteFileAtomically.
 */
#include "common/settings_store.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/atomic_file.h"

namespace swisspairs {
namespace {

struct Entry {
  std::string key;
  std::string value;
};
struct Section {
  std::string name;
  std::vector<Entry> entries;
};
using Ini = std::vector<Section>;

// Case is folded byte by byte with std::tolower; it serves section and key names.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Values are stored escaped so that any text (line breaks included) round-trips.
std::string Escape(std::string_view v) {
  // The backslash is doubled so that Unescape can tell it from an escape. A real line break in
  // "a<LF>b" is written as a\nb, while the literal text a\nb is written as a\\nb.
  std::string out;
  for (char c : v) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// Reverses Escape: a backslash takes the next character, n and r become line breaks, and any other
// character stands for itself. A backslash that is the last character is kept as it is.
std::string Unescape(std::string_view v) {
  std::string out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      char n = v[++i];
      out.push_back(n == 'n' ? '\n' : n == 'r' ? '\r' : n);
    } else {
      out.push_back(v[i]);
    }
  }
  return out;
}

std::string EscapeName(std::string_view v) {
  // Section and key names may not contain the INI delimiters.
  std::string out;
  // A section named "a=b" is stored and looked up as "a_b".
  for (char c : v) out.push_back(c == '=' || c == '[' || c == ']' || c == '\n' || c == '\r' ? '_' : c);
  return out;
}

// A missing or unreadable file gives an empty Ini, because the stream just reads nothing. Lines
// are split at the first '=', so values may contain '=' but keys may not. Comment lines, lines
// without '=', and entries before the first header are dropped.
Ini ReadIni(const std::filesystem::path& file) {
  Ini ini;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Files with CR LF line ends parse the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      ini.push_back({line.substr(1, line.size() - 2), {}});
      continue;
    }
    auto eq = line.find('=');
    if (eq == std::string::npos || ini.empty()) continue;
    ini.back().entries.push_back({line.substr(0, eq), Unescape(line.substr(eq + 1))});
  }
  return ini;
}

// Every section is followed by a blank line. Comments and dropped lines are not written back,
// since ReadIni never kept them.
void WriteIni(const std::filesystem::path& file, const Ini& ini) {
  std::ostringstream out;
  for (const auto& s : ini) {
    out << '[' << s.name << "]\n";
    for (const auto& e : s.entries) out << e.key << '=' << Escape(e.value) << '\n';
    out << '\n';
  }
  // Creating the folder first lets the first save into a new settings folder succeed.
  std::filesystem::create_directories(file.parent_path());
  WriteFileAtomically(file, out.str());
}

Section* FindSection(Ini& ini, std::string_view name) {
  for (auto& s : ini) {
    if (SameText(s.name, name)) return &s;
  }
  return nullptr;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SettingsStore::DefaultFolder() {
  // SWISSPAIRS_CONFIG is used as the folder itself. XDG_CONFIG_HOME gets a subfolder. Without
  // HOME, "/tmp" is the base.
  if (const char* env = std::getenv("SWISSPAIRS_CONFIG"); env != nullptr && *env != '\0') {
    return env;
  }
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "tavolark-swisspairs";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/tmp") / ".config" / "tavolark-swisspairs";
}

// An application name made only of letters, digits, '-' and '_' maps to "<name>.ini". Any other
// name, such as "/ev/x", becomes "folder_ev_x-<16 hex digits>.ini": each non-alphanumeric byte
// becomes '_', and a hash of the unchanged name is appended.
std::filesystem::path SettingsStore::FileFor(std::string_view app) const {
  bool plain = !app.empty() && std::all_of(app.begin(), app.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
  if (plain) return folder_ / (std::string(app) + ".ini");
  // A folder path: keep its readable characters and add a hash so that two
  // paths that read alike never share a file.
  std::string readable;
  for (char c : app) {
    readable.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  }
  // Only the last 60 characters are kept, but the hash covers the whole name.
  if (readable.size() > 60) readable = readable.substr(readable.size() - 60);
  std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
  for (char c : app) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ULL;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return folder_ / ("folder" + readable + "-" + hex + ".ini");
}

std::string SettingsStore::Get(std::string_view app, std::string_view section,
                               std::string_view key, std::string_view default_value) const {
  Ini ini = ReadIni(FileFor(app));
  // Both names pass through EscapeName, the same as in SaveAll, so a lookup finds what was saved
  // under the same name.
  if (Section* s = FindSection(ini, EscapeName(section))) {
    for (const auto& e : s->entries) {
      if (SameText(e.key, EscapeName(key))) return e.value;
    }
  }
  return std::string(default_value);
}

long SettingsStore::GetInt(std::string_view app, std::string_view section, std::string_view key,
                           long default_value) const {
  std::string text = Get(app, section, key, "");
  long value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts neither leading spaces nor '+' and must use up the whole text. "-5" gives
  // -5, while " 5", "+5" and "5x" give the default.
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return default_value;
  return value;
}

void SettingsStore::Save(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view value) {
  SaveAll(app, section, {{std::string(key), std::string(value)}});
}

void SettingsStore::SaveAll(std::string_view app, std::string_view section,
                            const std::vector<std::pair<std::string, std::string>>& values) {
  auto file = FileFor(app);
  // The existing file is read first because the write replaces it whole; this keeps every other
  // section and key.
  Ini ini = ReadIni(file);
  std::string sname = EscapeName(section);
  Section* s = FindSection(ini, sname);
  if (s == nullptr) {
    ini.push_back({sname, {}});
    s = &ini.back();
  }
  for (const auto& [key, value] : values) {
    std::string kname = EscapeName(key);
    auto it = std::find_if(s->entries.begin(), s->entries.end(),
                           [&](const Entry& e) { return SameText(e.key, kname); });
    if (it != s->entries.end()) {
      // The key keeps the spelling it was first saved with. A later save in different case
      // replaces only the value.
      it->value = value;
    } else {
      s->entries.push_back({kname, value});
    }
  }
  WriteIni(file, ini);
}

void SettingsStore::DeleteSection(std::string_view app, std::string_view section) {
  auto file = FileFor(app);
  Ini ini = ReadIni(file);
  std::string sname = EscapeName(section);
  auto before = ini.size();
  // Every section whose name matches is removed, duplicates included.
  std::erase_if(ini, [&](const Section& s) { return SameText(s.name, sname); });
  // The file is rewritten only when something was removed, so deleting an absent section leaves
  // the disk untouched.
  if (ini.size() != before) WriteIni(file, ini);
}

void SettingsStore::DeleteApplication(std::string_view app) {
  std::error_code ec;
  // Through the error_code overload, a missing file or a failed removal is ignored.
  std::filesystem::remove(FileFor(app), ec);
}

}  // namespace swisspairs
