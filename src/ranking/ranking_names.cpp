/*
 * Installs a ranking callback that refills the name tables from each loaded event.
 */
#include "ranking/ranking_names.h"

namespace swisspairs {

void LoadPairNames(Ranking& ranking, NameDecoder& decoder, NameTables& tables) {
  ranking.set_pair_name_loader(
      [&decoder, &tables](const LoadedEvent& ev) { tables = CombineNames(ev, decoder); });
}

}  // namespace swisspairs
