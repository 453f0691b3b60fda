#pragma once

#include <cstdint>
#include <memory>

#include "features/exchange/exchange/model/ExchangeItemDetailInfo.h"
#include "features/exchange/exchange/model/ItemData.h"

class GameExchangeItemData;
namespace KVNF {
class InvenItem;
class InvenItemExchangeQueryResult;
}  // namespace KVNF
namespace KVNFCopyClass {
class InvenItem;
}

// One entry of the exchange search: an item (depth 1), a variant of it by
// rarity and enchant level (depth 2) or a single listing (depth 3, with
// `_detailInfo`). The server data are its ordering position, the cheapest
// price, the number of listings, the key and the variant; an entry made on
// the client from static data has the position -1.
class ExchangeItemInfo {
 public:
  ExchangeItemInfo();
  // Server data, item data, a deep copy of the item and of the listing.
  ExchangeItemInfo(const ExchangeItemInfo& data);
  ExchangeItemInfo& operator=(const ExchangeItemInfo& data);
  ExchangeItemInfo(ExchangeItemInfo&&) noexcept;
  ExchangeItemInfo& operator=(ExchangeItemInfo&&) noexcept;
  ~ExchangeItemInfo();
  // Server data of a result, no item data; its listing when it has one.
  explicit ExchangeItemInfo(const KVNF::InvenItemExchangeQueryResult& data);
  // Made on the client from a static row; without a row everything is
  // cleared (position 0).
  explicit ExchangeItemInfo(const GameExchangeItemData* row);
  ExchangeItemInfo(std::int64_t index, std::int32_t itemKey, std::int32_t rarity, std::int32_t enchantLv,
                   std::int64_t minPrice, std::int32_t sellCount, std::int32_t attribute, const ItemData& itemData);

  // Server data and item data of the source (not its listing nor its item);
  // cleared without a source.
  void CopyAll(const ExchangeItemInfo* data);
  // Overwrites the server data only.
  void CopyOnlyServerData(const KVNF::InvenItemExchangeQueryResult& result);
  // Overwrites the item data only.
  void CopyOnlyLocalData(const GameExchangeItemData* row) { _itemData.CopyFrom(row); }
  void SetInvenItem(const KVNFCopyClass::InvenItem& item);
  void SetInvenItem(const KVNF::InvenItem& record);
  const KVNFCopyClass::InvenItem* InvenItem() const { return invenItem_.get(); }
  // Every value 0 or none, position 0.
  void Clear();

  // The same item, rarity and enchant level.
  bool SameVariant(const ExchangeItemInfo& other) const {
    return _itemKey == other._itemKey && _rarity == other._rarity && _enchantLv == other._enchantLv;
  }

  std::int64_t _index = -1;
  std::int32_t _itemKey = 0;
  std::int32_t _rarity = 0;
  std::int32_t _enchantLv = 0;
  std::int32_t _attribute = 0;
  std::int64_t _minPrice = 0;
  std::int32_t _sellCount = 0;
  std::unique_ptr<ExchangeItemDetailInfo> _detailInfo;
  ItemData _itemData;

 private:
  void CopyServerData(const ExchangeItemInfo& data);

  std::unique_ptr<KVNFCopyClass::InvenItem> invenItem_;
};
