#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"

// The actors' presentation, as the session and the play scene call it: the
// head-info plates (MirelActorHeadInfo), the actor's model effects
// (MirelModel: dissolve, look effects, sockets), one-shot effects
// (MirelEffect) and the outline render features. Actors are named by their
// server id. The subsystem loads its pools and caches and clears them
// through its own scene listeners. Main thread only.
class ActorPresentationFace {
 public:
  static constexpr std::string_view kFaceName = "actor presentation";
  static constexpr int kSubsystem = 12;

  virtual ~ActorPresentationFace() = default;

  static ActorPresentationFace& Get() { return FaceSlot<ActorPresentationFace>::Get(); }
  static ActorPresentationFace& Null();

  // ---- MirelActorHeadInfo of an actor, when it exists ----
  // SetGroggy(remainTime, killActorId, isInit): the groggy countdown.
  virtual void SetGroggy(std::int64_t actorId, std::int64_t remainMs, std::int64_t killActorId, bool isInit) = 0;
  virtual void ShowShieldSlider(std::int64_t actorId, std::int64_t current, std::int64_t max) = 0;
  virtual void StopShieldSlider(std::int64_t actorId) = 0;

  // ---- MirelModel of an actor ----
  // The model's dissolve template life time, when it has one.
  virtual std::optional<float> DissolveLifeTime(std::int64_t actorId) = 0;
  virtual void StartDissolveEffect(std::int64_t actorId) = 0;
  // LookEffect.Add(ALPHA_HIDE_EFFECT, seconds).
  virtual void AddAlphaHideEffect(std::int64_t actorId, float seconds) = 0;
  // An effect template played at the model's centre socket.
  virtual void PlayEffectAtCenter(std::int64_t actorId, const std::string& path, float seconds) = 0;

  // ---- MirelEffect and render features ----
  // MirelEffect.PlayAsync(path, position, seconds).
  virtual void PlayAsync(const std::string& path, const engine::Vector3& position, float seconds) = 0;
  // MirelEffect.ClearLoadEffect.
  virtual void ClearLoadEffect() = 0;
  // OutlineFeature.EnableOutlineFeatures.
  virtual void EnableOutlineFeatures(bool on) = 0;
};
