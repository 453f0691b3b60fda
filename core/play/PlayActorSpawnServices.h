#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/playfx/PlayActorServices.h"
#include "engine/math/Vector3.h"

namespace KVNF {
class Buff;
class Param;
class PC;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// What the play scene uses of the actors and their presentation beyond
// the look-up and event queues of PlayActorServices: the spawn manager
// (control actor and other actors), removal and clear, the actor's
// context, model and data row, its buff packets, moves along a path, the
// head-info pools and the actor effects. Actors are named by their server
// id. One object serves both faces, so the actors it spawns are the ones
// the actor events find.
//
// The base is the stand-in: it keeps a small table of the actors it has
// spawned (`spawned`, mirrored in PlayActorServices::actors), answers
// from it, and records each call in `calls`.
class PlayActorSpawnServices : public PlayActorServices {
 public:
  static PlayActorSpawnServices& Get() { return PlayFxServiceSlot<PlayActorSpawnServices>::Get(); }
  // Installs the object as both faces (null puts both stand-ins back).
  static void Install(PlayActorSpawnServices* s) {
    PlayFxServiceSlot<PlayActorSpawnServices>::Install(s);
    PlayActorServices::Install(s);
  }

  // ActorRemoveReason.
  enum RemoveReason {
    LOG_OUT = 0, OFFLINE = 1, MOVE_CAPSULE = 2, DEATH = 3, REMOVE_NPC = 4, REMOVE_DAY_MONSTER = 5,
    REMOVE_NIGHT_MONSTER = 6, DO_NOT_CLEAR_DEAD_BODY = 7, BOSS_CLEAR = 8, SHIFT_MOVE = 9,
  };
  // ActorType values the scene tests.
  static constexpr int STONE_SHADOW = 6;
  static constexpr int STONE_MONSTER = 7;
  // Temporary removal types.
  static constexpr int kTempTypeNone = 0;
  static constexpr int kTempTypeSummon = 1;
  // Render-check mask ALL.
  static constexpr int kRenderMaskAll = 12;

  // The data row fields the scene reads.
  struct ActorRow {
    int key = 0;
    int death_fx = 0;
    std::string death_fx_resourece;
    int hide_fx = 0;
    std::string hide_fx_resourece;
  };

  // What the stand-in keeps of one actor beyond its PlayActorInfo (type,
  // owner and current capsule live there).
  struct Actor {
    std::int64_t id = 0;
    std::string guid;
    bool adjustCapsule = false;
    engine::Vector3 position;
    engine::Vector3 target;
    float facing = 0.0f;
    float moveSpd = 0.0f;
    float radius = 0.5f;
    std::optional<std::int64_t> targetId;
    ActorRow row;
    bool darkMode = false;
    std::optional<float> dissolveLifeTime;
    bool visible = true;  // passes the render check
    float gatherTime = 0.0f;
    float gatherMaxTime = 0.0f;
    std::map<int, std::vector<std::string>> options;  // option lists by type
  };

  // ---- spawn manager ----
  // The local player's control actor; `onBaseModelLoaded` runs once its
  // base model has loaded. False when nothing was spawned.
  virtual bool SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                                 float facing, float moveSpd, std::function<void()> onBaseModelLoaded);
  // Any other actor. False when nothing was spawned.
  virtual bool SpawnActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                          float facing, float moveSpd, const std::string& cuid, const std::string& ciid,
                          std::int64_t timestamp, int moveType, int serverEnterMoveType);
  // Forced synchronous loading: the spawn does not fade the scene in.
  virtual bool IsForceSyncLoad() { return forceSyncLoad; }

  // ---- actor manager ----
  bool HasActor(std::int64_t id) { return GetActor(id).has_value(); }
  bool HasControlActor() { return ControlActorId() >= 0 && HasActor(ControlActorId()); }
  // Removes after `delay` seconds (0: at once).
  virtual void RemoveActor(std::int64_t id, float delay, int tempType, int reason);
  // Every actor, the control actor too with `includeControlActor`.
  virtual void Clear(bool includeControlActor);

  // ---- one actor ----
  const Actor* Find(std::int64_t id) const;
  virtual std::string Guid(std::int64_t id);
  virtual int Type(std::int64_t id);
  virtual std::int64_t OwnerId(std::int64_t id);
  virtual ActorRow Row(std::int64_t id);
  virtual engine::Vector3 Position(std::int64_t id);
  virtual float BoundRadius(std::int64_t id);
  virtual std::optional<std::int64_t> TargetId(std::int64_t id);
  virtual std::string CurrentCapsuleId(std::int64_t id);
  virtual void SetCurrentCapsuleId(std::int64_t id, const std::string& cuid);
  // The actor's context reports a valid capsule.
  virtual bool IsValidCapsule(std::int64_t id) { return HasActor(id) && !CurrentCapsuleId(id).empty(); }
  virtual void SetAdjustCapsule(std::int64_t id, bool adjust);
  virtual void SetGatherTime(std::int64_t id, float current, float max);
  virtual bool PassRenderCheck(std::int64_t id, int mask);
  virtual void SetPosition(std::int64_t id, const engine::Vector3& position, bool immediate);
  virtual void MoveAlongPath(std::int64_t id, const std::vector<engine::Vector3>& path, float speed);
  virtual void FlyTo(std::int64_t id, const engine::Vector3& destination, float arriveSeconds);
  // Buff packets of the combat layer on the actor.
  virtual void ApplyBuffPacket(std::int64_t id, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs,
                               int duration, std::int64_t time, bool initial, bool silent);
  virtual void ApplyInitBuffPacket(std::int64_t id, const std::vector<const KVNF::Buff*>& buffs);
  // The owner hides the summon effect of one of its summons.
  virtual void HideSummonEffect(std::int64_t ownerId, std::int64_t summonId) {
    Note("HideSummonEffect", ownerId, summonId);
  }
  virtual bool HasChangeDarkMode(std::int64_t id);
  // The model's dissolve template life time, when it has one.
  virtual std::optional<float> DissolveLifeTime(std::int64_t id);
  virtual void StartDissolve(std::int64_t id) { Note("StartDissolve", id); }
  virtual void AddAlphaHideEffect(std::int64_t id, float seconds) { Note("AddAlphaHideEffect", id, seconds); }
  virtual void PlayEffectAtCenter(std::int64_t id, const std::string& path, float seconds) {
    Note("PlayEffectAtCenter", id, path, seconds);
  }
  // The local player's option list of a type, and its option-change listener.
  virtual void SetOptionList(std::int64_t id, int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data);
  virtual void SetAfterServerActorStateActionReady(std::int64_t id, std::int64_t durationMs) {
    Note("SetAfterServerActorStateActionReady", id, durationMs);
  }
  virtual void RunAfterJumpAction(std::int64_t id) { Note("RunAfterJumpAction", id); }
  virtual void EnablePhysics(std::int64_t id) { Note("EnablePhysics", id); }

  // ---- effects and presentation pools ----
  virtual void PlayEffect(const std::string& path, const engine::Vector3& position, float seconds) {
    Note("PlayEffect", path, position.x, position.y, position.z, seconds);
  }
  virtual void InitHeadInfoPools() { Note("InitHeadInfoPools"); }
  virtual void InitWeaponAnimatorCache() { Note("InitWeaponAnimatorCache"); }
  virtual void InitSummonEffect() { Note("InitSummonEffect"); }
  virtual void InitLimitCount() { Note("InitLimitCount"); }
  virtual void UpdateLimitCount() {}
  virtual void ClearLimitCount() { Note("ClearLimitCount"); }
  virtual void SetOutlineFeatures(bool on) { Note("SetOutlineFeatures", on); }
  virtual void ClearAnimatorData() { Note("ClearAnimatorData"); }
  virtual void ClearHeadInfoBillboard() { Note("ClearHeadInfoBillboard"); }
  virtual void ClearSkipEvents() { Note("ClearSkipEvents"); }
  virtual void ClearMovingTrailTemplate() { Note("ClearMovingTrailTemplate"); }
  virtual void ClearCullingGroup() { Note("ClearCullingGroup"); }

  // ---- the stand-in's state ----
  // Adds an actor to both tables (tests).
  Actor& AddActor(std::int64_t id, const std::string& cuid = {});
  std::map<std::int64_t, Actor> spawned;
  std::set<std::int64_t> spawnFails;  // ids whose spawn gives nothing
  bool forceSyncLoad = false;
  std::function<void()> onBaseModelLoaded;
  // Removals asked for, with their delay.
  std::vector<std::pair<std::int64_t, float>> removed;
};
