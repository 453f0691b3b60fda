// The merges of ExchangeManager's search cache.
#include <optional>
#include <unordered_map>

#include "data/rows/GameExchangeItemData.h"
#include "features/exchange/exchange/model/ExchangeManager.h"

namespace UI::Exchange {

// A nonzero item_key means the results are variants or listings of that one item; zero means a
// list of different items, matched by key alone. Both merges append new entries at the end, so
// Order has to run after them.
void ExchangeManager::UpdateExchangeItemInfo(
    int depth, std::int32_t item_key,
    const google::protobuf::RepeatedPtrField<KVNF::InvenItemExchangeQueryResult>& infoList) {
  List& list = CacheOf(depth);
  if (item_key != 0) {
    MergeVariants(list, depth, item_key, infoList);
  } else {
    MergeItems(list, infoList);
  }
  Order(list);
}

void ExchangeManager::MergeVariants(
    List& list, int depth, std::int32_t item_key,
    const google::protobuf::RepeatedPtrField<KVNF::InvenItemExchangeQueryResult>& results) {
  std::shared_ptr<GameExchangeItemData> row = GameExchangeItemData::Find(item_key);
  ItemData itemData;
  // One copy of the static data serves the whole page, since the results belong to the item asked
  // for. A missing row gives cleared data.
  itemData.CopyFrom(row.get());
  for (const KVNF::InvenItemExchangeQueryResult& result : results) {
    if (result.item_key() == 0) continue;
    ExchangeItemInfo* match = nullptr;
    for (ExchangeItemInfo& entry : list) {
      // Listings are told apart by order id, so orders 100 and 101 of one variant stay two
      // entries, and a listing without an order id matches nothing and is appended. At the other
      // depths key, rarity and enchant level together identify an entry.
      if (depth == kDepthListing) {
        // A listing the next page repeats is the same order, not a second one.
        if (result.has_item() && result.item().order_id() != 0 && entry._detailInfo &&
            entry._detailInfo->_orderID == result.item().order_id()) {
          match = &entry;
          break;
        }
      } else if (entry._itemKey == result.item_key() && entry._rarity == result.rarity() &&
                 entry._enchantLv == result.elv()) {
        match = &entry;
        break;
      }
    }
    if (match) {
      match->CopyOnlyServerData(result);
      // The match required both _detailInfo and an item in the result, so neither is missing here.
      if (depth == kDepthListing) match->_detailInfo->Copy(&result.item());
      continue;
    }
    ExchangeItemInfo entry(result);
    entry._itemData = itemData;
    list.push_back(std::move(entry));
  }
}

// New entries join the list at once, so a key repeated within the page updates the first one
// instead of adding another. The static rows of the new keys are then fetched in a single lookup.
void ExchangeManager::MergeItems(List& list,
                                 const google::protobuf::RepeatedPtrField<KVNF::InvenItemExchangeQueryResult>& results) {
  std::vector<std::int32_t> newKeys;
  for (const KVNF::InvenItemExchangeQueryResult& result : results) {
    if (result.item_key() == 0) continue;
    ExchangeItemInfo* match = nullptr;
    for (ExchangeItemInfo& entry : list) {
      if (entry._itemKey == result.item_key()) {
        match = &entry;
        break;
      }
    }
    if (match) {
      match->CopyOnlyServerData(result);
      continue;
    }
    list.emplace_back(result);
    newKeys.push_back(result.item_key());
  }
  if (newKeys.empty()) return;
  std::optional<GameExchangeItemData::List> rows;
  if (!GameExchangeItemData::FindAll_ItemKeys(newKeys, rows) || !rows) return;
  // The map borrows its pointers from rows, which lives until the function returns.
  std::unordered_map<std::int32_t, const GameExchangeItemData*> byKey;
  for (const std::shared_ptr<GameExchangeItemData>& row : *rows) {
    if (row) byKey.emplace(row->key, row.get());
  }
  for (ExchangeItemInfo& entry : list) {
    // A key or a name shows that the entry already has its static data.
    if (!entry._itemData.name.empty() || entry._itemData.key != 0) continue;
    auto it = byKey.find(entry._itemKey);
    if (it != byKey.end()) entry.CopyOnlyLocalData(it->second);
  }
}

// Rows only fill gaps: an item that already has an entry keeps it, server data included.
void ExchangeManager::UpdateExchangeItemInfo(int depth,
                                             const std::vector<std::shared_ptr<GameExchangeItemData>>& infoList) {
  List& list = CacheOf(depth);
  for (const std::shared_ptr<GameExchangeItemData>& row : infoList) {
    if (!row) continue;
    bool known = false;
    for (const ExchangeItemInfo& entry : list) known = known || entry._itemKey == row->key;
    if (!known) list.emplace_back(row.get());
  }
  Order(list);
}

void ExchangeManager::UpdateExchangeItemInfo(int depth, const List& infoList) {
  List& list = CacheOf(depth);
  for (const ExchangeItemInfo& info : infoList) {
    bool known = false;
    // The list grows during the loop, so a variant given twice in infoList is added once.
    for (const ExchangeItemInfo& entry : list) known = known || entry.SameVariant(info);
    if (!known) list.push_back(info);
  }
  Order(list);
}

}  // namespace UI::Exchange
