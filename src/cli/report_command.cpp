// swisspairs-cli report paginate|pdf|settings: paginate a text report in
// place, turn one into a PDF file, show or set the printer settings the
// reports use.

#include <nlohmann/json.hpp>

#include <charconv>
#include <ostream>
#include <string>

#include "cli/commands.h"
#include "common/error_report.h"
#include "reports/paginate.h"
#include "reports/pdf_writer.h"
#include "reports/printer_settings.h"

namespace swisspairs::cli {

namespace {

constexpr const char* kUsage =
    "report paginate FILE --lines L | report pdf FILE [--size S] [--landscape] | "
    "report settings [--set-defaults a4|a3|fanfold] [--check-per-page auto|1..20] "
    "[--assigns-per-page auto|1..60]";

// The whole text must be one integer. "12x", "" and out-of-range values are refused, "-3" parses
// as -3, and a leading '+' is refused.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// The first argument not starting with "--" is the file, and a second such argument is a usage
// error. Both the file and --lines are required.
int Paginate(CliContext& ctx, const std::vector<std::string>& args) {
  std::optional<std::string> file;
  std::optional<int> lines;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--lines" && i + 1 < args.size()) {
      lines = ParseInt(args[++i]);
      if (!lines) return UsageError(ctx, kUsage);
    } else if (!args[i].starts_with("--") && !file) {
      file = args[i];
    } else {
      return UsageError(ctx, kUsage);
    }
  }
  if (!file || !lines) return UsageError(ctx, kUsage);
  // A page count under 5 is rejected with its own message and exit code rather than the usage
  // text.
  if (*lines < 5) {
    ctx.err << "swisspairs-cli: --lines must be at least 5\n";
    return kExitUsage;
  }
  PaginateResult result;
  int pages = 0;
  if (!GuardOperation(ctx.prompter, "FilePaginate", "modReports", [&] {
        result = FilePaginate(*file, *lines);
        // An empty file counts as 0 pages. Otherwise the count is the number of pages the lines
        // split into at the given length.
        pages = result.lines.empty() ? 0 : static_cast<int>(SplitPages(result.lines, *lines).size());
      })) {
    return kExitRefused;
  }
  if (ctx.json) {
    ctx.out << nlohmann::ordered_json{{"pages", pages}, {"page_ends", result.page_ends}}.dump() << '\n';
  } else {
    // Prints "1 page" in the singular and "N pages" otherwise.
    ctx.out << *file << ": " << pages << (pages == 1 ? " page" : " pages") << '\n';
  }
  return kExitOk;
}

int Pdf(CliContext& ctx, const std::vector<std::string>& args) {
  std::optional<std::string> file;
  PdfTextOptions options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--size" && i + 1 < args.size()) {
      const auto size = ParseInt(args[++i]);
      // The font size must be 1 to 72; anything else is a usage error.
      if (!size || *size < 1 || *size > 72) return UsageError(ctx, kUsage);
      options.font_size = *size;
    } else if (args[i] == "--landscape") {
      options.landscape = true;
    } else if (!args[i].starts_with("--") && !file) {
      file = args[i];
    } else {
      return UsageError(ctx, kUsage);
    }
  }
  if (!file) return UsageError(ctx, kUsage);
  PdfTextResult result;
  if (!GuardOperation(ctx.prompter, "PrintTXTFile", "modReports",
                      [&] { result = TextFileToPdf(*file, options); })) {
    return kExitRefused;
  }
  // The PDF's path is derived from the text file's name, which is what gets printed.
  const std::string pdf = PdfPathFor(*file).string();
  if (ctx.json) {
    ctx.out << nlohmann::ordered_json{{"file", pdf}, {"pages", result.pages}}.dump() << '\n';
  } else {
    ctx.out << pdf << '\n';
  }
  return kExitOk;
}

// An "Entries Per Page" choice: "auto" (list index 0) or 1..most.
std::optional<int> ParsePerPage(std::string_view text, int most) {
  // Both "auto" and "0" give 0, the list's first entry. For example, with most 20, "7" gives 7 and
  // "21" is refused.
  if (text == "auto") return 0;
  const auto n = ParseInt(text);
  if (!n || *n < 0 || *n > most) return std::nullopt;
  return n;
}

// Sets nothing unless an option is given, and always ends by printing the current settings.
// Repeated options overwrite earlier ones.
int Settings(CliContext& ctx, const std::vector<std::string>& args) {
  std::optional<DefaultSet> set;
  std::optional<int> check_per_page;
  std::optional<int> assigns_per_page;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--set-defaults" && i + 1 < args.size()) {
      const std::string& name = args[++i];
      if (name == "a4") {
        set = DefaultSet::A4;
      } else if (name == "a3") {
        set = DefaultSet::A3;
      } else if (name == "fanfold") {
        set = DefaultSet::FanFold;
      } else {
        return UsageError(ctx, kUsage);
      }
    } else if (args[i] == "--check-per-page" && i + 1 < args.size()) {
      check_per_page = ParsePerPage(args[++i], 20);
      if (!check_per_page) return UsageError(ctx, kUsage);
    } else if (args[i] == "--assigns-per-page" && i + 1 < args.size()) {
      assigns_per_page = ParsePerPage(args[++i], 60);
      if (!assigns_per_page) return UsageError(ctx, kUsage);
    } else {
      return UsageError(ctx, kUsage);
    }
  }
  if (set || check_per_page || assigns_per_page) {
    // As on the settings screen: what it shows, the set's button, the
    // "Entries Per Page" lists, Return.
    PrinterSettingsController screen(ctx.settings, ctx.prompter);
    // Loading first keeps every field the options do not mention at its stored value. The per-page
    // values are applied after SetDefaults, so an explicit choice stands even if the set changes
    // that field.
    screen.Load();
    if (set) screen.SetDefaults(*set);
    if (check_per_page) screen.edit().check_per_page = *check_per_page;
    if (assigns_per_page) screen.edit().assigns_per_page = *assigns_per_page;
    // If Save fails, nothing is printed and the command is refused.
    if (!screen.Save()) return kExitRefused;
  }
  // The per-kind rows are built once and used by both the JSON and the text output.
  nlohmann::ordered_json kinds = nlohmann::ordered_json::array();
  for (const auto& k : ReportKinds()) {
    const KindSettings s = ReportKindSettings(ctx.settings, k.kind);
    kinds.push_back({{"kind", k.name}, {"font", s.font}, {"size", s.size}, {"orientation", s.orientation}});
  }
  if (ctx.json) {
    ctx.out << nlohmann::ordered_json{{"kinds", kinds},
                                      {"check_per_page", CheckPerPage(ctx.settings)},
                                      {"assigns_per_page", AssignsPerPage(ctx.settings)},
                                      {"left_margin", LeftMargin(ctx.settings)}}
                   .dump()
            << '\n';
    return kExitOk;
  }
  for (const auto& k : kinds) {
    // Orientation 1 is printed as Landscape; any other value as Portrait.
    ctx.out << k["kind"].get<std::string>() << ": " << k["font"].get<std::string>() << ' ' << k["size"].get<int>()
            << ' ' << (k["orientation"].get<int>() == 1 ? "Landscape" : "Portrait") << '\n';
  }
  ctx.out << "CheckSlips per page: " << CheckPerPage(ctx.settings) << '\n'
          << "Assign Groups per page: " << AssignsPerPage(ctx.settings) << '\n'
          << "Left margin: " << LeftMargin(ctx.settings) << '\n';
  return kExitOk;
}

}  // namespace

int RunReport(CliContext& ctx) {
  const auto& args = ctx.args;
  if (args.empty()) return UsageError(ctx, kUsage);
  if (args[0] == "paginate") return Paginate(ctx, args);
  if (args[0] == "pdf") return Pdf(ctx, args);
  if (args[0] == "settings") return Settings(ctx, args);
  // Any other first word is taken as a report name, with the same arguments.
  return RunReportByName(ctx);
}

}  // namespace swisspairs::cli
