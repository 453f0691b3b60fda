#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/rows/GameItemData.h"
#include "data/rows/WeaponItemType.h"
#include "features/items/equipment/MirelCheckItemColor.h"

// The items one actor wears (players, the local player, model dummies):
// which item of which equipment type, with which dye colours, in the order
// they were added, one entry per instance id. Main thread only.
class MirelEquipItemManage {
 public:
  struct Entry {
    std::int64_t instanceId = 0;
    int Key = -1;
    int itemType = 0;
    MirelCheckItemColor itemColor;
    std::shared_ptr<const GameItemData> itemData;
  };

  // The entry of the instance, made when absent (none for a key without a
  // row); a different key rebuilds it for that key. Then the colours.
  Entry* Updatetem(std::int64_t instanceId, int key, const std::vector<std::uint32_t>* colors);
  // None for a key without a row or an instance already present.
  Entry* CreateItem(std::int64_t instanceId, int key);
  Entry* GetItem(std::int64_t instanceId) const;
  Entry* GetItemByType(int itemType) const;
  std::int64_t GetItemIdByType(int itemType) const;
  Entry* GetItemByItemType(std::string_view itemType) const;
  Entry* GetItemByKey(int itemKey) const;
  Entry* GetWeaponItem() const;
  std::int64_t GetWeaponItemIdType() const;
  // Fist without a weapon or its row.
  WeaponItemType GetWeaponItemType() const;
  const std::vector<int>& GetItemKeyList() const { return keys_; }
  std::vector<Entry*> GetItemList() const;
  void RemoveItem(std::int64_t instanceId);
  void RemoveAll();

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
  std::map<std::int64_t, Entry*> byId_;
  std::vector<int> keys_;
};
