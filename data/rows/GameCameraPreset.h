#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameCameraPresetFields.h"

// One framing of the play camera.
class GameCameraPreset : public GameCameraPresetFields {
 public:
  using Ptr = std::shared_ptr<GameCameraPreset>;

  static Ptr Find(std::int32_t key);
};
