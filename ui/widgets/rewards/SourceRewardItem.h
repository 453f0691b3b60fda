#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/session/model/BaseSource.h"
#include "ui/widgets/rewards/RewardUpdateType.h"

namespace KVNF {
class InvenItem;
}
namespace KVNFCopyClass {
class InvenItem;
}

namespace Data::RewardItem {

using RewardItemCopy = std::shared_ptr<KVNFCopyClass::InvenItem>;

// The reward data that game code fills and pushes: the items, the jackpot,
// the effect paths and the display flags. A push copies it into the one
// TargetRewardItem and resets it.
class SourceRewardItem : public Core::DataObserver::BaseSource<SourceRewardItem> {
 public:
  std::string FxPath;
  std::string Fx2Path;
  std::vector<RewardItemCopy> RewardItemList;
  int JackpotValue = 0;
  int ContentsState = 0;
  std::vector<RewardItemCopy> JackpotRewardItemList;
  int HighestRarity = 0;
  bool UseTouchEvent = false;
  UpdateType UpdateDataType = UpdateType::None;
  bool UseDefaultFx = false;

  // The effect paths alone.
  SourceRewardItem& Set(UpdateType type, const std::string& fxPath, const std::string& fx2Path);
  // From server records: same stackable items merged on request, the
  // highest rarity of the new copies.
  SourceRewardItem& Set(UpdateType type, const std::vector<KVNF::InvenItem>& rewards, int jackpotValue,
                        const std::vector<KVNF::InvenItem>* jacpotRewards, const std::string& fxPath,
                        const std::string& fx2Path, bool useTouchEvent, bool useDefaultFx, bool useCombineSameItem,
                        int contentsState);
  // From client copies, the same objects, unmerged.
  SourceRewardItem& Set(UpdateType type, const std::vector<RewardItemCopy>& rewards, const std::string& fxPath,
                        const std::string& fx2Path, bool useTouchEvent);

 protected:
  void OnReset() override;

 private:
  void AddRecords(const std::vector<KVNF::InvenItem>& records, std::vector<RewardItemCopy>& list,
                  bool useCombineSameItem);
};

}  // namespace Data::RewardItem
