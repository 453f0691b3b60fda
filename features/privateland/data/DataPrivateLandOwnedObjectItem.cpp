/*
 * Joins one housing inventory item to its static rows, its model settings and the ids of the
 * objects placed from it. Initialize resolves the rows and settings once from the item key, and
 * the getters read those cached pointers, falling back to 0, an empty string or false when one is
 * null. The list of placement ids is kept apart from that lookup, so it survives a new Initialize.
 */
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"

#include <algorithm>

#include "data/rows/GameStructureData.h"
#include "data/tables/GameItemData.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "net/connector/records/shared_items.pb.h"

namespace Data::PrivateLand {

DataPrivateLandOwnedObjectItem::DataPrivateLandOwnedObjectItem(std::shared_ptr<const KVNF::InvenItem> item) {
  Initialize(std::move(item));
}

// The order matters: ItemKey reads InventoryItem, and IsTexture reads ItemTable through ItemType,
// so each must be set before the line that uses it. The bookmark and the placement ids are left as
// they were. Without an item the key is 0.
DataPrivateLandOwnedObjectItem& DataPrivateLandOwnedObjectItem::Initialize(std::shared_ptr<const KVNF::InvenItem> item) {
  InventoryItem = std::move(item);
  const std::int32_t key = ItemKey();
  ItemTable = GameItemData::Find(key);
  ObjectTable = GameStructureData::FindByItemKey(key);
  // Textures and items without a row get no settings; for the rest the model name is the settings
  // path.
  ObjectSettingData = IsTexture() || !ItemTable ? nullptr : ObjectToolDataCache::Get(ItemTable->model_mon.str());
  return *this;
}

// With ids 5, 7, 5, removing 5 leaves 7, 5. An unknown id changes nothing.
void DataPrivateLandOwnedObjectItem::RemovePlacementObjectId(std::int32_t id) {
  const auto it = std::find(placementIds_.begin(), placementIds_.end(), id);
  if (it != placementIds_.end()) placementIds_.erase(it);
}

// Unlike the single removal this drops duplicates too: ids 5, 7, 5 with 5 in the argument leave
// only 7.
void DataPrivateLandOwnedObjectItem::RemoveAllPlacementObjectId(const std::vector<std::int32_t>& ids) {
  std::erase_if(placementIds_, [&](std::int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); });
}

bool DataPrivateLandOwnedObjectItem::ExistsPlacementObjectId(std::int32_t id) const {
  return std::find(placementIds_.begin(), placementIds_.end(), id) != placementIds_.end();
}

std::int32_t DataPrivateLandOwnedObjectItem::ObjectTableKey() const { return ObjectTable ? ObjectTable->key : 0; }

// 0 means no item, as it does for the key and the count below.
std::int64_t DataPrivateLandOwnedObjectItem::ItemId() const {
  return InventoryItem && InventoryItem->has_item() ? InventoryItem->item().id() : 0;
}

std::int32_t DataPrivateLandOwnedObjectItem::ItemKey() const {
  return InventoryItem && InventoryItem->has_item() ? InventoryItem->item().key() : 0;
}

std::int64_t DataPrivateLandOwnedObjectItem::ItemCount() const {
  return InventoryItem && InventoryItem->has_item() ? InventoryItem->item().count() : 0;
}

std::string DataPrivateLandOwnedObjectItem::ItemType() const {
  return ItemTable ? ItemTable->itemtype.str() : std::string();
}

std::string DataPrivateLandOwnedObjectItem::Name() const { return ItemTable ? ItemTable->GetItemName() : std::string(); }
std::string DataPrivateLandOwnedObjectItem::IconName() const { return ItemTable ? ItemTable->icon.str() : std::string(); }
std::string DataPrivateLandOwnedObjectItem::TemplateName() const {
  return ItemTable ? ItemTable->model_mon.str() : std::string();
}

std::string DataPrivateLandOwnedObjectItem::CostType() const {
  if (!ObjectTable || ObjectTable->point_type.IsNullOrEmpty()) return "bp";
  return ObjectTable->point_type.str();
}

// Without a structure row this gives 0 while CostType gives "bp", so such an item costs 0 bp.
std::int32_t DataPrivateLandOwnedObjectItem::Cost() const { return ObjectTable ? ObjectTable->point_type_value : 0; }
std::int32_t DataPrivateLandOwnedObjectItem::Layer() const { return ObjectTable ? ObjectTable->layer : 0; }
// An item without a row counts as an outdoor one, which decides its half of the sorted lists in
// Main.
bool DataPrivateLandOwnedObjectItem::IsInHouseObject() const {
  return ItemTable && ItemTable->klasses.str() == "house_in";
}
bool DataPrivateLandOwnedObjectItem::IsTexture() const {
  const std::string type = ItemType();
  return type == "wallpaper" || type == "floor";
}
// The capitalised spelling counts here but not in IsTexture, so Initialize still looks up settings
// for such an item.
bool DataPrivateLandOwnedObjectItem::IsWallpaper() const {
  const std::string type = ItemType();
  return type == "Wallpaper" || type == "wallpaper";
}
bool DataPrivateLandOwnedObjectItem::IsFloorpaper() const {
  const std::string type = ItemType();
  return type == "Floorpaper" || type == "floor";
}

}  // namespace Data::PrivateLand
