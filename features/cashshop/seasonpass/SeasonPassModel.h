#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/seasonpass/SeasonPassInfo.h"

// The season passes as the season pass screen shows them: the season tabs
// (the cash shop's season pass pages whose season is on), and one record
// per page assembled from the cash shop manager's last product list and
// season state and the season rows. A page's record is updated in place by
// every assembly; its level and product entries are added, never removed.
// Main thread only.
class SeasonPassModel {
 public:
  // The cash shop category of the season pass pages.
  static constexpr int kSeasonPassCategory = 7;

  struct SeasonPassPageGroup {
    std::int32_t Page = 0;
    std::int32_t GroupKey = 0;
    std::string PageName;
  };

  // The tabs: every season pass page, in table order, whose season is on.
  void BuildTabs();
  const std::vector<SeasonPassPageGroup>& Tabs() const { return tabs_; }
  // The group key of the first tab of that page; -1 for none.
  std::int32_t GetSeasonPassPageGroupKey(std::int32_t page) const;
  // Assembles or updates the record of the page from the manager and makes
  // it the current one; false when the page is no season pass tab.
  bool SetSeasonPassData(std::int32_t page, const MirelCashShopManager& manager, std::int64_t now);
  SeasonPassInfo* CurSeasonPassInfo() { return current_; }
  const SeasonPassInfo* Find(std::int32_t page) const;
  // The level entry of a level in the current record, by position (level
  // 1 at the front), held to the list's ends; null for an empty list.
  const SeasonPassInfo::LevelData* GetLevelDataByLevel(std::int32_t level) const;
  // Some condition reward of the last assembled page can be taken.
  bool IsReceiveAllEnabled() const { return receiveAll_; }

  static SeasonPassInfo::ProductType ConvertToProductType(std::int32_t type);
  static SeasonPassInfo::ProductStatus ConvertToProductStatus(std::int32_t status);

 private:
  std::vector<SeasonPassPageGroup> tabs_;
  std::map<std::int32_t, SeasonPassInfo> pages_;
  SeasonPassInfo* current_ = nullptr;
  bool receiveAll_ = false;
};
