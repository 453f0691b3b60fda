/*
 * Keeps the worn items of one actor in three containers that must change together: entries_ owns
 * the pooled entries, byId_ finds them by instance, and keys_ holds the item keys in the order of
 * entries_. Entries come from the pool in CreateItem and return to it in RemoveItem and RemoveAll,
 * after which pointers handed out earlier must not be used.
 */
#include "actor/equipment/MirelEquipItemManage.h"

#include <algorithm>

#include "actor/equipment/MirelItemUtil.h"
#include "data/rows/GameSkillKlass.h"

// Gives null when the key has no item row. If the key changed, the old entry is already gone by
// then.
MirelEquipItem* MirelEquipItemManage::Updatetem(std::int64_t instanceId, int key, std::vector<std::uint32_t>* colors) {
  MirelEquipItem* entry = GetItem(instanceId);
  if (entry && entry->Key != key) {
    // Another item under the same instance: the entry follows the new key.
    RemoveItem(instanceId);
    // The pointer now belongs to the pool. For instance 7 going from key 10 to 11, a new entry is
    // made at the end of the list.
    entry = nullptr;
  }
  if (!entry) entry = CreateItem(instanceId, key);
  if (entry) entry->itemColor.Set(colors);
  return entry;
}

MirelEquipItem* MirelEquipItemManage::CreateItem(std::int64_t instanceId, int key) {
  const auto row = GameItemData::Find(key);
  // Checked before Pop, so a refused call takes nothing from the pool.
  if (!row || byId_.count(instanceId)) return nullptr;
  std::unique_ptr<MirelEquipItem> entry = MirelEquipItem::Pop();
  entry->instanceId = instanceId;
  entry->itemType = MirelItemUtil::GetItemType(*row);
  entry->itemData = row;
  entry->Key = row->Key;
  MirelEquipItem* made = entry.get();
  entries_.push_back(std::move(entry));
  byId_.emplace(instanceId, made);
  keys_.push_back(made->Key);
  return made;
}

MirelEquipItem* MirelEquipItemManage::GetItem(std::int64_t instanceId) const {
  auto it = byId_.find(instanceId);
  return it == byId_.end() ? nullptr : it->second;
}

// The first match in the order of creation wins.
MirelEquipItem* MirelEquipItemManage::GetItemByType(int itemType) const {
  for (const auto& e : entries_) {
    if (e->itemType == itemType) return e.get();
  }
  return nullptr;
}

std::int64_t MirelEquipItemManage::GetItemIdByType(int itemType) const {
  const MirelEquipItem* e = GetItemByType(itemType);
  return e ? e->instanceId : -1;
}

MirelEquipItem* MirelEquipItemManage::GetItemByItemType(std::string_view itemType) const {
  for (const auto& e : entries_) {
    if (e->itemData && e->itemData->itemtype.str() == itemType) return e.get();
  }
  return nullptr;
}

MirelEquipItem* MirelEquipItemManage::GetItemByKey(int itemKey) const {
  for (const auto& e : entries_) {
    if (e->itemData && e->itemData->Key == itemKey) return e.get();
  }
  return nullptr;
}

MirelEquipItem* MirelEquipItemManage::GetWeaponItem() const {
  for (const auto& e : entries_) {
    if (e->itemData && e->itemData->IsWeaponSort()) return e.get();
  }
  return nullptr;
}

// Picks by the skill weapon type of the row, where GetWeaponItem goes by the item's sort, so the
// two can give different entries.
MirelEquipItem* MirelEquipItemManage::GetSkillWeaponItem() const {
  for (const auto& e : entries_) {
    if (e->itemData && GameSkillKlass::GetSkillItemType(e->itemData->equipItemType) != WeaponItemType::None)
      return e.get();
  }
  return nullptr;
}

std::int64_t MirelEquipItemManage::GetWeaponItemIdType() const {
  const MirelEquipItem* e = GetWeaponItem();
  return e ? e->instanceId : -1;
}

WeaponItemType MirelEquipItemManage::GetWeaponItemType() const {
  const MirelEquipItem* e = GetWeaponItem();
  // No weapon counts as fighting with fists.
  if (!e || !e->itemData) return WeaponItemType::Fist;
  return GameSkillKlass::GetSkillItemType(e->itemData->equipItemType);
}

std::vector<MirelEquipItem*> MirelEquipItemManage::GetItemList() const {
  std::vector<MirelEquipItem*> out;
  for (const auto& e : entries_) out.push_back(e.get());
  return out;
}

void MirelEquipItemManage::RemoveItem(std::int64_t instanceId) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const std::unique_ptr<MirelEquipItem>& e) { return e->instanceId == instanceId; });
  if (it == entries_.end()) return;
  // Taken before anything is erased, as the same index removes the matching key from keys_.
  const auto index = static_cast<std::size_t>(it - entries_.begin());
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
  byId_.erase(instanceId);
  MirelEquipItem::Push(std::move(*it));
  // The slot holds an empty pointer after the move, so erasing it frees nothing.
  entries_.erase(it);
}

void MirelEquipItemManage::RemoveAll() {
  for (std::unique_ptr<MirelEquipItem>& e : entries_) MirelEquipItem::Push(std::move(e));
  entries_.clear();
  byId_.clear();
  keys_.clear();
}
