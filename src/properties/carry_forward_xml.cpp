/*
 * Loads a results XML file with pugixml, finds the first PARTICIPANTS element anywhere in it and
 * walks its PAIR children in order. Each PAIR becomes a pair number and a summed carry-forward
 * total. Any bad value stops the walk with one error message and no result, so the caller gets
 * either every value or none.
 */
#include "properties/carry_forward_xml.h"

#include <cmath>
#include <optional>
#include <pugixml.hpp>

#include "common/text_case.h"
#include "draw/pair_properties.h"

namespace swisspairs {

std::optional<std::vector<CarryForwardValue>> ReadCarryForwardXml(const std::filesystem::path& file,
                                                                  int pairs, Prompter& prompter) {
  pugi::xml_document doc;
  // load_file reports file and parse errors through its result, so a bad file ends here instead of
  // throwing.
  if (!doc.load_file(file.c_str())) {
    prompter.Message("XML File Load failed", Icon::Error);
    return std::nullopt;
  }
  const pugi::xml_node participants = doc.select_node("//PARTICIPANTS").node();
  if (!participants || !participants.first_child()) {
    prompter.Message("Unexpected XML format - PARTICIPANTS has no child nodes", Icon::Error);
    return std::nullopt;
  }
  std::vector<CarryForwardValue> values;
  // Declared outside the loop, so a PAIR without PAIR_NUMBER reuses the number of the PAIR before
  // it; only the first PAIR must have one.
  std::optional<int> pair;
  int position = 0;
  for (const pugi::xml_node node : participants.children("PAIR")) {
    ++position;
    if (const pugi::xml_node number = node.child("PAIR_NUMBER")) {
      const std::string text = Trim(number.text().get());
      const std::optional<double> value = ParsePropertyNumber(text);
      // Accepts only whole numbers from 1 up: "3.0" parses to 3, while "2.5" or "0" is refused.
      if (!value || *value < 1 || *value != std::floor(*value)) {
        prompter.Message("Pair Number " + text + " is not valid", Icon::Error);
        return std::nullopt;
      }
      if (*value > pairs) {
        prompter.Message("Pair Number " + text + " too large", Icon::Error);
        return std::nullopt;
      }
      pair = static_cast<int>(*value);
    }
    if (!pair) {
      prompter.Message("PAIR " + std::to_string(position) + " has no PAIR_NUMBER", Icon::Error);
      return std::nullopt;
    }
    // A PAIR with no TOTAL_SCORE children gets a total of 0.
    double total = 0;
    for (const pugi::xml_node score : node.children("TOTAL_SCORE")) {
      const std::string text = Trim(score.text().get());
      const std::optional<double> value = ParsePropertyNumber(text);
      if (!value) {
        prompter.Message("TOTAL_SCORE " + text + " of Pair Number " + std::to_string(*pair) + " is not a number",
                         Icon::Error);
        return std::nullopt;
      }
      total += *value;
    }
    // The "C/F" cell's size check, on the sum.
    if (!std::isfinite(total) || std::fabs(total) > kMaxAdjustSize) {
      prompter.Message("Carry Forward of Pair Number " + std::to_string(*pair) + " is an Invalid Adjust",
                       Icon::Error);
      return std::nullopt;
    }
    values.push_back({*pair, total});
  }
  return values;
}

}  // namespace swisspairs
