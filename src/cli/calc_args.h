#pragma once
// Argument reading shared by the `calc` subcommands: flags with values,
// switches and positional words.  A word that reads as a number ("-2",
// "-0.5") is a positional value, never a flag; after "--" every word is
// positional.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace swisspairs::cli {

struct CalcArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> values;  // "--boards" -> "8"
  std::set<std::string, std::less<>> switches;             // "--triple"

  bool Has(std::string_view flag) const { return switches.contains(flag); }
  const std::string* Value(std::string_view flag) const;
};

// Splits `args` by the flags a subcommand knows; "--flag=value" works too.
// On an unknown flag or a flag without its value returns nullopt and puts
// the reason into `error`.
std::optional<CalcArgs> ParseCalcArgs(const std::vector<std::string>& args,
                                      const std::set<std::string, std::less<>>& value_flags,
                                      const std::set<std::string, std::less<>>& switch_flags,
                                      std::string& error);

// Whole numbers and decimals written in full (no blanks, no trailing text).
std::optional<int> ParseIntArg(std::string_view text);
std::optional<float> ParseFloatArg(std::string_view text);

}  // namespace swisspairs::cli
