#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

// The target look the maze's focus target and its summon-change sister
// share: under a widget's root, the target frame with the portrait and the
// HP gauge in the target's colour, and the order button with its cool-down
// cover and gauge.
struct MazeTargetFrame {
  engine::SceneObject* targetFrame = nullptr;
  engine::Image* thumbnail = nullptr;
  engine::Image* hp = nullptr;
  engine::Button* button = nullptr;
  engine::SceneObject* coolCover = nullptr;
  engine::Image* timer = nullptr;

  static MazeTargetFrame Build(engine::Transform* root, engine::Color hpColor);
  // An empty maximum shows an empty gauge; no gauge, nothing.
  static void ShowHp(engine::Image* gauge, std::int64_t curHp, std::int64_t maxHp);
};
