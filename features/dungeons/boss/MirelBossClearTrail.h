#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class SceneObject;
}  // namespace engine

// A pooled flying effect of a tower gauge reward: it flies from where the
// reward came from to the player who got it, along a randomly bent curve,
// then waits a second and is free again. The pool of the play scene is
// built when the player enters a boss capsule and released on every
// capsule change and at the play scene's clean-up. Main thread only.
class MirelBossClearTrail : public engine::Behaviour {
 public:
  static constexpr int MAX_MAKE_TRAIL = 15;
  static constexpr const char* kEffectPath = "FX/common00_mirel/eff_dropitem_trail_crowd";
  static constexpr const char* kPoolName = "BossClearTrailPool";
  static constexpr const char* kPlaySceneName = "MirelPlayScene";

  static void Init();
  static void Cleanup();
  // The first free trail, placed 1 unit above `start` and flying to 1 unit
  // above `target`; null when every trail is busy or the pool is empty.
  static MirelBossClearTrail* Create(const engine::Vector3& start, const engine::Vector3& target, float delayTime,
                                     float speed);
  static int PoolSize();

  void Play(const engine::Vector3& target, float delayTime, float speed);
  bool IsPlay() const { return isPlay; }
  float Speed() const { return speed; }
  const engine::Vector3& MiddlePoint() const { return v1; }
  // The ease-in-out cubic of x in [0, 1].
  static float EaseInOutCubic(float x);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateTrailFromTarget();
  void SetEffect(bool on);
  engine::Routine PlayFunc();

  bool isPlay = false;
  engine::Vector3 start, dest, v0, v1, v2;
  float t = 0.0f;
  float speed = 4.3f;
  float delayTime = 0.0f;
  float length = 0.0f;
  bool _collected = false;
  engine::Ref<engine::SceneObject> trailEffectInstance;
  std::vector<engine::Ref<engine::Renderer>> trailRenderers;
  std::vector<engine::Ref<engine::Animator>> trailAnims;
  std::vector<engine::Ref<engine::ParticleSystem>> trailParticles;

  static inline std::vector<engine::Ref<MirelBossClearTrail>> gameBossClearTrailPool;
  static inline bool _isInit = false;
};
