#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/session/model/BaseTarget.h"
#include "net/session/model/ITarget.h"
#include "ui/widgets/rewards/SourceRewardExchangeItem.h"
#include "ui/widgets/rewards/SourceRewardItem.h"

namespace Data::RewardItem {

// The one reward record the reward views read, held by the data observer.
// Its item lists hold the same copies as the source's.
class TargetRewardItem : public Core::DataObserver::BaseTarget<TargetRewardItem>,
                         public Core::DataObserver::ITarget<SourceRewardItem, SourceRewardExchangeItem> {
 public:
  UpdateType UpdateReason = UpdateType::None;
  std::string FxPath;
  std::string Fx2Path;
  std::vector<RewardItemCopy> RewardItemList;
  std::optional<std::map<int, int>> ExchangeItemInfo;
  int JackpotValue = 0;
  std::vector<RewardItemCopy> JackpotRewardItemList;
  int HighestRarity = 0;
  int ContentsState = 0;
  bool UseTouchEvent = false;

  void OnUpdate(SourceRewardItem& source) override;
  void OnUpdate(SourceRewardExchangeItem& source) override;
  void SetFXPath(const std::string& fxPath, const std::string& fxPath2, bool useDefaultFx);
  static std::string CheckVaildPath(const std::string& path);
  void Clear();
};

// Data.RewardItem.Main: the target the observer holds (none before it has
// built its targets).
class Main {
 public:
  static TargetRewardItem* RewardItem() { return TargetRewardItem::Get(); }
};

}  // namespace Data::RewardItem
