// Runs the real swisspairs-cli binary for the calc subcommands.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

using test::CliRun;

// Each run gets a fresh data folder and settings folder.
CliRun RunCli(const std::vector<std::string>& args) {
  // A fresh TempFolder per call keeps one case's files from reaching the next.
  test::TempFolder data;
  return test::RunCli(data.path(), args);
}

// One invocation with its expected exit code and the exact text it must print to standard output.
struct Case {
  std::vector<std::string> args;
  int code;
  std::string out;  // exact standard output
};

// Runs every case even after a failure, so one call reports all mismatches; stdout must match byte
// for byte, trailing newline included.
void Check(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    std::string joined;
    // Bracketing each argument makes empty ones visible: the empty declarer case prints as
    // [calc][score][1][4 S][][=].
    for (const auto& a : c.args) joined += "[" + a + "]";
    // Standard error goes into the message only, since most cases don't check it.
    EXPECT_EQ(run.code, c.code) << joined << " stderr: " << run.err;
    EXPECT_EQ(run.out, c.out) << joined;
  }
}

// In these cases exit code 0 is a result, 1 is a well-formed request the calculator refuses, such
// as 7 NT xx making +1, and 2 is arguments that don't parse or are missing; --json works before or
// after the subcommand.
TEST(CalcCli, Score) {
  Check({
      {{"calc", "score", "2", "4 S", "S", "="}, 0, "620\n"},
      {{"--json", "calc", "score", "2", "4 S", "S", "="}, 0, "{\"score\":620}\n"},
      {{"calc", "score", "2", "4 S", "E", "=", "--json"}, 0, "{\"score\":-420}\n"},
      {{"calc", "score", "1", "3 NT x", "W", "-2"}, 0, "300\n"},
      {{"calc", "score", "1", "PASS"}, 0, "0\n"},
      {{"calc", "score", "4", "7 NT xx", "N", "-13"}, 0, "-7600\n"},
      {{"calc", "score", "1", "7 NT xx", "N", "+1"}, 1, ""},
      {{"calc", "score", "1", "4 S", "", "="}, 1, ""},
      {{"calc", "score", "x", "4 S", "N", "="}, 2, ""},
      {{"calc", "score"}, 2, ""},
  });
  // Only the message is pinned here, so a change to its wording or trailing newline fails this
  // test.
  const CliRun refused = RunCli({"calc", "score", "1", "4 Z", "N", "="});
  EXPECT_EQ(refused.err, "Invalid contract details\n");
}

// Compact entry strings are split into contract, declarer, result and lead; a bare number such as
// 620 or -100 leaves those fields empty and is taken as the score.
TEST(CalcCli, Entry) {
  Check({
      {{"--json", "calc", "entry", "1", "4S=N"},
       0,
       "{\"contract\":\"4S\",\"declarer\":\"N\",\"result\":\"=\",\"lead\":\"\",\"score\":420,"
       "\"legal\":true}\n"},
      {{"--json", "calc", "entry", "2", "4H10SCA"},
       0,
       "{\"contract\":\"4H\",\"declarer\":\"S\",\"result\":\"=\",\"lead\":\"CA\",\"score\":620,"
       "\"legal\":true}\n"},
      {{"--json", "calc", "entry", "1", "3NTX-2E"},
       0,
       "{\"contract\":\"3NTx\",\"declarer\":\"E\",\"result\":\"-2\",\"lead\":\"\",\"score\":300,"
       "\"legal\":true}\n"},
      {{"--json", "calc", "entry", "1", "4H4SS3", "--us-style"},
       0,
       "{\"contract\":\"4H\",\"declarer\":\"S\",\"result\":\"=\",\"lead\":\"S3\",\"score\":420,"
       "\"legal\":true}\n"},
      {{"--json", "calc", "entry", "1", "60/40"},
       0,
       "{\"contract\":\"\",\"declarer\":\"\",\"result\":\"\",\"lead\":\"\",\"score\":16040,"
       "\"legal\":true}\n"},
      {{"calc", "entry", "1", "4H=S", "AC"},
       0,
       "contract: 4H\ndeclarer: S\nresult: =\nlead: AC\nscore: 420\nlegal: true\n"},
      {{"--json", "calc", "entry", "1", "42", "--omit-last-zero"},
       0,
       "{\"contract\":\"\",\"declarer\":\"\",\"result\":\"\",\"lead\":\"\",\"score\":420,"
       "\"legal\":true}\n"},
      {{"--json", "calc", "entry", "1", "620", "--omit-vul"},
       0,
       "{\"contract\":\"\",\"declarer\":\"\",\"result\":\"\",\"lead\":\"\",\"score\":620,"
       "\"legal\":true}\n"},
      {{"calc", "entry", "1", "-100"},
       0,
       "contract: \ndeclarer: \nresult: \nlead: \nscore: -100\nlegal: true\n"},
      {{"calc", "entry", "1", "4H2S", "--us-style"}, 1, ""},
      {{"calc", "entry", "1"}, 2, ""},
      {{"calc", "entry", "1", "4S=N", "--bogus"}, 2, ""},
  });
  // An illegal score still prints its full JSON with legal false but exits with 1 and reports on
  // standard error, so scripts see both.
  const CliRun illegal = RunCli({"--json", "calc", "entry", "1", "620"});
  EXPECT_EQ(illegal.code, 1);
  // The throwing parse is used here, so output that isn't JSON fails the test with an exception.
  EXPECT_EQ(nlohmann::json::parse(illegal.out).at("legal"), false);
  EXPECT_EQ(illegal.err, "Illegal Score\n");
  EXPECT_EQ(RunCli({"calc", "entry", "1", "XYZ"}).err, "Invalid contract details\n");
}

// Unlike entry, legal reports its verdict as text or JSON with exit code 0 either way, while
// unparsable or missing arguments give 2; the same 620 with 1 is illegal, but legal with
// --omit-vul.
TEST(CalcCli, Legal) {
  Check({
      {{"calc", "legal", "620", "1"}, 0, "illegal\n"},
      {{"calc", "legal", "420", "1"}, 0, "legal\n"},
      {{"calc", "legal", "620", "1", "--omit-vul"}, 0, "legal\n"},
      {{"calc", "legal", "-620", "3"}, 0, "legal\n"},
      {{"calc", "legal", "--", "-620", "2"}, 0, "illegal\n"},
      {{"--json", "calc", "legal", "7610", "1", "--omit-vul"}, 0, "{\"legal\":false}\n"},
      {{"--json", "calc", "legal", "-620", "3"}, 0, "{\"legal\":true}\n"},
      {{"calc", "legal", "620"}, 2, ""},
      {{"calc", "legal", "abc", "1"}, 2, ""},
  });
}

// Conversion is symmetric in sign (500 gives 11, -500 gives -11), small differences give 0, and a
// non-integer is a parse error.
TEST(CalcCli, Imps) {
  Check({
      {{"--json", "calc", "imps", "500"}, 0, "{\"imps\":11}\n"},
      {{"calc", "imps", "-500"}, 0, "-11\n"},
      {{"calc", "imps", "--", "-4000"}, 0, "-24\n"},
      {{"calc", "imps", "10"}, 0, "0\n"},
      {{"calc", "imps", "1.5"}, 2, ""},
      {{"calc", "imps"}, 2, ""},
  });
}

// Exactly one of --scale or --swiss-pairs must be given, together with --boards: both, neither, or
// no boards exits 2, while zero boards and --triple on scale 1 exit 1; 53.33 and 53.34 straddle
// the step from 12 to 13 VPs.
TEST(CalcCli, VictoryPoints) {
  Check({
      {{"--json", "calc", "vp", "--scale", "5", "--boards", "8", "1"}, 0, "{\"vp\":10.44}\n"},
      {{"calc", "vp", "--scale", "5", "--boards", "8", "3"}, 0, "11.27\n"},
      {{"calc", "vp", "--scale", "5", "--boards", "8", "-1"}, 0, "9.56\n"},
      {{"calc", "vp", "--scale", "5", "--boards", "8", "--", "-1"}, 0, "9.56\n"},
      {{"calc", "vp", "--scale", "5", "--boards", "8", "44"}, 0, "20\n"},
      {{"calc", "vp", "--scale", "6", "--boards", "8", "4"}, 0, "12\n"},
      {{"calc", "vp", "--scale", "1", "--boards", "8", "-50"}, 0, "1\n"},
      {{"calc", "vp", "--scale", "0", "--boards", "3", "--triple", "10"}, 0, "10\n"},
      {{"calc", "vp", "--swiss-pairs", "--boards", "8", "53.33"}, 0, "12\n"},
      {{"calc", "vp", "--swiss-pairs", "--boards", "8", "53.34"}, 0, "13\n"},
      {{"calc", "vp", "--swiss-pairs", "--boards", "8", "40"}, 0, "3\n"},
      {{"calc", "vp", "--swiss-pairs", "--boards", "4", "--triple", "66.39"}, 0, "10\n"},
      {{"calc", "vp", "--scale", "1", "--boards", "8", "--triple", "10"}, 1, ""},
      {{"calc", "vp", "--scale", "5", "--boards", "0", "1"}, 1, ""},
      {{"calc", "vp", "--scale", "9", "--boards", "8", "1"}, 2, ""},
      {{"calc", "vp", "--scale", "5", "--swiss-pairs", "--boards", "8", "1"}, 2, ""},
      {{"calc", "vp", "--boards", "8", "1"}, 2, ""},
      {{"calc", "vp", "--scale", "5", "1"}, 2, ""},
      {{"calc", "vp", "--scale", "5", "--boards", "8", "abc"}, 2, ""},
  });
}

// Plain text begins with the Victory Point Scale heading; JSON splits the chart into sections, two
// here, with the second headed for triples.
TEST(CalcCli, VpScaleChart) {
  const CliRun rvo = RunCli({"calc", "vpscale", "--method", "2", "--scale", "0", "--boards", "8"});
  EXPECT_EQ(rvo.code, 0);
  EXPECT_EQ(rvo.out.substr(0, rvo.out.find('\n')), "Victory Point Scale");
  EXPECT_NE(rvo.out.find("VPScale : RVO\n"), std::string::npos);
  EXPECT_NE(rvo.out.find("20 - 0            25 +\n"), std::string::npos);

  const CliRun pairs =
      RunCli({"--json", "calc", "vpscale", "--method", "0", "--boards", "8", "--top", "10"});
  ASSERT_EQ(pairs.code, 0);
  const auto json = nlohmann::json::parse(pairs.out);
  ASSERT_EQ(json.at("sections").size(), 2u);
  EXPECT_EQ(json["sections"][0]["rows"][0][1], "40.00 - 40.52");
  EXPECT_EQ(json["sections"][1]["heading"][0], "VP Scale (Triples)");
  EXPECT_EQ(json["lines"][0], "VP Scale");

  // Method 1 and zero boards are refused with 1, an unknown or missing method with 2; the stderr
  // text for method 1 is pinned below.
  Check({
      {{"calc", "vpscale", "--method", "1", "--boards", "8"}, 1, ""},
      {{"calc", "vpscale", "--method", "2", "--boards", "0"}, 1, ""},
      {{"calc", "vpscale", "--method", "9", "--boards", "8"}, 2, ""},
      {{"calc", "vpscale", "--boards", "8"}, 2, ""},
  });
  EXPECT_EQ(RunCli({"calc", "vpscale", "--method", "1", "--boards", "8"}).err,
            "VPs not applicable to Swiss Percents\n");
}

TEST(CalcCli, UnknownCalculation) {
  // Bare calc and an unknown calculation are both argument errors.
  Check({{{"calc"}, 2, ""}, {{"calc", "nonsense"}, 2, ""}});
}

}  // namespace
}  // namespace swisspairs
