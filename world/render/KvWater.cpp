/*
 * Ties a water surface to the water control on the main camera and drives the wave values of its
 * material. Start hands over the plane markers and makes a first attempt at the textures, and
 * Update repeats that attempt while one is missing. The values go to the renderer's shared
 * material, so surfaces that use the same material share them.
 */
#include "world/render/KvWater.h"

#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "world/render/KvWaterControl.h"

namespace {

// Subtracts the nearest whole number: 1.3 gives 0.3 and 0.75 gives -0.25. Doing this in double
// before narrowing to float keeps the fraction exact enough when the time has grown large.
float R(double x) { return static_cast<float>(std::remainder(x, 1.0)); }

}  // namespace

engine::Vector4 KvWater::WaveOffset(double t, const engine::Vector4& v, float s) {
  return engine::Vector4(R(t * v.x * s), R(t * v.y * s), R(t * v.z * s * 0.4), R(t * v.w * s * 0.45));
}

KvWaterControl* KvWater::FindControl() {
  engine::Camera* main = engine::Camera::main();
  return main ? main->sceneObject()->GetComponent<KvWaterControl>() : nullptr;
}

engine::Material* KvWater::SharedMaterial() const {
  const engine::Renderer* renderer = sceneObject()->GetComponent<engine::Renderer>();
  return renderer ? renderer->sharedMaterial().get() : nullptr;
}

void KvWater::Start() {
  if (KvWaterControl* control = FindControl()) {
    for (const engine::Ref<engine::Transform>& marker : ReflectPlane) control->AddNormalPlane(marker.Get());
  }
  TakeTextures();
}

void KvWater::Update() {
  engine::Material* material = SharedMaterial();
  if (material == nullptr) return;
  if (bNoDistortion) {
    const float s = material->GetFloat("_WaveScale");
    const engine::Vector4 v = material->GetVector("WaveSpeed");
    const double t = engine::Time::timeSinceLevelLoadAsDouble() / 20.0;
    material->SetVector("_WaveOffset", WaveOffset(t, v, s));
    // The factors 0.4 and 0.45 are the ones WaveOffset applies to the third and fourth components;
    // scale and offset have to change together.
    material->SetVector("_WaveScale4", engine::Vector4(s, s, s * 0.4f, s * 0.45f));
  }
  TakeTextures();
}

void KvWater::TakeTextures() {
  if (m_ReflectionTexture && m_RefractionTexture) return;
  KvWaterControl* control = FindControl();
  if (control == nullptr) return;
  // The modes are ordered: Refractive needs both textures, Reflective only the first.
  const bool reflective = control->GetWaterMode() >= KvWaterControl::WaterMode::Reflective;
  const bool refractive = control->GetWaterMode() >= KvWaterControl::WaterMode::Refractive;
  TakeTexture(reflective, control->reflectionTexture(), "_ReflectionTex", m_ReflectionTexture);
  TakeTexture(refractive, control->refractionTexture(), "_RefractionTex", m_RefractionTexture);
}

void KvWater::TakeTexture(bool needed, engine::RenderTexture* offered, const char* property,
                          engine::Ref<engine::RenderTexture>& held) {
  if (!needed) {
    held = nullptr;
    return;
  }
  if (held) return;
  // When the control has no texture yet, the offered pointer is null and the held reference stays
  // empty, so the next Update tries again.
  held = offered;
  if (engine::Material* material = SharedMaterial()) material->SetTexture(property, offered);
}

void KvWater::OnDestroy() {
  engine::Camera* rendering = engine::Camera::current();
  KvWaterControl* control = rendering ? rendering->sceneObject()->GetComponent<KvWaterControl>() : nullptr;
  if (control == nullptr) return;
  for (const engine::Ref<engine::Transform>& marker : ReflectPlane) control->RemoveNormalPlane(marker.Get());
}
