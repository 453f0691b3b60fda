#pragma once

#include <cstdint>
#include <memory>

#include "data/tables/GameCameraContentSetFields.h"

// The camera presets a player cycles through in one kind of content.
class GameCameraContentSet : public GameCameraContentSetFields {
 public:
  using Ptr = std::shared_ptr<GameCameraContentSet>;

  static Ptr Find(std::int32_t key);
};
