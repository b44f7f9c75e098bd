#pragma once
// A JSON description of an event's details and movement, as the command
// line takes it (docs/event-json.md), applied to the details screen's form.

#include <nlohmann/json.hpp>
#include <string>

#include "details/details_controller.h"

namespace swisspairs {

// Applies the keys of `description` to the open controller's form, as a user
// would type them.  Keys missing keep the screen's values.  With
// new_event the movement keys are used and "sessions" and "sections" are
// required; otherwise they are ignored.  Returns false with a readable
// reason in `error` for an unknown key, a wrong type or a value the screen
// could not hold; the form may then be partly changed.
bool ApplyEventJson(const nlohmann::json& description, DetailsController& controller,
                    bool new_event, std::string& error);

}  // namespace swisspairs
