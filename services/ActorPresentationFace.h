#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"

namespace engine {
class SceneObject;
}
class MirelActor;
struct MirelActorSpawn;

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

  // A part the actor wants on its model: its slot (ModelPartsType), the
  // template path without extension (empty for none), the equip item type
  // and the item's dye colours.
  struct ModelPartRequest {
    int partsType = 0;
    std::string path;
    int itemType = 0;
    std::vector<std::uint32_t> colors;
  };

  // ---- the model's load controller (MirelActorAssetLoadController) ----
  // Each answers false when no presentation loads models; the actor then
  // counts its model as in by itself.
  // PushLoadBaseModel: the record's onFinishBaseModelLoad callbacks run
  // once the base model is installed.
  virtual bool PushLoadBaseModel(MirelActor& actor, const MirelActorSpawn& actorSpawn) = 0;
  // DoLoadBaseModel: sends a base model request that waits (culling).
  virtual bool DoLoadBaseModel(MirelActor& actor) = 0;
  virtual bool IsReadyBaseLoadedStatus(const MirelActor& actor) = 0;
  // The parts (Part slots FACE to BOOK): `onFinish` runs once they are in,
  // at once when none has to load.
  virtual bool LoadModelParts(MirelActor& actor, const std::vector<ModelPartRequest>& parts,
                              std::function<void()> onFinish) = 0;
  // The actor is reset or pooled: its loads are withdrawn and its model
  // and parts released.
  virtual void ResetModel(MirelActor& actor) = 0;
  // The installed base model's object, whose animator is the model's; none
  // before it is in.
  virtual engine::SceneObject* ModelObject(const MirelActor& actor) = 0;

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
