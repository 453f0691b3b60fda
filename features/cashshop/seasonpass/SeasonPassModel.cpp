/*
 * Joins the cash shop manager's items and season state with the table rows into one record per
 * page. BuildTabs has to run first, because SetSeasonPassData finds a page's group key through the
 * tabs. Each assembly also selects the record that GetLevelDataByLevel and CurSeasonPassInfo use,
 * and recomputes the receive-all flag for it.
 */
#include "features/cashshop/seasonpass/SeasonPassModel.h"

#include <algorithm>

#include "data/rows/GameCashCategoryData.h"
#include "data/rows/GameSeasonPassCategoryData.h"
#include "data/rows/GameSeasonPassExpData.h"
#include "services/StringsFace.h"

namespace {
using Info = SeasonPassInfo;
}  // namespace

void SeasonPassModel::BuildTabs() {
  // Cleared before the lookup, so a category without rows leaves no tabs; assembled records are
  // untouched.
  tabs_.clear();
  GameCashCategoryData::List rows;
  if (!GameCashCategoryData::FindAllByKey(kSeasonPassCategory, rows)) return;
  for (const auto& row : rows) {
    if (!row) continue;
    const auto category = GameSeasonPassCategoryData::Find(row->pageTypeValue01);
    if (!category || category->seasonpassOn != 1) continue;
    tabs_.push_back({row->page, row->pageTypeValue01, row->pageName.str()});
  }
}

std::int32_t SeasonPassModel::GetSeasonPassPageGroupKey(std::int32_t page) const {
  for (const SeasonPassPageGroup& tab : tabs_) {
    if (tab.Page == page) return tab.GroupKey;
  }
  return -1;
}

Info::ProductType SeasonPassModel::ConvertToProductType(std::int32_t type) {
  switch (type) {
    case 8: case 9: case 10: case 11: case 13: return static_cast<Info::ProductType>(type);
    default: return Info::ProductType::None;
  }
}

// The incoming numbers are not the enum's values, so a plain cast would be wrong: 1 means
// Buy_Available here although Paid is 1, and 3 means Paid although the enum's 3 is the time limit.
Info::ProductStatus SeasonPassModel::ConvertToProductStatus(std::int32_t status) {
  switch (status) {
    case -1: case 0: case 1: case 2: return Info::ProductStatus::Buy_Available;
    case 3: case 4: return Info::ProductStatus::Paid;
    case 14: return Info::ProductStatus::Buy_UnAvailable_TimeLimit;
    default: return Info::ProductStatus::Buy_UnAvailable;
  }
}

bool SeasonPassModel::SetSeasonPassData(std::int32_t page, const MirelCashShopManager& manager, std::int64_t now) {
  const std::int32_t groupKey = GetSeasonPassPageGroupKey(page);
  // Leaves before anything is touched, so the previous record stays current.
  if (groupKey < 0) return false;
  Info& info = pages_[page];
  // Dropped first, so a page whose state is gone does not keep the old one.
  info.Condition.reset();
  const std::vector<MirelCashShopManager::CashShopSeasonPassInfo> states = manager.GetSeasonPassInfo(page, groupKey);
  if (!states.empty()) {
    const auto& s = states.front();
    // Filled by position, so these values must follow the field order of ConditionData; now
    // becomes the stamp that RemainTime counts from.
    info.Condition = Info::ConditionData{static_cast<Info::SeasonPassStatus>(s.status),
                                         s.duration,
                                         s.curLevel,
                                         s.curExp,
                                         s.preLevel,
                                         s.preExp,
                                         now};
  }
  const auto category = GameSeasonPassCategoryData::Find(groupKey);
  const auto exp = GameSeasonPassExpData::Find(groupKey);
  info.Page = page;
  info.SeasonpassGroupKey = groupKey;
  info.SeasonpassTitle = category ? StringsFace::Text(category->stringidx.str()) : std::string();
  info.QuestTab = category ? category->seasonQuestTab.str() : std::string();
  info.TotalExp = exp ? exp->totalExp : 0;
  info.StartBonusLevel = exp ? exp->startBonusLevel : 0;
  const std::vector<std::int32_t> needExps = exp && exp->needExps ? *exp->needExps : std::vector<std::int32_t>();
  receiveAll_ = false;
  for (const MirelCashShopManager::CashShopItem& item : manager.GetCashShopItemList()) {
    if (item.seasonPassGroupkey != groupKey) continue;
    Info::ProductData& product = info.FindOrAddProduct(item.uid);
    product.Status = ConvertToProductStatus(item.itemStatus);
    product.Type = ConvertToProductType(item.itemType);
    // The sum restarts for each product and adds up in the order its rewards are listed. With
    // needExps {0, 100, 150}, rewards 1 and 2 get cumulative values of 100 and 250. Products
    // sharing a level write to the same entry, so the last one sets its exp values.
    std::int64_t sum = 0;
    for (const MirelCashShopManager::ConditionReward& reward : item.conditionRewards) {
      Info::LevelData& level = info.FindOrAddLevel(reward.id);
      if (reward.status == static_cast<int>(Info::RewardStatus::Enable)) receiveAll_ = true;
      // The level number itself is the index; a level outside the table needs 0 and leaves the sum
      // as it was.
      const std::int64_t need =
          reward.id >= 0 && reward.id < static_cast<std::int32_t>(needExps.size()) ? needExps[reward.id] : 0;
      level.NextLevelNeedExp = need;
      sum += need;
      level.CumulativeExp = sum;
      level.IsBonusLevel = reward.id >= info.StartBonusLevel;
      level.SetReward(item.itemType, item.uid, false, reward.status, reward.popupDisplay, reward.rewardList);
    }
  }
  // The pointer stays valid as pages are added, since std::map does not move its elements on
  // insertion.
  current_ = &info;
  return true;
}

const SeasonPassInfo* SeasonPassModel::Find(std::int32_t page) const {
  const auto it = pages_.find(page);
  return it == pages_.end() ? nullptr : &it->second;
}

const SeasonPassInfo::LevelData* SeasonPassModel::GetLevelDataByLevel(std::int32_t level) const {
  // The empty check must come first, because std::clamp is undefined when its upper bound, here 0,
  // is below the lower.
  if (!current_ || current_->LevelDataList.empty()) return nullptr;
  const std::int32_t count = static_cast<std::int32_t>(current_->LevelDataList.size());
  // With five entries, level 0 gives the first and level 9 the fifth. The position matches the
  // level number only if levels were added from 1 upwards without gaps.
  return &current_->LevelDataList[static_cast<std::size_t>(std::clamp(level, 1, count) - 1)];
}
