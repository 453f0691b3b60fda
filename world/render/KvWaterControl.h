#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class RenderTexture;
class SceneObject;
class Transform;
}  // namespace engine

// Planar water, on the main camera: once per frame after the updates it
// renders what the water reflects (a camera mirrored at the water plane and
// clipped there) and, in the refractive mode, what lies below the surface
// (a camera clipped from the other side) into two square textures that the
// water surfaces (KvWater) put on their material. The water plane is the
// registered plane marker nearest to the camera within m_CullDist; without
// one both textures show m_EmptyTex and nothing renders. The water cameras
// and textures exist only in the modes that need them. The camera mirrored
// is the one on the control's object (looked up again while there is
// none). Main thread only.
class KvWaterControl : public engine::Behaviour {
 public:
  enum class WaterMode : std::int32_t { Simple = 1, Wave = 2, Reflective = 3, Refractive = 4 };
  // The water's own layer, which the water cameras never draw.
  static constexpr int kWaterLayer = 4;
  static constexpr const char* kReflectionCameraName = "ReflectionCamera";
  static constexpr const char* kRefractionCameraName = "RefractionCamera";

  WaterMode GetWaterMode() const { return waterMode; }
  // The mode the material of a renderer on this object supports (its tag
  // "WATERMODE"); Simple without renderer, material or tag.
  WaterMode FindHardwareWaterSupport() const;
  // The reflection at the plane (x, y, z, w): normal (x, y, z), the points p
  // with n·p + w = 0 on it.
  static void CalculateReflectionMatrix(engine::Matrix4x4& reflectionMat, const engine::Vector4& plane);
  // The water plane through `pos` with normal `normal` (pushed along it by
  // clipPlaneOffset) in the view space of `cam`, its normal turned by
  // `sideSign`: (m, -q·m).
  engine::Vector4 CameraSpacePlane(const engine::Camera& cam, const engine::Vector3& pos,
                                   const engine::Vector3& normal, float sideSign) const;

  // The registry of plane markers (a marker's up is the plane normal, its
  // height the plane height), in the order they came; a marker counts once.
  void AddNormalPlane(engine::Transform* marker);
  void RemoveNormalPlane(engine::Transform* marker);
  std::size_t normalPlaneCount() const { return m_NormalPlanes.size(); }

  engine::RenderTexture* reflectionTexture() const { return m_ReflectionTexture.get(); }
  engine::RenderTexture* refractionTexture() const { return m_RefractionTexture.get(); }
  engine::Camera* reflectionCamera() const;
  engine::Camera* refractionCamera() const;

  WaterMode waterMode = WaterMode::Refractive;
  bool disablePixelLights = true;
  std::int32_t textureSize = 256;
  float clipPlaneOffset = 0.07f;
  unsigned reflectLayers = engine::Camera::kEverything;
  unsigned refractLayers = engine::Camera::kEverything;
  float m_FarPlane4Reflect = 50.0f;
  float m_FarPlane4Refract = 25.0f;
  float m_CullDist = 40.0f;
  // Copied into both textures while no plane marker is near.
  engine::Ref<engine::Object> m_EmptyTex;

 private:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void RenderWater();
  engine::Camera* CreateReflectCamera(WaterMode mode);
  engine::Camera* CreateRefractCamera(WaterMode mode);
  // One water camera and its texture: made, or dropped below `needed`.
  engine::Camera* CreateWaterCamera(WaterMode mode, WaterMode needed, const char* cameraName,
                                    const char* textureName, engine::Ref<engine::SceneObject>& cameraObject,
                                    std::unique_ptr<engine::RenderTexture>& texture, std::int32_t& oldSize);
  static void UpdateCameraModes(const engine::Camera& src, engine::Camera* dest, float farPlane);
  engine::Transform* NearestPlane(const engine::Vector3& from) const;
  void RenderReflection(engine::Camera& cam, engine::Camera& reflection, const engine::Vector4& plane,
                        const engine::Vector3& p, const engine::Vector3& n);
  void RenderRefraction(engine::Camera& cam, engine::Camera& refraction, const engine::Vector3& p,
                        const engine::Vector3& n);
  void EnableModeKeyword(WaterMode mode) const;
  void DestroyTextures();

  std::vector<engine::Ref<engine::Transform>> m_NormalPlanes;
  engine::Ref<engine::SceneObject> m_ReflectionCamera;
  engine::Ref<engine::SceneObject> m_RefractionCamera;
  std::unique_ptr<engine::RenderTexture> m_ReflectionTexture;
  std::unique_ptr<engine::RenderTexture> m_RefractionTexture;
  std::int32_t m_OldReflectionTextureSize = 0;
  std::int32_t m_OldRefractionTextureSize = 0;
  engine::Ref<engine::Camera> m_CurrentCam;
};
