#pragma once

#include <memory>

#include "data/store/NullableString.h"
#include "data/tables/GameCutSceneEventDataFields.h"

// How one cut scene is played: fades, skipping, server sync and loading.
class GameCutSceneEventData : public GameCutSceneEventDataFields {
 public:
  using Ptr = std::shared_ptr<GameCutSceneEventData>;

  // A new row of the cut scene's name, or null.
  static Ptr Find(const NullableString& cutSceneName);
};
