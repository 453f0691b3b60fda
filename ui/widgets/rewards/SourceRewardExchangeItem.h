#pragma once

#include <map>
#include <vector>

#include "net/session/model/BaseSource.h"

struct ItemChangeStruct;

namespace Data::RewardItem {

// Which received items replaced another item: position in the item-change
// list to the key of the item that was exchanged.
class SourceRewardExchangeItem : public Core::DataObserver::BaseSource<SourceRewardExchangeItem> {
 public:
  std::map<int, int> ExchangeItemInfo;

  SourceRewardExchangeItem& Set(const std::vector<ItemChangeStruct>& update_item_changes);

 protected:
  void OnReset() override { ExchangeItemInfo.clear(); }
};

}  // namespace Data::RewardItem
