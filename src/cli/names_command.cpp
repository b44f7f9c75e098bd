// swisspairs-cli names options|decode|show|table|set|clear|add-visitors|
// import: pair names through the names screen's logic, and bcs settings:
// the control software's settings this program reads.

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/calc_args.h"
#include "cli/cli_names.h"
#include "cli/cli_store.h"
#include "cli/commands.h"
#include "common/data_folder.h"
#include "common/error_report.h"
#include "common/text_case.h"
#include "players/member_list.h"
#include "players/name_decoder.h"
#include "players/name_tables.h"
#include "players/names_controller.h"
#include "store/data_files.h"
#include "store/event_checks.h"
#include "tablescorers/control_software.h"

namespace swisspairs::cli {
namespace {

using Json = nlohmann::ordered_json;

// One usage text covers every names subcommand; RunNames appends the argument parser's error to it
// in parentheses.
constexpr const char* kUsage =
    "names options [--nbo CODE] [--nbo-input on|off] [--proper-case on|off] | "
    "decode TEXT [--stored] [--add] [--no-proper-case] | show N | table N | "
    "set N --pair P [--player 1|2] [--no-proper-case] TEXT... | clear N | add-visitors N | "
    "import N FILE   (show, set, clear, add-visitors, import: [--session K] [--section NAME])";

// Everything a names command works with, over the data folder.
struct NamesRun : CliNameDecoder {
  // players, decoder and names come from the CliNameDecoder base, built first from ctx; loaded is
  // declared before access, so it exists when access takes it, and controller comes last because
  // it uses access.
  explicit NamesRun(CliContext& ctx)
      : CliNameDecoder(ctx),
        store(OpenEventStore(ctx)),
        access(store, loaded),
        controller(access, players, decoder, ctx.settings, names, ctx.prompter) {}

  EventStore store;
  LoadedEvent loaded;
  StoreNamesAccess access;
  NamesController controller;
};

// Accepts on or 1 and off or 0; any other word gives nullopt, which the caller turns into a usage
// error.
std::optional<bool> OnOff(const std::string& v) {
  if (v == "on" || v == "1") return true;
  if (v == "off" || v == "0") return false;
  return std::nullopt;
}

// Saves each flag given, in the order --nbo, --nbo-input, --proper-case, then reads the settings
// back and prints them, so the output shows what is now stored; with no flags it only prints. A
// refused flag stops the run, but flags saved before it stay saved.
int Options(CliContext& ctx, const CalcArgs& a) {
  if (!a.positional.empty()) return UsageError(ctx, kUsage);
  if (const std::string* v = a.Value("--nbo")) {
    // An NBO code with no member-list file name is refused before anything is saved.
    if (!MemberListFileName(*v)) {
      ctx.err << "Unknown national body " << *v << '\n';
      return kExitRefused;
    }
    ctx.settings.Save("KVD", "Members", "NBO", *v);
  }
  // Each tuple is the flag, the settings app it is saved under and its key in the Names section,
  // stored as "1" or "0".
  for (auto [flag, app, key] : {std::tuple{"--nbo-input", "SP", "chkNBOInput"},
                                std::tuple{"--proper-case", "KVD", "chkConvertPC"}}) {
    if (const std::string* v = a.Value(flag)) {
      auto on = OnOff(*v);
      if (!on) return UsageError(ctx, kUsage);
      ctx.settings.Save(app, "Names", key, *on ? "1" : "0");
    }
  }
  NamesSettings s = ReadNamesSettings(ctx.settings, ctx.data_folder);
  auto list = CliMemberList(ctx, s.nbo);
  // member_list_exists is false for an empty path and when the existence check itself fails.
  std::error_code ec;
  Json out{{"nbo", s.nbo},
           {"nbo_input", s.nbo_input},
           {"proper_case", s.proper_case},
           {"member_list", list.string()},
           {"member_list_exists", !list.empty() && std::filesystem::exists(list, ec)}};
  if (ctx.json) {
    ctx.out << out.dump() << '\n';
  } else {
    // Strings print bare; booleans and other values print as their JSON text, e.g. true.
    for (const auto& [k, v] : out.items()) ctx.out << k << ": " << (v.is_string() ? v.get<std::string>() : v.dump()) << '\n';
  }
  return kExitOk;
}

// Two modes: --stored decodes the text as a stored number, and otherwise it is decoded as a name
// entry, with proper case from the settings unless --no-proper-case.
int Decode(CliContext& ctx, const CalcArgs& a) {
  if (a.positional.size() != 1) return UsageError(ctx, kUsage);
  // --add puts a member-list player into the player database.
  if (a.Has("--add") && !LockForWriting(ctx)) return kExitRefused;
  NamesRun run(ctx);
  const std::string& text = a.positional[0];
  Json out;
  if (a.Has("--stored")) {
    NameOptions o = run.decoder.options();
    // --no-proper-case changes only this run's decoder options.
    if (a.Has("--no-proper-case")) o.convert_proper_case = false;
    run.decoder.set_options(o);
    std::string name = run.decoder.DecodeNumber(text);
    std::string entry = Trim(text);
    // A number is reported only when the trimmed text is all digits and decoding gave something
    // else, e.g. " 123 " decoding to "123" itself yields a null number.
    bool recognised = IsDigits(entry) && name != entry;
    out = Json{{"name", name}, {"number", recognised ? Json(Clean(entry)) : Json(nullptr)}};
  } else {
    DecodedName d = run.decoder.DecodeName(text, run.names.proper_case && !a.Has("--no-proper-case"),
                                           a.Has("--add"));
    out = Json{{"name", d.name}, {"number", d.number ? Json(*d.number) : Json(nullptr)}};
  }
  if (ctx.json) {
    ctx.out << out.dump() << '\n';
  } else {
    // Text mode prints only the decoded name.
    ctx.out << out["name"].get<std::string>() << '\n';
  }
  return kExitOk;
}

// Loads event n; false after a message.
bool LoadEvent(CliContext& ctx, NamesRun& run, const std::string& word, int* n) {
  // A bad event number prints the usage, but the callers then return kExitRefused like any other
  // failure here.
  auto number = ParseEventNumber(word);
  if (!number) {
    UsageError(ctx, kUsage);
    return false;
  }
  *n = *number;
  EventIndex index;
  // The index is checked first so an unused slot gets this message instead of being loaded; the
  // load's own result is returned.
  if (!run.store.BuildEventIndex(index)) return false;
  if (index.Slot(*n).EventNumber == 0) {
    ctx.err << "Event " << *n << " is not in use\n";
    return false;
  }
  return run.store.LoadNewEvent(run.loaded, *n);
}

// The section records of the loaded event: all of them, or those the
// --session and --section flags pick.
std::vector<int> PickSections(NamesRun& run, const CalcArgs& a) {
  // The candidates are the event itself when it is not a master, the loaded session components of
  // a multi-session master when there are any, and otherwise the master's component list.
  const EventRecord& master = run.loaded.Master().event;
  std::vector<int> list;
  if (!IsMasterKind(master.EventKind)) {
    list.push_back(run.loaded.current_event_number);
  } else if (master.EventKind == kKindMultiSession && !run.loaded.session_components.empty()) {
    list.assign(run.loaded.session_components.begin(), run.loaded.session_components.end());
  } else {
    list = ComponentList(master);
  }
  std::vector<int> out;
  for (int c : list) {
    auto it = run.loaded.records.find(c);
    if (it == run.loaded.records.end()) continue;
    const EventRecord& r = it->second.event;
    if (const std::string* s = a.Value("--session")) {
      auto k = ParseIntArg(*s);
      // A --session value that is not a number matches no record.
      if (!k || r.Session != *k) continue;
    }
    if (const std::string* s = a.Value("--section")) {
      // Section names compare trimmed and case-insensitively, e.g. " a " matches "A".
      if (!EqualsNoCase(Trim(r.SectionName), Trim(*s))) continue;
    }
    out.push_back(c);
  }
  return out;
}

// NUL bytes are dropped and the text trimmed before decoding; kind is empty for no decoded name,
// visitor for PID 0, member only when ClubMember is "Y", and non_member otherwise.
Json PlayerJson(NamesRun& run, const std::string& raw) {
  std::string stored;
  for (char c : raw) {
    if (c != '\0') stored.push_back(c);
  }
  stored = Trim(stored);
  std::string name = run.decoder.DecodeNumber(stored);
  std::string kind = "empty";
  if (!name.empty()) {
    PlayerRecord rec = run.decoder.GetNameDetails(stored);
    kind = rec.PID == 0 ? "visitor" : rec.ClubMember != "Y" ? "non_member" : "member";
  }
  return Json{{"stored", stored}, {"name", name}, {"kind", kind}};
}

int Show(CliContext& ctx, const CalcArgs& a) {
  if (a.positional.size() != 1) return UsageError(ctx, kUsage);
  NamesRun run(ctx);
  int n = 0;
  if (!LoadEvent(ctx, run, a.positional[0], &n)) return kExitRefused;
  Json sections = Json::array();
  for (int s : PickSections(run, a)) {
    const EventRecords& recs = run.loaded.At(s);
    Json pairs = Json::array();
    // Clamping to 0..kMaxSectionPairs keeps a negative or oversized pair count from indexing past
    // the name arrays.
    int count = std::clamp<int>(recs.event.Pairs, 0, kMaxSectionPairs);
    for (int p = 0; p < count; ++p) {
      const auto i = static_cast<std::size_t>(p);
      // Pair numbers run on from the section's FirstPair, e.g. FirstPair 11 gives 11, 12, 13.
      Json pair{{"pair", recs.event.FirstPair + p},
                {"player1", PlayerJson(run, recs.names.FirstPlayer[i])},
                {"player2", PlayerJson(run, recs.names.SecondPlayer[i])}};
      // Text lines are printed as each pair is built; JSON is written once, after every section.
      if (!ctx.json) {
        ctx.out << Trim(recs.event.SectionName) << '\t' << pair["pair"].get<int>() << '\t'
                << pair["player1"]["name"].get<std::string>() << '\t'
                << pair["player2"]["name"].get<std::string>() << '\n';
      }
      pairs.push_back(std::move(pair));
    }
    sections.push_back(Json{{"record", s},
                            {"session", recs.event.Session},
                            {"section", Trim(recs.event.SectionName)},
                            {"pairs", std::move(pairs)}});
  }
  if (ctx.json) ctx.out << Json{{"event", n}, {"sections", sections}}.dump() << '\n';
  return kExitOk;
}

int Table(CliContext& ctx, const CalcArgs& a) {
  if (a.positional.size() != 1) return UsageError(ctx, kUsage);
  NamesRun run(ctx);
  int n = 0;
  if (!LoadEvent(ctx, run, a.positional[0], &n)) return kExitRefused;
  // Table ignores --session and --section: CombineNames works over the whole loaded event, and
  // pairs are numbered from 1 to pair_count inclusive.
  NameTables tables = CombineNames(run.loaded, run.decoder);
  Json pairs = Json::array();
  for (int i = 1; i <= tables.pair_count(); ++i) {
    const PairNameEntry& p = tables.Pair(i);
    auto entry = [](const NameTableEntry& e) {
      return Json{{"stored", e.stored}, {"number", e.number}, {"name", e.name}};
    };
    pairs.push_back(Json{{"index", i}, {"player1", entry(p.player1)}, {"player2", entry(p.player2)}});
    if (!ctx.json) ctx.out << i << '\t' << p.player1.name << '\t' << p.player2.name << '\n';
  }
  if (ctx.json) ctx.out << Json{{"pairs", pairs}}.dump() << '\n';
  return kExitOk;
}

// Opens the names logic on event n and selects the section the flags name.
bool OpenSection(CliContext& ctx, NamesRun& run, const CalcArgs& a, int* n) {
  if (!LoadEvent(ctx, run, a.positional[0], n)) return false;
  // Only the first matching section record is used, even when the flags match several.
  std::vector<int> wanted = PickSections(run, a);
  if (wanted.empty()) {
    ctx.err << "No section of event " << *n << " matches\n";
    return false;
  }
  const int target = wanted.front();
  // Open must come before the session and section selection below, and SectionNames is read only
  // after the target's session is selected.
  if (!run.controller.Open()) return false;
  const int session = run.loaded.At(target).event.Session;
  for (std::size_t i = 0; i < run.controller.sessions().size(); ++i) {
    // Any list position whose session number equals the target's is selected; a failed selection
    // stops the run.
    if (run.controller.sessions()[i] == session && !run.controller.SelectSession(static_cast<int>(i))) {
      return false;
    }
  }
  auto names = run.controller.SectionNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    run.controller.SelectSection(static_cast<int>(i));
    // Sections are selected one by one until the controller's section record is the target.
    if (run.controller.section_event() == target) return true;
  }
  ctx.err << "No section of event " << *n << " matches\n";
  return false;
}

// "OK", keeping the tick boxes as they were.
int Finish(CliContext& ctx, NamesRun& run, std::optional<int> print_pair) {
  // The tick boxes are saved whatever OK returns; any result other than going back to the event
  // menu is a refusal.
  NamesNext next = run.controller.Ok();
  SaveNamesTickBoxes(ctx.settings, run.names);
  if (next != NamesNext::kEventMenu) return kExitRefused;
  // After a saved OK, prints each row of print_pair as the controller now holds it.
  if (print_pair) {
    for (const auto& row : run.controller.rows()) {
      if (row.pair != *print_pair) continue;
      auto cell = [](const NamesCell& c) { return Json{{"stored", c.stored}, {"name", c.text}}; };
      if (ctx.json) {
        ctx.out << Json{{"pair", row.pair}, {"player1", cell(row.cells[0])}, {"player2", cell(row.cells[1])}}.dump()
                << '\n';
      } else {
        ctx.out << row.pair << '\t' << row.cells[0].text << '\t' << row.cells[1].text << '\n';
      }
    }
  }
  return kExitOk;
}

// --pair is required; without --player two texts fill players 1 and 2, and with it exactly one
// text fills that player, e.g. set 5 --pair 3 Smith Jones enters Smith in column 1 and Jones in
// column 2.
int Set(CliContext& ctx, const CalcArgs& a) {
  if (a.positional.size() < 2) return UsageError(ctx, kUsage);
  const std::string* pair_flag = a.Value("--pair");
  // A missing or unparsable --pair becomes -1 and fails the check below; an unparsable --player
  // becomes -1 and fails the 1-or-2 check, while no --player gives 0.
  const int pair = pair_flag ? ParseIntArg(*pair_flag).value_or(-1) : -1;
  const std::string* player_flag = a.Value("--player");
  const int player = player_flag ? ParseIntArg(*player_flag).value_or(-1) : 0;
  std::vector<std::string> texts(a.positional.begin() + 1, a.positional.end());
  if (pair < 0 || (player_flag && player != 1 && player != 2) ||
      texts.size() != (player_flag ? 1u : 2u)) {
    return UsageError(ctx, kUsage);
  }
  if (!LockForWriting(ctx)) return kExitRefused;
  NamesRun run(ctx);
  int n = 0;
  if (!OpenSection(ctx, run, a, &n)) return kExitRefused;
  if (a.Has("--no-proper-case")) run.controller.SetProperCase(false);
  int row = -1;
  for (std::size_t i = 0; i < run.controller.rows().size(); ++i) {
    // When a pair number repeats, the last matching row wins.
    if (run.controller.rows()[i].pair == pair) row = static_cast<int>(i);
  }
  if (row < 0) {
    ctx.err << "Pair " << pair << " is not in this section\n";
    return kExitRefused;
  }
  int col = player ? player : 1;
  for (const std::string& t : texts) {
    run.controller.EnterCell(row, col);
    // An empty text leaves the cell with kLeave rather than entering it.
    run.controller.EditCell(t, t.empty() ? EditKey::kLeave : EditKey::kEnter);
    ++col;
  }
  return Finish(ctx, run, pair);
}

int Button(CliContext& ctx, const CalcArgs& a, const std::string& sub) {
  // import takes FILE as a second word; clear and add-visitors take only N.
  std::size_t want = sub == "import" ? 2 : 1;
  if (a.positional.size() != want) return UsageError(ctx, kUsage);
  if (!LockForWriting(ctx)) return kExitRefused;
  NamesRun run(ctx);
  int n = 0;
  if (!OpenSection(ctx, run, a, &n)) return kExitRefused;
  if (sub == "clear") {
    run.controller.ClearNames();
  } else if (sub == "add-visitors") {
    // Visitors not added (refused, stopped or failed): nothing is saved.
    if (!run.controller.AddVisitors()) return kExitRefused;
  } else {
    std::error_code ec;
    // The file must be a regular file before the import starts, so a missing path or a folder is
    // refused with this message.
    if (!std::filesystem::is_regular_file(a.positional[1], ec)) {
      ctx.err << "Cannot read " << a.positional[1] << '\n';
      return kExitRefused;
    }
    if (!run.controller.ImportNamesStart()) return kExitRefused;
    run.controller.ImportNamesFile(a.positional[1]);
  }
  // A question the prompter refused during the action ends the run before OK, so Finish does not
  // run.
  if (ctx.prompter.refused_question()) return kExitRefused;
  return Finish(ctx, run, std::nullopt);
}

}  // namespace

int RunNames(CliContext& ctx) {
  if (ctx.args.empty()) return UsageError(ctx, kUsage);
  const std::string sub = ctx.args[0];
  std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
  // Every subcommand accepts --session and --section values except options, which takes its own
  // set; set adds --pair and --player.
  std::set<std::string, std::less<>> values = {"--session", "--section"};
  std::set<std::string, std::less<>> switches;
  if (sub == "options") values = {"--nbo", "--nbo-input", "--proper-case"};
  if (sub == "decode") switches = {"--stored", "--add", "--no-proper-case"};
  if (sub == "set") {
    values.insert({"--pair", "--player"});
    switches = {"--no-proper-case"};
  }
  std::string error;
  auto a = ParseCalcArgs(rest, values, switches, error);
  if (!a) return UsageError(ctx, kUsage + std::string("   (") + error + ")");
  try {
    if (sub == "options") return Options(ctx, *a);
    if (sub == "decode") return Decode(ctx, *a);
    if (sub == "show") return Show(ctx, *a);
    if (sub == "table") return Table(ctx, *a);
    if (sub == "set") return Set(ctx, *a);
    if (sub == "clear" || sub == "add-visitors" || sub == "import") return Button(ctx, *a, sub);
  } catch (const SpError& e) {
    ctx.err << e.what() << '\n';
    return kExitRefused;
  }
  return UsageError(ctx, kUsage);
}

// Saves a given player database folder, then reads the control software's settings back and prints
// them in the same form as the options subcommand.
int RunBcs(CliContext& ctx) {
  const char* usage = "bcs settings [--player-db-folder DIR]";
  if (ctx.args.empty() || ctx.args[0] != "settings") return UsageError(ctx, usage);
  std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
  std::string error;
  auto a = ParseCalcArgs(rest, {"--player-db-folder"}, {}, error);
  if (!a || !a->positional.empty()) return UsageError(ctx, usage);
  if (const std::string* dir = a->Value("--player-db-folder")) {
    // A relative folder is made absolute against the current working directory before it is saved.
    SavePlayerDbLocation(ctx.settings, std::filesystem::absolute(*dir));
  }
  auto s = ReadControlSoftwareSettings(ctx.settings, SharedDataFolder());
  auto db = PlayerNameDatabasePath(s);
  std::error_code ec;
  // player_db_exists is false when the check itself fails, as the error_code form does not throw.
  Json out{{"player_db_location", s.player_db_location.string()},
           {"player_db", db.string()},
           {"player_db_exists", std::filesystem::exists(db, ec)},
           {"log_file_location", s.log_file_location.string()}};
  if (ctx.json) {
    ctx.out << out.dump() << '\n';
  } else {
    for (const auto& [k, v] : out.items()) ctx.out << k << ": " << (v.is_string() ? v.get<std::string>() : v.dump()) << '\n';
  }
  return kExitOk;
}

}  // namespace swisspairs::cli
