#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MirelActor;
class MirelModel;
namespace engine {
class Transform;
}

// Plays an actor's server-timed spawn animation: the actor manager puts it
// on an inactive "SpawnPlay<id>" object next to the actor and activates it.
// It waits for the actor's model, starts the spawn animation part-way
// through when some of the spawn's time had gone before the actor was
// added, keeps the actor hidden until the animation (or, without a visible
// event in the clip, the start) shows it, and puts the actor back to idle
// when the spawn time is over; then it destroys its object. A model that
// is not in within 60 s ends it early, and the actor is then shown and no
// longer counts as spawning.
class MirelActorSpawnEffect final : public engine::Behaviour {
 public:
  static constexpr float MODEL_POLL_SECONDS = 0.1f;
  static constexpr float MODEL_WAIT_SECONDS = 60.0f;
  static constexpr const char* DEFAULT_SPAWN_ANIMATION = "spawn_jumpstart";

  engine::Ref<engine::Transform> target;
  std::string spawnAnimName;
  float startDelay = 0.0f;
  float remainTime = 0.0f;
  float loadWaitTick = 0.0f;
  float startupTime = 0.0f;

  // Starts the play routine.
  void Play();
  // startDelay + the spawn clip's length.
  float GetTotalTime(const std::string& animName) const;
  // The clip's length in seconds from the model's clip data; 0 without an
  // actor, a model or that clip.
  float GetAnimationLength(const std::string& animationName) const;
  // Destroys every spawn effect's object.
  static void UnloadAll();

  // The start fraction of the spawn clip: the share of the animation gone
  // when `played` seconds of the spawn had passed (0 to 1).
  static float StartRate(float total, float startDelay, float played);

 private:
  void Start() override;
  void OnDestroy() override;
  engine::Routine PlayRoutine();
  MirelActor* Actor() const;
  static MirelModel* ModelOf(MirelActor& actor);
  static bool IsModelReady(MirelActor& actor);
  void End();
};
