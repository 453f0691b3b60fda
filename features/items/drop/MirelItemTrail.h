#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "features/items/drop/DropEffectSet.h"
#include "features/items/drop/TrailType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// A glowing trail that flies along a quadratic curve from where an item
// landed to its receiver, whose end follows the receiver; the glow plays
// as it arrives. Thirty trails are pooled under the play scene, built when
// it starts and removed when it ends. Main thread only.
class MirelItemTrail final : public engine::Behaviour {
 public:
  static constexpr int MAX_ITEM_TRAIL = 30;
  static constexpr const char* POOL_NAME = "DropItemTrailPool";
  static constexpr const char* TRAIL_EFFECT = "FX/common00_mirel/eff_dropitem_trail.template";
  static constexpr const char* GLOW_EFFECT = "FX/common00_mirel/eff_dropitemglow_white.template";
  static constexpr const char* ARRIVE_SOUND = "event:/es2d/ui/UI_Item_In";

  // Builds the pool under the play scene's object (nothing without it).
  static void Init();
  // Releases the effect instances, forgets the pool and removes its object.
  static void Cleanup();
  // Releases every pooled trail and forgets the pool.
  static void ClearVariables();
  // The first free trail's position in the pool, -1 when all are busy.
  static int GetEmptyPool();
  // A free trail placed at `start` and flying; none when all are busy.
  static MirelItemTrail* Create(const engine::Vector3& start, engine::Transform* target, TrailType type,
                                float delayTime, std::function<void()> onArriveTrailEvent);
  static const std::vector<engine::Ref<MirelItemTrail>>& Pool() { return Trails(); }

  // Ignored while busy.
  void Play(engine::Transform* target, TrailType type, float delayTime, std::function<void()> onArriveTrailEvent);
  void StopAll();
  void PlayTrail() { trailSet_.Play(); }
  void PlayGlow() { glowSet_.Play(); }
  void PlayArtefact() { artefactSet_.Play(); }
  void StopTrail() { trailSet_.Stop(); }
  void StopGlow() { glowSet_.Stop(); }
  void StopArtefact() { artefactSet_.Stop(); }
  // The curve from here to the target; nothing without a target.
  void UpdateTrailFromTarget();
  // The curve's direction at `t`, in world space.
  engine::Vector3 GetVelocity(float t) const;

  bool isPlay = false;
  TrailType type() const { return type_; }
  float speed() const { return speed_; }
  const engine::Vector3& startPoint() const { return p0_; }
  const engine::Vector3& controlPoint() const { return p1_; }
  const engine::Vector3& endPoint() const { return p2_; }
  const DropEffectSet& trailSet() const { return trailSet_; }
  const DropEffectSet& glowSet() const { return glowSet_; }

 protected:
  void OnDestroy() override;

 private:
  static std::vector<engine::Ref<MirelItemTrail>>& Trails();
  static std::vector<engine::Ref<engine::SceneObject>>& Instances();
  static void AddEffect(engine::SceneObject& trail, const char* address, const char* name);
  void InitEffectSet(DropEffectSet& set, const char* childName);
  engine::Routine FlightRoutine();

  engine::Vector3 start_;
  engine::Vector3 dest_;
  engine::Vector3 p0_, p1_, p2_;
  engine::Ref<engine::Transform> target_;
  std::function<void()> onArriveTrailEvent_;
  float t_ = 0.0f;
  float speed_ = 4.3f;
  float delayTime_ = 0.0f;
  DropEffectSet glowSet_;
  DropEffectSet trailSet_;
  DropEffectSet artefactSet_;
  TrailType type_ = TrailType::GET_ITEM;
};
