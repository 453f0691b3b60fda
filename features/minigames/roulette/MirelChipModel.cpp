/*
 * Shows, hides, fades and turns one chip model, and wipes its alpha and remembered rotation on
 * Hide so that a pooled chip starts fresh.
 */
#include "features/minigames/roulette/MirelChipModel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

void MirelChipModel::Show() { sceneObject()->SetActive(true); }

void MirelChipModel::Hide() {
  _eulerRotation = engine::Vector3();
  _mpb.Clear();
  // Without this the renderer could keep the 0.3 of another player's chip.
  if (engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(_mpb);
  sceneObject()->SetActive(false);
}

void MirelChipModel::Reset() { Hide(); }

void MirelChipModel::SetAlpha(float value) {
  _mpb.SetFloat(kAlphaProperty, value);
  if (engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(_mpb);
}

float MirelChipModel::Alpha() const { return _mpb.HasFloat(kAlphaProperty) ? _mpb.GetFloat(kAlphaProperty) : 1.0f; }

void MirelChipModel::ApplyRotation(bool isLoacal, const engine::Vector3& rotation) {
  const float lengthSq = rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z;
  // A zero rotation falls back to the remembered one: 45 degrees then zero gives 45 again, but
  // after Hide zero stays zero.
  if (lengthSq >= 1e-10f) _eulerRotation = rotation;
  if (isLoacal) {
    transform()->SetLocalEulerAngles(_eulerRotation);
  } else {
    transform()->SetEulerAngles(_eulerRotation);
  }
}
