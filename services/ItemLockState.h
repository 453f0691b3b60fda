#pragma once

namespace Define::Inventory {

// The lock state that an item's badges give (badge 2 locked, badge 3
// locked by a quest); icons and tooltips compare against these.
class ItemLockState {
 public:
  static constexpr int NONE = 0;
  static constexpr int LOCK = 1;
  static constexpr int QUEST_LOCK = 2;
};

}  // namespace Define::Inventory
