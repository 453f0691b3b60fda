#pragma once

#include "engine/core/Behaviour.h"

// A camera of the character-select scene as far as the scene flow uses it:
// the layers it renders (culling mask) and, for the camera that carries the
// virtual-camera brain, the default blend time between virtual cameras.
// The engine draws nothing, so this keeps the state that the lobby and
// creation set and answers queries about it.
class SelectSceneCamera : public engine::Behaviour {
 public:
  int cullingMask = ~0;
  float defaultBlendTime = 0.0f;

  bool RendersLayer(int layer) const { return (cullingMask & (1 << layer)) != 0; }
  void AddLayer(int layer) { cullingMask |= 1 << layer; }
  void RemoveLayer(int layer) { cullingMask &= ~(1 << layer); }
};
