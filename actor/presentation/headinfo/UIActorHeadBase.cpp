/*
 * Attaches head pieces to a parent and prepares their sprites for touch picking.
 */
#include "actor/presentation/headinfo/UIActorHeadBase.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

void UIActorHeadBase::SetParent(engine::Transform* parent) { transform()->SetParent(parent, false); }

void UIActorHeadBase::MakeTouchable(engine::SceneObject& sprite) {
  const int layer = engine::Layers::NameToLayer("2DSprite");
  if (layer >= 0) sprite.SetLayer(layer);
  // Runs again on later shows, so a box already there is kept instead of adding a second.
  if (!sprite.GetComponent<engine::BoxCollider>()) {
    sprite.AddComponent<engine::BoxCollider>()->size = engine::Vector3(1.0f, 1.0f, 0.1f);
  }
}
