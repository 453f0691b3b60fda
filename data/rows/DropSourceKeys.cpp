/*
 * Joins the drop key to its suffixes and returns the candidates in the order to try them.
 */
#include "data/rows/DropSourceKeys.h"

#include "data/rows/RowKeys.h"

std::vector<std::string> DropSourceKeys::Keys(Kind kind, const NullableString& dropKey, std::int32_t rarity) {
  const std::string& k = dropKey.str();
  const std::string byRarity = k + "_" + RowKeys::RarityName(rarity);
  const std::string none = k + "_none";
  const std::string all = k + "_all";
  switch (kind) {
    case Kind::Tower:
    case Kind::Gather:
      return {byRarity, none, all};
    case Kind::Make:
      return {all, none};
    case Kind::Monster:
    case Kind::Instant:
    case Kind::Shop:
    case Kind::Store:
      // These kinds share the return after the switch, which also serves a value outside the enum.
      break;
  }
  return {byRarity, all};
}
