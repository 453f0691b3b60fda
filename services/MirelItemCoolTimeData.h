#pragma once

#include <string>
#include <string_view>

// ItemCoolTimeType: the kinds of item cool time.
enum class ItemCoolTimeType : int { GLOBAL_COOLTIME = 0, ITEM_SORT_OR_TYPE = 1, ALL = 2 };

// ItemValueCompareType: what of an item a sort-or-type cool time matches.
enum class ItemValueCompareType : int { NONE = 0, SORT = 1, TYPE = 2, SORT_TYPE = 3 };

// One running item cool time as the cool time manager offers it to a
// timer (MirelItemCoolTimeData): its kind, the seconds left and, for a
// sort-or-type cool time, what it matches: the item sort, the item type or
// both (`valueCompareType`), or, without a compare type, `sortOrType`
// against either.
struct MirelItemCoolTimeData {
  ItemCoolTimeType type = ItemCoolTimeType::GLOBAL_COOLTIME;
  float RemainTime = 0.0f;
  std::string sortOrType;
  ItemValueCompareType valueCompareType = ItemValueCompareType::NONE;
  std::string itemSort;
  std::string itemType;

  bool IsEqualItemSortOrType(std::string_view sort, std::string_view type) const {
    switch (valueCompareType) {
      case ItemValueCompareType::SORT: return itemSort == sort;
      case ItemValueCompareType::TYPE: return itemType == type;
      case ItemValueCompareType::SORT_TYPE: return itemSort == sort && itemType == type;
      case ItemValueCompareType::NONE: break;
    }
    return !sortOrType.empty() && (sortOrType == sort || sortOrType == type);
  }
};
