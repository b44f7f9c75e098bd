#pragma once
// The pair names that go with a ranking: each GetTotals rebuilds the name
// tables of the event it ranks (CombineNames) before it scores, so a
// reader of the ranking finds the names as the event holds them now.

#include "players/name_decoder.h"
#include "players/name_tables.h"
#include "ranking/ranking.h"

namespace swisspairs {

// Sets `ranking`'s pair-name loader to fill `tables` through `decoder`.
// Both must outlive every later GetTotals of the ranking.
void LoadPairNames(Ranking& ranking, NameDecoder& decoder, NameTables& tables);

}  // namespace swisspairs
