/*
 * Loads number types into one shared row; copy whatever must outlast the next successful
 * Find_Single, which refills the same object.
 */
#include "data/strings/GameStringTooltipNumTypeData.h"

#include "data/store/GameDB.h"

std::shared_ptr<GameStringTooltipNumTypeData> GameStringTooltipNumTypeData::SingleData =
    std::make_shared<GameStringTooltipNumTypeData>();

std::shared_ptr<GameStringTooltipNumTypeData> GameStringTooltipNumTypeData::Find_Single(std::int32_t numKey) {
  if (!GameDB::Find(numKey, SingleData)) return nullptr;
  return SingleData;
}
