/*
 * Holds the sell tab's listings and derives the bulk actions' input from them. Apply rebuilds the
 * list from a server answer, carries ticks over by id and sorts the result. The counts, entries
 * and ids then all go through Ticked, so they share one selection rule and keep the display order.
 * A listing's state comes from the time left stored when its list arrived, and nothing here counts
 * that down.
 */
#include "features/exchange/sell/ExchangeSellList.h"

#include <algorithm>
#include <limits>
#include <set>

#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"

using Define::Inventory::kSellInven;

bool ExchangeSellList::Apply(const KVNF::sc_management_item_list_res& res, std::int64_t sellDuration) {
  if (res.context() != kSellContext) return false;
  // The listing objects are rebuilt below, so the ticked ids must be collected before the old ones
  // are cleared.
  std::set<std::int64_t> ticked;
  for (const InfoPtr& old : _items)
    if (old->IsOn) ticked.insert(old->ID);
  _items.clear();
  for (const KVNF::InvenItemQueryResult& query : res.query()) {
    if (query.inven_type() != kSellInven) continue;
    // An answer without a sell inventory block leaves the previous slot count in place, though the
    // listings are already emptied.
    _slots = query.inven_size();
    for (const KVNF::InvenItem& record : query.item()) {
      auto info = std::make_shared<SellItemInfo>(&record, res.timestamp_unix(), sellDuration);
      info->IsOn = ticked.contains(info->ID);
      _items.push_back(std::move(info));
    }
  }
  // Expired listings compare by id alone, however long ago they ran out. With times left of 30 (id
  // 6), 1 (id 3), 0 (id 5) and 0 (id 4), the order is 4, 5, 3, 6.
  std::stable_sort(_items.begin(), _items.end(), [](const InfoPtr& a, const InfoPtr& b) {
    const bool aFailed = a->State() == SellItemInfo::SellItemState::Failed;
    const bool bFailed = b->State() == SellItemInfo::SellItemState::Failed;
    if (aFailed != bFailed) return aFailed;
    if (!aFailed && a->SellRemainTime != b->SellRemainTime) return a->SellRemainTime < b->SellRemainTime;
    return a->ID < b->ID;
  });
  return true;
}

void ExchangeSellList::SetAll(bool isOn) {
  for (const InfoPtr& info : _items) info->SetCheckBoxValue(isOn);
}

std::vector<ExchangeSellList::InfoPtr> ExchangeSellList::Ticked(SellItemInfo::SellItemState state) const {
  std::vector<InfoPtr> out;
  for (const InfoPtr& info : _items)
    if (info->IsOn && info->State() == state) out.push_back(info);
  return out;
}

int ExchangeSellList::TickedOnSale() const {
  return static_cast<int>(Ticked(SellItemInfo::SellItemState::InProgress).size());
}

int ExchangeSellList::TickedExpired() const {
  return static_cast<int>(Ticked(SellItemInfo::SellItemState::Failed).size());
}

std::int64_t ExchangeSellList::PriceSum() const {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  std::int64_t sum = 0;
  for (const InfoPtr& info : _items) {
    const std::int64_t price = std::max<std::int64_t>(info->InvenItem->record().price(), 0);
    // Comparing with the room left before adding avoids signed overflow, and the sum stops at the
    // largest value. Negative prices were raised to 0 above, so the room is never negative.
    sum = price > kMost - sum ? kMost : sum + price;
  }
  return sum;
}

std::vector<KVNF::ItemIdAmountParam> ExchangeSellList::Entries(SellItemInfo::SellItemState state) const {
  std::vector<KVNF::ItemIdAmountParam> entries;
  for (const InfoPtr& info : Ticked(state)) {
    KVNF::ItemIdAmountParam& entry = entries.emplace_back();
    entry.set_itemids(info->ID);
    entry.set_amount(info->InvenItem->Count());
    entry.set_price(info->InvenItem->record().price());
  }
  return entries;
}

std::vector<std::int64_t> ExchangeSellList::Ids(SellItemInfo::SellItemState state) const {
  std::vector<std::int64_t> ids;
  for (const InfoPtr& info : Ticked(state)) ids.push_back(info->ID);
  return ids;
}
