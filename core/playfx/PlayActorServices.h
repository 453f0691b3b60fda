#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/playfx/PlayFxService.h"

class MirelActorEvent;

// What the play scene's presentation and actor events read of one actor.
struct PlayActorInfo {
  std::int64_t instanceId = 0;
  std::int64_t owner_instanceId = 0;
  int actorTypeValue = 0;       // an ActorType constant
  int gameActorDataKey = 0;     // gameActorData.key
  std::string curCUID;          // the actor's current capsule id
  std::string inCapsule;        // the capsule it stands in (InCapsule); empty for none
  bool isControlActor = false;
};

// What the play scene uses of the actors: the actor manager's
// lookup, the local player's control actor, the actors' event queues
// (MirelActorEventWork) and state machines. The stand-in answers from its
// fields and keeps every queued event in `queued`.
class PlayActorServices : public PlayFxService {
 public:
  static PlayActorServices& Get() { return PlayFxServiceSlot<PlayActorServices>::Get(); }
  static void Install(PlayActorServices* s) { PlayFxServiceSlot<PlayActorServices>::Install(s); }

  static constexpr int kActorTypeStoneMonster = 7;   // ActorType.STONE_MONSTER
  static constexpr int kStateSkillCasting = 6;       // MirelActorStateType.Skill_Casting
  static constexpr int kIdlePlayTypeNone = 3;        // IdleStatePlayType.None

  struct QueuedEvent {
    std::int64_t actorId = 0;
    std::shared_ptr<MirelActorEvent> event;
    bool fromReceiveServer = false;
  };

  // MirelActorManager.TryGetActor.
  virtual std::optional<PlayActorInfo> GetActor(std::int64_t id) {
    auto it = actors.find(id);
    if (it == actors.end()) return std::nullopt;
    return it->second;
  }
  // MirelControlActor.ControlActorId: -1 without a local player.
  virtual std::int64_t ControlActorId() { return controlActorId; }
  // The local player judges the actor's skill ranges hostile
  // (MirelControlActor.IsEnemySkillRange).
  virtual bool IsEnemySkillRange(std::int64_t actorId) { return enemySkillRangeActors.count(actorId) > 0; }
  // MirelActorEventWork.AddActorEvent on the actor's queue.
  virtual void AddActorEvent(std::int64_t actorId, std::shared_ptr<MirelActorEvent> event, bool fromReceiveServer) {
    Note("AddActorEvent", actorId, fromReceiveServer);
    queued.push_back({actorId, std::move(event), fromReceiveServer});
  }
  // The state type of the actor's current state; none when its state
  // machine has no current state (or there is no such actor).
  virtual std::optional<int> CurrentStateType(std::int64_t actorId) {
    auto it = currentStates.find(actorId);
    if (it == currentStates.end()) return std::nullopt;
    return it->second;
  }
  // MirelActor.DoIdle(playType, forceTownIdle).
  virtual void DoIdle(std::int64_t actorId, int playType, bool forceTownIdle) {
    Note("DoIdle", actorId, playType, forceTownIdle);
  }

  // The stand-in's world and record.
  std::map<std::int64_t, PlayActorInfo> actors;
  std::int64_t controlActorId = -1;
  std::set<std::int64_t> enemySkillRangeActors;
  std::map<std::int64_t, int> currentStates;
  std::vector<QueuedEvent> queued;
};
