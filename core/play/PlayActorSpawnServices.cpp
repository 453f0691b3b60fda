/*
 * Keeps spawned actors in two tables under the same id: `spawned` holds placement, model and row
 * state, while `actors` holds the PlayActorInfo with capsule and control flag. Both spawn methods
 * go through AddActor, which fills the two together, and RemoveActor and Clear erase from both, so
 * an id should not be left in just one. Setters and commands record their call first and then
 * change an entry if the id is known; an unknown id is ignored. Getters answer an unknown id with
 * an empty, zero or false value.
 */
#include "core/play/PlayActorSpawnServices.h"

#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"

bool PlayActorSpawnServices::SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start,
                                          const engine::Vector3& target, float facing, float moveSpd,
                                          std::function<void()> onLoaded) {
  Note("SpawnControlActor", pc.id(), facing, moveSpd);
  // Tested after the call is recorded but before any state changes, so a refused spawn still shows
  // in the record and leaves the earlier control actor and callback in place.
  if (spawnFails.count(pc.id())) return false;
  // Must be set before AddActor, which compares the new id with it to decide isControlActor.
  controlActorId = pc.id();
  Actor& a = AddActor(pc.id());
  a.guid = pc.guid();
  a.position = start;
  a.target = target;
  a.facing = facing;
  a.moveSpd = moveSpd;
  // Only stored, replacing any earlier callback; spawning does not run it.
  onBaseModelLoaded = std::move(onLoaded);
  return true;
}

bool PlayActorSpawnServices::SpawnActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                                   float facing, float moveSpd, const std::string& cuid, const std::string& ciid,
                                   std::int64_t timestamp, int moveType, int serverEnterMoveType) {
  Note("SpawnActor", pc.id(), cuid, ciid, timestamp, facing, moveSpd, moveType, serverEnterMoveType);
  if (spawnFails.count(pc.id())) return false;
  // Of the placement arguments only the capsule goes into the PlayActorInfo; ciid, timestamp and
  // the move types end in the call record.
  Actor& a = AddActor(pc.id(), cuid);
  a.guid = pc.guid();
  a.position = start;
  a.target = target;
  a.facing = facing;
  a.moveSpd = moveSpd;
  return true;
}

void PlayActorSpawnServices::RemoveActor(std::int64_t id, float delay, int tempType, int reason) {
  Note("RemoveActor", id, delay, tempType, reason);
  // The delay is kept here for inspection only: with a delay of 2.5 the actor still leaves both
  // tables during this call. An unknown id is listed too.
  removed.emplace_back(id, delay);
  spawned.erase(id);
  actors.erase(id);
}

void PlayActorSpawnServices::Clear(bool includeControlActor) {
  Note("Clear", includeControlActor);
  for (auto it = actors.begin(); it != actors.end();) {
    if (!includeControlActor && controlActorId == it->first) {
      ++it;
    } else {
      // Erased first because the key is read through the iterator, which the next line
      // invalidates.
      spawned.erase(it->first);
      it = actors.erase(it);
    }
  }
}

const PlayActorSpawnServices::Actor* PlayActorSpawnServices::Find(std::int64_t id) const {
  auto it = spawned.find(id);
  return it == spawned.end() ? nullptr : &it->second;
}

std::string PlayActorSpawnServices::Guid(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->guid : std::string();
}

int PlayActorSpawnServices::Type(std::int64_t id) {
  const std::optional<PlayActorInfo> a = GetActor(id);
  return a ? a->actorTypeValue : 0;
}

std::int64_t PlayActorSpawnServices::OwnerId(std::int64_t id) {
  const std::optional<PlayActorInfo> a = GetActor(id);
  return a ? a->owner_instanceId : 0;
}

PlayActorSpawnServices::ActorRow PlayActorSpawnServices::Row(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->row : ActorRow{};
}

engine::Vector3 PlayActorSpawnServices::Position(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->position : engine::Vector3();
}

float PlayActorSpawnServices::BoundRadius(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->radius : 0.0f;
}

std::optional<std::int64_t> PlayActorSpawnServices::TargetId(std::int64_t id) {
  const Actor* a = Find(id);
  // An empty result means either an unknown actor or a known one without a target.
  return a ? a->targetId : std::nullopt;
}

std::string PlayActorSpawnServices::CurrentCapsuleId(std::int64_t id) {
  const std::optional<PlayActorInfo> a = GetActor(id);
  return a ? a->curCUID : std::string();
}

void PlayActorSpawnServices::SetCurrentCapsuleId(std::int64_t id, const std::string& cuid) {
  Note("SetCurrentCapsuleId", id, cuid);
  // Uses find rather than operator[], so setting a capsule never creates an actor.
  if (auto it = actors.find(id); it != actors.end()) it->second.curCUID = cuid;
}

void PlayActorSpawnServices::SetAdjustCapsule(std::int64_t id, bool adjust) {
  Note("SetAdjustCapsule", id, adjust);
  if (auto it = spawned.find(id); it != spawned.end()) it->second.adjustCapsule = adjust;
}

void PlayActorSpawnServices::SetGatherTime(std::int64_t id, float current, float max) {
  Note("SetGatherTime", id, current, max);
  if (auto it = spawned.find(id); it != spawned.end()) {
    it->second.gatherTime = current;
    it->second.gatherMaxTime = max;
  }
}

bool PlayActorSpawnServices::PassRenderCheck(std::int64_t id, int mask) {
  (void)mask;
  const Actor* a = Find(id);
  return a && a->visible;
}

void PlayActorSpawnServices::SetPosition(std::int64_t id, const engine::Vector3& position, bool immediate) {
  Note("SetPosition", id, position.x, position.y, position.z, immediate);
  if (auto it = spawned.find(id); it != spawned.end()) it->second.position = position;
}

void PlayActorSpawnServices::MoveAlongPath(std::int64_t id, const std::vector<engine::Vector3>& path, float speed) {
  Note("MoveAlongPath", id, path.size(), speed);
  // Only the end point is kept: a path of A, B, C sets the target to C and leaves the position as
  // it was. An empty path has no back(), so the target stays.
  if (auto it = spawned.find(id); it != spawned.end() && !path.empty()) it->second.target = path.back();
}

void PlayActorSpawnServices::FlyTo(std::int64_t id, const engine::Vector3& destination, float arriveSeconds) {
  Note("FlyTo", id, destination.x, destination.y, destination.z, arriveSeconds);
}

void PlayActorSpawnServices::ApplyBuffPacket(std::int64_t id, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs,
                                        int duration, std::int64_t time, bool initial, bool silent) {
  Note("ApplyBuffPacket", id, buffs.size(), duration, time, initial, silent);
}

void PlayActorSpawnServices::ApplyInitBuffPacket(std::int64_t id, const std::vector<const KVNF::Buff*>& buffs) {
  Note("ApplyInitBuffPacket", id, buffs.size());
}

bool PlayActorSpawnServices::HasChangeDarkMode(std::int64_t id) {
  const Actor* a = Find(id);
  return a && a->darkMode;
}

std::optional<float> PlayActorSpawnServices::DissolveLifeTime(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->dissolveLifeTime : std::nullopt;
}

void PlayActorSpawnServices::SetOptionList(std::int64_t id, int type,
                                      const google::protobuf::RepeatedPtrField<KVNF::Param>& data) {
  Note("SetOptionList", id, type, data.size());
}

PlayActorSpawnServices::Actor& PlayActorSpawnServices::AddActor(std::int64_t id, const std::string& cuid) {
  // An id already present gets its existing entry back, so fields the spawn does not set, such as
  // radius, row and visible, survive a second spawn. The returned reference stays valid while
  // other actors come and go, since map entries do not move.
  Actor& a = spawned[id];
  a.id = id;
  PlayActorInfo& info = actors[id];
  info.instanceId = id;
  // Overwritten on every call, so adding a known id without a capsule empties the one it had.
  info.curCUID = cuid;
  info.isControlActor = id == controlActorId;
  return a;
}
