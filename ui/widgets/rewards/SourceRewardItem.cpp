#include "ui/widgets/rewards/SourceRewardItem.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

namespace Data::RewardItem {

SourceRewardItem& SourceRewardItem::Set(UpdateType type, const std::string& fxPath, const std::string& fx2Path) {
  UpdateDataType = type;
  FxPath = fxPath;
  Fx2Path = fx2Path;
  return *this;
}

SourceRewardItem& SourceRewardItem::Set(UpdateType type, const std::vector<KVNF::InvenItem>& rewards, int jackpotValue,
                                        const std::vector<KVNF::InvenItem>* jacpotRewards, const std::string& fxPath,
                                        const std::string& fx2Path, bool useTouchEvent, bool useDefaultFx,
                                        bool useCombineSameItem, int contentsState) {
  UseTouchEvent = useTouchEvent;
  UpdateDataType = type;
  UseDefaultFx = useDefaultFx;
  if (type == UpdateType::CommonRewardItemListWithPackageOpenFx) FxPath = fxPath.empty() ? kDefaultPackageOpenFx : fxPath;
  Fx2Path = fx2Path;
  HighestRarity = 0;
  ContentsState = contentsState;
  RewardItemList.clear();
  AddRecords(rewards, RewardItemList, useCombineSameItem);
  JackpotValue = jackpotValue;
  if (jacpotRewards) AddRecords(*jacpotRewards, JackpotRewardItemList, useCombineSameItem);
  return *this;
}

// A record whose item has no row is kept as it is: it can be neither
// merged nor ranked.
void SourceRewardItem::AddRecords(const std::vector<KVNF::InvenItem>& records, std::vector<RewardItemCopy>& list,
                                  bool useCombineSameItem) {
  for (const KVNF::InvenItem& r : records) {
    auto row = GameItemData::Find(r.item().key());
    if (useCombineSameItem && row && row->stackMax != 1) {
      auto same = std::find_if(list.begin(), list.end(),
                               [&](const RewardItemCopy& c) { return c->record().item().key() == r.item().key(); });
      if (same != list.end()) {
        KVNF::InvenItem& entry = (*same)->record();
        if (r.count_diff() >= 1) {
          entry.set_count_diff(entry.count_diff() + r.count_diff());
        } else {
          entry.mutable_item()->set_count(entry.item().count() + r.item().count());
        }
        continue;
      }
    }
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(r);
    // A perfect stone piece is ranked by its row's rarity name; every other
    // item by the rarity its record carries. A record that carries none (a
    // server that leaves the rarity property out) is ranked by its row's
    // rarity name too: ranked 0, every such reward would open the plainest
    // box whatever it holds.
    const bool perfectStone = row && row->itemtype.str() == "stonePiecePerfect";
    const bool rowRanks = row && (perfectStone || copy->rarity() <= 0);
    const int rank = rowRanks ? RarityStringToNum(row->rarity.c_str()) : copy->rarity();
    HighestRarity = std::max(HighestRarity, rank);
    list.push_back(std::move(copy));
  }
}

SourceRewardItem& SourceRewardItem::Set(UpdateType type, const std::vector<RewardItemCopy>& rewards,
                                        const std::string& fxPath, const std::string& fx2Path, bool useTouchEvent) {
  UpdateDataType = type;
  UseTouchEvent = useTouchEvent;
  FxPath = (type == UpdateType::CommonRewardItemListWithPackageOpenFx && fxPath.empty()) ? kDefaultPackageOpenFx : fxPath;
  Fx2Path = fx2Path;
  HighestRarity = 0;
  RewardItemList = rewards;
  JackpotValue = 0;
  JackpotRewardItemList.clear();
  return *this;
}

void SourceRewardItem::OnReset() {
  FxPath.clear();
  Fx2Path.clear();
  UseDefaultFx = false;
  RewardItemList.clear();
  JackpotRewardItemList.clear();
  JackpotValue = 0;
}

}  // namespace Data::RewardItem
