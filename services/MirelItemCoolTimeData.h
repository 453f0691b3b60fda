#pragma once

#include <string>
#include <string_view>

// ItemCoolTimeType: the kinds of item cool time.
enum class ItemCoolTimeType : int { GLOBAL_COOLTIME = 0, ITEM_SORT_OR_TYPE = 1, ALL = 2 };

// One running item cool time as the cool time manager offers it to a
// timer (MirelItemCoolTimeData): its kind, the seconds left and, for a
// sort-or-type cool time, the item sort or type it holds.
struct MirelItemCoolTimeData {
  ItemCoolTimeType type = ItemCoolTimeType::GLOBAL_COOLTIME;
  float RemainTime = 0.0f;
  std::string sortOrType;

  bool IsEqualItemSortOrType(std::string_view sort, std::string_view itemType) const {
    return !sortOrType.empty() && (sortOrType == sort || sortOrType == itemType);
  }
};
