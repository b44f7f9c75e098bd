#pragma once
// Where the deal-file tests find their fixtures.  The project's own four
// boards in each format (tests/data/deals/four.*) are in every clone; the
// sixteen-board set shared between projects sits beside the repository
// (SP_SHARED_TESTDATA_DIR) only where it has been provided, and the tests
// that read it skip with one line saying so when it is not there.

#include <filesystem>
#include <string>
#include <system_error>

namespace swisspairs::test {

inline std::filesystem::path OwnDeals() {
  return std::filesystem::path(SP_TEST_DATA_DIR) / "deals";
}

inline std::filesystem::path SharedDeals() {
  return std::filesystem::path(SP_SHARED_TESTDATA_DIR) / "deals";
}

inline bool HaveSharedDeals() {
  std::error_code ec;
  return std::filesystem::is_directory(SharedDeals(), ec);
}

inline std::string NoSharedDealsReason() {
  return "shared deal fixtures not found at " + SharedDeals().string();
}

}  // namespace swisspairs::test

// In a GoogleTest body: skips the test when the shared fixtures are absent.
#define SP_SKIP_WITHOUT_SHARED_DEALS()                                  \
  if (!::swisspairs::test::HaveSharedDeals())                           \
  GTEST_SKIP() << ::swisspairs::test::NoSharedDealsReason()
