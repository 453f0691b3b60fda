#pragma once

#include <cstdint>
#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameSystemValueDataFields.h"

// The design constants of "systemValue2.db", read by numeric id or by key
// string. The value lookups go through one shared row and hand out only the
// member they read, so a miss answers 0, 0.0 or "" and never an earlier
// row's value. Every call is one store query; nothing is cached.
class GameSystemValueData : public GameSystemValueDataFields {
 public:
  using Ptr = std::shared_ptr<GameSystemValueData>;

  static Ptr SingleData;

  static std::int32_t GetValueById(std::int32_t id);
  static float GetValueFloatById(std::int32_t id);
  static std::int32_t GetValueByKeystring(const NullableString& keystr);
  static float GetValueFloatByKeystring(const NullableString& keystr);
  // valueString as stored (none when the row stores none); "" on a miss.
  static NullableString GetValueStringByKeystring(const NullableString& keystr);
  // New rows, null on a miss: they tell a stored 0 from a missing constant.
  static Ptr GetById(std::int32_t id);
  static Ptr GetByKeystring(const NullableString& string_key);
  // The store's count for the item key, unchanged.
  static std::int32_t GetCountByItemKey(std::int32_t item_key);
};
