/*
 * Finds book groups by key, tab or sort level, each lookup pairing a GameDB query with a way of
 * holding the result. The _Single lookups go through RowLookup::Shared and one static row, so a
 * result lasts only until the next of them. The others go through RowLookup::NewRow, or fill a
 * list, and their rows can be kept.
 */
#include "data/rows/GamePictorialGroupData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

// Made at start-up, so the first shared lookup already has a row to decode into.
GamePictorialGroupData::Ptr GamePictorialGroupData::SingleData = std::make_shared<GamePictorialGroupData>();

GamePictorialGroupData::Ptr GamePictorialGroupData::FindGroupKey_Single(std::int32_t group_key) {
  return RowLookup::Shared(SingleData, [=](Ptr& row) { return GameDB::Find(group_key, row); });
}

GamePictorialGroupData::Ptr GamePictorialGroupData::FindByTab_Single(const NullableString& tabName) {
  // The string is captured by reference, which relies on the query running before this call
  // returns.
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::FindByTab(tabName, row); });
}

GamePictorialGroupData::Ptr GamePictorialGroupData::FindSort1_Single(const NullableString& sort_1_string) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::FindBySort1(sort_1_string, row); });
}

// Sort 2 and the combined lookups below have only this shared form, so a caller that needs the
// values later must copy them out.
GamePictorialGroupData::Ptr GamePictorialGroupData::FindSort2_Single(const NullableString& sort_2_string) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::FindBySort2(sort_2_string, row); });
}

GamePictorialGroupData::Ptr GamePictorialGroupData::FindTabSort_Single(const NullableString& tab,
                                                                      const NullableString& sort_1_string) {
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::FindByTabSort1(tab, sort_1_string, row); });
}

// The narrowest of the tab lookups: tab alone, then tab and sort 1, then all three. The arguments
// share one type, so the compiler won't notice two of them swapped.
GamePictorialGroupData::Ptr GamePictorialGroupData::FindTabSort1Sort2_Single(const NullableString& tab,
                                                                            const NullableString& sort1,
                                                                            const NullableString& sort2) {
  return RowLookup::Shared(SingleData,
                           [&](Ptr& row) { return GameDB::FindByTabSort1Sort2(tab, sort1, sort2, row); });
}

GamePictorialGroupData::Ptr GamePictorialGroupData::FindGroupKey(std::int32_t group_key) {
  return RowLookup::NewRow<GamePictorialGroupData>([=](Ptr& row) { return GameDB::Find(group_key, row); });
}

GamePictorialGroupData::Ptr GamePictorialGroupData::FindByTab(const NullableString& tabName) {
  return RowLookup::NewRow<GamePictorialGroupData>([&](Ptr& row) { return GameDB::FindByTab(tabName, row); });
}

GamePictorialGroupData::Ptr GamePictorialGroupData::FindSort1(const NullableString& sort_1_string) {
  return RowLookup::NewRow<GamePictorialGroupData>(
      [&](Ptr& row) { return GameDB::FindBySort1(sort_1_string, row); });
}

GamePictorialGroupData::List GamePictorialGroupData::FindAll() {
  List rows;
  // Only saves regrowth while filling; a 151st row still fits, as the vector grows.
  rows.reserve(kListCapacity);
  GameDB::FindAll(rows);
  return rows;
}
