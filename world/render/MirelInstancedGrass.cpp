/*
 * Loads a capsule's grass into the visibility library, hands it the camera frustum at intervals,
 * and turns the visible blades into draw arguments, culling passes and material values. OnEnable
 * starts an asynchronous load whose callback sets the handle; until then no frustum is handed over
 * and no draw is prepared, and LateUpdate also waits for Start. The library works on one active
 * handle, so the handle is selected again before each frustum hand-over and each fetch. The result
 * buffer, its bounds, the view-projection matrix and the source material are shared by all grass
 * components.
 */
#include "world/render/MirelInstancedGrass.h"

#include <algorithm>
#include <optional>
#include <span>

#include "assets/MirelAddressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/Log.h"
#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/GraphicsCapabilities.h"
#include "engine/grass/GrassVisibleComputer.h"
#include "engine/render/Material.h"
#include "services/ActorsFace.h"
#include "services/SettingsFace.h"
#include "world/capsule/MirelCapsuleIdentifier.h"

namespace {

// The blade mesh: 9 vertices, 7 triangles, one sub-mesh from index 0.
constexpr std::uint32_t kBladeIndexCount = 21;

// What every grass component shares: the library's result buffer, the
// bounds of the last result and the culling camera's view-projection.
struct GrassShared {
  // Flat x, y, z triples. The next component's fetch overwrites them, so LateUpdate copies its
  // blades out at once.
  std::vector<float> VisibleGrassTemp;
  // Minimum x, y, z, then maximum x, y, z.
  float _ComputedMinMax[6] = {};
  engine::Matrix4x4 ViewProjectionMatrix = engine::Matrix4x4::Identity();
  // Where the nearest actors were last measured from.
  engine::Vector3 CenterPosition;
  std::shared_ptr<engine::Material> SourceInstancedGrassMaterial;
};

GrassShared& Shared() { return engine::ResettingState<GrassShared>(); }

}  // namespace

bool MirelInstancedGrass::IsSupportInstancedGrass() {
  const engine::GraphicsCapabilities& c = engine::GraphicsCapabilities::Current();
  // A device that claims compute support but reports 0 for one of these limits counts as
  // unsupported.
  return c.supportsComputeShaders && c.maxComputeWorkGroupSize > 0 && c.maxComputeWorkGroupSizeX > 0 &&
         c.maxComputeWorkGroupSizeY > 0 && c.maxComputeWorkGroupSizeZ > 0 && c.maxComputeBufferInputsVertex > 0 &&
         c.maxComputeBufferInputsFragment > 0;
}

std::string MirelInstancedGrass::GrassName(const std::string& objectName) {
  std::string name = objectName;
  // Removes each "(Clone)", 7 characters long, before the "@" cut: "cap1@2(Clone)(Clone)" becomes
  // "cap1@2", then "cap1". "@cap1" keeps its name.
  for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
  const std::size_t at = name.find('@');
  if (at != std::string::npos && at > 0) name = name.substr(0, at);
  return name;
}

bool MirelInstancedGrass::IsGrassOff() {
  if (!IsSupportInstancedGrass()) return true;
  const std::optional<int> setting = SettingsFace::Get().GrassRendering();
  // A missing setting leaves the grass on; only a stored 0 turns it off.
  return setting.has_value() && *setting == 0;
}

void MirelInstancedGrass::Start() {
  isInitializeGrass_ = false;
  if (IsGrassOff()) {
    SetEnabled(false);
    return;
  }
  GrassShared& shared = Shared();
  // The program carries the grass material's stand-in and its culling kernel.
  if (!shared.SourceInstancedGrassMaterial) {
    shared.SourceInstancedGrassMaterial = std::make_shared<engine::Material>(nullptr, kMaterialName);
  }
  if (!instanceMaterial_) {
    // Each component writes its own colours and sizes, so it needs a copy; writing to the shared
    // source would change what later copies start from.
    instanceMaterial_ = std::make_shared<engine::Material>(*shared.SourceInstancedGrassMaterial, kMaterialName);
    instanceMaterial_->EnableKeyword("_MAIN_LIGHT_SHADOWS");
  }
  dispatchSizeX = kCullingThreadGroupSize;
  dispatchSizeY = 1;
  dispatchSizeZ = 1;
  isInitializeGrass_ = true;
}

void MirelInstancedGrass::OnEnable() {
  // A non-zero handle means the grass is already loaded; loading again would be wasted work.
  if (_GrassHandle != 0) return;
  _capsuleIdent = sceneObject()->GetComponent<MirelCapsuleIdentifier>();
  if (!_capsuleIdent) return;
  LoadGrass();
}

void MirelInstancedGrass::LoadGrass() {
  loading_ = true;
  // The load may finish after the component is gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<MirelInstancedGrass> self(this);
  MirelAddressables::LoadAssetAsync<engine::TextAsset>(
      sceneObject()->GetInstanceID(), "CapsuleGrass/" + GrassName(sceneObject()->name()) + ".bytes",
      [self](engine::TextAsset* asset) {
        MirelInstancedGrass* grass = self.Get();
        if (grass == nullptr) return;
        grass->loading_ = false;
        // A failed load leaves the handle at 0, and the next try comes with the next OnEnable.
        if (asset != nullptr) grass->OnGrassLoaded(asset->bytes());
      });
}

void MirelInstancedGrass::OnGrassLoaded(const std::string& bytes) {
  // Drops a second load's result; storing its handle would lose the first one without unloading
  // it.
  if (_GrassHandle != 0) return;
  const engine::Transform* t = transform();
  const engine::Matrix4x4 tm = engine::Matrix4x4::TRS(t->position(), t->rotation(), t->localScale());
  float world_tm[16];
  for (int r = 0; r < 4; ++r) {
    // Row by row: element (1, 3) lands at index 7.
    for (int c = 0; c < 4; ++c) world_tm[4 * r + c] = tm(r, c);
  }
  // The transform is passed only here, so a capsule moved afterwards needs a reload for its blades
  // to follow.
  _GrassHandle = load_grass_for_runtime(static_cast<std::uint32_t>(GetInstanceID()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<std::int32_t>(bytes.size()), world_tm);
  if (_GrassHandle == 0) engine::Log::Error("MirelInstancedGrass", "FAILED LOAD GRASS");
  set_active_handle(_GrassHandle);
}

void MirelInstancedGrass::Unload() {
  if (_GrassHandle == 0) return;
  unload_grass_for_runtime(_GrassHandle);
  // The zero makes a second call harmless, as OnDisable and OnDestroy both unload, and lets the
  // next OnEnable load again.
  _GrassHandle = 0;
}

void MirelInstancedGrass::OnDisable() {
  MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID());
  Unload();
}

void MirelInstancedGrass::OnDestroy() {
  instanceMaterial_ = nullptr;
  Unload();
  isInitializeGrass_ = false;
}

void MirelInstancedGrass::Update() {
  checkUpdateTick -= engine::Time::deltaTime();
  if (checkUpdateTick > 0.0f) return;
  // Restarts even while no grass is loaded, so the first frustum can follow the load by up to a
  // seventh of a second.
  checkUpdateTick = UpateCullTick;
  if (_GrassHandle != 0) HandOverFrustum();
}

void MirelInstancedGrass::HandOverFrustum() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const float nearPlane = camera->nearClipPlane(), farPlane = camera->farClipPlane();
  // The matrix and the planes below are both computed from the camera, so its clip range is
  // narrowed to the grass distance for a moment. It must be restored before returning, or the
  // scene itself would be cut off at 30 units.
  camera->SetNearClipPlane(0.01f);
  camera->SetFarClipPlane(GetMaxDistance());
  Shared().ViewProjectionMatrix = camera->projectionMatrix() * camera->worldToCameraMatrix();
  const engine::GeometryUtility::FrustumPlanes planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
  camera->SetNearClipPlane(nearPlane);
  camera->SetFarClipPlane(farPlane);
  for (std::size_t i = 0; i < planes.size(); ++i) {
    // Four floats a plane, normal then distance: plane 2 fills indices 8 to 11, and the 24 floats
    // hold six planes.
    CameraFrustumPlaneFloats[4 * i] = planes[i].normal.x;
    CameraFrustumPlaneFloats[4 * i + 1] = planes[i].normal.y;
    CameraFrustumPlaneFloats[4 * i + 2] = planes[i].normal.z;
    CameraFrustumPlaneFloats[4 * i + 3] = planes[i].distance;
  }
  const engine::Vector3 p = camera->transform()->position();
  CameraPositionFloats[0] = p.x;
  CameraPositionFloats[1] = p.y;
  CameraPositionFloats[2] = p.z;
  set_active_handle(_GrassHandle);
  set_camera_frustum(CameraFrustumPlaneFloats, CameraPositionFloats);
}

void MirelInstancedGrass::LateUpdate() {
  // Asked every frame, so switching grass off in the settings takes effect while playing.
  if (IsGrassOff()) {
    SetEnabled(false);
    return;
  }
  if (!isInitializeGrass_ || _GrassHandle == 0) return;
  GrassShared& shared = Shared();
  if (shared.VisibleGrassTemp.empty()) shared.VisibleGrassTemp.resize(MaxVisiblityGrassArrayCount);
  set_active_handle(_GrassHandle);
  const std::int32_t n =
      get_visible_positions(shared.VisibleGrassTemp.data(), MaxVisiblityGrassArrayCount, shared._ComputedMinMax);
  // The result counts blades, not floats. At zero or below, the previous blades and bounds stay
  // and are used for the draw again.
  if (n > 0) {
    const float* mm = shared._ComputedMinMax;
    const engine::Vector3 mn(mm[0], mm[1], mm[2]), mx(mm[3], mm[4], mm[5]);
    // Bounds takes centre and size: minimum (0, 0, 0) and maximum (4, 2, 6) give centre (2, 1, 3)
    // and size (4, 2, 6).
    renderBounds = engine::Bounds((mn + mx) * 0.5f, mx - mn);
    _visibleGrasses.clear();
    for (std::int32_t i = 0; i < n; ++i) {
      const float* p = shared.VisibleGrassTemp.data() + 3 * i;
      _visibleGrasses.emplace_back(p[0], p[1], p[2]);
    }
  }
  if (_visibleGrasses.empty()) return;
  const std::uint32_t count = static_cast<std::uint32_t>(_visibleGrasses.size());
  lastDraw_.args[0] = kBladeIndexCount;
  lastDraw_.args[1] = count;
  lastDraw_.args[2] = 0;
  lastDraw_.args[3] = 0;
  lastDraw_.args[4] = 0;
  lastDraw_.bounds = renderBounds;
  lastDraw_.passes = GrassCullingPasses(
      count, dispatchSizeX, static_cast<std::uint32_t>(engine::GraphicsCapabilities::Current().maxComputeWorkGroupSizeX));
  UpdateMaterial();
}

void MirelInstancedGrass::UpdateMaterial() {
  engine::Material* m = instanceMaterial_.get();
  if (m == nullptr) return;
  m->SetColor("_BaseColor", BaseColor);
  m->SetColor("_GroundColor", GroundColor);
  m->SetTexture("_BaseColorTexture", BaseColorTexture.Get());
  m->SetFloat("_GrassRandomDir", isRandomDirGrass ? 0.1f : 1.0f);
  m->SetFloat("_GrassWidth", grassWidth);
  m->SetFloat("_GrassHeight", grassHeight);
  m->SetFloat("_GrassRandomHeight", grassRandomHeight);
  ActorsFace& actors = ActorsFace::Get();
  // Without a controlled actor the material keeps the player position and actor arrays it last
  // received.
  if (!actors.HasControlActor()) return;
  const engine::Vector3 p = actors.Position(actors.ControlActorId());
  m->SetVector("_PlayerActorPos", engine::Vector4(p.x, p.y, p.z, 0));
  UpdateNearActors(*m, p);
}

void MirelInstancedGrass::UpdateNearActors(engine::Material& m, const engine::Vector3& player) {
  // One less than the arrays hold, so their last entry is never written and stays zero.
  constexpr std::size_t kMaxActors = MAX_ACTOR_IN_GRASSES - 1;
  // The frame count is global, so all grass components measure on the same frames; in between, the
  // stored list and arrays are reused.
  if (engine::Time::frameCount() % 3 == 0) {
    engine::Vector3& centre = Shared().CenterPosition;
    centre = player;
    ActorsFace& actors = ActorsFace::Get();
    lstGrassDistanceArctors.clear();
    for (std::int64_t id : actors.GetActorList()) {
      lstGrassDistanceArctors.push_back({actors.Position(id), actors.BoundRadius(id)});
    }
    // Squared distances sort the same way without a square root (3 and 4 compare as 9 and 16). The
    // stable sort keeps equally distant actors in list order.
    std::stable_sort(lstGrassDistanceArctors.begin(), lstGrassDistanceArctors.end(),
                     [&centre](const ActorCircle& a, const ActorCircle& b) {
                       return (a.Pos - centre).SqrMagnitude() < (b.Pos - centre).SqrMagnitude();
                     });
    const std::size_t count = std::min(kMaxActors, lstGrassDistanceArctors.size());
    for (std::size_t i = 0; i < count; ++i) {
      const ActorCircle& a = lstGrassDistanceArctors[i];
      ActorPositions[3 * i] = a.Pos.x;
      ActorPositions[3 * i + 1] = a.Pos.y;
      ActorPositions[3 * i + 2] = a.Pos.z;
      // A radius of 0.3 is raised to 0.8; 1.2 stays as it is.
      ActorRadius[i] = std::max(a.Radius, kMinActorRadius);
    }
  }
  // Worked out again because this part also runs on frames without a measurement. Twelve actors
  // give 9, four give 4.
  const std::size_t count = std::min(kMaxActors, lstGrassDistanceArctors.size());
  m.SetInt("_ActorCount", static_cast<int>(count));
  // The whole arrays are passed each time; entries from _ActorCount on may still hold actors of an
  // earlier measurement.
  m.SetFloatArray("_ActorPos", std::span<const float>(ActorPositions));
  m.SetFloatArray("_ActorRadius", std::span<const float>(ActorRadius));
}
