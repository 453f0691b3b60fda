/*
 * Numbers a rarity text through RowKeys, looking up "myth" as "mythic".
 */
#include "features/servants/ui/summon/ServantRarity.h"

#include "data/rows/RowKeys.h"

int ServantRarity::Number(std::string_view rarity) {
  return rarity == "myth" ? RowKeys::RarityNumberExact("mythic") : RowKeys::RarityNumberExact(rarity);
}
