#pragma once

#include "engine/core/SceneObject.h"
#include "features/minigames/skimlet/SkimletStage.h"

// Builds the skimlet pack's object tree from its stage values: the root
// "gamepack_skimlet" with its 2D physics, the data and sound managers, the
// "GameManager" with the floor, the bird, and the canvas with the start,
// score, flash and end panels and the blinking hint. The obstacle pair, the
// bird and the hurt effect are templates the manager makes again.
class SkimletTemplate {
 public:
  static constexpr const char* kRootName = "gamepack_skimlet";

  static engine::SceneObject* Build(const SkimletStage& stage, engine::Transform* parent);
};
