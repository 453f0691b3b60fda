/*
 * Tests at intervals whether an occluder stands between the camera and a target, and fades or
 * switches its renderers to match. The targets and the camera position are state shared by all
 * occluders, written through static setters and read by the collision test. Awake gathers
 * colliders and renderers, and the component disables itself if it finds no box or no renderer.
 * Update picks alpha or direct mode; both first check the capsule, then step the same three-state
 * machine with the test's result.
 */
#include "world/render/MirelBlendObject.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/ResettingState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "world/capsule/MirelCapsuleIdentifier.h"

namespace {

struct BlendTargets {
  std::array<BlendTargetActor, 2> targets;
  engine::Vector3 cameraPosition;
};

BlendTargets& Targets() { return engine::ResettingState<BlendTargets>(); }

// The capsule the local player stands in; empty when none.
std::string CurrentCapsuleId() {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return {};
  const std::optional<MirelActorInfo> player = actors.GetActor(actors.ControlActorId());
  // An unknown player gives the same empty string as one outside a capsule.
  return player ? player->inCapsule : std::string();
}

bool Hits(const engine::Collider* collider, const engine::Vector3& origin, const engine::Vector3& dir) {
  // Null counts as a miss, so callers may pass a Ref's Get() result unchecked.
  if (collider == nullptr) return false;
  float distance = 0.0f;
  engine::Vector3 normal;
  return collider->Cast(origin, dir, MirelBlendObject::kRayLength, 0.0f, distance, normal);
}

}  // namespace

void MirelBlendObject::SetBlendTargetInfo(int type, const engine::Vector3& position, float boundRadius, bool isActive) {
  // The type indexes an array of two; a negative one would become a huge index in the cast below.
  if (type < 0 || type > 1) return;
  Targets().targets[static_cast<std::size_t>(type)] = BlendTargetActor{isActive, position, boundRadius};
}

void MirelBlendObject::SetCameraPosition(const engine::Vector3& position) { Targets().cameraPosition = position; }
const std::array<BlendTargetActor, 2>& MirelBlendObject::BlendTargetActors() { return Targets().targets; }
engine::Vector3 MirelBlendObject::CameraPosition() { return Targets().cameraPosition; }

void MirelBlendObject::Awake() {
  // Replaces a test set before Awake. Only direct mode calls this function; alpha mode calls
  // CheckCollisionTest itself.
  checkCollisionTestFunc = [](MirelBlendObject* self) { return self->CheckCollisionTest(); };
  ownerCapsule = sceneObject()->GetComponentInParent<MirelCapsuleIdentifier>();
  for (engine::BoxCollider* box : sceneObject()->GetComponentsInChildren<engine::BoxCollider>(true)) {
    boxColliders_.emplace_back(box);
    // Pushed in step with boxColliders_, because CheckCollisionTest reads both vectors with one
    // index. The bounds are a snapshot and are not refreshed when the object moves.
    _boxColliderBounds.push_back(box->bounds());
  }
  if (boxColliders_.empty()) {
    isBlendableObject_ = false;
    SetEnabled(false);
    return;
  }
  const std::vector<engine::SphereCollider*> spheres = sceneObject()->GetComponentsInChildren<engine::SphereCollider>(true);
  if (!spheres.empty()) {
    // Only the first sphere found limits the fade; further ones are ignored.
    sphereCollider = spheres.front();
    _sphereColliderBounds = spheres.front()->bounds();
  }
  // Renderers set with the content take precedence; the children are searched only when there are
  // none.
  if (renderers.empty()) {
    for (engine::Renderer* r : sceneObject()->GetComponentsInChildren<engine::Renderer>(true)) renderers.emplace_back(r);
  }
  if (renderers.empty()) {
    isBlendableObject_ = false;
    SetEnabled(false);
    return;
  }
  if (isAlphaBlend) WriteAlpha();  // makes each renderer's own copies
  CachePosition();
  isBlendableObject_ = true;
}

void MirelBlendObject::CachePosition() { CachedTransformPosition = transform()->position(); }

void MirelBlendObject::OnEnable() {
  CachePosition();
  MirelEnterPacketContext::getDefault()->OnRelayStartResEvent.Add(this, &MirelBlendObject::CachePosition);
}

void MirelBlendObject::OnDisable() {
  MirelEnterPacketContext::getDefault()->OnRelayStartResEvent.Remove(this, &MirelBlendObject::CachePosition);
}

void MirelBlendObject::SetBlendControl(bool value) {
  if (value == isBlendControl) return;
  isBlendControl = value;
  if (!value) {
    // Restores the materials only: currentState_ stays, and renderers that direct mode switched
    // off remain off.
    currentAlphaValue_ = 1.0f;
    WriteAlpha();
  }
}

void MirelBlendObject::EnableRenderers(bool enable) {
  for (const engine::Ref<engine::Renderer>& r : renderers) {
    if (engine::Renderer* renderer = r.Get(); renderer && renderer->enabled() != enable) renderer->SetEnabled(enable);
  }
}

bool MirelBlendObject::CheckCollisionTest() const {
  const engine::Vector3 camera = CameraPosition();
  for (const BlendTargetActor& target : BlendTargetActors()) {
    if (!target.IsActive) continue;
    // The limit itself is too far: 34.9 units passes, 35 does not.
    if (engine::Vector3::Distance(target.position, CachedTransformPosition) >= MIN_DISTANCE) return false;
    const engine::Vector3 dir = (camera - target.position).Normalized();
    // A normalized direction has length 1, so a value near 0 means the camera sits on the target
    // and there is no direction to cast in.
    if (dir.Magnitude() < 0.01f) return false;
    if (const engine::SphereCollider* sphere = sphereCollider.Get()) {
      // The sphere can only rule a target out; one that passes still needs a hit on a box or on
      // AdjoinCollider.
      if (!_sphereColliderBounds.Contains(target.position) || !Hits(sphere, target.position, dir)) return false;
    }
    for (std::size_t i = 0; i < boxColliders_.size(); ++i) {
      // Catches a box right against the target. With the target at z 12, radius 0.5 and the camera
      // along +z, the point tested is z 12.5, which a box from z 12.25 to 12.75 contains.
      if (_boxColliderBounds[i].Contains(target.position + dir * target.boundRadius)) return true;
      if (Hits(boxColliders_[i].Get(), target.position, dir)) return true;
    }
    if (const engine::Collider* adjoin = AdjoinCollider.Get()) {
      if (Hits(adjoin, target.position, dir) || adjoin->bounds().Contains(target.position)) return true;
    }
  }
  return false;
}

bool MirelBlendObject::InOwnerCapsule() {
  const std::string current = CurrentCapsuleId();
  // Without a current capsule the check is only skipped; the component stays enabled and resumes
  // by itself later.
  if (current.empty()) return false;
  // Looks again when Awake found no capsule above the object.
  if (!ownerCapsule) ownerCapsule = sceneObject()->GetComponentInParent<MirelCapsuleIdentifier>();
  const MirelCapsuleIdentifier* owner = ownerCapsule.Get();
  if (owner == nullptr) return false;
  if (owner->UniqueID() != current) {
    // Update stops here with the alpha and state kept, so a later enable continues the fade from
    // where it stood.
    SetEnabled(false);
    return false;
  }
  return true;
}

void MirelBlendObject::Update() {
  const float dt = engine::Time::deltaTime();
  updateTick -= dt;
  if (updateTick > 0.0f) return;
  // Restarts from the full interval and drops the overshoot: at 30 frames a second a check falls
  // on every fourth frame.
  updateTick = UPDATE_TICK_VALUE;
  if (isAlphaBlend) {
    // The fade gets one frame's time, not the time since the last check. At 30 frames a second a
    // check moves alpha by 3 x 1/30 = 0.1, so 0.7 to 0 takes about seven checks.
    UpdateAlpha(dt);
  } else {
    UpdateDirect();
  }
}

void MirelBlendObject::UpdateAlpha(float deltaTime) {
  if (renderers.empty() || !InOwnerCapsule()) return;
  const bool hidden = CheckCollisionTest();
  switch (currentState_) {
    case BlendState::CHECK:
      // Only picks the direction; alpha first moves on the next check. At rest the state
      // alternates between CHECK and one fade state without writing to the materials.
      currentState_ = hidden ? BlendState::FADEOUT : BlendState::FADEIN;
      break;
    case BlendState::FADEOUT:
      if (!hidden) {
        currentState_ = BlendState::FADEIN;
      } else if (currentAlphaValue_ <= 0.0f) {
        currentAlphaValue_ = 0.0f;
        currentState_ = BlendState::CHECK;
      } else {
        // Skips the range above 0.7: from 1.0, a step of 0.1 gives 0.6. An alpha already below 0.7
        // is not raised.
        currentAlphaValue_ = std::min(currentAlphaValue_, kFadeStart);
        currentAlphaValue_ = std::clamp(currentAlphaValue_ - kFadeSpeed * deltaTime, 0.0f, 1.0f);
        WriteAlpha();
      }
      break;
    case BlendState::FADEIN:
      if (hidden) {
        currentState_ = BlendState::FADEOUT;
      } else if (currentAlphaValue_ >= 1.0f) {
        currentState_ = BlendState::CHECK;
      } else {
        currentAlphaValue_ = std::clamp(currentAlphaValue_ + kFadeSpeed * deltaTime, 0.0f, 1.0f);
        if (currentAlphaValue_ >= 1.0f) currentState_ = BlendState::CHECK;
        WriteAlpha();
      }
      break;
  }
}

void MirelBlendObject::UpdateDirect() {
  if (!isBlendControl || !isBlendableObject_ || !InOwnerCapsule()) return;
  // SetCollisionTest may have stored an empty function, and calling that would throw, so the
  // built-in test takes over.
  const bool hidden = checkCollisionTestFunc ? checkCollisionTestFunc(this) : CheckCollisionTest();
  switch (currentState_) {
    case BlendState::CHECK:
      currentState_ = hidden ? BlendState::FADEOUT : BlendState::FADEIN;
      break;
    case BlendState::FADEOUT:
      // Renderers switch only when two checks in a row agree; a differing second result turns the
      // state round and leaves them as they are.
      if (hidden) {
        EnableRenderers(false);
        currentState_ = BlendState::CHECK;
      } else {
        currentState_ = BlendState::FADEIN;
      }
      break;
    case BlendState::FADEIN:
      if (!hidden) {
        EnableRenderers(true);
        currentState_ = BlendState::CHECK;
      } else {
        currentState_ = BlendState::FADEOUT;
      }
      break;
  }
}

void MirelBlendObject::WriteAlpha() {
  currentAlphaValue_ = std::clamp(currentAlphaValue_, 0.0f, 1.0f);
  for (const engine::Ref<engine::Renderer>& r : renderers) {
    engine::Renderer* renderer = r.Get();
    if (renderer == nullptr) continue;
    for (engine::Material* m : renderer->materials()) {
      // Materials without the property are passed over, so a renderer may mix fading and plain
      // materials.
      if (m && m->HasProperty(kClipControl)) m->SetFloat(kClipControl, currentAlphaValue_);
    }
  }
}

void MirelBlendObject::OnDestroy() {
  renderers.clear();
  boxColliders_.clear();
  ownerCapsule = nullptr;
}
