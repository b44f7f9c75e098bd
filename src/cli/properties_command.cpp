// swisspairs-cli properties show N / properties set N PAIR [--adjust X]
// [--carry X]: the score adjustment and carry-forward of the pairs of an
// event, as the properties screen shows and stores them.

#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "cli/cli_store.h"
#include "cli/commands.h"
#include "cli/event_in_use.h"
#include "common/error_report.h"
#include "common/rounding.h"
#include "draw/pair_properties.h"

namespace swisspairs::cli {
namespace {

constexpr const char* kUsage = "properties show N | properties set N PAIR [--adjust X] [--carry X]";

std::string Fixed2(float value) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2) << DecimalValue(value);
  return s.str();
}

int Show(CliContext& ctx, int n) {
  EventStore store = OpenEventStore(ctx);
  LoadedEvent ev;
  if (!LoadEventInUse(ctx, store, n, ev)) return kExitRefused;
  std::vector<PairPropertyRow> rows;
  if (!GuardOperation(ctx.prompter, "RetrieveProperties", "frmProperties",
                      [&] { rows = PairPropertyRows(ev); }, OwnerKind::Form)) {
    return kExitRefused;
  }
  if (ctx.json) {
    auto list = nlohmann::ordered_json::array();
    for (const PairPropertyRow& r : rows) {
      list.push_back({{"pair", r.pair},
                      {"section", r.section},
                      {"local_pair", r.local_pair},
                      {"adjust", DecimalValue(r.adjust)},
                      {"carry_forward", DecimalValue(r.carry_forward)},
                      {"missing", r.missing}});
    }
    ctx.out << nlohmann::ordered_json{{"pairs", list}}.dump() << '\n';
    return kExitOk;
  }
  ctx.out << "Pair Section Local    Adjust     C/F Missing\n";
  for (const PairPropertyRow& r : rows) {
    ctx.out << std::setw(4) << r.pair << ' ' << std::left << std::setw(7) << r.section << std::right << ' '
            << std::setw(5) << r.local_pair << ' ' << std::setw(9) << Fixed2(r.adjust) << ' ' << std::setw(7)
            << Fixed2(r.carry_forward) << ' ' << (r.missing ? "Y" : "") << '\n';
  }
  return kExitOk;
}

int Set(CliContext& ctx, int n, const std::vector<std::string>& args) {
  // args: PAIR [--adjust X] [--carry X]
  const std::string& pair_text = args[0];
  if (pair_text.empty() || pair_text.size() > 4 ||
      pair_text.find_first_not_of("0123456789") != std::string::npos) {
    return UsageError(ctx, kUsage);
  }
  const int pair = std::stoi(pair_text);
  std::optional<std::string> adjust;
  std::optional<std::string> carry;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--adjust" || a == "--carry") && i + 1 < args.size()) {
      (a == "--adjust" ? adjust : carry) = args[++i];
    } else if (a.starts_with("--adjust=")) {
      adjust = a.substr(9);
    } else if (a.starts_with("--carry=")) {
      carry = a.substr(8);
    } else {
      return UsageError(ctx, kUsage);
    }
  }
  if (!adjust && !carry) return UsageError(ctx, kUsage);

  EventStore store = OpenEventStore(ctx);
  LoadedEvent ev;
  if (!LoadEventInUse(ctx, store, n, ev)) return kExitRefused;
  std::optional<PairPlace> place;
  if (!GuardOperation(ctx.prompter, "SaveProperties", "frmProperties", [&] { place = FindPair(ev, pair); },
                      OwnerKind::Form)) {
    return kExitRefused;
  }
  if (!place) {
    ctx.err << "Event " << n << " has no pair " << pair << '\n';
    return kExitRefused;
  }
  if (adjust && !SetPairAdjust(ev, pair, *adjust, ctx.prompter)) return kExitRefused;
  if (carry && !SetPairCarryForward(ev, pair, *carry, ctx.prompter)) return kExitRefused;
  if (!store.BackupEvent(ev, n)) return kExitRefused;
  if (ctx.json) {
    ctx.out << nlohmann::ordered_json{{"pair", pair},
                                      {"adjust", DecimalValue(place->section->PairAdjust[place->local_pair - 1])},
                                      {"carry_forward",
                                       DecimalValue(place->section->CarryForward[place->local_pair - 1])}}
                   .dump()
            << '\n';
  }
  return kExitOk;
}

}  // namespace

int RunProperties(CliContext& ctx) {
  const auto& args = ctx.args;
  if (args.size() < 2) return UsageError(ctx, kUsage);
  auto n = ParseEventNumber(args[1]);
  if (!n) return UsageError(ctx, kUsage);
  if (args[0] == "show" && args.size() == 2) return Show(ctx, *n);
  if (args[0] == "set" && args.size() >= 3) return Set(ctx, *n, {args.begin() + 2, args.end()});
  return UsageError(ctx, kUsage);
}

}  // namespace swisspairs::cli
