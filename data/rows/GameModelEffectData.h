#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameModelEffectDataFields.h"

// The effects that belong to one model.
class GameModelEffectData : public GameModelEffectDataFields {
 public:
  using Ptr = std::shared_ptr<GameModelEffectData>;

  static Ptr SingleData;

  // The shared row (despite the name), or null.
  static Ptr Find(const NullableString& key);
};
