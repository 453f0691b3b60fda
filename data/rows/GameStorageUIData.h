#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/RowCache.h"
#include "data/store/NullableString.h"
#include "data/tables/GameStorageUIDataFields.h"

// The inventory tab of one item type; preloaded, with the item types of
// each second-level tab built on demand.
class GameStorageUIData : public GameStorageUIDataFields {
 public:
  using TypeList = std::vector<NullableString>;

  static RowCache<GameStorageUIData> CachedData;
  // Second-level tab name -> the item types listed under it.
  static std::map<std::string, TypeList, std::less<>> _StorageUIDataTypeLists;

  static void ReadAll();
  static void Clear();
  // The first preloaded row whose itemType equals `item_type`; null when
  // none.
  static std::shared_ptr<const GameStorageUIData> FindByItemType(const NullableString& item_type);
  // The item types of the preloaded rows whose TabSecond equals `tabSecond`,
  // in order (a type listed twice is there twice); the list is kept per tab
  // until the next ReadAll or Clear. Before the preload, and for a none tab,
  // an empty list that is not kept.
  static const TypeList& FindAllTypeList(const NullableString& tabSecond);
};
