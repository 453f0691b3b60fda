#pragma once

#include "engine/core/Behaviour.h"

// A canvas of a cut-scene template put in front of the play scene: camera
// space, the "UI" layer for its whole tree, sorting order 299.
class VirtualCameraUICanvas : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 299;

 protected:
  void Start() override;
};
