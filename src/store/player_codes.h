#pragma once
// The code tables of the player record: grade bands, county codes and the
// masterpoint rank names of each national body.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace swisspairs {

// Grade code 1..16 -> "Ace-S" .. "Two"; any other code "None".
std::string GradeBand(int code);
// The reverse: "Ace-S" .. "Two" (also the list spellings "AceS" .. and "--"
// for none), compared without regard to case and surrounding blanks.
// Nothing for an unknown text.
std::optional<std::uint8_t> GradeCode(std::string_view text);

// A three-letter county code's name ("HIW" -> "Hants & I.O.W."); any other
// value comes back as given.
std::string CountyName(std::string_view county);

// The masterpoint rank name of rank index `index` for national body `nbo`
// ("RVO", "WBU", "ABF", ...; an unknown body uses the last table).  Indices
// outside a body's list give "Unranked" where the body has that fallback,
// else empty text.
std::string MasterPointLevel(std::string_view nbo, int index);
// Number of ranks in the body's list (the rank choice's length).
int MasterPointLevelCount(std::string_view nbo);

}  // namespace swisspairs
