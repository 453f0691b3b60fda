#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector4.h"

namespace engine {
class Material;
class RenderTexture;
class Transform;
}  // namespace engine
class KvWaterControl;

// A water surface: registers its plane markers (ReflectPlane) with the water
// control of the main camera when it starts, puts the control's reflection
// and refraction textures on its renderer's shared material
// ("_ReflectionTex", "_RefractionTex") as long as the control's mode needs
// them, and animates the material's wave offsets while bNoDistortion is
// set. Without a main camera carrying a control it registers and takes
// nothing. Main thread only.
class KvWater : public engine::Behaviour {
 public:
  // The wave offsets at t = seconds since the scene loaded / 20: each of
  // speed.x, speed.y, 0.4 speed.z and 0.45 speed.w times t times the scale,
  // as the IEEE remainder by 1 (between -0.5 and 0.5).
  static engine::Vector4 WaveOffset(double t, const engine::Vector4& waveSpeed, float waveScale);
  // The control on the object tagged "MainCamera", or none.
  static KvWaterControl* FindControl();

  engine::RenderTexture* reflectionTexture() const { return m_ReflectionTexture.Get(); }
  engine::RenderTexture* refractionTexture() const { return m_RefractionTexture.Get(); }

  // The surface's plane markers: a marker's up is the plane normal, its
  // height the plane height.
  std::vector<engine::Ref<engine::Transform>> ReflectPlane;
  bool bNoDistortion = false;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void TakeTextures();
  // A texture the mode needs is taken when missing; one it does not need is
  // let go.
  void TakeTexture(bool needed, engine::RenderTexture* offered, const char* property,
                   engine::Ref<engine::RenderTexture>& held);
  engine::Material* SharedMaterial() const;

  engine::Ref<engine::RenderTexture> m_ReflectionTexture;
  engine::Ref<engine::RenderTexture> m_RefractionTexture;
};
