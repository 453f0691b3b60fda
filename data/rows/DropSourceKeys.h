#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/store/NullableString.h"

// The keys under which the drop source tables hold a drop key K of an item:
// K + "_" + the rarity name R of the item's rarity code, K + "_none" and
// K + "_all", tried in an order of each source kind until one is found.
class DropSourceKeys {
 public:
  enum class Kind { Tower, Monster, Instant, Make, Gather, Shop, Store };

  DropSourceKeys() = delete;

  // Tower and gathering: K_R, K_none, K_all; making: K_all, K_none (never
  // the rarity key); the others: K_R, K_all. R is "" for a code outside 0
  // to 5, so the first try is then K + "_".
  static std::vector<std::string> Keys(Kind kind, const NullableString& dropKey, std::int32_t rarity);
};
