/*
 * Lists costume emotions, either the whole table or the rows of one item type. Each call returns a
 * new list, which stays empty when the store adds nothing, so callers need no null check.
 */
#include "data/strings/GameEmotionCostumeRandomData.h"

#include "data/store/GameDB.h"

std::vector<std::shared_ptr<GameEmotionCostumeRandomData>> GameEmotionCostumeRandomData::FindAll() {
  std::vector<std::shared_ptr<GameEmotionCostumeRandomData>> rows;
  GameDB::FindAll_GameEmotionCostumeRandomData(rows);
  return rows;
}

std::vector<std::shared_ptr<GameEmotionCostumeRandomData>> GameEmotionCostumeRandomData::FindAll(
    const NullableString& itemType) {
  std::vector<std::shared_ptr<GameEmotionCostumeRandomData>> rows;
  GameDB::FindAll_ItemType_GameEmotionCostumeRandomData(itemType, rows);
  return rows;
}
