#pragma once

#include <memory>
#include <string>

namespace KVNF {
class InvenItem;
}
class GameItemData;
class GameItemEquipSlotData;
struct UseItemData;

// What a use-item entry (UseItemData) tells beyond its fields: its item row,
// its item in the character inventory, its equip slot row and what follows
// from them. Each answer is read anew.
class UseItemDataInfo {
 public:
  static constexpr const char* kPotionSort = "potionUse";
  static constexpr int kQuickslotCount = 1;       // a consumable with a count
  static constexpr int kQuickslotEquip = 2;       // an item equipped by a tap
  static constexpr int kSlotStateCooling = 1;
  static constexpr int kSlotStateStockout = 2;

  static std::shared_ptr<const GameItemData> ItemData(const UseItemData& data);
  static std::shared_ptr<KVNF::InvenItem> InvenItem(const UseItemData& data);
  // The equip slot row of the item's type; none without one.
  static std::shared_ptr<const GameItemEquipSlotData> EquipSlotRow(const UseItemData& data);
  static bool IsEquiped(const UseItemData& data);
  // The row's quickslot and autoUseSlot, 1 without a row.
  static int Quickslot(const UseItemData& data);
  static int AutoUseSlot(const UseItemData& data);
  // 1 the character's HP potion ("char"), 2 the servant's ("summon"), else 0.
  static int PotionType(const UseItemData& data);
  static bool IsPotionItem(const UseItemData& data);
  static bool IsStockout(const UseItemData& data);
  static std::string ItemSort(const UseItemData& data);
  static std::string ItemType(const UseItemData& data);
};
