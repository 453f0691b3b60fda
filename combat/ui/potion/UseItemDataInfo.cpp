/*
 * Answers questions about a use-item entry by looking up its rows by key and its inventory item by
 * id. Nothing is cached, and a failed lookup turns into a default value, so callers need a null
 * check only for the functions that return pointers.
 */
#include "combat/ui/potion/UseItemDataInfo.h"

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEquipSlotData.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"

using Define::Inventory::kCharInven;

std::shared_ptr<const GameItemData> UseItemDataInfo::ItemData(const UseItemData& data) {
  return GameItemData::Find(data.key);
}

std::shared_ptr<KVNF::InvenItem> UseItemDataInfo::InvenItem(const UseItemData& data) {
  return ItemsFace::Get().GetItem(kCharInven, data.id);
}

// Goes through two tables: the entry's key finds the item row, whose itemtype finds the equip slot
// row. Either step may come up empty.
std::shared_ptr<const GameItemEquipSlotData> UseItemDataInfo::EquipSlotRow(const UseItemData& data) {
  const auto row = ItemData(data);
  return row ? GameItemEquipSlotData::Find(row->itemtype) : nullptr;
}

bool UseItemDataInfo::IsEquiped(const UseItemData& data) {
  const auto item = InvenItem(data);
  return item && item->equipped();
}

int UseItemDataInfo::Quickslot(const UseItemData& data) {
  const auto row = EquipSlotRow(data);
  // The fallback 1 equals kQuickslotCount, so an item without a row is shown with a count.
  return row ? row->quickslot : 1;
}

int UseItemDataInfo::AutoUseSlot(const UseItemData& data) {
  const auto row = EquipSlotRow(data);
  // The fallback 1 passes the slot's "> 0" test, so a missing row leaves automatic use allowed.
  return row ? row->autoUseSlot : 1;
}

int UseItemDataInfo::PotionType(const UseItemData& data) {
  const auto row = ItemData(data);
  if (!row || row->sort.str() != kPotionSort) return 0;
  if (row->itemtype.str() == "char") return 1;
  if (row->itemtype.str() == "summon") return 2;
  return 0;
}

bool UseItemDataInfo::IsPotionItem(const UseItemData& data) {
  const auto row = ItemData(data);
  return row && row->sort.str() == kPotionSort;
}

// Judged by the slot state alone, not by totalAmount.
bool UseItemDataInfo::IsStockout(const UseItemData& data) { return data.slotState == kSlotStateStockout; }

std::string UseItemDataInfo::ItemSort(const UseItemData& data) {
  const auto row = ItemData(data);
  return row ? row->sort.str() : std::string();
}

std::string UseItemDataInfo::ItemType(const UseItemData& data) {
  const auto row = ItemData(data);
  return row ? row->itemtype.str() : std::string();
}
