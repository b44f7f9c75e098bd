// swisspairs-cli report NAME N [options]: runs a report of event N as the
// report screen's "Display On Screen" does -- the same checks, file names,
// FileTypes and pagination -- and prints the path of the file it wrote.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "cli/calc_args.h"
#include "cli/cli_names.h"
#include "cli/cli_store.h"
#include "cli/commands.h"
#include "cli/event_in_use.h"
#include "common/atomic_file.h"
#include "common/data_folder.h"
#include "common/text_codec.h"
#include "properties/properties_report.h"
#include "reports/grid_export.h"
#include "players/name_tables.h"
#include "common/error_report.h"
#include "reports/club_print.h"
#include "reports/event_report_runner.h"
#include "reports/history_report.h"
#include "reports/pdf_writer.h"
#include "reports/printer_settings.h"
#include "reports/report_run.h"
#include "reports/seating_reports.h"

namespace swisspairs::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "report ranks|matchscores|history|opponents|checkslips|movement|lineup|assignments|properties|travellers|frequencies|tablescores|clubprint N [--round R] [--session S] [--section NAME] "
    "[--format txt|html|xls|csv|pdf] [--lines L] [--out FILE] [--now YYYY-MM-DDTHH:MM:SS] [options] | "
    "report results N [--format html] [--out FILE] [--now YYYY-MM-DDTHH:MM:SS] | "
    "report findplayer N TEXT | report allassignments N [--out FILE]";

// Box captions of the ranks report's switches.
const std::map<std::string, std::string, std::less<>> kRanksSwitches = {
    {"--assigns", "Ranks + Next Round Assigns"},
    {"--match-scores", "Ranks + Match Scores"},
    {"--boards", "Ranks + Boards Played"},
    {"--session-cf", "Ranks + Session C/F Scores"},
    {"--all-sessions", "Ranks + Session Scores"},
    {"--latest", "Ranks + Latest Match Score"},
    {"--exclude-adjustments", "Ranks / Exc Adjustments"},
    {"--omit-in-play", "Ranks / Exc Matches in Play"},
    {"--include-missing", "Ranks / Inc Missing Pairs"},
    {"--nbo-numbers", "Ranks + NBO Numbers"},
    {"--tie-break", "Ranks + Tie-Break Points"},
    {"--pair-order", "Ranks / In Pair Order "},
    {"--win-draw", "Ranks + Matches Won/Drawn"},
};
// Flag to box caption for the check slips. Captions are passed verbatim to SetBox, so their
// spacing must stay exactly as written.
const std::map<std::string, std::string, std::less<>> kCheckSlipsSwitches = {
    {"--collated", "CheckSlips / Collated (for Guillorine)"},
    {"--expanded", "CheckSlips / Expanded"},
    {"--no-leader", "CheckSlips /  exc Leader Info"},
    {"--pair-order", "CheckSlips / in Pair Order "},
    {"--one-per-row", "CheckSlips / One per Row"},
};
const std::map<std::string, std::string, std::less<>> kLineUpSwitches = {
    {"--draw-slips", "Draw Slips"},
};
const std::map<std::string, std::string, std::less<>> kAssignsSwitches = {
    {"--condensed", "Assignments / Condensed"},
};
// Because these flags are the same as other reports' flags, ClubPrintSwitches renames the "+
// Names" one.
const std::map<std::string, std::string, std::less<>> kMatchSwitches = {
    {"--names", "MatchScores + Names"},
    {"--results-only", "MatchScores / Results Only"},
};
// The "--names" entry here is the one the club print replaces with "--traveller-names".
const std::map<std::string, std::string, std::less<>> kTravellerSwitches = {
    {"--condensed", "Travellers / Condensed"},
    {"--group-sections", "Travellers / Group Sections"},
    {"--hand-records", "Travellers + Hand Records"},
    {"--ns-order", "Travellers / in NS Order"},
    {"--names", "Travellers + Pair Names"},
    {"--suit-order", "Travellers / in Suit/Declarer Order"},
};
const std::map<std::string, std::string, std::less<>> kFrequencySwitches = {
    {"--hand-records", "Frequencies + Hand Records"},
};

// The club print takes the boxes of its three reports; the two "+ Names"
// boxes are told apart.
const std::map<std::string, std::string, std::less<>>& ClubPrintSwitches() {
  // Built once on first use. It starts from all the ranks flags, adds the match score boxes under
  // club print flags, then adds every travellers flag except "--names", whose box already has
  // "--traveller-names".
  static const auto switches = [] {
    std::map<std::string, std::string, std::less<>> m(kRanksSwitches.begin(), kRanksSwitches.end());
    m.insert({{"--match-names", "MatchScores + Names"}, {"--results-only", "MatchScores / Results Only"},
              {"--traveller-names", "Travellers + Pair Names"}});
    for (const auto& [flag, caption] : kTravellerSwitches) {
      if (flag != "--names") m.insert({flag, caption});
    }
    return m;
  }();
  return switches;
}

// One command line report name. A null switches means the report takes no box flags, and
// ranks_values adds the --filter and --note values.
struct ReportName {
  std::string name;
  ReportChoice choice;
  const std::map<std::string, std::string, std::less<>>* switches;
  bool ranks_values;  // --filter and --note
};

// Looked up by name in order. "history" and "opponents" share the History choice, as "clubprint"
// and "results" share ClubPrint; RunNamed tells each pair apart by name and gives it a different
// runner.
const std::vector<ReportName>& ReportNames() {
  static const std::vector<ReportName> names = {
      {"ranks", ReportChoice::Ranks, &kRanksSwitches, true},
      {"matchscores", ReportChoice::MatchScores, &kMatchSwitches, false},
      {"history", ReportChoice::History, nullptr, false},
      {"opponents", ReportChoice::History, nullptr, false},
      {"checkslips", ReportChoice::CheckSlips, &kCheckSlipsSwitches, false},
      {"movement", ReportChoice::Movement, nullptr, false},
      {"lineup", ReportChoice::StartLineup, &kLineUpSwitches, false},
      {"assignments", ReportChoice::Assignments, &kAssignsSwitches, false},
      {"travellers", ReportChoice::Travellers, &kTravellerSwitches, false},
      {"frequencies", ReportChoice::Frequencies, &kFrequencySwitches, false},
      {"tablescores", ReportChoice::TableScores, nullptr, false},
      {"clubprint", ReportChoice::ClubPrint, &ClubPrintSwitches(), true},
      {"results", ReportChoice::ClubPrint, nullptr, false},
  };
  return names;
}

// Forwards every message to the command line's prompter and keeps the
// texts, so that --json can list what was shown while a report carried on.
class RecordingPrompter : public Prompter {
 public:
  explicit RecordingPrompter(Prompter& inner) : inner_(inner) {}
  // Only messages are recorded. Questions pass straight through unrecorded.
  void Message(std::string_view text, Icon icon = Icon::Info) override {
    messages_.emplace_back(text);
    inner_.Message(text, icon);
  }
  Answer Ask(std::string_view text, Buttons buttons, Answer default_answer, Icon icon = Icon::Question) override {
    return inner_.Ask(text, buttons, default_answer, icon);
  }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  // Refers to the command line's prompter, which must outlive this object.
  Prompter& inner_;
  std::vector<std::string> messages_;
};

// No screen, printer or viewer here: the path is printed instead.  Lines
// per page, needed when a paginated report is written without --lines,
// are those of A4 in the kind's orientation with half-inch margins and
// Courier's line spacing (1.133 em).
class CliReportOutput : public ReportOutput {
 public:
  void SetDisplayEnabled(bool) override {}
  // For A4 portrait at size 10 the usable height is 842 - 72 = 770 points and a line is 11.33,
  // giving 68 lines; landscape gives 523 / 11.33, which rounds to 46. A size of 0 or less counts
  // as 1, and the result is never below 5.
  int LinesPerPage(const KindSettings& kind) override {
    const double height = (kind.landscape() ? 595.0 : 842.0) - 72.0;
    const double line = std::max(1, kind.size) * 1.133;
    return std::max(5, static_cast<int>(std::lround(height / line)));
  }
  // Nothing is shown or printed here; the file's path comes back through the run's outcome
  // instead.
  void Print(const std::filesystem::path&, const KindSettings&, double) override {}
  void Preview(const std::filesystem::path&, const KindSettings&) override {}
  void OpenTextViewer(const std::filesystem::path&) override {}
  void OpenBrowser(const std::filesystem::path&) override {}
  void OpenAssociated(const std::filesystem::path&) override {}
  void OpenScroller(const std::filesystem::path&) override {}
};

// Runs one report of the event runner that the screen has no choice for
// (the opponents table, the default results page) through the screen's
// run: the controller's checks and file handling, with that report's own
// writer.
class OneReportRunner : public ReportRunner {
 public:
  using Report = bool (EventReportRunner::*)(const ReportRequest&, ReportWriter&);
  OneReportRunner(EventReportRunner& runner, Report report) : runner_(runner), report_(report) {}
  bool Run(const ReportRequest& request, ReportWriter& writer) override {
    // Calls the chosen member function on the shared event runner, so all of that runner's state
    // is used.
    return (runner_.*report_)(request, writer);
  }

 private:
  EventReportRunner& runner_;
  Report report_;
};

// An event a report reads, loaded as the report screen loads it.
class ReportEvent {
 public:
  // The store is opened as soon as this object is built, before any event is loaded.
  explicit ReportEvent(CliContext& ctx) : store(OpenEventStore(ctx)), ctx_(ctx) {}

  // Loads event `number`, refused (and said why) while the running program
  // has it open; then decodes its pair names.
  bool Load(int number) {
    if (!LoadEventInUse(ctx_, store, number, ev)) return false;
    // The decoder is created only after the event loads. It stays empty when Load fails, so
    // callers read names_run only after a successful Load.
    names_run.emplace(ctx_);
    names = CombineNames(ev, names_run->decoder);
    return true;
  }

  EventStore store;
  LoadedEvent ev;
  std::optional<CliNameDecoder> names_run;  // set by Load
  NameTables names;

 private:
  CliContext& ctx_;
};

// "YYYY-MM-DDTHH:MM:SS"
std::optional<LocalTime> ParseNow(const std::string& text) {
  LocalTime t;
  char sep[5] = {};
  // Exactly 19 characters. Each field is then checked on its own range, with the day only against
  // 1 to 31.
  if (text.size() != 19) return std::nullopt;
  if (std::sscanf(text.c_str(), "%4d%c%2d%c%2d%c%2d%c%2d%c%2d", &t.year, &sep[0], &t.month, &sep[1], &t.day, &sep[2],
                  &t.hour, &sep[3], &t.minute, &sep[4], &t.second) != 11) {
    return std::nullopt;
  }
  // sscanf reads the separators as plain characters, so they are checked here; the 'T' between
  // date and time is required.
  if (sep[0] != '-' || sep[1] != '-' || sep[2] != 'T' || sep[3] != ':' || sep[4] != ':') return std::nullopt;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59 ||
      t.year < 1 || t.hour < 0 || t.minute < 0 || t.second < 0) {
    return std::nullopt;
  }
  return t;
}

// A PDF is asked for as its own PrintTo choice. The caller prints the PDF's path next to the file
// the run wrote.
std::optional<PrintTo> ParseFormat(const std::string& text) {
  if (text == "txt") return PrintTo::Notepad;
  if (text == "html") return PrintTo::WebTable;
  if (text == "xls") return PrintTo::ExcelFile;
  if (text == "csv") return PrintTo::CsvFile;
  if (text == "pdf") return PrintTo::PdfFile;
  return std::nullopt;
}


// The steps run in a fixed order: build the flags this report allows, parse and check every value,
// and only then load the event. Next come opening the screen controller with the chosen report and
// format, setting round, section, session, boxes, pair, filter, note and file, and running. The
// JSON output adds the messages shown during the run.
int RunNamed(CliContext& ctx, const ReportName& report) {
  const bool is_results = report.name == "results";
  std::set<std::string, std::less<>> value_flags = {"--round", "--session", "--section", "--format",
                                                     "--lines",  "--out",     "--now"};
  // The results page accepts only these three values, with no round, session or section.
  if (is_results) value_flags = {"--format", "--out", "--now"};
  if (report.ranks_values) value_flags.insert({"--filter", "--note"});
  std::set<std::string, std::less<>> switch_flags;
  if (report.switches) {
    for (const auto& [flag, caption] : *report.switches) switch_flags.insert(flag);
  }
  const bool assignments = report.choice == ReportChoice::Assignments;
  // --pair is allowed only for check slips, and --marquee only for assignments.
  if (report.choice == ReportChoice::CheckSlips) value_flags.insert("--pair");
  if (assignments) switch_flags.insert("--marquee");
  // The report name is dropped, leaving the event number as the only expected positional argument.
  const std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
  std::string error;
  const std::optional<CalcArgs> a = ParseCalcArgs(rest, value_flags, switch_flags, error);
  if (!a) {
    ctx.err << "swisspairs-cli: " << error << '\n';
    return UsageError(ctx, kUsage);
  }
  if (a->positional.size() != 1) return UsageError(ctx, kUsage);
  const std::optional<int> event = ParseEventNumber(a->positional[0]);
  if (!event) return UsageError(ctx, kUsage);

  int round = 0;
  if (const std::string* v = a->Value("--round")) {
    const auto r = ParseIntArg(*v);
    // The round must be between 0 and kMaxRounds. Whether it has been assigned is checked against
    // the event once the event is loaded.
    if (!r || *r < 0 || *r > kMaxRounds) return UsageError(ctx, kUsage);
    round = *r;
  }
  std::optional<int> session;
  if (const std::string* v = a->Value("--session")) {
    session = ParseIntArg(*v);
    // Only negatives are refused here. The upper bound depends on the event's session list, which
    // is checked after opening the screen.
    if (!session || *session < 0) return UsageError(ctx, kUsage);
  }
  std::string format = is_results ? "html" : "txt";
  if (const std::string* v = a->Value("--format")) format = *v;
  const std::optional<PrintTo> print_to = ParseFormat(format);
  if (!print_to) return UsageError(ctx, kUsage);
  // The club print is text or a web page; the results page a web page.
  if (report.choice == ReportChoice::ClubPrint && format != "html" && (is_results || format != "txt")) {
    return UsageError(ctx, kUsage);
  }
  std::optional<int> lines;
  if (const std::string* v = a->Value("--lines")) {
    lines = ParseIntArg(*v);
    if (!lines || *lines < 5) {
      ctx.err << "swisspairs-cli: --lines must be at least 5\n";
      return kExitUsage;
    }
    // Written as for printing: text only.
    if (*print_to != PrintTo::Notepad && *print_to != PrintTo::PdfFile) return UsageError(ctx, kUsage);
  }
  // The controller is given a clock that always returns this time, so --now fixes every time stamp
  // the run writes.
  LocalTime now = SystemLocalTime();
  if (const std::string* v = a->Value("--now")) {
    const auto t = ParseNow(*v);
    if (!t) return UsageError(ctx, kUsage);
    now = *t;
  }

  ReportEvent loaded(ctx);
  if (!loaded.Load(*event)) return kExitRefused;
  LoadedEvent& ev = loaded.ev;
  const NameTables& names = loaded.names;
  EventStore& store = loaded.store;
  RecordingPrompter prompter(ctx.prompter);
  EventReportInfo info(ev, &names);
  // The backup callback holds a reference to the store inside `loaded`, which lives until this
  // function returns.
  EventReportRunner runner(ev, names, prompter,
                           [&store](LoadedEvent& e) { return store.BackupEvent(e, e.current_event_number); });
  runner.set_data_folder(ctx.data_folder);
  OneReportRunner opponents(runner, &EventReportRunner::RunOpponents);
  OneReportRunner results(runner, &EventReportRunner::RunResults);
  const bool is_opponents = report.name == "opponents";
  // "opponents" and "results" each run one member of the shared runner; every other report uses
  // the full runner and its choice.
  ReportRunner& chosen = is_opponents ? static_cast<ReportRunner&>(opponents)
                         : is_results ? static_cast<ReportRunner&>(results)
                                      : runner;
  CliReportOutput output;
  ReportRunController screen(info, chosen, output, prompter, ctx.settings, DataPaths{ctx.data_folder},
                             [now] { return now; });
  ReportScreenMemory memory;
  memory.choice = report.choice;
  memory.print_to = *print_to;
  // The remembered choice and format are applied by Open. The setters below assume the screen is
  // already open.
  screen.Open(memory);

  const int last_assigned = info.LastAssignedRound();
  // A round later than the last assigned one is refused only when some round has been assigned;
  // round 0 skips the check.
  if (round > 0 && last_assigned >= 1 && round > last_assigned) {
    prompter.Message("Round " + std::to_string(round) + " has not been assigned", Icon::Warning);
    return kExitRefused;
  }
  screen.SetRound(round);
  if (const std::string* v = a->Value("--section")) {
    const auto& items = screen.SectionItems();
    // The search starts after the list's first entry, so only a named section can match. Its
    // position in the list is the index handed to SetSection.
    const auto it = std::find(items.begin() + 1, items.end(), *v);
    if (it == items.end()) {
      prompter.Message("Event " + std::to_string(*event) + " has no section " + *v, Icon::Warning);
      return kExitRefused;
    }
    screen.SetSection(static_cast<int>(it - items.begin()));
  }
  if (session) {
    // Valid sessions are the indices 0 to size - 1 of the screen's session list.
    if (*session >= static_cast<int>(screen.SessionItems().size())) {
      prompter.Message("Event " + std::to_string(*event) + " has no session " + std::to_string(*session),
                       Icon::Warning);
      return kExitRefused;
    }
    screen.SetSession(*session);
  }
  if (report.switches) {
    // Every box of the report is set, ticked when its flag was given and cleared otherwise, so no
    // remembered box state carries over.
    for (const auto& [flag, caption] : *report.switches) screen.SetBox(caption, a->Has(flag));
  }
  if (const std::string* v = a->Value("--pair")) {
    const auto pair = ParseIntArg(*v);
    if (!pair) return UsageError(ctx, kUsage);
    // Index 0 of the pair list is not a pair, so valid values run from 1 to size - 1.
    if (*pair < 1 || *pair >= static_cast<int>(screen.PairItems().size())) {
      prompter.Message("Event " + std::to_string(*event) + " has no pair " + *v, Icon::Warning);
      return kExitRefused;
    }
    screen.SetPair(*pair);
  }
  if (const std::string* v = a->Value("--filter")) screen.SetFilter(*v);
  if (const std::string* v = a->Value("--note")) screen.SetNote(*v);
  // --out always wins. Otherwise "results" writes to its dated name in the Reports folder, and
  // "opponents" writes to Reports/Opponents<N> with ".xls" for xls and the Display file type's
  // extension for other formats; event 3 as xls gives Reports/Opponents3.xls.
  if (const std::string* v = a->Value("--out")) {
    screen.SetFileOverride(*v);
  } else if (is_results) {
    screen.SetFileOverride(DataPaths{ctx.data_folder}.Reports() / ResultsFileName(*event, info.EventDate()));
  } else if (is_opponents) {
    const std::string ext = format == "xls" ? ".xls" : ExtensionForFileType(screen.FileTypeFor(RunButton::Display));
    screen.SetFileOverride(DataPaths{ctx.data_folder}.Reports() /
                           ("Opponents" + std::to_string(*event) + ext));
  }

  // The scrolling page of the assignments (FileType 7) is an HTML page only.
  const bool marquee = assignments && a->Has("--marquee");
  // The marquee page is HTML only, so --marquee with any other format is a usage error.
  if (marquee && *print_to != PrintTo::WebTable) return UsageError(ctx, kUsage);

  // Counts the messages so far, so that the JSON warnings hold only those shown during the run
  // itself.
  const std::size_t before = prompter.messages().size();
  const RunOutcome outcome = screen.Run(marquee ? RunButton::Scroll : RunButton::Display, lines);
  if (!outcome.ran) return kExitRefused;

  const std::string file = outcome.file.string();
  if (!ctx.json) {
    ctx.out << file << '\n';
    // For PDF both files are printed: the text file the run wrote, then the PDF made from it.
    if (*print_to == PrintTo::PdfFile) ctx.out << PdfPathFor(outcome.file).string() << '\n';
    return kExitOk;
  }
  Json pages = nullptr;
  // A page count is given only for paginated or PDF output; otherwise it is null.
  if (lines || *print_to == PrintTo::PdfFile) pages = outcome.pages;
  const std::vector<std::string> warnings(prompter.messages().begin() + static_cast<long>(before),
                                          prompter.messages().end());
  Json out = {{"report", report.name}, {"event", *event},     {"file", file},
              {"format", format},      {"pages", pages},      {"warnings", warnings}};
  if (*print_to == PrintTo::PdfFile) out["pdf"] = PdfPathFor(outcome.file).string();
  ctx.out << out.dump() << '\n';
  return kExitOk;
}

}  // namespace

// report findplayer N TEXT: "Find Player" of the report screen.
int RunFindPlayer(CliContext& ctx) {
  // Takes exactly the event number and the search text.
  if (ctx.args.size() != 3) return UsageError(ctx, kUsage);
  const std::optional<int> event = ParseEventNumber(ctx.args[1]);
  if (!event) return UsageError(ctx, kUsage);
  ReportEvent loaded(ctx);
  if (!loaded.Load(*event)) return kExitRefused;
  ReportContext report{loaded.ev, loaded.names, ctx.prompter, {}};
  Ranking ranking(ctx.prompter);
  SeatTable seats;
  FindPlayerResult result;
  // A run that completes but finds nothing is refused just like a failed one.
  if (!GuardOperation(ctx.prompter, "cmdFindPlayer_Click", "frmReports",
                      [&] { result = FindPlayer(report, ctx.args[2], DataPaths{ctx.data_folder}.Reports(), ranking,
                                                seats); },
                      OwnerKind::Form) ||
      !result.found) {
    return kExitRefused;
  }
  if (ctx.json) {
    ctx.out << Json{{"file", result.file.string()}, {"pairs", result.pairs}}.dump() << '\n';
  } else {
    ctx.out << result.file.string() << '\n';
  }
  return kExitOk;
}

// report properties N [--format F] [--out FILE]: the printed properties
// list as the grid export window writes it.
int RunPropertiesReport(CliContext& ctx) {
  const std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
  std::string error;
  const std::optional<CalcArgs> a = ParseCalcArgs(rest, {"--format", "--out", "--now"}, {}, error);  // the list has no footer: --now is accepted and unused
  if (!a || a->positional.size() != 1) return UsageError(ctx, kUsage);
  const std::optional<int> event = ParseEventNumber(a->positional[0]);
  if (!event) return UsageError(ctx, kUsage);
  std::string format = "txt";
  if (const std::string* v = a->Value("--format")) format = *v;
  // The extension follows the format. PDF first writes a ".txt" file and then converts it, so
  // event 5 as pdf gives Reports/Properties5.txt and then its PDF.
  static const std::map<std::string, std::string> kExtensions = {
      {"txt", ".txt"}, {"html", ".htm"}, {"xls", ".xls"}, {"csv", ".csv"}, {"pdf", ".txt"}};
  const auto ext = kExtensions.find(format);
  if (ext == kExtensions.end()) return UsageError(ctx, kUsage);

  ReportEvent loaded(ctx);
  if (!loaded.Load(*event)) return kExitRefused;
  const std::filesystem::path file =
      a->Value("--out") ? std::filesystem::path(*a->Value("--out"))
                        : DataPaths{ctx.data_folder}.Reports() / ("Properties" + std::to_string(*event) + ext->second);
  int pages = 0;
  if (!GuardOperation(ctx.prompter, "DisplayProperties", "frmProperties", [&] {
        // The grid and style are built inside the guard so any failure there is handled like the
        // write.
        const GridTable grid = DisplayProperties(loaded.ev, loaded.names, loaded.names_run->decoder, ReadPropertiesTicks(ctx.settings));
        const HtmlStyle style = LoadHtmlStyle(ctx.settings);
        const GridHtmlColours colours{style.table_colour, style.column_colour, style.row_colour};
        std::string text;
        if (format == "html" || format == "xls") {
          // xls output is HTML produced by the same writer, with its xls switch set.
          text = GridToHtml(grid, colours, format == "xls");
        } else if (format == "csv") {
          text = GridToCsv(grid);
        } else {
          text = GridToText(grid);
        }
        // Creates missing parent folders, which matters when --out names a new folder.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        // The text is converted to CP1252 before the write.
        WriteFileAtomically(file, Utf8ToCp1252(text));
        if (format == "pdf") pages = TextFileToPdf(file, {10, false, 60}).pages;
      })) {
    return kExitRefused;
  }
  if (!ctx.json) {
    ctx.out << file.string() << '\n';
    if (format == "pdf") ctx.out << PdfPathFor(file).string() << '\n';
    return kExitOk;
  }
  // Messages here go straight to the command line's prompter without being recorded, so warnings
  // is always empty.
  Json out = {{"report", "properties"}, {"event", *event}, {"file", file.string()}, {"format", format},
              {"pages", format == "pdf" ? Json(pages) : Json(nullptr)}, {"warnings", Json::array()}};
  if (format == "pdf") out["pdf"] = PdfPathFor(file).string();
  ctx.out << out.dump() << '\n';
  return kExitOk;
}

// report allassignments N [--out FILE]: "Print All Assignments" of the
// Assignments screen, Reports/MoveCards.txt.
int RunAllAssignments(CliContext& ctx) {
  const std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
  std::string error;
  const std::optional<CalcArgs> a = ParseCalcArgs(rest, {"--out"}, {}, error);
  if (!a || a->positional.size() != 1) return UsageError(ctx, kUsage);
  const std::optional<int> event = ParseEventNumber(a->positional[0]);
  if (!event) return UsageError(ctx, kUsage);
  ReportEvent loaded(ctx);
  if (!loaded.Load(*event)) return kExitRefused;
  ReportContext report{loaded.ev, loaded.names, ctx.prompter, {}};
  Ranking ranking(ctx.prompter);
  // The file stays empty if writing the assignments fails, and that is reported as refused.
  std::optional<std::filesystem::path> file;
  if (!GuardOperation(ctx.prompter, "cmdPrintAll_Click", "frmAssignments", [&] {
        // With --out the assignments are written through a ReportWriter and saved to that path;
        // otherwise PrintAllAssignments picks the file and returns it.
        if (const std::string* out = a->Value("--out")) {
          ReportWriter w(1);
          if (!WriteAllAssignments(report, w, ranking)) return;
          const std::filesystem::path path(*out);
          if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
          w.Save(path);
          file = path;
        } else {
          file = PrintAllAssignments(report, DataPaths{ctx.data_folder}.Reports(), ranking);
        }
      }, OwnerKind::Form) ||
      !file) {
    return kExitRefused;
  }
  if (ctx.json) {
    ctx.out << Json{{"file", file->string()}}.dump() << '\n';
  } else {
    ctx.out << file->string() << '\n';
  }
  return kExitOk;
}

// The three special reports are matched first, then the table of named reports. An unknown name
// prints its own message and then the usage text.
int RunReportByName(CliContext& ctx) {
  if (ctx.args.empty()) return UsageError(ctx, kUsage);
  if (ctx.args[0] == "findplayer") return RunFindPlayer(ctx);
  if (ctx.args[0] == "properties") return RunPropertiesReport(ctx);
  if (ctx.args[0] == "allassignments") return RunAllAssignments(ctx);
  for (const ReportName& r : ReportNames()) {
    if (r.name == ctx.args[0]) return RunNamed(ctx, r);
  }
  ctx.err << "swisspairs-cli: unknown report '" << ctx.args[0] << "'\n";
  return UsageError(ctx, kUsage);
}

}  // namespace swisspairs::cli
