#include "draw/assignments_store.h"

#include <system_error>

namespace swisspairs {

std::filesystem::path StoreAssignmentsAccess::ReportsFolder() {
  const std::filesystem::path folder = store_.paths().Reports();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);  // a failure shows when the report is written
  return folder;
}

}  // namespace swisspairs
