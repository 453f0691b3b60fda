#include "features/minigames/skimlet/BoxCollider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/minigames/skimlet/Physics2DScene.h"

engine::Vector2 BoxCollider2D::Centre() const {
  // Asked for each box at every step: the object's transform is read
  // straight from it.
  const engine::Vector3 p = sceneObject()->transform()->position();
  return {p.x + offset.x, p.y + offset.y};
}

void BoxCollider2D::Awake() { Physics2DScene::Join(*this); }
