#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace KVNF {
class InvenItem;
}

class GameItemData;

// The costume set of an item and the set's parts the character wears: the
// items of the bag and the costume inventory worn in look slots by the
// character itself (not by a servant).
class ItemSetEffectParts {
 public:
  using Parts = std::vector<std::shared_ptr<KVNF::InvenItem>>;

  // The stat key of the item's first set-effect entry; 0 without one.
  static std::int32_t SetKey(const KVNF::InvenItem& item);
  // The worn parts of the set; empty without the item model.
  static Parts WornParts(std::int32_t setKey);
  // The toggle of a worn part's place in the set's row of slots; -1 for
  // none.
  static int GetEquipSlotIndex(const GameItemData& itemData);
};
