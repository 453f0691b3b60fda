#pragma once

#include <memory>

#include "data/rows/SharedRow.h"
#include "data/tables/GameBuffTypeDataFields.h"

// A buff type's name ("FullnessExp") and its numeric type (buffType of buff rows).
class GameBuffTypeData : public GameBuffTypeDataFields {
 public:
  using Ptr = std::shared_ptr<GameBuffTypeData>;

  // The shared row of FindSingle.
  static SharedRow<GameBuffTypeData> Cached;

  static Ptr Find(const NullableString& TypeName);
  static Ptr FindSingle(const NullableString& TypeName);
};
