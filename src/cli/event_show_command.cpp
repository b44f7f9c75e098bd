// swisspairs-cli event show N [--show-secrets]: every field of event N's
// record and, for a master, of each of its components.  The results-site
// password is masked unless --show-secrets asks for it.

#include <ostream>

#include "cli/cli_store.h"
#include "cli/commands.h"
#include "common/text_concat.h"
#include "store/event_checks.h"
#include "store/record_json.h"

namespace swisspairs::cli {
namespace {

// Number arrays print with their trailing zeros cut, to keep the text short.
std::string TextValue(const nlohmann::ordered_json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_array() && !v.empty() && v.front().is_number()) {
    std::size_t end = v.size();
    while (end > 0 && v[end - 1] == 0) --end;
    std::string s;
    for (std::size_t i = 0; i < end; ++i) s += Concat(i ? " " : "", v[i].dump());
    if (end < v.size()) s += Concat(end ? " " : "", "(", std::to_string(v.size() - end), " x 0)");
    return s;
  }
  return v.dump();
}

constexpr const char* kMask = "********";

// The record's fields, the password masked unless `show_secrets`.
nlohmann::ordered_json RecordFields(const EventRecord& rec, bool show_secrets) {
  nlohmann::ordered_json j = EventRecordToJson(rec);
  if (!show_secrets && !rec.BridgeWebsCode.empty()) j["BridgeWebsCode"] = kMask;
  return j;
}

void PrintRecord(std::ostream& out, int n, const nlohmann::ordered_json& j) {
  out << "[Event " << n << "]\n";
  for (const auto& [key, value] : j.items()) out << key << ": " << TextValue(value) << '\n';
}

}  // namespace

int RunEventShow(CliContext& ctx) {
  const std::string usage = "event show N [--show-secrets]";
  std::vector<std::string> args;
  bool show_secrets = false;
  for (const auto& a : ctx.args) {
    if (a == "--show-secrets") {
      show_secrets = true;
    } else {
      args.push_back(a);
    }
  }
  if (args.size() != 1) return UsageError(ctx, usage);
  auto n = ParseEventNumber(args[0]);
  if (!n) return UsageError(ctx, "event show N   (N = 1..250)");
  EventStore store = OpenEventStore(ctx);
  LoadedEvent ev;
  if (!store.LoadNewEvent(ev, *n)) return kExitRefused;
  const EventRecord& master = ev.Master().event;
  if (master.EventNumber == 0) {
    ctx.err << "Event " << *n << " is not in use\n";
    return kExitRefused;
  }
  std::vector<int> components;
  if (IsMasterKind(master.EventKind)) components = ComponentList(master);
  if (ctx.json) {
    nlohmann::ordered_json j;
    j["event"] = *n;
    j["heading"] = ev.heading;
    j["master"] = RecordFields(master, show_secrets);
    auto list = nlohmann::ordered_json::array();
    for (int c : components) list.push_back(RecordFields(ev.At(c).event, show_secrets));
    j["components"] = list;
    ctx.out << j.dump() << '\n';
  } else {
    ctx.out << ev.heading << '\n';
    PrintRecord(ctx.out, *n, RecordFields(master, show_secrets));
    for (int c : components) PrintRecord(ctx.out, c, RecordFields(ev.At(c).event, show_secrets));
  }
  return kExitOk;
}

}  // namespace swisspairs::cli
