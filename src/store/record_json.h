#pragma once
// Every field of an Event record as a JSON object whose keys are the field
// names; arrays in element order (element 1 first), reserved spans left out.

#include <nlohmann/json.hpp>

#include "store/event_record.h"

namespace swisspairs {

nlohmann::ordered_json EventRecordToJson(const EventRecord& rec);

}  // namespace swisspairs
