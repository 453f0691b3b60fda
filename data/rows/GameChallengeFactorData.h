#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameChallengeFactorDataFields.h"

// One challenge factor that the result screens of a dungeon run list.
class GameChallengeFactorData : public GameChallengeFactorDataFields {
 public:
  using Ptr = std::shared_ptr<GameChallengeFactorData>;

  static Ptr SingleData;

  static Ptr FindSingle(const NullableString& name);
  static Ptr Find(const NullableString& name);
};
