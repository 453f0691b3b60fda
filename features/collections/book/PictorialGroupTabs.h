#pragma once

#include <string>
#include <utility>
#include <vector>

// The book's group table sorted for the window, once per run: per tab, its
// parent groups (first-level sort strings) with their child groups
// (second-level sort strings), and per category (filter) its tab names, all
// in first-seen table order. Main thread only.
class PictorialGroupTabs {
 public:
  using Parents = std::vector<std::pair<std::string, std::vector<std::string>>>;

  static constexpr int kMonsterFilter = 1;
  static constexpr int kEquipmentFilter = 2;
  // The categories of the book's notices: a tower (index: its tower key),
  // an item or servant group (index: its group key), the book skills.
  static constexpr int kMonsterNotice = 1;
  static constexpr int kGroupNotice = 2;
  static constexpr int kSkillNotice = 3;
  static constexpr const char* kTabSkill = "pictorial_skill";
  static constexpr const char* kTabServant = "guardian";
  static constexpr const char* kTabMaking = "equip-craft";
  static constexpr const char* kTabHousing = "housing";
  static constexpr const char* kTabMonster = "monster";

  // Reads the group table when the maps are still empty.
  static void ClassifyPictorialData();
  static bool IsClassified() { return !_picDic.empty(); }
  // The parent groups of a tab; empty for an unknown tab.
  static const Parents& ParentsOf(const std::string& tab);
  // The tab names of a category; empty for an unknown one.
  static const std::vector<std::string>& TabsOf(int filterKey);
  // Forgets both maps (tests).
  static void Clear();

 private:
  static inline std::vector<std::pair<std::string, Parents>> _picDic;
  static inline std::vector<std::pair<int, std::vector<std::string>>> _collectionTab;
};
