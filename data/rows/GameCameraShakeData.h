#pragma once

#include <memory>
#include <vector>

#include "data/tables/GameCameraShakeDataFields.h"

// One camera shake; the play scene reads them all at start.
class GameCameraShakeData : public GameCameraShakeDataFields {
 public:
  using Ptr = std::shared_ptr<GameCameraShakeData>;

  // New rows in store order; never null.
  static std::vector<Ptr> FindAll();
};
