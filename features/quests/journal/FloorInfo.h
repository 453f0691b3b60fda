#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameQuestField;

// One floor of the quest journal's floor list: the quest sub-tabs that share
// a tower and a sub-tab title. A tower header holds only the header marker
// sub-tab, the prologue floor the prologue sub-tab.
class FloorInfo {
 public:
  FloorInfo() = default;
  // The row's tower, title and sub-tab.
  explicit FloorInfo(const GameQuestField& row);
  FloorInfo(int towerKey, std::string subTabTitle, std::vector<int> subTabList = {});

  int TowerKey() const { return towerKey_; }
  const std::string& SubTabTitle() const { return subTabTitle_; }
  const std::vector<int>& SubTabList() const { return subTabList_; }

  // Appends the sub-tab when absent.
  void AddSubTab(int subTab);
  bool ContainSubTab(int subTab) const;

 private:
  int towerKey_ = 0;
  std::string subTabTitle_;
  std::vector<int> subTabList_;
};
