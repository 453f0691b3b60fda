#pragma once

#include "engine/core/Component.h"

// A scene component of the tower family that holds nothing.
class GameTowerData final : public engine::Component {
 public:
  GameTowerData() = default;
};
