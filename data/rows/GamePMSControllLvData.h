#pragma once

#include <cstdint>
#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GamePMSControllLvDataFields.h"

// Up to five buff value entries of a servant skill level; entry n is
// buffBaseKey0n, spColumnName0n and spValue0n. Both shared-row lookups
// decode into the one SingleData.
class GamePMSControllLvData : public GamePMSControllLvDataFields {
 public:
  using Ptr = std::shared_ptr<GamePMSControllLvData>;

  static SharedRow<GamePMSControllLvData> SingleData;

  static Ptr Find(const NullableString& key);
  static Ptr Find_Single(const NullableString& key);
  static Ptr Find(std::int32_t skillBaseKey, std::int32_t skillLevel);
  static Ptr Find_Single(std::int32_t skillBaseKey, std::int32_t skillLevel);
};
