#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/items/use/MirelSelectPotionData.h"

// The index of the potions the player owns (items that can be both
// equipped on a quick slot and used), one group per item key in the order
// the keys came, fed with the common subscriptions' records and deletions;
// groups can be ordered by their rows' UI order. Main thread only.
class MirelSelectPotion {
 public:
  // Orders groups by their row's orderUI, ascending.
  static bool potionItemOrder(const MirelSelectPotionData& lhs, const MirelSelectPotionData& rhs);

  void UpdatePotionItem(const KVNF::InvenItem& invenItem);
  void RemovePotionItem(std::int64_t id);
  void ClearVariables() { _SelectPotionDataList.clear(); }
  const std::vector<std::unique_ptr<MirelSelectPotionData>>& SelectPotionDataList() const {
    return _SelectPotionDataList;
  }

 private:
  std::vector<std::unique_ptr<MirelSelectPotionData>> _SelectPotionDataList;
};
