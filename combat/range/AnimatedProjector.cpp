/*
 * Drives a projector's material, size and transform from a few fields and setters. Awake finds the
 * projector and writes the texture and colour once; after that a colour change waits in the color
 * field until FixedUpdate sees it differ from prevColor. The other setters act at once, and those
 * that need the projector or its material do nothing while it is missing.
 */
#include "combat/range/AnimatedProjector.h"

#include "combat/range/ProjectorColors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"

namespace {
constexpr const char* kShadowTex = "_ShadowTex";
}

// Resolved anew on each call, so a material swapped in by SetMaterial is used by the next write.
engine::Material* AnimatedProjector::Material() const {
  engine::Projector* p = projector.Get();
  return p ? p->material().get() : nullptr;
}

void AnimatedProjector::Awake() {
  // A projector assigned beforehand is kept; the lookup covers only an empty reference.
  if (!projector) projector = GetComponent<engine::Projector>();
  if (engine::Material* m = Material()) m->SetTexture(kShadowTex, texture.Get());
  WriteColor();
}

void AnimatedProjector::WriteColor() {
  // Recorded along with the write, so FixedUpdate stays idle until the colour changes again.
  prevColor = color;
  if (engine::Material* m = Material()) m->SetColor("_Color", color);
}

void AnimatedProjector::FixedUpdate() {
  // The speed is in turns, hence the 360: at 0.5 turns per second a 0.02 s step rotates by 3.6
  // degrees about z.
  if (rotate) transform()->Rotate({0.0f, 0.0f, rotationSpeed * 360.0f * engine::Time::deltaTime()});
  if (ProjectorColors::Differ(color, prevColor)) WriteColor();
}

void AnimatedProjector::OnDestroy() { color = {1.0f, 1.0f, 1.0f, 1.0f}; }

engine::Object* AnimatedProjector::Texture() const {
  engine::Material* m = Material();
  return m ? m->GetTexture(kShadowTex) : nullptr;
}

void AnimatedProjector::SetTexture(engine::Object* value) {
  if (engine::Material* m = Material()) m->SetTexture(kShadowTex, value);
}

void AnimatedProjector::SetSize(float size) {
  if (engine::Projector* p = projector.Get()) p->orthographicSize = size;
}

void AnimatedProjector::SetInnerDgree(float degrees) {
  if (engine::Material* m = Material()) m->SetFloat("_ConeDgree", degrees);
}

void AnimatedProjector::SetMaterial(std::shared_ptr<engine::Material> material) {
  if (engine::Projector* p = projector.Get()) p->SetMaterial(std::move(material));
}

void AnimatedProjector::Initialize() {
  if (engine::Projector* p = projector.Get()) p->orthographic = true;
}

void AnimatedProjector::SetRotateY(float degrees) {
  // The angles are read first so that x and z keep their values.
  engine::Vector3 e = transform()->localEulerAngles();
  e.y = degrees;
  transform()->SetLocalEulerAngles(e);
}

void AnimatedProjector::SetRotateZ(float degrees) {
  engine::Vector3 e = transform()->localEulerAngles();
  e.z = degrees;
  transform()->SetLocalEulerAngles(e);
}

void AnimatedProjector::SetPosition(const engine::Vector3& position) {
  if (!sceneObject()->activeInHierarchy()) return;
  engine::Transform* parent = transform()->parent();
  transform()->SetLocalPosition(parent ? position - parent->position() : position);
}

void AnimatedProjector::SetLocalPosition(const engine::Vector3& position) { transform()->SetLocalPosition(position); }

void AnimatedProjector::Show() { sceneObject()->SetActive(true); }

void AnimatedProjector::Hide() { sceneObject()->SetActive(false); }
