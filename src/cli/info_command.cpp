// swisspairs-cli info: the version, the data folder, and the data files with
// their record counts.

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/commands.h"
#include "common/error_report.h"
#include "store/data_files.h"
#include "store/event_record.h"
#include "store/player_record.h"
#include "store/record_file.h"

namespace swisspairs::cli {

// Each file's problem is shown in its row; only partial records, a size that is not a whole number
// of records, make the run return kExitRefused, while an SpError is shown but keeps kExitOk.
int RunInfo(CliContext& ctx) {
  if (!ctx.args.empty()) return UsageError(ctx, "info");
  const DataFiles files = ReadDataFiles(ctx.settings, DataPaths{ctx.data_folder});
  struct Row {
    const char* name;
    std::filesystem::path path;
    std::size_t record_size;
  };
  // The player file uses its own record size; the other four share kRecordSize.
  const Row rows[] = {
      {"events", files.events, kRecordSize},
      {"boards", files.boards, kRecordSize},
      {"contracts", files.contracts, kRecordSize},
      {"names", files.names, kRecordSize},
      {"members", files.members, kPlayerRecordSize},
  };
  // The JSON is built in both modes but printed only with --json, after every file is checked.
  nlohmann::ordered_json j;
  j["version"] = SWISSPAIRS_VERSION;
  j["data_folder"] = ctx.data_folder.string();
  j["files"] = nlohmann::ordered_json::array();
  if (!ctx.json) {
    ctx.out << "Tavolark SwissPairs " << SWISSPAIRS_VERSION << '\n'
            << "Data folder: " << ctx.data_folder.string() << '\n';
  }
  std::vector<PartialRecordFile> damaged;
  for (const auto& r : rows) {
    nlohmann::ordered_json f;
    f["name"] = r.name;
    f["path"] = r.path.string();
    std::error_code ec;
    // The error_code form makes a failed check count as not existing instead of throwing.
    const bool exists = std::filesystem::exists(r.path, ec);
    f["exists"] = exists;
    std::string count_text;
    try {
      if (auto damage = FindPartialRecord(r.path, r.record_size)) {
        damaged.push_back(*damage);
        f["records"] = nullptr;
        // E.g. with 100-byte records, a 250-byte file gives "250 bytes, not a whole number of
        // 100-byte records".
        count_text = std::to_string(damage->size) + " bytes, not a whole number of " +
                     std::to_string(r.record_size) + "-byte records";
        f["problem"] = count_text;
      } else {
        std::size_t count = RecordCount(r.path, r.record_size);
        f["records"] = count;
        // Text shows "missing" for an absent file; the JSON still carries the count RecordCount
        // returned.
        count_text = exists ? std::to_string(count) + " records" : "missing";
      }
    } catch (const SpError& e) {
      f["records"] = nullptr;
      f["problem"] = e.what();
      count_text = e.what();
    }
    j["files"].push_back(f);
    if (!ctx.json) ctx.out << r.name << ": " << r.path.string() << " (" << count_text << ")\n";
  }
  if (ctx.json) ctx.out << j.dump() << '\n';
  if (damaged.empty()) return kExitOk;
  ctx.out.flush();
  ctx.err << PartialRecordMessage(damaged) << '\n';
  return kExitRefused;
}

}  // namespace swisspairs::cli
