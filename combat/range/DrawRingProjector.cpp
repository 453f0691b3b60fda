/*
 * Shapes and colours a ring through its scale and a property block, each setter calling Prepare
 * first and Write last.
 */
#include "combat/range/DrawRingProjector.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

void DrawRingProjector::Prepare() {
  if (_prepared) return;
  _prepared = true;
  engine::MeshRenderer* renderer = sceneObject()->GetComponent<engine::MeshRenderer>();
  _meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
  // Starting from the renderer's current block keeps the properties already set there, since Write
  // hands back the whole block.
  if (renderer) renderer->GetPropertyBlock(_mpb);
}

void DrawRingProjector::Write() {
  if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetPropertyBlock(_mpb);
}

void DrawRingProjector::SetRadius(float r) {
  Prepare();
  // The scale is a diameter: a radius of 3 gives 6 on each axis.
  transform()->SetLocalScale(engine::Vector3(2.0f * r, 2.0f * r, 2.0f * r));
  Write();
}

void DrawRingProjector::SetHoleRate(float rate) {
  Prepare();
  _mpb.SetFloat("_HoleRate", rate);
  Write();
}

void DrawRingProjector::SetColor(const engine::Color& color) {
  Prepare();
  _mpb.SetColor("_Color", color);
  Write();
}
