/*
 * Checks that ScorerLogLine prefixes text with the time, day first, and a two-space gap. Also
 * checks that AppendScorerLog adds CRLF-ended lines in call order and throws SpError when the
 * folder is missing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/error_report.h"
#include "common/scorer_log.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

TEST(ScorerLog, LineFormatAndAppending) {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 115 and 2 mean March 2015.
  t.tm_year = 115;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 14;
  t.tm_min = 22;
  t.tm_sec = 3;
  EXPECT_EQ(ScorerLogLine("Created Event 4", t), "05/03/2015 14:22:03:  Created Event 4");

  test::TempFolder folder;
  const auto file = folder.path() / "BMLog2015-03-05.txt";
  AppendScorerLog(file, "Created Event 4");
  AppendScorerLog(file, "Retrieved Event 4");
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  EXPECT_NE(text.find(":  Created Event 4\r\n"), std::string::npos);
  EXPECT_NE(text.find(":  Retrieved Event 4\r\n"), std::string::npos);
  EXPECT_LT(text.find("Created"), text.find("Retrieved"));
  EXPECT_THROW(AppendScorerLog(folder.path() / "missing" / "log.txt", "x"), SpError);
}

}  // namespace
}  // namespace swisspairs
