/*
 * Looks up an outfit by its text key, into a new row or into the shared SingleData.
 */
#include "data/rows/GameCharClothesData.h"

#include "data/rows/RowLookup.h"
#include "data/store/GameDB.h"

GameCharClothesData::Ptr GameCharClothesData::SingleData = std::make_shared<GameCharClothesData>();

GameCharClothesData::Ptr GameCharClothesData::Find(const NullableString& key) {
  return RowLookup::NewRow<GameCharClothesData>([&](Ptr& row) { return GameDB::Find(key, row); });
}

GameCharClothesData::Ptr GameCharClothesData::FindSingle(const NullableString& key) {
  // Every hit refills the same object, so read the outfit before the next call.
  return RowLookup::Shared(SingleData, [&](Ptr& row) { return GameDB::Find(key, row); });
}
