// swisspairs-cli players list|show|add|update|delete|check: the player
// database through the store's operations.

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/calc_args.h"
#include "cli/cli_store.h"
#include "cli/commands.h"
#include "common/error_report.h"
#include "common/text_case.h"
#include "common/text_codec.h"
#include "store/data_files.h"
#include "store/player_codes.h"
#include "store/player_store.h"

namespace swisspairs::cli {
namespace {

using Json = nlohmann::ordered_json;

// Shown by UsageError for every malformed command line. When parsing fails, RunPlayers appends the
// parser's message in brackets after it.
constexpr const char* kUsage =
    "players list [--surname PREFIX] | show PID | add --first F --surname S [FIELDS] | "
    "update PID [FIELDS] | delete PID | check   (FIELDS: --number --tag --club-member Y|N "
    "--county --partner --email --email-results --grade --handicap --strat --rank --house "
    "--postcode --tel-home --tel-mobile --notes)";

// The value-taking flags that RunPlayers allows only for add and update. list allows just
// --surname and the other subcommands allow none, so a field flag given to them fails parsing.
const std::set<std::string, std::less<>> kFieldFlags = {
    "--first", "--surname", "--number", "--tag", "--club-member", "--county", "--partner",
    "--email", "--email-results", "--grade", "--handicap", "--strat", "--rank", "--house",
    "--postcode", "--tel-home", "--tel-mobile", "--notes"};

// The member file path comes from the data-file settings, resolved against the context's data
// folder. Each run opens a PlayerStore on it.
std::filesystem::path PlayerFile(CliContext& ctx) {
  return ReadDataFiles(ctx.settings, DataPaths{ctx.data_folder}).members;
}

// The value returned here picks the rank table used for rank names and for the count of rank
// indexes. It also names the number in the duplicate-number message.
std::string Nbo(CliContext& ctx) { return ctx.settings.Get("KVD", "Members", "NBO", "RVO"); }

// The short form used by list --json, with the same six fields as the tab-separated text line.
Json ListEntry(const PlayerRecord& r) {
  return Json{{"PID", r.PID},           {"FirstName", r.FirstName}, {"Surname", r.Surname},
              {"Tag", r.Tag},           {"NBONumber", r.NBONumber}, {"ClubMember", r.ClubMember}};
}

// After the stored fields come three derived ones: the grade band, the county name and the rank
// name looked up with the given nbo value.
Json FullRecord(const PlayerRecord& r, const std::string& nbo) {
  return Json{{"PID", r.PID},
              {"Status", r.Status},
              {"FirstName", r.FirstName},
              {"Surname", r.Surname},
              {"Tag", r.Tag},
              {"NBONumber", r.NBONumber},
              {"ClubMember", r.ClubMember},
              {"County", r.County},
              {"House", r.House},
              {"PostCode", r.PostCode},
              {"TelHome", r.TelHome},
              {"TelMobile", r.TelMobile},
              {"Email", r.Email},
              {"EmailResults", r.EmailResults},
              {"Partner", r.Partner},
              {"Notes", r.Notes},
              {"Handicap", r.Handicap},
              {"MPRank", r.MPRank},
              {"PlayerStrat", r.PlayerStrat},
              {"Grade", r.Grade},
              {"grade_band", GradeBand(r.Grade)},
              {"county_name", CountyName(r.County)},
              {"rank_name", MasterPointLevel(nbo, r.MPRank)}};
}

// Accepts only whole numbers from 1 to kMaxPlayerRecords, so "0", "-3" or text give nullopt, which
// the callers report as a usage error.
std::optional<int> ParsePid(const std::string& text) {
  auto n = ParseIntArg(text);
  if (!n || *n < 1 || *n > kMaxPlayerRecords) return std::nullopt;
  return n;
}

// A text field: cut to its width at a character boundary, characters the
// file cannot hold shown as "?"; both are told on standard error.
std::string FieldValue(CliContext& ctx, const char* flag, const std::string& value, std::size_t width) {
  // Converting to CP1252 and back changes exactly the characters that encoding lacks, so comparing
  // with the input finds them without a separate scan.
  std::string stored = Cp1252ToUtf8(Utf8ToCp1252(value));
  if (stored != value) {
    ctx.err << "warning: " << flag << " has characters the player file cannot hold; stored as ?\n";
  }
  // Width counts characters, not bytes, so a two-byte UTF-8 letter counts once. A --tag of "ABCDE"
  // with width 4 is stored as "ABCD".
  if (CharCount(stored) > width) {
    ctx.err << "warning: " << flag << " cut to " << width << " characters\n";
    stored = CutToChars(stored, width);
  }
  return stored;
}

// Applies the field flags to `rec`.  False after a message for a bad value.
bool ApplyFields(CliContext& ctx, const CalcArgs& a, PlayerRecord& rec) {
  // One entry per plain text flag: the flag, a pointer to the record member it sets, and its width
  // in characters.
  struct Text {
    const char* flag;
    std::string PlayerRecord::*field;
    std::size_t width;
  };
  const Text texts[] = {
      {"--first", &PlayerRecord::FirstName, 12},  {"--surname", &PlayerRecord::Surname, 18},
      {"--tag", &PlayerRecord::Tag, 4},           {"--county", &PlayerRecord::County, 24},
      {"--partner", &PlayerRecord::Partner, 31},  {"--house", &PlayerRecord::House, 40},
      {"--postcode", &PlayerRecord::PostCode, 8}, {"--tel-home", &PlayerRecord::TelHome, 16},
      {"--tel-mobile", &PlayerRecord::TelMobile, 16}, {"--notes", &PlayerRecord::Notes, 30},
  };
  // Only flags present on the command line touch the record, so update leaves every field it is
  // not given as it was read. Values are trimmed before conversion and cutting.
  for (const auto& t : texts) {
    if (const std::string* v = a.Value(t.flag)) rec.*t.field = FieldValue(ctx, t.flag, Trim(*v), t.width);
  }
  if (const std::string* v = a.Value("--number")) {
    std::string number = Clean(*v);
    // Unlike the text fields, an over-long number is refused with the command stopped rather than
    // cut. FieldValue then only converts its characters.
    if (CharCount(number) > kNumberWidth) {
      ctx.err << "The number " << number << " is longer than 8 characters\n";
      return false;
    }
    rec.NBONumber = FieldValue(ctx, "--number", number, kNumberWidth);
  }
  // Case is ignored, so "y" is stored as "Y". Any other value stops the whole command before any
  // save.
  if (const std::string* v = a.Value("--club-member")) {
    std::string cm = UpperText(Trim(*v));
    if (cm != "Y" && cm != "N") {
      ctx.err << "--club-member takes Y or N\n";
      return false;
    }
    rec.ClubMember = cm;
  }
  if (const std::string* v = a.Value("--email")) {
    std::string email = Trim(*v);
    // An address lacking either "@" or "." is warned about and stored empty rather than refused,
    // so the rest of the command still goes ahead. An empty value clears the address.
    if (!email.empty() && (email.find('@') == std::string::npos || email.find('.') == std::string::npos)) {
      ctx.prompter.Message("Warning - Invalid Email Address (must have an @ and .)", Icon::Warning);
      email.clear();
    }
    rec.Email = FieldValue(ctx, "--email", email, 60);
  }
  if (const std::string* v = a.Value("--email-results")) {
    auto n = ParseIntArg(*v);
    // Only 0, 1 and 2 are accepted. The value is stored as one byte.
    if (!n || *n < 0 || *n > 2) {
      ctx.err << "--email-results takes 0, 1 or 2\n";
      return false;
    }
    rec.EmailResults = static_cast<std::uint8_t>(*n);
  }
  if (const std::string* v = a.Value("--grade")) {
    auto n = ParseIntArg(*v);
    // A value that parses as an integer is taken as a grade code only within 0..16, so "17" is
    // refused and not tried as a band name. Non-numeric text goes to GradeCode.
    auto code = n ? (*n >= 0 && *n <= 16 ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*n))
                                         : std::nullopt)
                  : GradeCode(*v);
    if (!code) {
      ctx.err << "--grade takes 0..16 or a grade band (Ace-S .. Two)\n";
      return false;
    }
    rec.Grade = *code;
  }
  if (const std::string* v = a.Value("--handicap")) {
    auto h = ParseFloatArg(*v);
    if (!h) {
      ctx.err << "--handicap takes a number\n";
      return false;
    }
    rec.Handicap = *h;
  }
  if (const std::string* v = a.Value("--strat")) {
    std::string s = UpperText(Trim(*v));
    if (s != "A" && s != "B" && s != "C" && s != "D") {
      ctx.err << "--strat takes A, B, C or D\n";
      return false;
    }
    rec.PlayerStrat = s;
  }
  if (const std::string* v = a.Value("--rank")) {
    auto n = ParseIntArg(*v);
    // The bound follows the value from Nbo: with a table of N levels, indexes 0..N-1 are accepted.
    if (!n || *n < 0 || *n >= MasterPointLevelCount(Nbo(ctx))) {
      ctx.err << "--rank takes a rank index 0.." << MasterPointLevelCount(Nbo(ctx)) - 1 << '\n';
      return false;
    }
    rec.MPRank = static_cast<std::int16_t>(*n);
  }
  // Every failing flag returns false before this point, with earlier fields already changed in
  // rec. Both callers then refuse, so nothing reaches the file.
  return true;
}

// The checks of a save: number and tag held by others, a name another
// live player has.  False when the save is refused.
bool ConfirmSave(CliContext& ctx, PlayerStore& store, const PlayerRecord& rec) {
  // ValidDetails is passed the record's own PID along with its name, tag and number. Its result
  // code selects the outcome below.
  ValidDetailsResult v =
      store.ValidDetails(rec.FirstName, rec.Surname, rec.Tag, rec.NBONumber, rec.PID, ctx.prompter);
  std::string other = "Player " + std::to_string(v.pid) + " " + v.first_name + " " + v.surname;
  std::string name = rec.FirstName + " " + rec.Surname;
  // -1 refuses with no message here. 1 means another player holds the number and always refuses. 3
  // means another holds the tag and asks, defaulting to No. Other codes go on to the name check.
  if (v.result == -1) return false;
  if (v.result == 1) {
    ctx.prompter.Message(other + " already has " + Nbo(ctx) + " No " + rec.NBONumber, Icon::Warning);
    return false;
  }
  if (v.result == 3 &&
      ctx.prompter.Ask(other + " already has Tag " + rec.Tag + ".\r\nConfirm you wish to save " +
                           name + " with the same Tag?",
                       Buttons::YesNo, Answer::No) != Answer::Yes) {
    return false;
  }
  // A duplicate name only warns: OK saves anyway, while Cancel or any other answer refuses.
  if (store.DuplicatedName(rec.FirstName, rec.Surname, rec.PID) &&
      ctx.prompter.Ask("The name " + name +
                           " already exists in the Database. You should put a number in the Name "
                           "(hidden on Name displays) to make it unique !!",
                       Buttons::OkCancel, Answer::Cancel) != Answer::Ok) {
    return false;
  }
  return true;
}

// With plain_pid, text mode prints only the PID, which add and update use for the new or saved
// record. JSON mode always prints the full record.
int PrintRecord(CliContext& ctx, PlayerStore& store, int pid, bool plain_pid) {
  PlayerRecord r;
  r.PID = pid;
  store.GetMember(r);
  if (ctx.json) {
    ctx.out << FullRecord(r, Nbo(ctx)).dump() << '\n';
  } else if (plain_pid) {
    ctx.out << pid << '\n';
  } else {
    const Json full = FullRecord(r, Nbo(ctx));
    for (const auto& [k, v] : full.items()) {
      ctx.out << k << ": " << (v.is_string() ? v.get<std::string>() : v.dump()) << '\n';
    }
  }
  return kExitOk;
}

int List(CliContext& ctx, PlayerStore& store, const CalcArgs& a) {
  if (!a.positional.empty()) return UsageError(ctx, kUsage);
  const std::string* prefix = a.Value("--surname");
  Json out = Json::array();
  for (const PlayerRecord& r : store.ReadAll()) {
    // Only records with status "N" are listed; all others are skipped.
    if (r.Status != "N") continue;
    // The surname filter is a case-insensitive prefix match, so --surname sm lists Smith and
    // SMALL.
    if (prefix && !StartsWithNoCase(r.Surname, *prefix)) continue;
    if (ctx.json) {
      out.push_back(ListEntry(r));
    } else {
      ctx.out << r.PID << '\t' << r.FirstName << '\t' << r.Surname << '\t' << r.Tag << '\t'
              << r.NBONumber << '\t' << r.ClubMember << '\n';
    }
  }
  // JSON output is one array printed after the loop, "[]" when nothing matches. Text lines are
  // written as each record passes.
  if (ctx.json) ctx.out << out.dump() << '\n';
  return kExitOk;
}

int Show(CliContext& ctx, PlayerStore& store, const CalcArgs& a) {
  if (a.positional.size() != 1) return UsageError(ctx, kUsage);
  auto pid = ParsePid(a.positional[0]);
  if (!pid) return UsageError(ctx, kUsage);
  // Unlike update and delete, show does not test the status. Any PID up to the file's record count
  // is printed.
  if (static_cast<std::size_t>(*pid) > store.RecordCount()) {
    ctx.err << "Player " << *pid << " is past the end of the player database ("
            << store.RecordCount() << " records)\n";
    return kExitRefused;
  }
  return PrintRecord(ctx, store, *pid, false);
}

int Add(CliContext& ctx, PlayerStore& store, const CalcArgs& a) {
  if (!a.positional.empty()) return UsageError(ctx, kUsage);
  // The new record starts from InitialiseMember's values, and only the flags given overwrite them.
  PlayerRecord rec = InitialiseMember();
  if (!ApplyFields(ctx, a, rec)) return kExitRefused;
  if (!ConfirmSave(ctx, store, rec)) return kExitRefused;
  // A negative PID from AddMember is reported with the database-full message and refused.
  int pid = store.AddMember(rec);
  if (pid < 0) {
    ctx.prompter.Message(kDatabaseFullMessage, Icon::Warning);
    return kExitRefused;
  }
  return PrintRecord(ctx, store, pid, true);
}

// The live player of "update PID" and "delete PID"; when the argument is
// not a PID or names no live player, not found, with the exit code.
struct NamedPlayer {
  bool found = false;
  // The exit code the caller returns when found is false.
  int exit = kExitOk;
  int pid = 0;
  PlayerRecord rec;
};

NamedPlayer ReadNamedPlayer(CliContext& ctx, PlayerStore& store, const CalcArgs& a) {
  NamedPlayer p;
  // Anything but exactly one positional argument, or one that ParsePid rejects, is a usage error.
  const std::optional<int> pid = a.positional.size() == 1 ? ParsePid(a.positional[0]) : std::nullopt;
  if (!pid) {
    p.exit = UsageError(ctx, kUsage);
    return p;
  }
  p.pid = *pid;
  p.rec.PID = *pid;
  // A record that cannot be read and one whose status is not "N" get the same message.
  if (!store.GetMember(p.rec) || p.rec.Status != "N") {
    ctx.err << "Player " << *pid << " is not in the player database\n";
    p.exit = kExitRefused;
    return p;
  }
  p.found = true;
  return p;
}

int Update(CliContext& ctx, PlayerStore& store, const CalcArgs& a) {
  NamedPlayer p = ReadNamedPlayer(ctx, store, a);
  if (!p.found) return p.exit;
  PlayerRecord& rec = p.rec;
  // ApplyFields works on the stored record, so ConfirmSave checks the old fields merged with the
  // changed ones.
  if (!ApplyFields(ctx, a, rec)) return kExitRefused;
  if (!ConfirmSave(ctx, store, rec)) return kExitRefused;
  store.SaveMember(rec);
  return PrintRecord(ctx, store, p.pid, true);
}

int Delete(CliContext& ctx, PlayerStore& store, const CalcArgs& a) {
  NamedPlayer p = ReadNamedPlayer(ctx, store, a);
  if (!p.found) return p.exit;
  const PlayerRecord& rec = p.rec;
  // The question defaults to No. Without a Yes answer nothing is deleted and the exit code is
  // kExitRefused.
  if (ctx.prompter.Ask("Delete " + rec.FirstName + " " + rec.Surname +
                           " from the Player's Database?",
                       Buttons::YesNo, Answer::No) != Answer::Yes) {
    return kExitRefused;
  }
  bool deleted = store.DeleteMember(p.pid);
  if (ctx.json) ctx.out << Json{{"deleted", deleted}, {"PID", p.pid}}.dump() << '\n';
  else ctx.out << "Deleted player " << p.pid << '\n';
  // A false result from DeleteMember gives "deleted": false in JSON and kExitRefused as the exit
  // code.
  return deleted ? kExitOk : kExitRefused;
}

int Check(CliContext& ctx, PlayerStore& store, const CalcArgs& a) {
  if (!a.positional.empty()) return UsageError(ctx, kUsage);
  std::size_t live = 0;
  auto all = store.ReadAll();
  // The live count uses the same status "N" test as list.
  for (const auto& r : all) live += r.Status == "N" ? 1 : 0;
  auto problems = store.Check();
  Json list = Json::array();
  for (const auto& p : problems) list.push_back(Json{{"record", p.record}, {"problem", p.problem}});
  if (ctx.json) {
    ctx.out << Json{{"records", all.size()}, {"live", live}, {"problems", list}}.dump() << '\n';
  } else {
    ctx.out << all.size() << " records, " << live << " live\n";
    for (const auto& p : problems) ctx.out << "record " << p.record << ": " << p.problem << '\n';
  }
  // Any problem from store.Check gives kExitRefused, so a script can test the file by exit code
  // alone.
  return problems.empty() ? kExitOk : kExitRefused;
}

}  // namespace

int RunPlayers(CliContext& ctx) {
  if (ctx.args.empty()) return UsageError(ctx, kUsage);
  const std::string sub = ctx.args[0];
  std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
  std::set<std::string, std::less<>> values;
  std::set<std::string, std::less<>> switches = {"--json"};
  // Each subcommand gets its own set of value flags; --json is a switch for all of them.
  if (sub == "list") values = {"--surname"};
  if (sub == "add" || sub == "update") values = kFieldFlags;
  std::string error;
  auto a = ParseCalcArgs(rest, values, switches, error);
  if (!a) return UsageError(ctx, kUsage + std::string("   (") + error + ")");
  if (a->Has("--json")) ctx.json = true;
  // Only the subcommands that write take the lock, and before the store is opened. list, show and
  // check read without it.
  if ((sub == "add" || sub == "update" || sub == "delete") && !LockForWriting(ctx)) {
    return kExitRefused;
  }
  PlayerStore store(PlayerFile(ctx));
  ShareWithRunningProgram(ctx, store);
  int code = kExitUsage;
  bool ran = false;
  // An SpError from any subcommand is printed and turned into kExitRefused. Other exceptions pass
  // out of RunPlayers.
  try {
    if (sub == "list") code = List(ctx, store, *a), ran = true;
    if (sub == "show") code = Show(ctx, store, *a), ran = true;
    if (sub == "add") code = Add(ctx, store, *a), ran = true;
    if (sub == "update") code = Update(ctx, store, *a), ran = true;
    if (sub == "delete") code = Delete(ctx, store, *a), ran = true;
    if (sub == "check") code = Check(ctx, store, *a), ran = true;
  } catch (const SpError& e) {
    ctx.err << e.what() << '\n';
    return kExitRefused;
  }
  // ran stays false only for an unknown subcommand, which then gets the usage message.
  return ran ? code : UsageError(ctx, kUsage);
}

}  // namespace swisspairs::cli
