/*
 * Collects the rows through GameDB; reserving first avoids repeated regrowth while they load.
 */
#include "data/strings/GameBanTextData.h"

#include "data/store/GameDB.h"

std::vector<std::shared_ptr<GameBanTextData>> GameBanTextData::FindAll() {
  std::vector<std::shared_ptr<GameBanTextData>> rows;
  rows.reserve(9000);
  GameDB::FindAll(rows);
  return rows;
}
