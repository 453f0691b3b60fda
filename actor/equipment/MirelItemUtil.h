#pragma once

namespace KVNFCopyClass {
class InvenItem;
}
class GameItemData;

// Item tests of the equipment features.
class MirelItemUtil {
 public:
  // The row's equipment type, ITEM_TYPE_MAX outside the table.
  static int GetItemType(const GameItemData& itemData);
  static bool IsWeapon(const GameItemData& itemData);
  // Whether the item and the row take the same equipment place.
  static bool IsEqual(const KVNFCopyClass::InvenItem& invenItem, const GameItemData& itemData);
};
