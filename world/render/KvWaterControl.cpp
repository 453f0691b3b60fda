/*
 * Renders a mirrored and a see-through view of the scene into two textures for water surfaces,
 * once at the start and then in every LateUpdate. RenderWater makes or drops a helper camera and a
 * texture for each view to suit the water mode, picks the nearest registered plane and draws the
 * views from settings copied off its own camera. On the way it changes values that others also
 * use, namely the pixel light count, the camera's far plane and the culling direction, and puts
 * them back. Surfaces register the planes, while the helper cameras and textures belong to this
 * control.
 */
#include "world/render/KvWaterControl.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraRendering.h"
#include "engine/render/FlareLayer.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace {

constexpr const char* kReflectionTextureName = "__WaterReflection";
constexpr const char* kRefractionTextureName = "__WaterRefraction";
constexpr int kDepthBits = 16;

struct ModeKeyword {
  KvWaterControl::WaterMode mode;
  const char* keyword;
};

constexpr ModeKeyword kKeywords[] = {
    {KvWaterControl::WaterMode::Simple, "WATER_SIMPLE"},
    {KvWaterControl::WaterMode::Wave, "WATER_WAVE"},
    {KvWaterControl::WaterMode::Reflective, "WATER_REFLECTIVE"},
    {KvWaterControl::WaterMode::Refractive, "WATER_REFRACTIVE"},
};

// Clears the water layer's bit, so that water is not drawn into the very texture it is shaded
// with.
unsigned WithoutWaterLayer(unsigned layers) { return layers & ~(1u << KvWaterControl::kWaterLayer); }

}  // namespace

// The tag is read from the material of a renderer on this same object; a missing renderer or
// material, or a different tag, counts as Simple.
KvWaterControl::WaterMode KvWaterControl::FindHardwareWaterSupport() const {
  const engine::Renderer* renderer = sceneObject()->GetComponent<engine::Renderer>();
  const std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
  if (!material) return WaterMode::Simple;
  const std::string tag = material->GetTag("WATERMODE");
  if (tag == "Refractive") return WaterMode::Refractive;
  if (tag == "Reflective") return WaterMode::Reflective;
  return WaterMode::Simple;
}

// Builds the matrix that mirrors points across the plane (x, y, z, w), whose normal (x, y, z) must
// have length 1. For the plane at height 3, (0, 1, 0, -3), the second row becomes (0, -1, 0, 6),
// so a point at height 5 lands at -5 + 6 = 1.
void KvWaterControl::CalculateReflectionMatrix(engine::Matrix4x4& m, const engine::Vector4& plane) {
  const float x = plane.x, y = plane.y, z = plane.z, w = plane.w;
  m(0, 0) = 1.0f - 2.0f * x * x;
  m(0, 1) = -2.0f * x * y;
  m(0, 2) = -2.0f * x * z;
  m(0, 3) = -2.0f * x * w;
  m(1, 0) = -2.0f * x * y;
  m(1, 1) = 1.0f - 2.0f * y * y;
  m(1, 2) = -2.0f * y * z;
  m(1, 3) = -2.0f * y * w;
  m(2, 0) = -2.0f * x * z;
  m(2, 1) = -2.0f * y * z;
  m(2, 2) = 1.0f - 2.0f * z * z;
  m(2, 3) = -2.0f * z * w;
  m(3, 0) = 0.0f;
  m(3, 1) = 0.0f;
  m(3, 2) = 0.0f;
  m(3, 3) = 1.0f;
}

engine::Vector4 KvWaterControl::CameraSpacePlane(const engine::Camera& cam, const engine::Vector3& pos,
                                                 const engine::Vector3& normal, float sideSign) const {
  const engine::Matrix4x4 m = cam.worldToCameraMatrix();
  // The point is moved along the normal by clipPlaneOffset before it goes to camera space, which
  // shifts the clipping plane slightly off the surface. The sign on the normal then chooses the
  // side that is kept: 1 for the reflection, -1 for the refraction.
  const engine::Vector3 q = m.MultiplyPoint(pos + normal * clipPlaneOffset);
  const engine::Vector3 n = m.MultiplyVector(normal).Normalized() * sideSign;
  return engine::Vector4(n.x, n.y, n.z, -engine::Vector3::Dot(q, n));
}

void KvWaterControl::AddNormalPlane(engine::Transform* marker) {
  if (marker == nullptr) return;
  // A marker is held once, however often it is added.
  for (const engine::Ref<engine::Transform>& known : m_NormalPlanes) {
    if (known.Get() == marker) return;
  }
  m_NormalPlanes.emplace_back(marker);
}

void KvWaterControl::RemoveNormalPlane(engine::Transform* marker) {
  std::erase_if(m_NormalPlanes, [marker](const engine::Ref<engine::Transform>& known) {
    // Entries whose marker no longer exists go as well, so they do not pile up in the list.
    return known.Get() == marker || !known;
  });
}

engine::Camera* KvWaterControl::reflectionCamera() const {
  return m_ReflectionCamera ? m_ReflectionCamera->GetComponent<engine::Camera>() : nullptr;
}

engine::Camera* KvWaterControl::refractionCamera() const {
  return m_RefractionCamera ? m_RefractionCamera->GetComponent<engine::Camera>() : nullptr;
}

void KvWaterControl::Awake() { m_CurrentCam = sceneObject()->GetComponent<engine::Camera>(); }

void KvWaterControl::Start() { RenderWater(); }

void KvWaterControl::LateUpdate() { RenderWater(); }

// Only the textures go here. The helper cameras stay, and the next RenderWater makes new textures
// if the mode needs them.
void KvWaterControl::OnDisable() { DestroyTextures(); }

void KvWaterControl::OnDestroy() {
  DestroyTextures();
  // The water cameras are this control's: they go with it.
  engine::Object::Destroy(m_ReflectionCamera.Get());
  engine::Object::Destroy(m_RefractionCamera.Get());
  m_ReflectionCamera = nullptr;
  m_RefractionCamera = nullptr;
}

void KvWaterControl::DestroyTextures() {
  m_ReflectionTexture.reset();
  m_RefractionTexture.reset();
}

engine::Camera* KvWaterControl::CreateReflectCamera(WaterMode mode) {
  return CreateWaterCamera(mode, WaterMode::Reflective, kReflectionCameraName, kReflectionTextureName,
                           m_ReflectionCamera, m_ReflectionTexture, m_OldReflectionTextureSize);
}

engine::Camera* KvWaterControl::CreateRefractCamera(WaterMode mode) {
  return CreateWaterCamera(mode, WaterMode::Refractive, kRefractionCameraName, kRefractionTextureName,
                           m_RefractionCamera, m_RefractionTexture, m_OldRefractionTextureSize);
}

// Serves both views; the reference parameters select which camera, texture and recorded size it
// works on. In a mode below the needed one it destroys the camera object and the texture and
// returns null, otherwise it makes whatever is missing and returns the camera.
engine::Camera* KvWaterControl::CreateWaterCamera(WaterMode mode, WaterMode needed, const char* cameraName,
                                                  const char* textureName,
                                                  engine::Ref<engine::SceneObject>& cameraObject,
                                                  std::unique_ptr<engine::RenderTexture>& texture,
                                                  std::int32_t& oldSize) {
  if (mode < needed) {
    texture.reset();
    engine::Object::Destroy(cameraObject.Get());
    cameraObject = nullptr;
    return nullptr;
  }
  // The size used last is kept beside the texture, so a change of textureSize leads to a new
  // texture on the next frame.
  if (!texture || oldSize != textureSize) {
    texture = std::make_unique<engine::RenderTexture>(textureSize, textureSize, kDepthBits);
    // The instance id keeps the names apart when several controls exist.
    texture->SetName(std::string(textureName) + std::to_string(GetInstanceID()));
    oldSize = textureSize;
  }
  if (!cameraObject) {
    engine::SceneObject* made = engine::SceneObject::Create(cameraName);
    made->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    made->AddComponent<engine::FlareLayer>();
    cameraObject = made;
  }
  engine::Camera* camera = cameraObject->GetComponent<engine::Camera>();
  if (camera == nullptr) {
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetEnabled(false);  // it renders only when asked
  }
  return camera;
}

void KvWaterControl::UpdateCameraModes(const engine::Camera& src, engine::Camera* dest, float farPlane) {
  // Null is an ordinary case: in Reflective mode there is no refraction camera.
  if (dest == nullptr) return;
  dest->SetClearFlags(src.clearFlags());
  dest->SetBackgroundColor(src.backgroundColor());
  dest->SetNearClipPlane(src.nearClipPlane());
  dest->SetOrthographic(src.orthographic());
  dest->SetFieldOfView(src.fieldOfView());
  dest->SetAspect(src.aspect());
  dest->SetOrthographicSize(src.orthographicSize());
  dest->SetFarClipPlane(farPlane);
}

engine::Transform* KvWaterControl::NearestPlane(const engine::Vector3& from) const {
  engine::Transform* nearest = nullptr;
  // Distances are compared squared, which saves the root, so the limit is squared too: with a
  // limit of 100, a marker 60 away compares 3600 with 10000. When no marker lies within the limit
  // the result is null.
  float best = m_CullDist * m_CullDist;
  for (const engine::Ref<engine::Transform>& marker : m_NormalPlanes) {
    engine::Transform* t = marker.Get();
    if (t == nullptr) continue;
    const float d = (t->position() - from).SqrMagnitude();
    // A marker exactly at the limit is still accepted as the first one; among equally near markers
    // the one registered earlier wins.
    if (d > best || (nearest != nullptr && d == best)) continue;
    nearest = t;
    best = d;
  }
  return nearest;
}

void KvWaterControl::RenderWater() {
  // Looks again for a camera that was not there in Awake.
  if (!m_CurrentCam) m_CurrentCam = sceneObject()->GetComponent<engine::Camera>();
  engine::Camera* cam = m_CurrentCam.Get();
  if (cam == nullptr) return;
  const WaterMode mode = GetWaterMode();
  engine::Camera* reflection = CreateReflectCamera(mode);
  engine::Camera* refraction = CreateRefractCamera(mode);
  // The light count is a global quality setting, so it is saved here and restored on both ways out
  // below.
  const int oldPixelLightCount = engine::QualitySettings::pixelLightCount();
  if (disablePixelLights) engine::QualitySettings::SetPixelLightCount(0);
  const float oldFarClip = cam->farClipPlane();
  if (mode >= WaterMode::Reflective) {
    const engine::Vector3 eye = cam->transform()->position();
    engine::Transform* marker = NearestPlane(eye);
    if (marker == nullptr) {
      // With no plane in reach, the textures are overwritten so that surfaces do not go on showing
      // the last view drawn.
      if (m_ReflectionTexture) engine::Graphics::Blit(m_EmptyTex.Get(), m_ReflectionTexture.get());
      if (m_RefractionTexture) engine::Graphics::Blit(m_EmptyTex.Get(), m_RefractionTexture.get());
      // The far plane has not been changed at this point, so only the light count needs restoring.
      if (disablePixelLights) engine::QualitySettings::SetPixelLightCount(oldPixelLightCount);
      return;
    }
    const engine::Vector3 n = marker->up();
    // The plane passes through the marker's height straight above or below the eye; the marker's
    // own x and z matter only for choosing the nearest.
    const engine::Vector3 p(eye.x, marker->position().y, eye.z);
    // With an upright normal, a marker at height 3 and an offset of 0.05, the last component is
    // -3.05, so the mirror lies just above the surface.
    const engine::Vector4 plane(n.x, n.y, n.z, -engine::Vector3::Dot(n, p) - clipPlaneOffset);
    UpdateCameraModes(*cam, reflection, m_FarPlane4Reflect);
    UpdateCameraModes(*cam, refraction, m_FarPlane4Refract);
    // The projections of the water views are derived from this camera, so its own far plane has to
    // move for them to reach the intended distance.
    cam->SetFarClipPlane(m_FarPlane4Reflect);
    // The dereference holds because CreateReflectCamera returns null only below Reflective; the
    // same goes for the refraction camera in Refractive mode.
    RenderReflection(*cam, *reflection, plane, p, n);
    if (mode == WaterMode::Refractive) RenderRefraction(*cam, *refraction, p, n);
  }
  if (disablePixelLights) engine::QualitySettings::SetPixelLightCount(oldPixelLightCount);
  EnableModeKeyword(mode);
  // Has to come after both views, since RenderRefraction moves the far plane a second time.
  cam->SetFarClipPlane(oldFarClip);
}

void KvWaterControl::RenderReflection(engine::Camera& cam, engine::Camera& reflection, const engine::Vector4& plane,
                                      const engine::Vector3& p, const engine::Vector3& n) {
  engine::Matrix4x4 r;
  CalculateReflectionMatrix(r, plane);
  // Applied right to left: a world point is mirrored first and then taken into the main camera's
  // view.
  reflection.SetWorldToCameraMatrix(cam.worldToCameraMatrix() * r);
  // CameraSpacePlane reads the view matrix set in the line above, so the order matters. The
  // oblique projection uses the water plane as its near plane, which keeps things below the
  // surface out of the reflection.
  reflection.SetProjectionMatrix(cam.CalculateObliqueMatrix(CameraSpacePlane(reflection, p, n, 1.0f)));
  reflection.SetCullingMatrix(cam.projectionMatrix() * cam.worldToCameraMatrix());
  reflection.SetCullingMask(WithoutWaterLayer(reflectLayers));
  reflection.SetTargetTexture(m_ReflectionTexture.get());
  const bool oldCulling = engine::GL::invertCulling();
  // Mirroring reverses the winding of triangles, so without this the front faces would be culled.
  // Toggling the old value, instead of setting true, also works when culling was already inverted.
  engine::GL::SetInvertCulling(!oldCulling);
  engine::Transform* t = reflection.transform();
  const engine::Vector3 oldPos = cam.transform()->position();
  const engine::Vector3 euler = cam.transform()->eulerAngles();
  t->SetPosition(r.MultiplyPoint(oldPos));
  // Negating the pitch turns a look 30 degrees down into one 30 degrees up, as a mirror does; the
  // yaw stays.
  t->SetEulerAngles(engine::Vector3(-euler.x, euler.y, euler.z));
  engine::CameraRendering::Render(reflection);
  t->SetPosition(oldPos);
  engine::GL::SetInvertCulling(oldCulling);
}

void KvWaterControl::RenderRefraction(engine::Camera& cam, engine::Camera& refraction, const engine::Vector3& p,
                                      const engine::Vector3& n) {
  // Done before the projection is used below, so that the oblique and culling matrices take in the
  // refraction's far plane.
  cam.SetFarClipPlane(m_FarPlane4Refract);
  refraction.SetWorldToCameraMatrix(cam.worldToCameraMatrix());
  // The negative side keeps what lies beneath the surface. Nothing is mirrored here, so the
  // culling direction stays as it is.
  refraction.SetProjectionMatrix(cam.CalculateObliqueMatrix(CameraSpacePlane(refraction, p, n, -1.0f)));
  refraction.SetCullingMatrix(cam.projectionMatrix() * cam.worldToCameraMatrix());
  refraction.SetCullingMask(WithoutWaterLayer(refractLayers));
  refraction.SetTargetTexture(m_RefractionTexture.get());
  refraction.transform()->SetPositionAndRotation(cam.transform()->position(), cam.transform()->rotation());
  engine::CameraRendering::Render(refraction);
}

// Shader keywords are global, so the ones for the other modes are switched off explicitly;
// otherwise the keyword of an earlier mode would stay on beside the new one.
void KvWaterControl::EnableModeKeyword(WaterMode mode) const {
  for (const ModeKeyword& k : kKeywords) {
    if (k.mode == mode) {
      engine::Shader::EnableKeyword(k.keyword);
    } else {
      engine::Shader::DisableKeyword(k.keyword);
    }
  }
}
