#include "startup/bos_command_line.h"

#include <array>
#include <charconv>

namespace swisspairs {
namespace {

constexpr std::array<std::string_view, 3> kKeywords = {"event=", "session=", "bos="};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

std::string_view Trim(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Splits the line before every keyword and at every "#", as the original
// command-line convention does.  The pieces keep the caller's spelling; the
// keyword search ignores case.
std::vector<std::string> SplitAtKeywords(std::string_view line) {
  const std::string lower = Lower(line);
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#') {
      pieces.emplace_back();
      continue;
    }
    for (std::string_view keyword : kKeywords) {
      if (std::string_view(lower).substr(i, keyword.size()) == keyword) {
        pieces.emplace_back();
        break;
      }
    }
    pieces.back().push_back(line[i]);
  }
  return pieces;
}

bool StartsWithKeyword(std::string_view part, std::string_view keyword) {
  return Lower(part.substr(0, keyword.size())) == keyword;
}

// A session number as a number is written: an optional plus sign, digits,
// and a decimal fraction of zeros ("+2", "02", "2.0").  A whole number small
// enough for the record's field; anything else is refused.
std::optional<int> ParseSession(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (const auto point = text.find('.'); point != std::string_view::npos) {
    const std::string_view fraction = text.substr(point + 1);
    if (fraction.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    text = text.substr(0, point);
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 32767) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

ProgramArguments SplitProgramArguments(const std::vector<std::string>& args) {
  ProgramArguments out;
  std::string joined;
  auto append = [&joined](const std::string& word) {
    if (!joined.empty()) joined.push_back(' ');
    joined += word;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--data" && i + 1 < args.size()) {
      out.data_folder = args[++i];
    } else if (arg.starts_with("--data=")) {
      out.data_folder = arg.substr(7);
    } else {
      append(arg);
    }
  }
  out.command_line = joined;
  return out;
}

std::filesystem::path BosEventDataFolder(const BosState& bos) {
  return std::filesystem::path(bos.folder) / bos.event / "data";
}

BosOutcome BOSInitialise(std::string_view command_line, Prompter& prompter, BosState& bos) {
  if (Trim(command_line).empty()) return BosOutcome::Continue;

  const std::vector<std::string> pieces = SplitAtKeywords(command_line);
  if (pieces.size() != 4 || !Trim(pieces[0]).empty()) {
    Answer answer = prompter.Ask(
        "Warning: Missing Parameter (one of Event=,Session=,Bos=).  Continue?", Buttons::YesNo,
        Answer::Yes, Icon::Warning);
    return answer == Answer::Yes ? BosOutcome::Continue : BosOutcome::EndProgram;
  }

  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string_view part = Trim(pieces[i]);
    if (StartsWithKeyword(part, "event=")) {
      // Event names are kept in lower case so that the event created on one
      // run is found by name on the next, whatever case the caller used.
      bos.event = Lower(Trim(part.substr(6)));
    } else if (StartsWithKeyword(part, "session=")) {
      std::optional<int> session = ParseSession(Trim(part.substr(8)));
      if (!session) {
        prompter.Message("NonNumeric Session specified?", Icon::Warning);
        return BosOutcome::Continue;
      }
      bos.session = *session;
    } else if (StartsWithKeyword(part, "bos=")) {
      // The folder keeps its case: on this platform folder names are
      // case-sensitive.
      bos.folder = std::string(Trim(part.substr(4)));
      const std::filesystem::path data = BosEventDataFolder(bos);
      std::error_code ec;
      if (!std::filesystem::is_directory(data, ec)) {
        Answer answer = prompter.Ask("Folder " + data.string() + " does not exist - Create it now ?",
                                     Buttons::YesNo, Answer::Yes);
        if (answer == Answer::Yes) std::filesystem::create_directories(data);
      }
    } else {
      prompter.Message("Invalid argument: " + std::string(part), Icon::Warning);
    }
  }
  bos.mode = true;
  return BosOutcome::Continue;
}

}  // namespace swisspairs
