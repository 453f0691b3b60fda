/*
 * Looks up interaction menus by key, by class, by actor type with class, or by ability value. Each
 * lookup has two forms over the same GameDB query: the Out form goes through RowLookup::Into and
 * reports a bool, the other goes through RowLookup::NewRow and returns the row. The setter keeps
 * the move parameters and their joined text in step.
 */
#include "data/rows/GameActionMenuData.h"

#include <algorithm>
#include <string>

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

bool GameActionMenuData::FindByKey(std::int32_t key, Ptr& Out) {
  return RowLookup::Into(Out, [key](Ptr& row) { return GameDB::Find(key, row); });
}

GameActionMenuData::Ptr GameActionMenuData::FindByKey(std::int32_t key) {
  return RowLookup::NewRow<GameActionMenuData>([key](Ptr& row) { return GameDB::Find(key, row); });
}

bool GameActionMenuData::FindByKlass(const NullableString& klass, Ptr& Out) {
  return RowLookup::Into(Out, [&](Ptr& row) { return GameDB::FindByKlass(klass, row); });
}

GameActionMenuData::Ptr GameActionMenuData::FindByKlass(const NullableString& klass) {
  return RowLookup::NewRow<GameActionMenuData>([&](Ptr& row) { return GameDB::FindByKlass(klass, row); });
}

bool GameActionMenuData::GetActionMenuData(const NullableString& actorType, const NullableString& klass, Ptr& Out) {
  return RowLookup::Into(Out,
                         [&](Ptr& row) { return GameDB::GetActionMenu_GameActionMenuData(actorType, klass, row); });
}

GameActionMenuData::Ptr GameActionMenuData::GetActionMenuData(const NullableString& actorType,
                                                              const NullableString& klass) {
  return RowLookup::NewRow<GameActionMenuData>(
      [&](Ptr& row) { return GameDB::GetActionMenu_GameActionMenuData(actorType, klass, row); });
}

bool GameActionMenuData::FindByAbilityValue(const NullableString& ability_value, Ptr& Out) {
  return RowLookup::Into(Out,
                         [&](Ptr& row) { return GameDB::FindAblility_GameActionMenuData(ability_value, row); });
}

GameActionMenuData::Ptr GameActionMenuData::FindByAbilityValue(const NullableString& ability_value) {
  return RowLookup::NewRow<GameActionMenuData>(
      [&](Ptr& row) { return GameDB::FindAblility_GameActionMenuData(ability_value, row); });
}

void GameActionMenuData::SetmoveAbilityValue(record::Array<NullableString> value) {
  // The argument is moved from here on, so the joined text has to be built from the member.
  moveAbilityValue = std::move(value);
  std::string joined;
  if (moveAbilityValue) {
    for (std::size_t i = 0; i < moveAbilityValue->size(); ++i) {
      // The comma goes before every element but the first, so an empty one still keeps its place:
      // "1", "", "3" give "1,,3".
      if (i) joined += ',';
      joined += (*moveAbilityValue)[i].str();
    }
  }
  // Assigned even when there is no array, so the text of an earlier call does not stay behind.
  moveAbilityValueStr = joined;
}
