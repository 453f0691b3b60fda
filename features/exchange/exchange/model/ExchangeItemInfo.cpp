/*
 * Builds, copies and clears the entries of the exchange search. An entry joins two halves that are
 * filled separately, the server's numbers and the static item data, and also owns an optional
 * listing and an optional full item. CopyServerData and CopyOnlyServerData set the same fields, so
 * a new server field has to go into both and into Clear.
 */
#include "features/exchange/exchange/model/ExchangeItemInfo.h"

#include <utility>

#include "data/rows/GameExchangeItemData.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

ExchangeItemInfo::ExchangeItemInfo(const ExchangeItemInfo& data) {
  CopyServerData(data);
  _itemData = data._itemData;
  // The item is rebuilt from its record, so two entries never own the same one.
  if (data.invenItem_) SetInvenItem(data.invenItem_->record());
  if (data._detailInfo) _detailInfo = std::make_unique<ExchangeItemDetailInfo>(data._detailInfo.get());
}

ExchangeItemInfo& ExchangeItemInfo::operator=(const ExchangeItemInfo& data) {
  if (this != &data) {
    // The copy is finished before the target changes, so an exception while copying leaves the old
    // entry whole.
    ExchangeItemInfo copy(data);
    *this = std::move(copy);
  }
  return *this;
}

// Defaulted here because the unique_ptr needs the complete KVNFCopyClass::InvenItem to destroy it.
ExchangeItemInfo::ExchangeItemInfo() = default;
ExchangeItemInfo::ExchangeItemInfo(ExchangeItemInfo&&) noexcept = default;
ExchangeItemInfo& ExchangeItemInfo::operator=(ExchangeItemInfo&&) noexcept = default;
ExchangeItemInfo::~ExchangeItemInfo() = default;

ExchangeItemInfo::ExchangeItemInfo(const KVNF::InvenItemExchangeQueryResult& data) {
  CopyOnlyServerData(data);
  if (data.has_item()) _detailInfo = std::make_unique<ExchangeItemDetailInfo>(&data.item());
}

ExchangeItemInfo::ExchangeItemInfo(const GameExchangeItemData* row) {
  // Clear sets _index to 0, while an entry made from a row keeps the default -1 that marks it as
  // client-made.
  if (!row) {
    Clear();
    return;
  }
  _itemKey = row->key;
  _itemData.CopyFrom(row);
}

ExchangeItemInfo::ExchangeItemInfo(std::int64_t index, std::int32_t itemKey, std::int32_t rarity,
                                   std::int32_t enchantLv, std::int64_t minPrice, std::int32_t sellCount,
                                   std::int32_t attribute, const ItemData& itemData)
    : _index(index),
      _itemKey(itemKey),
      _rarity(rarity),
      _enchantLv(enchantLv),
      _attribute(attribute),
      _minPrice(minPrice),
      _sellCount(sellCount),
      _itemData(itemData) {}

void ExchangeItemInfo::CopyAll(const ExchangeItemInfo* data) {
  if (!data) {
    Clear();
    return;
  }
  // The target's own _detailInfo and item stay as they were.
  CopyServerData(*data);
  _itemData = data->_itemData;
}

void ExchangeItemInfo::CopyOnlyServerData(const KVNF::InvenItemExchangeQueryResult& result) {
  _index = result.index();
  _minPrice = result.min_price();
  _sellCount = result.total_count();
  _itemKey = result.item_key();
  _rarity = result.rarity();
  _enchantLv = result.elv();
  _attribute = result.attribute();
}

void ExchangeItemInfo::SetInvenItem(const KVNFCopyClass::InvenItem& item) { SetInvenItem(item.record()); }

void ExchangeItemInfo::SetInvenItem(const KVNF::InvenItem& record) {
  // The new item is filled before the old one is released, so a record belonging to the current
  // item can still be read.
  auto copy = std::make_unique<KVNFCopyClass::InvenItem>();
  copy->CopyEx(record);
  invenItem_ = std::move(copy);
}

void ExchangeItemInfo::Clear() {
  _index = 0;
  _itemKey = _rarity = _enchantLv = _attribute = 0;
  _minPrice = 0;
  _sellCount = 0;
  _detailInfo.reset();
  _itemData.Clear();
  invenItem_.reset();
}

void ExchangeItemInfo::CopyServerData(const ExchangeItemInfo& data) {
  _index = data._index;
  _minPrice = data._minPrice;
  _sellCount = data._sellCount;
  _itemKey = data._itemKey;
  _rarity = data._rarity;
  _enchantLv = data._enchantLv;
  _attribute = data._attribute;
}
