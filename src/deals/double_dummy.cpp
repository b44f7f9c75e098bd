/*
 * Runs the DDS double-dummy solver over a deal set and caches its results beside the deal file.
 * AnalyseDeals picks the complete boards and passes them to SolveBatch in batches. SolveBatch
 * encodes the holdings as rank bitmasks, then, under a process-wide lock, calls CalcAllTables once
 * and DealerParBin for each board. LoadOrAnalyseDeals first tries ReadCache on the ".dd" file,
 * keyed by DealSetHash; on a miss it solves and writes Serialise's text. Progress goes through
 * GoOn before the first batch and after each one.
 */
#include "deals/double_dummy.h"

#include <dds/dll.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include "common/atomic_file.h"
#include "common/error_report.h"
#include "common/text_concat.h"
#include "scoring/vulnerability.h"

namespace swisspairs {

namespace {

constexpr int kErrSolver = 3002;
constexpr std::string_view kCacheMagic = "SPDD 1";
// Boards solved between two progress reports: small enough for a prompt
// "Cancel", large enough to keep the solver's threads busy.
constexpr std::size_t kProgressBatch = 4;

// The solver's tables are process-wide: one caller at a time.
std::mutex& SolverMutex() {
  // A function-local static is initialised only once, even when several threads arrive at the same
  // time.
  static std::mutex mutex;
  return mutex;
}

// Rank bit of a rank letter as the solver counts it: 2 … 14 (ace).
unsigned RankBit(char letter) {
  // Worked: 'A' sits at 0 and gives 1 << 14, 'T' at 4 gives 1 << 10, and '2' at 12 gives 1 << 2.
  auto at = kRankLetters.find(letter);
  return 1u << (14 - static_cast<int>(at));
}

void CheckSolver(int code, const char* what) {
  if (code == RETURN_NO_FAULT) return;
  char line[80] = {};
  // The solver writes its text for the code into the buffer, and that text becomes part of the
  // thrown SpError.
  ErrorMessage(code, line);
  throw SpError(kErrSolver, std::string(what) + ": " + line);
}

// The solver's vulnerability code: 0 none, 1 both, 2 NS, 3 EW.
int SolverVulnerability(int board) {
  bool ns = NsVulnerable(board);
  bool ew = EwVulnerable(board);
  // Both sides vulnerable gives 1 before the single-side cases are tested; a board where only EW
  // is vulnerable gives 3.
  return ns && ew ? 1 : ns ? 2 : ew ? 3 : 0;
}

std::string ContractText(const contractType& c) {
  static constexpr std::array<const char*, 5> kDenoms = {"NT", "S", "H", "D", "C"};
  static constexpr std::array<const char*, 6> kSeats = {"N", "E", "S", "W", "NS", "EW"};
  if (c.denom < 0 || c.denom > 4 || c.seats < 0 || c.seats > 5) return "?";
  std::string text = std::to_string(c.level) + kDenoms[c.denom];
  // Example: level 5, denom 2, two undertricks and seats NS give "5HX-2 by NS"; a made contract
  // gets "+n" only when it has overtricks.
  if (c.underTricks > 0) text += Concat("X-", std::to_string(c.underTricks));
  if (c.overTricks > 0) text += Concat("+", std::to_string(c.overTricks));
  return text + " by " + kSeats[c.seats];
}

void SolveBatch(const DealSet& set, const std::vector<int>& boards,
                std::vector<DoubleDummyBoard>& out) {
  auto deals = std::make_unique<ddTableDeals>();
  auto results = std::make_unique<ddTablesRes>();
  auto pars = std::make_unique<allParResults>();
  // noOfTables is the batch size, which AnalyseDeals keeps within MAXNOOFTABLES.
  deals->noOfTables = static_cast<int>(boards.size());
  for (std::size_t i = 0; i < boards.size(); ++i) {
    for (int hand = 0; hand < 4; ++hand) {
      for (int suit = 0; suit < 4; ++suit) {
        unsigned bits = 0;
        for (char c : set.Holding(boards[i], hand, suit)) {
          if (c != '-') bits |= RankBit(c);
        }
        deals->deals[i].cards[hand][suit] = bits;
      }
    }
  }
  int filter[DDS_STRAINS] = {0, 0, 0, 0, 0};
  // The lock covers both the tables call and every DealerParBin call below, so another thread's
  // batch cannot run in between.
  const std::lock_guard<std::mutex> lock(SolverMutex());
  // Par depends on each board's own dealer and vulnerability, so the tables
  // come without it and par is taken board by board below.
  CheckSolver(CalcAllTables(deals.get(), -1, filter, results.get(), pars.get()), "CalcAllTables");
  for (std::size_t i = 0; i < boards.size(); ++i) {
    DoubleDummyBoard r;
    r.board = boards[i];
    ddTableResults& table = results->results[i];
    for (int hand = 0; hand < 4; ++hand) {
      // resTable is indexed strain first and hand second, so it is transposed into
      // tricks[hand][strain]; its strain order matches Denomination.
      for (int strain = 0; strain < 5; ++strain) r.tricks[hand][strain] = table.resTable[strain][hand];
    }
    parResultsMaster par{};
    // Par uses the board's own dealer index and vulnerability code, both worked out from its
    // number.
    CheckSolver(DealerParBin(&table, &par, DealerIndexOf(r.board), SolverVulnerability(r.board)),
                "DealerParBin");
    r.par_score = par.score;
    // At most ten contracts are kept, the same limit the cache reader accepts.
    for (int k = 0; k < std::clamp(par.number, 0, 10); ++k) {
      r.par_contracts.push_back(ContractText(par.contracts[k]));
    }
    out.push_back(std::move(r));
  }
}

// Layout: the magic line, the hash line, then one line per board with its number, the 20 trick
// counts hand by hand, the par score, the contract count and each contract as two tokens.
std::string Serialise(const std::string& hash, const std::vector<DoubleDummyBoard>& results) {
  std::ostringstream out;
  out << kCacheMagic << '\n' << hash << '\n';
  for (const auto& r : results) {
    out << r.board;
    for (const auto& row : r.tricks) {
      for (int t : row) out << ' ' << t;
    }
    out << ' ' << r.par_score << ' ' << r.par_contracts.size();
    // "5HX-2 by NS" is written as "5HX-2 NS"; ReadCache puts " by " back.
    for (const auto& c : r.par_contracts) out << " " << c.substr(0, c.find(' ')) << ' '
                                              << c.substr(c.rfind(' ') + 1);
    out << '\n';
  }
  return out.str();
}

// Results of a cache file written for `hash`; false when it is missing,
// for other deals, or damaged in any way.
bool ReadCache(const std::filesystem::path& path, const std::string& hash,
               std::vector<DoubleDummyBoard>& results) {
  std::ifstream in(path);
  std::string magic, stored_hash;
  // A different hash means the deals changed after the cache was written, so the cache is not
  // used.
  if (!in || !std::getline(in, magic) || magic != kCacheMagic || !std::getline(in, stored_hash) ||
      stored_hash != hash) {
    return false;
  }
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    DoubleDummyBoard r;
    std::size_t count = 0;
    // Each field is checked against its range; a bad line makes the read fail, and the caller then
    // solves the set again.
    if (!(fields >> r.board) || r.board < 1 || r.board > kMaxDealBoards) return false;
    for (auto& row : r.tricks) {
      for (int& t : row) {
        if (!(fields >> t) || t < 0 || t > 13) return false;
      }
    }
    if (!(fields >> r.par_score >> count) || count > 10) return false;
    for (std::size_t k = 0; k < count; ++k) {
      std::string contract, seats;
      if (!(fields >> contract >> seats)) return false;
      r.par_contracts.push_back(contract + " by " + seats);
    }
    results.push_back(std::move(r));
  }
  return true;
}

}  // namespace

bool IsCompleteDeal(const DealSet& set, int board) {
  if (!set.IsPresent(board)) return false;
  // Cards are marked at suit * 13 + rank index, so a card that appears twice anywhere in the deal
  // is caught.
  std::array<bool, 52> seen{};
  for (int hand = 0; hand < 4; ++hand) {
    int cards = 0;
    for (int suit = 0; suit < 4; ++suit) {
      const std::string& holding = set.Holding(board, hand, suit);
      if (holding == kVoidHolding) continue;
      for (char c : holding) {
        auto rank = kRankLetters.find(c);
        if (rank == std::string_view::npos || seen[suit * 13 + rank]) return false;
        seen[suit * 13 + rank] = true;
        ++cards;
      }
    }
    // Four 13-card hands of different cards make exactly the 52-card deck.
    if (cards != 13) return false;
  }
  return true;
}

std::optional<std::vector<DoubleDummyBoard>> AnalyseDeals(const DealSet& set,
                                                          const WorkProgress& progress) {
  std::vector<int> boards;
  // Boards that fail IsCompleteDeal are left out here and never reach the solver.
  for (int b = std::max(set.low, 1); b <= std::min(set.high, kMaxDealBoards); ++b) {
    if (IsCompleteDeal(set, b)) boards.push_back(b);
  }
  std::vector<DoubleDummyBoard> out;
  out.reserve(boards.size());
  const int total = static_cast<int>(boards.size());
  // A first report of 0 out of total lets the caller stop before any solving.
  if (!GoOn(progress, 0, total)) return std::nullopt;
  // Unobserved work goes in the largest batches the solver takes (one call
  // takes at most MAXNOOFTABLES deals in all five strains).
  const std::size_t batch_size =
      progress ? kProgressBatch : static_cast<std::size_t>(MAXNOOFTABLES);
  for (std::size_t start = 0; start < boards.size(); start += batch_size) {
    // Example with progress and 10 boards: slices of 4, 4 and 2, each followed by a report of 4, 8
    // and then 10 done.
    std::vector<int> batch(boards.begin() + start,
                           boards.begin() + std::min(boards.size(), start + batch_size));
    SolveBatch(set, batch, out);
    if (!GoOn(progress, static_cast<int>(out.size()), total)) return std::nullopt;
  }
  return out;
}

std::vector<DoubleDummyBoard> AnalyseDeals(const DealSet& set) {
  return *AnalyseDeals(set, WorkProgress());
}

std::string DealSetHash(const DealSet& set) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&h](std::string_view bytes) {
    for (unsigned char c : bytes) {
      h ^= c;
      h *= 1099511628211ull;
    }
  };
  for (int b = std::max(set.low, 1); b <= std::min(set.high, kMaxDealBoards); ++b) {
    if (!set.IsPresent(b)) continue;
    // The board number and a terminator after each holding keep field boundaries in the hash, so
    // "AK" then "Q" hashes differently from "A" then "KQ".
    mix(std::to_string(b) + ":");
    for (const auto& holding : set.hands[b]) mix(holding + ".");
  }
  char text[17];
  // Zero-padded to 16 hex digits; this is the text ReadCache compares with the stored line.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

std::filesystem::path DoubleDummyCachePath(const std::filesystem::path& deal_file) {
  std::filesystem::path cache = deal_file;
  // Appending keeps the extension: Deals/a.pbn gives Deals/a.pbn.dd.
  cache += ".dd";
  return cache;
}

std::vector<DoubleDummyBoard> LoadOrAnalyseDeals(const std::filesystem::path& deal_file,
                                                 const DealSet& set, bool* from_cache) {
  return *LoadOrAnalyseDeals(deal_file, set, WorkProgress(), from_cache);
}

std::optional<std::vector<DoubleDummyBoard>> LoadOrAnalyseDeals(
    const std::filesystem::path& deal_file, const DealSet& set, const WorkProgress& progress,
    bool* from_cache) {
  const std::string hash = DealSetHash(set);
  const auto cache = DoubleDummyCachePath(deal_file);
  std::vector<DoubleDummyBoard> results;
  if (ReadCache(cache, hash, results)) {
    if (from_cache) *from_cache = true;
    const int total = static_cast<int>(results.size());
    GoOn(progress, total, total);  // already done: nothing left to stop
    return results;
  }
  if (from_cache) *from_cache = false;
  std::optional<std::vector<DoubleDummyBoard>> solved = AnalyseDeals(set, progress);
  if (!solved) return std::nullopt;  // stopped: half an analysis is never cached
  results = std::move(*solved);
  try {
    WriteFileAtomically(cache, Serialise(hash, results));
  } catch (const std::exception&) {
    // A read-only deals folder only costs solving again next time.
  }
  return results;
}

std::string MakeableContractsLine(const DoubleDummyBoard& result) {
  static constexpr std::array<int, 5> kOrder = {kDenomNoTrump, kDenomSpades, kDenomHearts,
                                                kDenomDiamonds, kDenomClubs};
  std::string sides[2];
  for (int side = 0; side < 2; ++side) {
    for (int denom : kOrder) {
      // Side 0 is NS and takes the better of N (0) and S (2); side 1 is EW and takes the better of
      // E (1) and W (3).
      int tricks = std::max(result.tricks[side][denom], result.tricks[side + 2][denom]);
      // Seven or more tricks make a contract at level tricks − 6: ten tricks in spades adds " 4S".
      if (tricks >= 7) sides[side] += Concat(" ", std::to_string(tricks - 6), kDenominationNames[denom]);
    }
  }
  if (sides[0].empty() && sides[1].empty()) return "Makes nothing";
  std::string line = "Makes";
  if (!sides[0].empty()) line += " NS" + sides[0];
  // The comma goes in only when an NS list comes before EW's.
  if (!sides[1].empty()) line += std::string(sides[0].empty() ? "" : ",") + " EW" + sides[1];
  return line;
}

}  // namespace swisspairs
