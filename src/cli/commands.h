#pragma once
// The subcommands of swisspairs-cli, one file each.  Each returns an exit
// code: kExitOk, kExitRefused (message on standard error) or kExitUsage.

#include <string>
#include <vector>

#include "cli/cli_context.h"

namespace swisspairs::cli {

int RunVersion(CliContext& ctx);
int RunInfo(CliContext& ctx);
int RunBackup(CliContext& ctx);
int RunRestore(CliContext& ctx);
int RunCompress(CliContext& ctx);

// "event" dispatches to the subcommands listed in event_command.cpp.
int RunEvent(CliContext& ctx);
int RunEventShow(CliContext& ctx);
int RunEventDelete(CliContext& ctx);
int RunEventCombine(CliContext& ctx);
int RunEventCreate(CliContext& ctx);
int RunEventSet(CliContext& ctx);
int RunDeal(CliContext& ctx);
// calc SUBCOMMAND ...: scores, score entries, legality, IMPs, VPs, VP charts.
int RunCalc(CliContext& ctx);
int RunEvents(CliContext& ctx);
// scores show|enter|adjust|clear|missing|options: score entry.
int RunScores(CliContext& ctx);
// report paginate | pdf | settings: text reports, PDF files and printer settings.
int RunReport(CliContext& ctx);
// report NAME N [options] | report findplayer N TEXT: a report of an event.
int RunReportByName(CliContext& ctx);
// "calc board": one board scored over a list of results (args after "board").
int RunCalcBoard(CliContext& ctx, const std::vector<std::string>& args);
// rank N [--round R | --session S] [...]: the ranking after a round.
int RunRank(CliContext& ctx);
// properties show N | set N PAIR [--adjust X] [--carry X] [--category TEXT]
// [--strat L] [--grx 0|1] | strats N [--copy-to-category] | carry N FILE.xml.
int RunProperties(CliContext& ctx);

// draw N [options] | draw preview | draw status | draw show: the Swiss draw.
int RunDraw(CliContext& ctx);
// assign N --round R [--grid FILE] [--table SECTION TABLE NS EW]...
int RunAssign(CliContext& ctx);
// missing N [--add P]... [--remove P]...
int RunMissing(CliContext& ctx);
// sitters N [--add P TABLE]... [--remove P]...
int RunSitters(CliContext& ctx);

// players list|show|add|update|delete|check: the player database.
int RunPlayers(CliContext& ctx);
// names options|decode|show|table|set|clear|add-visitors|import.
int RunNames(CliContext& ctx);
// bcs settings: the control software's settings.
int RunBcs(CliContext& ctx);

}  // namespace swisspairs::cli
