/*
 * Looks up emotions in the store, either into a row of the caller's own or into the shared Single.
 * Both FindSingle overloads use that one row, so a result is good until the next such call; use
 * Find for a row that must last.
 */
#include "data/strings/GameEmotionData.h"

#include "data/store/GameDB.h"

std::shared_ptr<GameEmotionData> GameEmotionData::Single = std::make_shared<GameEmotionData>();

std::shared_ptr<GameEmotionData> GameEmotionData::Find(std::int32_t key) {
  std::shared_ptr<GameEmotionData> row;
  if (!GameDB::Find(key, row)) return nullptr;
  return row;
}

std::shared_ptr<GameEmotionData> GameEmotionData::FindSingle(std::int32_t key) {
  if (!GameDB::Find(key, Single)) return nullptr;
  return Single;
}

std::shared_ptr<GameEmotionData> GameEmotionData::FindSingle(const NullableString& typestr01) {
  if (!GameDB::Find_TypeStr01(typestr01, Single)) return nullptr;
  return Single;
}

std::vector<std::shared_ptr<GameEmotionData>> GameEmotionData::FindAll(const NullableString& emotionTab) {
  std::vector<std::shared_ptr<GameEmotionData>> rows;
  GameDB::Finds_EmotionTab(emotionTab, rows);
  return rows;
}
