#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace KVNFCopyClass {
class InvenItem;
}

namespace Data::Servant {
class DataInformation;
}

class GameItemData;

// What the servant's equipment views read of the character inventory: the
// gear a servant may put on (by tab and class, not worn by anyone, in the
// list's order), the servant's worn items, the one a listed item would
// replace, and the icon slot of each kind of gear.
class ServantEquipment {
 public:
  using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;
  using Items = std::vector<Item>;
  // The tabs: 0 everything, 1 weapons, 2 armour, 3 accessories.
  static constexpr int kTabs = 4;

  // Copies of the inventory's unworn weapons, armour and accessories of
  // the tab that the servant's class may wear, sorted for the grid.
  static Items Listed(Data::Servant::DataInformation& servant, int tab);
  // Grid order: (while a tutorial plays, larger tutorial order first) then
  // larger tier, smaller type order, larger rarity, larger attribute,
  // smaller key, smaller count, smaller inventory slot.
  static bool Before(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b, bool tutorial);
  // Copies of the inventory's items the servant wears, in its worn order
  // (ids the inventory lacks are skipped).
  static Items Worn(std::span<const std::int64_t> equippedItemIds);
  // The worn item of the listed item's kind: the same weapon group for a
  // weapon, the same equip slot for other equipment; none otherwise.
  static Item GetEquippedItem(const KVNFCopyClass::InvenItem& item, const Items& worn);
  // The icon slot of an item row: 1 for a weapon, else by its type's equip
  // slot; -1 for none.
  static int GetServantEquipSlotIndex(const GameItemData* row);
  // Tradeable gear: equipping it binds it, so the player is asked first.
  static bool IsTradeable(const KVNFCopyClass::InvenItem& item);

 private:
  static bool FitsTab(const std::string& sort, int tab);
  static bool FitsClass(const std::string& klasses, const std::string& servantClass);
};
