/*
 * Holds one journal floor as a tower key, a title and a list of sub-tabs in the order they were
 * added.
 */
#include "features/quests/journal/FloorInfo.h"

#include <algorithm>

#include "data/rows/GameQuestField.h"

FloorInfo::FloorInfo(const GameQuestField& row)
    : towerKey_(row.quest_tower), subTabTitle_(row.quest_subTabTitle.str()), subTabList_{row.quest_subTab} {}

// The list is taken as given, duplicates included; only AddSubTab checks for them.
FloorInfo::FloorInfo(int towerKey, std::string subTabTitle, std::vector<int> subTabList)
    : towerKey_(towerKey), subTabTitle_(std::move(subTabTitle)), subTabList_(std::move(subTabList)) {}

void FloorInfo::AddSubTab(int subTab) {
  if (!ContainSubTab(subTab)) subTabList_.push_back(subTab);
}

bool FloorInfo::ContainSubTab(int subTab) const {
  return std::find(subTabList_.begin(), subTabList_.end(), subTab) != subTabList_.end();
}
