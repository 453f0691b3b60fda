#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class Transform;
}

// The common base of the plate's gauge, groggy, info-icon and shop-sign
// pieces: attaching under a plate keeps the piece's local placement.
class UIActorHeadBase : public engine::Behaviour {
 public:
  // None detaches the piece.
  void SetParent(engine::Transform* parent);

 protected:
  // Puts the object on the layer "2DSprite" with a box over it, so that a
  // tap's sprite pick finds the piece that owns it. Copies of a piece do not
  // keep their layer, so each piece does this whenever it is shown.
  static void MakeTouchable(engine::SceneObject& sprite);
};
