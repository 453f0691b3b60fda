#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "actor/equipment/MirelEquipItem.h"
#include "data/rows/GameItemData.h"
#include "data/rows/WeaponItemType.h"

// The items one actor wears (players, the local player, model dummies):
// which item of which equipment type, with which dye colours, in the order
// they were added, one entry per instance id. Its entries come from and go
// back to the shared pool of MirelEquipItem. Main thread only.
class MirelEquipItemManage {
 public:
  MirelEquipItemManage() = default;
  MirelEquipItemManage(const MirelEquipItemManage&) = delete;
  MirelEquipItemManage& operator=(const MirelEquipItemManage&) = delete;
  ~MirelEquipItemManage() { RemoveAll(); }

  // The entry of the instance, made when absent (none for a key without a
  // row); a different key rebuilds it for that key. Then the colours, as
  // MirelCheckItemColor::Set takes them (a longer list is cut to three).
  MirelEquipItem* Updatetem(std::int64_t instanceId, int key, std::vector<std::uint32_t>* colors);
  // None for a key without a row or an instance already present.
  MirelEquipItem* CreateItem(std::int64_t instanceId, int key);
  MirelEquipItem* GetItem(std::int64_t instanceId) const;
  MirelEquipItem* GetItemByType(int itemType) const;
  std::int64_t GetItemIdByType(int itemType) const;
  MirelEquipItem* GetItemByItemType(std::string_view itemType) const;
  MirelEquipItem* GetItemByKey(int itemKey) const;
  MirelEquipItem* GetWeaponItem() const;
  // The first worn item whose equipment type names a weapon skill kind.
  MirelEquipItem* GetSkillWeaponItem() const;
  std::int64_t GetWeaponItemIdType() const;
  // Fist without a weapon or its row.
  WeaponItemType GetWeaponItemType() const;
  const std::vector<int>& GetItemKeyList() const { return keys_; }
  std::vector<MirelEquipItem*> GetItemList() const;
  void RemoveItem(std::int64_t instanceId);
  void RemoveAll();

 private:
  std::vector<std::unique_ptr<MirelEquipItem>> entries_;
  std::map<std::int64_t, MirelEquipItem*> byId_;
  std::vector<int> keys_;
};
