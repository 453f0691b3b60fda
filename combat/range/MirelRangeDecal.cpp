/*
 * Draws a range decal whose material depends on an owner state, with smooth changes of size and
 * place. Initialize starts loading one material per state into a cache shared by all decals, and
 * the materials may arrive at any later time. Each decal makes its own copies of those that are
 * there. A state chosen before its material has come is remembered, and Update applies it once the
 * copy can be made.
 */
#include "combat/range/MirelRangeDecal.h"

#include <algorithm>

#include "engine/assets/MaterialAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "services/AssetsFace.h"

namespace {

constexpr float kNear = 0.01f;

// The flag says that loading has been started, not that the materials have arrived.
struct RangeDecalCache {
  bool isInitialize = false;
  std::array<std::shared_ptr<engine::Material>, MirelRangeDecal::kOwnerStates> caches;
};

RangeDecalCache& Cache() {
  static RangeDecalCache& cache = *new RangeDecalCache;  // kept to the end: decals may go after it
  // A static initializer runs once, so one handler is registered however often the cache is used.
  // After an engine reset the flag is off again, and the next Initialize loads anew.
  static const int reset = engine::Engine::AddResetHandler([] { cache = RangeDecalCache{}; });
  (void)reset;
  return cache;
}

float MirelRangeDecalStep() {
  return std::clamp(static_cast<float>(engine::Time::deltaTime()) * MirelRangeDecal::kAnimSpeed, 0.0f, 1.0f);
}

}  // namespace

// The flag is set before the loads start, so further calls add no requests while they are under
// way. A null or differently typed asset leaves its slot empty.
void MirelRangeDecal::Initialize() {
  RangeDecalCache& cache = Cache();
  if (cache.isInitialize) return;
  cache.isInitialize = true;
  for (int state = 0; state < kOwnerStates; ++state) {
    AssetsFace::Get().LoadAssetAsync(0, kMaterialPaths[static_cast<std::size_t>(state)], [state](engine::Object* asset) {
      const auto* material = dynamic_cast<const engine::MaterialAsset*>(asset);
      if (material) Cache().caches[static_cast<std::size_t>(state)] = material->material();
    });
  }
}

bool MirelRangeDecal::IsInitialize() { return Cache().isInitialize; }

// The state must lie in 0 to kOwnerStates - 1. The result is null until that material has loaded.
const std::shared_ptr<engine::Material>& MirelRangeDecal::CachedMaterial(int ownerState) {
  return Cache().caches[static_cast<std::size_t>(ownerState)];
}

// The renderer and its block are read once, but the materials are looked at on each call, since
// some may have loaded since the last one.
void MirelRangeDecal::Prepare() {
  if (!_prepared) {
    _prepared = true;
    engine::MeshRenderer* renderer = sceneObject()->GetComponent<engine::MeshRenderer>();
    _meshRenderer = engine::Ref<engine::MeshRenderer>(renderer);
    if (renderer) renderer->GetPropertyBlock(_mpb);
  }
  CopyMaterials();
}

// Copies the cached materials that are there and not yet copied; a waiting
// choice goes on once its material is.
void MirelRangeDecal::CopyMaterials() {
  for (int state = 0; state < kOwnerStates; ++state) {
    std::shared_ptr<engine::Material>& copy = _materialArray[static_cast<std::size_t>(state)];
    const std::shared_ptr<engine::Material>& cached = CachedMaterial(state);
    // Each state is copied once per decal, so the cached material stays as loaded for the others.
    if (!copy && cached) copy = std::make_shared<engine::Material>(*cached, cached->name() + " (Instance)");
    engine::MeshRenderer* renderer = _meshRenderer.Get();
    if (copy && state == _pendingSetMaterial && renderer) {
      renderer->SetSharedMaterial(copy);
      _pendingSetMaterial = -1;
    }
  }
}

void MirelRangeDecal::Write() {
  if (engine::MeshRenderer* renderer = _meshRenderer.Get()) renderer->SetPropertyBlock(_mpb);
}

void MirelRangeDecal::Show() {
  Prepare();
  sceneObject()->SetActive(true);
}

void MirelRangeDecal::Hide() { sceneObject()->SetActive(false); }

void MirelRangeDecal::SetColor(const engine::Color& color) {
  Prepare();
  _mpb.SetColor("_Color", color);
  Write();
}

void MirelRangeDecal::SetDgree(float degrees) {
  Prepare();
  _mpb.SetFloat("_ImageClipAngle", degrees);
  Write();
}

void MirelRangeDecal::SetAlpha(float value) {
  Prepare();
  // Only x carries the alpha; y is read back from the block so that its present value survives the
  // write.
  _alpha = engine::Vector4(value, _mpb.GetVector("_AlphaRemap").y, 0.0f, 0.0f);
  _mpb.SetVector("_AlphaRemap", _alpha);
  Write();
}

void MirelRangeDecal::SetSize(float value, bool isAnimation) { SetSize(value, value, value, isAnimation); }

// The sizes are half extents: 5 on an axis becomes a local scale of 10. Without animation the
// scale is set at once and a running glide ends.
void MirelRangeDecal::SetSize(float x, float y, float z, bool isAnimation) {
  _targetScale = engine::Vector3(2.0f * x, 2.0f * y, 2.0f * z);
  _isAnimScale = isAnimation;
  if (!isAnimation) transform()->SetLocalScale(_targetScale);
}

// A relative target is a world point, made local by taking off the parent's position.
void MirelRangeDecal::SetPosition(const engine::Vector3& target, bool isAnimation, bool isRelativeCoord) {
  engine::Vector3 local = target;
  if (isRelativeCoord) {
    if (const engine::Transform* parent = transform()->parent()) local = local - parent->position();
  }
  _targetPosition = local;
  _isAnimPos = isAnimation;
  if (!isAnimation) transform()->SetLocalPosition(local);
}

void MirelRangeDecal::SetRotateY(float degrees) {
  engine::Vector3 euler = transform()->localEulerAngles();
  euler.y = degrees;
  transform()->SetLocalEulerAngles(euler);
}

// Needs the renderer that Prepare finds, so Show or one of the shader setters must have run
// before; until then the call has no effect, as with a state out of range.
void MirelRangeDecal::ChangeBottomCircleMaterial(int ownerState) {
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (!renderer || ownerState < 0 || ownerState >= kOwnerStates) return;
  // A new choice replaces one still waiting, or the older material would appear later over the
  // newer one.
  _pendingSetMaterial = -1;
  if (const std::shared_ptr<engine::Material>& copy = _materialArray[static_cast<std::size_t>(ownerState)]) {
    renderer->SetSharedMaterial(copy);
  } else {
    _pendingSetMaterial = ownerState;
  }
}

void MirelRangeDecal::Update() {
  // Looks for newly loaded materials only while a choice is waiting.
  if (_pendingSetMaterial >= 0) CopyMaterials();
  engine::Transform* self = transform();
  if (_isAnimScale) {
    // The glide ends within 0.01 of the target and leaves the scale there without a final snap;
    // the position below does the same.
    if (engine::Vector3::Distance(self->localScale(), _targetScale) > kNear) {
      self->SetLocalScale(engine::Vector3::Lerp(self->localScale(), _targetScale, MirelRangeDecalStep()));
    } else {
      _isAnimScale = false;
    }
  }
  if (_isAnimPos) {
    if (engine::Vector3::Distance(self->localPosition(), _targetPosition) > kNear) {
      self->SetLocalPosition(engine::Vector3::Lerp(self->localPosition(), _targetPosition, MirelRangeDecalStep()));
    } else {
      _isAnimPos = false;
    }
  }
}

// Drops only this decal's copies; the cached materials stay for other decals.
void MirelRangeDecal::OnDestroy() {
  for (std::shared_ptr<engine::Material>& copy : _materialArray) copy.reset();
}
