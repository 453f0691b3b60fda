/*
 * Joins a servant's skin with the inventory item and static rows behind it. Both constructors set
 * the keys first and then call UpdateData, which looks everything up by them; the getters read
 * only these cached pointers, so inventory changes show after another UpdateData.
 */
#include "features/servants/model/DataSkin.h"

#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSmStoneSkinData.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "util/ResourcePathExtensions.h"

using Define::Inventory::kCharInven;

namespace Data::Servant {

DataSkin::DataSkin(std::int32_t actorKey) : ItemKey(actorKey), ActorKey(actorKey) { UpdateData(); }

DataSkin::DataSkin(const GameSmStoneSkinData& row)
    : ItemKey(row.item_key),
      ActorKey(row.key),
      PriceItemKey(row.priceType),
      Price(row.price),
      PriceDesc(row.not_available_desc.str()),
      IsPictorialSkin(row.is_pictorial_skin) {
  UpdateData();
}

void DataSkin::UpdateData() {
  // Dropped first so that an item no longer in the inventory does not linger.
  _invenItem.reset();
  if (const auto* items = ItemsFace::Get().GetInvenItemList(kCharInven)) {
    for (const auto& item : *items) {
      if (item && item->item().key() == ItemKey) {
        _invenItem = item;
        break;
      }
    }
  }
  // A skin that is not held still finds its item row through ItemKey, so its icon and name can be
  // shown.
  _itemData = GameItemData::Find(_invenItem ? _invenItem->item().key() : ItemKey);
  _actorData = GameActorData::Find(ActorKey);
}

std::int64_t DataSkin::ItemId() const {
  if (IsDefault()) return 0;
  return _invenItem ? _invenItem->item().id() : -1;
}

// A held item counts as owned only once its owner actor key is nonzero.
bool DataSkin::IsOwned() const { return IsDefault() || (_invenItem && _invenItem->owner_actorkey() != 0); }

std::string DataSkin::Icon() const { return _itemData ? ResourcePathExtensions::GetItemIconPath(*_itemData) : ""; }

std::string DataSkin::Model() const {
  if (IsDefault()) return _actorData ? _actorData->model.str() : "";
  return _itemData ? _itemData->model_mon.str() : "";
}

std::string DataSkin::ItemName() const { return _itemData ? _itemData->GetItemName() : ""; }

}  // namespace Data::Servant
