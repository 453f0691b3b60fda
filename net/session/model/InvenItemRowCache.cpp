#include "net/session/model/InvenItemRowCache.h"

#include <utility>

#include "data/rows/GameStorageUIData.h"

namespace KVNFCopyClass {

std::shared_ptr<const InvenItemRowCache::Row> InvenItemRowCache::Derive(
    std::shared_ptr<const GameItemData> itemData) {
  auto row = std::make_shared<Row>();
  if (itemData) {
    const GameItemData& data = *itemData;
    row->tier = data.tier;
    row->sort = data.sort.str();
    row->itemType = data.itemtype.str();
    row->tutoSort = data.tutoSort;
    row->name = data.GetItemName();
    row->icon = data.icon.str() + ".png";
    row->model_mon = data.model_mon.str();
    row->requireLevel = data.requireLv;
  }
  if (const auto tab = GameStorageUIData::FindByItemType(NullableString(row->itemType))) {
    row->orderByType = tab->sorting;
  }
  row->itemData = std::move(itemData);
  return row;
}

std::shared_ptr<const InvenItemRowCache::Row> InvenItemRowCache::Of(std::int32_t key) {
  auto [it, added] = rows_.try_emplace(key);
  if (added) it->second = Derive(GameItemData::Find(key));
  return it->second;
}

}  // namespace KVNFCopyClass
