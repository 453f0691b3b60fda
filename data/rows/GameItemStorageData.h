#pragma once

#include <cstdint>
#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameItemStorageDataFields.h"

// The inventory that holds the items of one sort and item filter.
class GameItemStorageData : public GameItemStorageDataFields {
 public:
  // The shared row of FindSingle.
  static std::shared_ptr<GameItemStorageData> CachedData;

  // New rows by sort or by filter key; null on a miss.
  static std::shared_ptr<GameItemStorageData> Find(const NullableString& sort);
  static std::shared_ptr<GameItemStorageData> Find(std::int32_t filterKey);
  // The shared row, overwritten by the next hit; null on a miss.
  static std::shared_ptr<GameItemStorageData> FindSingle(const NullableString& sort);
  static std::shared_ptr<GameItemStorageData> FindSingle(std::int32_t filterKey);
};
