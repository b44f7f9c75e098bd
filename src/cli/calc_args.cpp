/*
 * Splits a subcommand's words into positional values, value flags and switches, using the two flag
 * sets the caller passes in, and stops reading flags at "--". It also reads whole and decimal
 * numbers that must fill the whole word. Callers query the parsed result through Has and Value.
 */
#include "cli/calc_args.h"

#include <charconv>
#include <cmath>

namespace swisspairs::cli {
namespace {

// True for a dash followed by a digit or a point, as in "-2" or "-.5". "-5x" also passes here and
// is left for the number readers to reject.
bool LooksNumeric(std::string_view word) {
  return word.size() >= 2 && word[0] == '-' &&
         ((word[1] >= '0' && word[1] <= '9') || word[1] == '.');
}

}  // namespace

const std::string* CalcArgs::Value(std::string_view flag) const {
  const auto it = values.find(flag);
  return it == values.end() ? nullptr : &it->second;
}

std::optional<CalcArgs> ParseCalcArgs(const std::vector<std::string>& args,
                                      const std::set<std::string, std::less<>>& value_flags,
                                      const std::set<std::string, std::less<>>& switch_flags,
                                      std::string& error) {
  CalcArgs out;
  bool flags_done = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // The empty word and a lone "-" stay positional. Any other single-dash word, such as "-x",
    // goes on to flag lookup and is refused unless a flag set holds it.
    if (flags_done || word.empty() || word[0] != '-' || word == "-" || LooksNumeric(word)) {
      out.positional.push_back(word);
      continue;
    }
    if (word == "--") {
      flags_done = true;
      continue;
    }
    std::string name = word;
    std::optional<std::string> inline_value;
    if (const auto eq = word.find('='); eq != std::string::npos) {
      name = word.substr(0, eq);
      inline_value = word.substr(eq + 1);
    }
    // A value flag takes its "=" text, else the next word whatever it is, so "--boards --triple"
    // gives --boards the value "--triple". A repeated value flag keeps its last value.
    if (value_flags.contains(name)) {
      if (inline_value) {
        out.values[name] = *inline_value;
      } else if (i + 1 < args.size()) {
        out.values[name] = args[++i];
      } else {
        error = name + " needs a value";
        return std::nullopt;
      }
    } else if (switch_flags.contains(name) && !inline_value) {
      out.switches.insert(name);
    } else {
      error = "unknown option " + word;
      return std::nullopt;
    }
  }
  return out;
}

std::optional<int> ParseIntArg(std::string_view text) {
  // A leading '+' is dropped because from_chars accepts only '-'. A bare "+" leaves empty text and
  // is refused, and out-of-range text sets ec.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloatArg(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                         std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace swisspairs::cli
