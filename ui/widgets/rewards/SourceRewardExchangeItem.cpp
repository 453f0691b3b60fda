/*
 * Rebuilds the exchange map from an item-change list. Keys are list positions, not a running
 * count: if entry 0 is blank and skipped, entry 1 still gets key 1.
 */
#include "ui/widgets/rewards/SourceRewardExchangeItem.h"

#include "net/session/MirelPCControlUpdateEvent.h"

namespace Data::RewardItem {

SourceRewardExchangeItem& SourceRewardExchangeItem::Set(const std::vector<ItemChangeStruct>& update_item_changes) {
  ExchangeItemInfo.clear();
  for (std::size_t i = 0; i < update_item_changes.size(); ++i) {
    const ItemChangeStruct& change = update_item_changes[i];
    if (change.item_id != 0 || change.key != 0) ExchangeItemInfo[static_cast<int>(i)] = change.exchanged_origin_itemkey;
  }
  return *this;
}

}  // namespace Data::RewardItem
