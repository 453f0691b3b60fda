#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "world/render/BlendTargetActor.h"

namespace engine {
class BoxCollider;
class Collider;
class Renderer;
class SphereCollider;
class Transform;
}  // namespace engine
class MirelCapsuleIdentifier;

enum class BlendState : int { CHECK = 0, FADEOUT = 1, FADEIN = 2 };

// An occluder of a capsule (a wall, a roof, a tree) that must not hide the
// local player or the player's target from the camera. Eight times a
// second it tests whether a target within 35 units is hidden by its
// colliders, seen from the camera, and then fades its materials'
// "_ClipControl" (alpha mode: from at most 0.7 down to 0, back up to 1) or
// switches its renderers (direct mode, while blend control is on). It
// works only while its capsule is the local player's; outside it the
// component switches itself off until its capsule enables it again.
class MirelBlendObject : public engine::Behaviour {
 public:
  static constexpr float MIN_DISTANCE = 35.0f;
  static constexpr float UPDATE_TICK_VALUE = 0.125f;
  static constexpr float kFadeSpeed = 3.0f;
  static constexpr float kFadeStart = 0.7f;
  static constexpr float kRayLength = 300.0f;
  static constexpr const char* kClipControl = "_ClipControl";

  using CollisionTest = std::function<bool(MirelBlendObject*)>;

  // Target 0 or 1 (set every frame by the play scene's frame).
  static void SetBlendTargetInfo(int type, const engine::Vector3& position, float boundRadius, bool isActive);
  static void SetCameraPosition(const engine::Vector3& position);
  static const std::array<BlendTargetActor, 2>& BlendTargetActors();
  static engine::Vector3 CameraPosition();
  static void ClearVariables() {}

  bool BlendControl() const { return isBlendControl; }
  void SetBlendControl(bool value);
  void EnableRenderers(bool enable);
  const std::vector<engine::Ref<engine::BoxCollider>>& BoxColliders() const { return boxColliders_; }
  // The default test: true when a target is hidden by this object.
  bool CheckCollisionTest() const;
  void SetCollisionTest(CollisionTest test) { checkCollisionTestFunc = std::move(test); }

  BlendState currentState() const { return currentState_; }
  float currentAlphaValue() const { return currentAlphaValue_; }
  bool isBlendableObject() const { return isBlendableObject_; }

  // Set with the content.
  bool isAlphaBlend = true;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  std::vector<int> originLayers;
  engine::Ref<engine::Collider> AdjoinCollider;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  void CachePosition();
  // False (and the component off) when the object left its capsule.
  bool InOwnerCapsule();
  void UpdateAlpha(float deltaTime);
  void UpdateDirect();
  void WriteAlpha();

  bool isBlendControl = false;
  bool isBlendableObject_ = false;
  engine::Ref<MirelCapsuleIdentifier> ownerCapsule;
  std::vector<engine::Ref<engine::BoxCollider>> boxColliders_;
  std::vector<engine::Bounds> _boxColliderBounds;
  engine::Bounds _sphereColliderBounds;
  engine::Ref<engine::SphereCollider> sphereCollider;
  bool isOriginMaterial = true;
  BlendState currentState_ = BlendState::CHECK;
  float currentAlphaValue_ = 1.0f;
  float updateTick = 0.0f;
  CollisionTest checkCollisionTestFunc;
  engine::Vector3 CachedTransformPosition;
};
