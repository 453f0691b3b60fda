#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class MirelActor;
class MirelLazerEffect;
class MirelState;

// The beam of an emotion aimed at another actor: when the emotion's clip
// carries the beam event, the event's effect loads (outside the effect
// cap) and is stretched from the actor's socket that the event names to
// the aimed actor. Each beam start and each clear makes the loads before it
// stale: a load that arrives stale, after its state was left, or after
// this object went, is released at once.
class MirelActorEmotionEffect {
 public:
  static constexpr std::string_view kLazerEventName = "OnBeginEmotion_Effect_Lazer";

  explicit MirelActorEmotionEffect(const MirelState& ownerState);
  ~MirelActorEmotionEffect();
  MirelActorEmotionEffect(const MirelActorEmotionEffect&) = delete;
  MirelActorEmotionEffect& operator=(const MirelActorEmotionEffect&) = delete;

  void CheckPlayLazerEffect(MirelActor& actor, const std::string& anim_emotion_name);
  // The loaded beam goes back to the asset system; object and beam are
  // forgotten.
  void ReleaseLazerEffect();
  // The beam, when there is one, runs from its socket to `p`.
  void SetLazerTargetPosition(const engine::Vector3& p);
  void OnLoaded_LazerEffect(engine::SceneObject* loaded, int loadCount);
  // Drops the loads under way, then releases the beam.
  void Clear();

  engine::SceneObject* LoadedParticleObject() const;
  MirelLazerEffect* LazerEffect() const;
  engine::Transform* LazerEffectParentTransform() const;

 private:
  const MirelState& _ownerState;
  engine::Ref<engine::SceneObject> _loadedParticleObject;
  engine::Ref<MirelLazerEffect> _lazerEffect;
  // Raised by each beam start and each clear; a load carries the value of
  // its start.
  int _loadCountLazerEffect = 0;
  engine::Ref<engine::Transform> _lazerEffectParentTransform;
  // Tells the load callbacks that this object still exists.
  std::shared_ptr<MirelActorEmotionEffect*> _self;
};
