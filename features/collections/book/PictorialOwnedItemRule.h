#pragma once

#include <cstdint>
#include <vector>

#include "net/connector/records/shared_items.pb.h"

// Which owned copies of an item can go into an item entry of the pictorial
// book: not locked; equipped only when the item stacks (stack maximum 2 or
// more) and a copy is left unequipped; of a rarity the entry does not hold
// yet (`registered` is the entry's set of rarity bits); and of a rarity
// `allows` lets through.
class PictorialOwnedItemRule {
 public:
  // An empty list allows every rarity.
  static bool RarityAllowed(const std::vector<int>& rarities, int rarity);
  template <class Allows>
  static bool IsRegistrable(const KVNF::InvenItem& record, int itemKey, std::int32_t registered, Allows allows) {
    const int rarity = RarityOf(record, itemKey, registered);
    return rarity >= 0 && allows(rarity);
  }
  // A housing entry takes one copy of any rarity: the first three tests,
  // and nothing registered yet.
  static bool IsHousingRegistrable(const KVNF::InvenItem& record, int itemKey, std::int32_t registered);

 private:
  // The copy's rarity when the first three tests pass; -1 otherwise.
  static int RarityOf(const KVNF::InvenItem& record, int itemKey, std::int32_t registered);
  static bool IsFreeCopy(const KVNF::InvenItem& record, int itemKey);
};
