/*
 * Stands in for the game's actors with plain records and no models. Actors live in actors_ under
 * the id of their PC message, previews in dummies_ under ids counted up here, and Find and
 * FindDummy each search one of the two maps. The controlled actor and the selected target are held
 * as ids, with -1 for none, so removing a record also has to reset the id that names it. Spawns
 * fill the record at once, while the report that a model has loaded is posted to the main thread
 * and dropped if this object has gone by then. Calls that would need a model, physics or effects
 * do nothing or give a fixed answer.
 */
#include "actor/ProvisionalActors.h"

#include <utility>

#include "engine/core/MainThread.h"
#include "net/connector/records/shared_character.pb.h"

ProvisionalActors::Actor& ProvisionalActors::Place(const KVNF::PC& pc, const engine::Vector3& start,
                                                   const engine::Vector3& target, float facing, float moveSpd) {
  (void)target;
  (void)facing;
  (void)moveSpd;
  // An id seen before keeps its record: the fields below are overwritten, while the target and the
  // capsule id from earlier stay as they were.
  Actor& a = actors_[pc.id()];
  a.info.instanceId = pc.id();
  a.info.actorTypeValue = pc.type();
  a.info.gameActorDataKey = pc.key();
  // Compares with controlActorId_, so a caller placing the control actor must store the id before
  // calling Place.
  a.info.isControlActor = pc.id() == controlActorId_;
  a.guid = pc.guid();
  a.position = start;
  return a;
}

ProvisionalActors::Actor* ProvisionalActors::Find(std::int64_t id) {
  auto it = actors_.find(id);
  return it == actors_.end() ? nullptr : &it->second;
}

MirelDummyActor* ProvisionalActors::FindDummy(std::int64_t id) {
  auto it = dummies_.find(id);
  return it == dummies_.end() ? nullptr : &it->second;
}

// Runs from the post made by SpawnDummyActor. The preview may have been removed in between, and
// one already loaded is left alone, so its callback fires at most once.
void ProvisionalActors::FinishLoading(std::int64_t id) {
  MirelDummyActor* a = FindDummy(id);
  if (!a || a->baseModelLoaded) return;
  // Raised before the callback, so that IsBaseModelLoaded already answers true inside it.
  a->baseModelLoaded = true;
  // Calls a copy of the callback: it may call RemoveDummyActor for this very id, which would
  // destroy the stored one while it is still running.
  if (auto onLoaded = a->onLoaded) onLoaded(id);
}

// Needs both a non-negative id and a record under it; ControlActorId reports -1 unless both hold.
bool ProvisionalActors::HasControlActor() { return controlActorId_ >= 0 && actors_.count(controlActorId_) > 0; }
std::int64_t ProvisionalActors::ControlActorId() { return HasControlActor() ? controlActorId_ : -1; }
// Makes the control actor known before it has a place in the world: the position is not touched
// here. A later SpawnControlActor with the same id finds this record and adds the start position.
void ProvisionalActors::CreateControlActor(const KVNF::PC& pc) {
  controlActorId_ = pc.id();
  Actor& a = actors_[pc.id()];
  a.info.instanceId = pc.id();
  a.info.actorTypeValue = pc.type();
  a.info.gameActorDataKey = pc.key();
  a.info.isControlActor = true;
  a.guid = pc.guid();
}
void ProvisionalActors::SetControlActorInstanceId(std::int64_t id) {
  // Without a control actor there would be no node to extract, and setting the key of an empty
  // node handle is undefined.
  if (!HasControlActor() || id == controlActorId_) return;
  // Takes the record out and files it under the new id, keeping its other fields: after a change
  // from 5 to 77, HasActor(5) is false and 77 has the guid that 5 had.
  auto node = actors_.extract(controlActorId_);
  node.key() = id;
  node.mapped().info.instanceId = id;
  // A record already stored under the new id is replaced by the control actor's.
  actors_.insert_or_assign(id, std::move(node.mapped()));
  controlActorId_ = id;
}
float ProvisionalActors::ControlActorYaw() { return 0; }
float ProvisionalActors::GetMoveSpd() { return 0; }
int ProvisionalActors::GetWeaponItemType() { return kWeaponSword; }
bool ProvisionalActors::IsControlActorValidationCapsule() { return false; }
void ProvisionalActors::ClearControlActorValidationCapsule() {}
bool ProvisionalActors::IsEnemySkillRange(std::int64_t) { return false; }
void ProvisionalActors::SetChangeChannelExpireTime(std::int64_t) {}
void ProvisionalActors::SetSelectedDimension(int dimension) { dimension_ = dimension; }
void ProvisionalActors::SetSummonCommandMode(int, bool) {}
void ProvisionalActors::ClearWaittingEntry() {}
void ProvisionalActors::AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry&) {}
void ProvisionalActors::DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry&) {}
void ProvisionalActors::SetControlFlag(const KVNF::PCControlFlag&) {}
void ProvisionalActors::SetMoveSpd(const KVNF::PCControlMovespd&) {}
void ProvisionalActors::SetExcludeFilter(int) {}
void ProvisionalActors::SetTowerRewardInfo(const KVNF::PCTtowerGauge*, bool) {}
void ProvisionalActors::SetFullness(const KVNF::PCControlFullness&) {}
void ProvisionalActors::SetAttentionPoint(const KVNF::PCControlAttention&) {}
void ProvisionalActors::OnTeleportArriveCameraAttention(int, const engine::Vector3&) {}
// Accepts previews as well as actors, since HasActor looks in both maps. An unknown id is refused
// and the earlier selection stays. The choice is also written to the control actor's own record,
// if there is one, which is where TargetId reads it.
bool ProvisionalActors::SetTargetActor(std::int64_t actorId) {
  if (!HasActor(actorId)) return false;
  selectedTarget_ = actorId;
  if (Actor* self = Find(controlActorId_)) self->targetId = actorId;
  return true;
}
// Clears both places SetTargetActor writes to, so SelectedTargetId and the control actor's
// TargetId agree again.
void ProvisionalActors::UnTarget() {
  selectedTarget_ = -1;
  if (Actor* self = Find(controlActorId_)) self->targetId.reset();
}
std::int64_t ProvisionalActors::SelectedTargetId() { return selectedTarget_; }
void ProvisionalActors::SetBattlePowerValue(std::int64_t) {}
void ProvisionalActors::SetBattlePower(const KVNF::PCControlBattlePower&) {}
void ProvisionalActors::SetServantBattlePowerData(const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>&) {}
void ProvisionalActors::UpdateOptionList(int, const google::protobuf::RepeatedPtrField<KVNF::Param>&) {}
void ProvisionalActors::SetAfterServerActorStateActionReady(std::int64_t) {}
void ProvisionalActors::PlayJumpActionAfterEvent() {}
// No actor of this build has a model to jump with.
bool ProvisionalActors::DoJumpPortal(std::int64_t, engine::Ref<engine::Component>, const engine::Vector3&,
                                     std::function<void(bool, const std::string&)>) {
  // The completion callback is dropped without being called, so the return value is the only sign
  // that no jump takes place.
  return false;
}
void ProvisionalActors::SetPlayerData(const KVNF::PC&) {}
void ProvisionalActors::SetGuild(std::int64_t guildId, const std::string&, int, std::int64_t) { guildId_ = guildId; }
std::int64_t ProvisionalActors::GuildID() { return guildId_; }
int ProvisionalActors::Dimension() { return dimension_; }
int ProvisionalActors::ServerActorState() { return serverActorState_; }
// Only the state number is kept, for ServerActorState to hand back; no action is started from it.
void ProvisionalActors::SetServerActorStateAction(int state, const std::string&, std::int64_t, int) { serverActorState_ = state; }
void ProvisionalActors::SetLevelRanking(int) {}
void ProvisionalActors::AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent>) {}
void ProvisionalActors::SendUpdateItemMessage(const MirelPCControlUpdateEvent&, bool&) {}
bool ProvisionalActors::SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start,
                                          const engine::Vector3& target, float facing, float moveSpd,
                                          std::function<void()> onFinishPartsModelLoad) {
  // A control actor with another id gives way to the new one; otherwise its record would stay
  // behind still marked as controlled. With the same id the record is kept and refilled by Place.
  if (HasControlActor() && controlActorId_ != pc.id()) actors_.erase(controlActorId_);
  controlActorId_ = pc.id();
  Actor& a = Place(pc, start, target, facing, moveSpd);
  a.info.isControlActor = true;
  // There is no model to wait for: the base model counts as loaded on the
  // next frame, as a loaded model reports in the background.
  if (onFinishPartsModelLoad) {
    // Captures the callback and a weak reference to alive_ but not this object. Once the object is
    // destroyed the reference has expired and the callback is discarded uncalled.
    engine::MainThread::Post([alive = std::weak_ptr<bool>(alive_), done = std::move(onFinishPartsModelLoad)] {
      if (!alive.expired()) done();
    });
  }
  return true;
}
bool ProvisionalActors::SpawnActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                                   float facing, float moveSpd, const std::string& cuid, const std::string&,
                                   std::int64_t, int, int) {
  // The capsule id is overwritten even by an empty cuid, after which IsValidCapsule is false for
  // this actor.
  Place(pc, start, target, facing, moveSpd).info.curCUID = cuid;
  return true;
}
bool ProvisionalActors::IsForceSyncLoad() { return false; }
void ProvisionalActors::OnFinishProcessRelayStartRes() {}
std::int64_t ProvisionalActors::SpawnDummyActor(const MirelDummyActor& preview) {
  // Ids only count up and are not handed out again after RemoveDummyActor, so a load still pending
  // for a removed preview cannot hit a later one.
  const std::int64_t id = ++lastDummyId_;
  dummies_[id] = preview;
  // The preview's model counts as loaded on the next main-thread drain.
  engine::MainThread::Post([this, alive = std::weak_ptr<bool>(alive_), id] {
    // The check has to come first, because FinishLoading works through the captured this pointer.
    if (!alive.expired()) FinishLoading(id);
  });
  return id;
}
// Gives a copy, so changes made to it do not reach the record. A preview's id gives nothing here,
// although HasActor is true for it.
std::optional<MirelActorInfo> ProvisionalActors::GetActor(std::int64_t id) {
  const Actor* a = Find(id);
  if (!a) return std::nullopt;
  return a->info;
}
bool ProvisionalActors::HasActor(std::int64_t id) { return actors_.count(id) > 0 || dummies_.count(id) > 0; }
// The record goes at once, whatever the last three arguments are. Previews stay in their map;
// RemoveDummyActor is the call for those.
void ProvisionalActors::RemoveActor(std::int64_t id, float, int, int) {
  if (id == controlActorId_) controlActorId_ = -1;
  if (id == selectedTarget_) selectedTarget_ = -1;
  actors_.erase(id);
}
void ProvisionalActors::RemoveDummyActor(std::int64_t id) { dummies_.erase(id); }
// With isClearAll false the control actor is kept: from 1001 (controlled), 2001 and 2002 only 1001
// remains. Previews survive both forms.
void ProvisionalActors::Clear(bool isClearAll) {
  for (auto it = actors_.begin(); it != actors_.end();) {
    // erase returns the following iterator; stepping from the erased one would be invalid.
    it = !isClearAll && it->first == controlActorId_ ? std::next(it) : actors_.erase(it);
  }
  if (isClearAll) controlActorId_ = -1;
  // Tested after the erasing, so a selection survives only if its actor or preview is still there.
  // With nothing selected, -1 simply stays -1.
  if (!HasActor(selectedTarget_)) selectedTarget_ = -1;
}
void ProvisionalActors::CheckRemoveActor(const KVNF::sc_channel_relaystart_res&) {}
std::string ProvisionalActors::Guid(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->guid : std::string();
}
MirelActorRow ProvisionalActors::Row(std::int64_t) { return MirelActorRow{}; }
// An unknown id gives a default vector, which looks like a real position; ask GetActor first where
// the difference matters.
engine::Vector3 ProvisionalActors::Position(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->position : engine::Vector3();
}
float ProvisionalActors::BoundRadius(std::int64_t id) { return Find(id) ? kBoundRadius : 0.0f; }
// Empty both for an unknown id and for an actor that has no target.
std::optional<std::int64_t> ProvisionalActors::TargetId(std::int64_t id) {
  const Actor* a = Find(id);
  return a ? a->targetId : std::nullopt;
}
void ProvisionalActors::SetCurrentCapsuleId(std::int64_t id, const std::string& cuid) {
  if (Actor* a = Find(id)) a->info.curCUID = cuid;
}
// Valid means only that a capsule id is on record, from SpawnActor or SetCurrentCapsuleId; the id
// itself is not checked against anything.
bool ProvisionalActors::IsValidCapsule(std::int64_t id) {
  const Actor* a = Find(id);
  return a && !a->info.curCUID.empty();
}
void ProvisionalActors::SetAdjustCapsule(std::int64_t, bool) {}
void ProvisionalActors::SetGatherTime(std::int64_t, float, float) {}
// Having a record counts as being drawn. Previews are not looked up, so their ids give false.
bool ProvisionalActors::IsRender(std::int64_t id, int) { return Find(id) != nullptr; }
bool ProvisionalActors::HasChangeDarkMode(std::int64_t) { return false; }
void ProvisionalActors::SetNaviPosition(std::int64_t id, const engine::Vector3& position, bool) {
  if (Actor* a = Find(id)) a->position = position;
}
void ProvisionalActors::UpdateDPadMove(std::int64_t id, const std::vector<engine::Vector3>& wayPoints, float) {
  // Nothing walks: the actor stands at the end of its way.
  if (Actor* a = Find(id); a && !wayPoints.empty()) a->position = wayPoints.back();
}
// Arrives within the call: Position gives the destination straight afterwards.
void ProvisionalActors::FlyMove(std::int64_t id, const engine::Vector3& destination, float) {
  if (Actor* a = Find(id)) a->position = destination;
}
void ProvisionalActors::HideSummonMonsterEffect(std::int64_t, std::int64_t) {}
void ProvisionalActors::EnablePhysics(std::int64_t) {}
std::optional<int> ProvisionalActors::CurrentStateType(std::int64_t) { return std::nullopt; }
void ProvisionalActors::DoIdle(std::int64_t, int, bool) {}
void ProvisionalActors::AddActorEvent(std::int64_t, std::shared_ptr<MirelActorEvent>, bool) {}
void ProvisionalActors::ApplyBuffPacket(std::int64_t, const google::protobuf::RepeatedPtrField<KVNF::Buff>&, int, std::int64_t, bool, bool) {}
void ProvisionalActors::ApplyInitBuffPacket(std::int64_t, const std::vector<const KVNF::Buff*>&) {}
// From here on the look setters reach previews only. An id from actors_ or an unknown one is
// ignored without a report.
void ProvisionalActors::SetVisible(std::int64_t id, bool visible) {
  if (MirelDummyActor* a = FindDummy(id)) a->visible = visible;
}
// False for ids in actors_ too, since only previews carry the loaded flag.
bool ProvisionalActors::IsBaseModelLoaded(std::int64_t id) {
  const MirelDummyActor* a = FindDummy(id);
  return a && a->baseModelLoaded;
}
// Replaces the whole item list; nothing from the earlier one is merged in.
void ProvisionalActors::ReEquip(std::int64_t id, const std::vector<int>& itemKeys) {
  if (MirelDummyActor* a = FindDummy(id)) a->itemKeys = itemKeys;
}
void ProvisionalActors::LoadAsyncModelParts(std::int64_t) {}
void ProvisionalActors::SetEquipColors(std::int64_t id, const std::vector<std::vector<std::uint32_t>>& colors) {
  if (MirelDummyActor* a = FindDummy(id)) a->equipColors = colors;
}
void ProvisionalActors::SetEnchantLevel(std::int64_t id, int level) {
  if (MirelDummyActor* a = FindDummy(id)) a->enchantLevel = level;
}
void ProvisionalActors::SetColors(std::int64_t id, const engine::Color& skin, const engine::Color& hair,
                                  const engine::Color& eye) {
  if (MirelDummyActor* a = FindDummy(id)) {
    a->skin = skin;
    a->hair = hair;
    a->eye = eye;
  }
}
void ProvisionalActors::ApplySkinColor(std::int64_t id, const engine::Color& c) {
  if (MirelDummyActor* a = FindDummy(id)) a->skin = c;
}
void ProvisionalActors::ApplyHairColor(std::int64_t id, const engine::Color& c) {
  if (MirelDummyActor* a = FindDummy(id)) a->hair = c;
}
void ProvisionalActors::ApplyEyeColor(std::int64_t id, const engine::Color& c) {
  if (MirelDummyActor* a = FindDummy(id)) a->eye = c;
}
// Null for every id, so callers must be ready to go without a transform.
engine::Transform* ProvisionalActors::AnimatorTransform(std::int64_t) { return nullptr; }
void ProvisionalActors::SetCentreSocketHeight(std::int64_t id, float height) {
  if (MirelDummyActor* a = FindDummy(id)) a->centreSocketHeight = height;
}
std::optional<MirelPickData> ProvisionalActors::FindPickData(engine::SceneObject*) { return std::nullopt; }
void ProvisionalActors::SetHitPoint(void*, const engine::Vector3&) {}
