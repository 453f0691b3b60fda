/*
 * Reads the whole camera shake table anew on each call.
 */
#include "data/rows/GameCameraShakeData.h"

#include "data/store/GameDB.h"

std::vector<GameCameraShakeData::Ptr> GameCameraShakeData::FindAll() {
  std::vector<Ptr> rows;
  GameDB::FindAll(rows);
  return rows;
}
