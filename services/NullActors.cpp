/*
 * Answers for the actors of the world when there is no actor system. Commands are dropped, and
 * questions get replies that fit together: no control actor, an empty actor list, no target, no
 * spawn that succeeds. Apart from Null(), each method calls absent_.Note() and then returns a
 * constant or a default value. Nothing is stored between calls, so a setter never shows in its
 * getter and the calls may come in any order.
 */
#include "services/NullActors.h"

// Created on first use and shared by callers from then on; the reference stays good until static
// objects are destroyed at program exit.
ActorsFace& ActorsFace::Null() {
  static NullActors instance;
  return instance;
}

bool NullActors::HasControlActor() { return absent_.Note(), false; }
// The id is -1 here, not 0, so a caller that tests for "no actor" by comparing with 0 would take
// this reply for an id. HasControlActor gives the same news as a plain false.
std::int64_t NullActors::ControlActorId() { return absent_.Note(), -1; }
void NullActors::CreateControlActor(const KVNF::PC&) { absent_.Note(); }
void NullActors::SetControlActorInstanceId(std::int64_t) { absent_.Note(); }
float NullActors::ControlActorYaw() { return absent_.Note(), 0; }
// The speed is 0 even after SetMoveSpd, which discards its packet. Code that divides a distance by
// this speed has to handle 0 first.
float NullActors::GetMoveSpd() { return absent_.Note(), 0; }
// A weapon type is returned even though there is no control actor, so this value cannot be used to
// find out whether one exists.
int NullActors::GetWeaponItemType() { return absent_.Note(), kWeaponSword; }
bool NullActors::IsControlActorValidationCapsule() { return absent_.Note(), false; }
void NullActors::ClearControlActorValidationCapsule() { absent_.Note(); }
// No floor is reported as an empty optional, so callers check for a value before reading it.
std::optional<MirelTowerFloor> NullActors::ControlActorTowerFloor() { return absent_.Note(), std::nullopt; }
bool NullActors::IsEnemySkillRange(std::int64_t) { return absent_.Note(), false; }
void NullActors::SetChangeChannelExpireTime(std::int64_t) { absent_.Note(); }
void NullActors::SetSelectedDimension(int) { absent_.Note(); }
void NullActors::SetSummonCommandMode(int, bool) { absent_.Note(); }
void NullActors::ClearWaittingEntry() { absent_.Note(); }
void NullActors::AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry&) { absent_.Note(); }
void NullActors::DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry&) { absent_.Note(); }
void NullActors::SetControlFlag(const KVNF::PCControlFlag&) { absent_.Note(); }
void NullActors::SetMoveSpd(const KVNF::PCControlMovespd&) { absent_.Note(); }
void NullActors::SetExcludeFilter(int) { absent_.Note(); }
// The pointer is never dereferenced, so null and a filled gauge are treated alike.
void NullActors::SetTowerRewardInfo(const KVNF::PCTtowerGauge*, bool) { absent_.Note(); }
void NullActors::SetFullness(const KVNF::PCControlFullness&) { absent_.Note(); }
void NullActors::SetAttentionPoint(const KVNF::PCControlAttention&) { absent_.Note(); }
void NullActors::OnTeleportArriveCameraAttention(int, const engine::Vector3&) { absent_.Note(); }
// False tells the caller that the target was not taken, which agrees with SelectedTargetId still
// giving -1 afterwards.
bool NullActors::SetTargetActor(std::int64_t) { return absent_.Note(), false; }
void NullActors::UnTarget() { absent_.Note(); }
void NullActors::DoMoveHitPoint(const engine::Vector3&) { absent_.Note(); }
void NullActors::DoRescue(std::int64_t) { absent_.Note(); }
// Uses -1 for "no target", as ControlActorId does for "no actor", while TargetId expresses the
// same thing for a given actor with an empty optional.
std::int64_t NullActors::SelectedTargetId() { return absent_.Note(), -1; }
void NullActors::SetBattlePowerValue(std::int64_t) { absent_.Note(); }
void NullActors::SetBattlePower(const KVNF::PCControlBattlePower&) { absent_.Note(); }
void NullActors::SetServantBattlePowerData(const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>&) { absent_.Note(); }
void NullActors::UpdateOptionList(int, const google::protobuf::RepeatedPtrField<KVNF::Param>&, std::int64_t, int) {
  absent_.Note();
}
// The callback is not invoked. A caller that does its follow-up work there must handle the false
// result itself, or that work never happens.
bool NullActors::SendOptionChange(int, const std::vector<KVNF::Param>&, const std::vector<int>&,
                                  std::function<void(bool)>) {
  return absent_.Note(), false;
}
// Null for every pair of arguments, also after UpdateOptionList, which keeps none of the options
// it receives.
const KVNF::Param* NullActors::GetOption(int, int) { return absent_.Note(), nullptr; }
void NullActors::SetAfterServerActorStateActionReady(std::int64_t) { absent_.Note(); }
void NullActors::PlayJumpActionAfterEvent() { absent_.Note(); }
// Refusal is reported through the return value alone; the callback with its flag and text does not
// run. The component reference is passed by value and is let go when the call ends.
bool NullActors::DoJumpPortal(std::int64_t, engine::Ref<engine::Component>, const engine::Vector3&,
                              std::function<void(bool, const std::string&)>) {
  absent_.Note();
  return false;
}
bool NullActors::IsControlActorObject(const engine::SceneObject*) {
  absent_.Note();
  return false;
}
bool NullActors::IsControlActorPortalOuted() {
  absent_.Note();
  return false;
}
void NullActors::ReCalculatePortalOuted() { absent_.Note(); }
bool NullActors::HasWaittingEntry(int) {
  absent_.Note();
  return false;
}
void NullActors::SetPlayerData(const KVNF::PC&) { absent_.Note(); }
void NullActors::SetGuild(std::int64_t, const std::string&, int, std::int64_t) { absent_.Note(); }
// Here 0 is the reply for "no guild", unlike the -1 of the actor ids above, and SetGuild does not
// change it.
std::int64_t NullActors::GuildID() { return absent_.Note(), 0; }
int NullActors::Dimension() { return absent_.Note(), 0; }
int NullActors::ServerActorState() { return absent_.Note(), 0; }
void NullActors::SetServerActorStateAction(int, const std::string&, std::int64_t, int) { absent_.Note(); }
void NullActors::SetLevelRanking(int) { absent_.Note(); }
// The shared pointer is dropped on return. If the caller kept no other reference, the event is
// destroyed here without having been handled.
void NullActors::AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent>) { absent_.Note(); }
// The bool reference is left untouched, so the caller sees the value it put there. It must be
// initialised before the call.
void NullActors::SendUpdateItemMessage(const MirelPCControlUpdateEvent&, bool&) { absent_.Note(); }
// No actor is created and the function argument is not called, so a caller waiting for the spawn
// has to look at the false result.
bool NullActors::SpawnControlActor(const KVNF::PC&, const engine::Vector3&, const engine::Vector3&, float, float, std::function<void()>) { return absent_.Note(), false; }
bool NullActors::SpawnActor(const KVNF::PC&, const engine::Vector3&, const engine::Vector3&, float, float, const std::string&, const std::string&, std::int64_t, int, int) { return absent_.Note(), false; }
bool NullActors::IsForceSyncLoad() { return absent_.Note(), false; }
void NullActors::OnFinishProcessRelayStartRes() { absent_.Note(); }
// The id 0 comes back for each dummy, so two spawns give the same id. HasActor(0) is false as
// well, and RemoveDummyActor has nothing to remove.
std::int64_t NullActors::SpawnDummyActor(const MirelDummyActor&) { return absent_.Note(), 0; }
// Agrees with HasActor and GetActorList: false there, an empty list there, and no value here for
// any id. Code that loops over the list simply does no rounds.
std::optional<MirelActorInfo> NullActors::GetActor(std::int64_t) { return absent_.Note(), std::nullopt; }
bool NullActors::HasActor(std::int64_t) { return absent_.Note(), false; }
std::vector<std::int64_t> NullActors::GetActorList() { return absent_.Note(), std::vector<std::int64_t>(); }
void NullActors::RemoveActor(std::int64_t, float, int, int) { absent_.Note(); }
void NullActors::RemoveDummyActor(std::int64_t) { absent_.Note(); }
void NullActors::Clear(bool) { absent_.Note(); }
void NullActors::CheckRemoveActor(const KVNF::sc_channel_relaystart_res&) { absent_.Note(); }
std::string NullActors::Guid(std::int64_t) { return absent_.Note(), std::string(); }
// The braces build a value-initialised row, so a caller gets a complete object but no sign that
// the actor is unknown; HasActor gives that sign.
MirelActorRow NullActors::Row(std::int64_t) { return absent_.Note(), MirelActorRow{}; }
// A default-constructed vector is returned for unknown actors too. Where "no position" matters,
// CenterSocketPosition is the query that can say so, with an empty optional.
engine::Vector3 NullActors::Position(std::int64_t) { return absent_.Note(), engine::Vector3(); }
float NullActors::BoundRadius(std::int64_t) { return absent_.Note(), 0; }
std::optional<std::int64_t> NullActors::TargetId(std::int64_t) { return absent_.Note(), std::nullopt; }
void NullActors::SetCurrentCapsuleId(std::int64_t, const std::string&) { absent_.Note(); }
bool NullActors::IsValidCapsule(std::int64_t) { return absent_.Note(), false; }
void NullActors::SetAdjustCapsule(std::int64_t, bool) { absent_.Note(); }
void NullActors::SetGatherTime(std::int64_t, float, float) { absent_.Note(); }
bool NullActors::IsRender(std::int64_t, int) { return absent_.Note(), false; }
bool NullActors::HasChangeDarkMode(std::int64_t) { return absent_.Note(), false; }
void NullActors::SetNaviPosition(std::int64_t, const engine::Vector3&, bool) { absent_.Note(); }
void NullActors::UpdateDPadMove(std::int64_t, const std::vector<engine::Vector3>&, float) { absent_.Note(); }
void NullActors::FlyMove(std::int64_t, const engine::Vector3&, float) { absent_.Note(); }
void NullActors::HideSummonMonsterEffect(std::int64_t, std::int64_t) { absent_.Note(); }
void NullActors::EnablePhysics(std::int64_t) { absent_.Note(); }
// An empty optional means no state at all, which 0 could not express, since 0 may be read as a
// state type.
std::optional<int> NullActors::CurrentStateType(std::int64_t) { return absent_.Note(), std::nullopt; }
void NullActors::DoIdle(std::int64_t, int, bool) { absent_.Note(); }
// Ownership works as in AddPCControlUpdateEvent: the event is not queued, and its last reference
// may go here.
void NullActors::AddActorEvent(std::int64_t, std::shared_ptr<MirelActorEvent>, bool) { absent_.Note(); }
void NullActors::ApplyBuffPacket(std::int64_t, const google::protobuf::RepeatedPtrField<KVNF::Buff>&, int, std::int64_t, bool, bool) { absent_.Note(); }
// Neither the vector nor the buff pointers in it are read, so their lifetime matters to the caller
// alone.
void NullActors::ApplyInitBuffPacket(std::int64_t, const std::vector<const KVNF::Buff*>&) { absent_.Note(); }
void NullActors::SetVisible(std::int64_t, bool) { absent_.Note(); }
bool NullActors::IsBaseModelLoaded(std::int64_t) { return absent_.Note(), false; }
void NullActors::ReEquip(std::int64_t, const std::vector<int>&) { absent_.Note(); }
void NullActors::LoadAsyncModelParts(std::int64_t) { absent_.Note(); }
void NullActors::SetEquipColors(std::int64_t, const std::vector<std::vector<std::uint32_t>>&) { absent_.Note(); }
void NullActors::SetEnchantLevel(std::int64_t, int) { absent_.Note(); }
void NullActors::SetColors(std::int64_t, const engine::Color&, const engine::Color&, const engine::Color&) { absent_.Note(); }
void NullActors::ApplySkinColor(std::int64_t, const engine::Color&) { absent_.Note(); }
void NullActors::ApplyHairColor(std::int64_t, const engine::Color&) { absent_.Note(); }
void NullActors::ApplyEyeColor(std::int64_t, const engine::Color&) { absent_.Note(); }
// No transform exists for any id; a caller that attaches something to the animator needs a null
// check.
engine::Transform* NullActors::AnimatorTransform(std::int64_t) { return absent_.Note(), nullptr; }
void NullActors::SetCentreSocketHeight(std::int64_t, float) { absent_.Note(); }
// The scene object is not inspected, so a null argument also yields an empty optional.
std::optional<MirelPickData> NullActors::FindPickData(engine::SceneObject*) { return absent_.Note(), std::nullopt; }
void NullActors::SetHitPoint(void*, const engine::Vector3&) { absent_.Note(); }
std::optional<MirelPickActor> NullActors::PickActor(std::int64_t) { return absent_.Note(), std::nullopt; }
bool NullActors::IsReadyToPick(bool) { return absent_.Note(), false; }
bool NullActors::DoMoveTargetActor(std::int64_t, int, bool) { return absent_.Note(), false; }
bool NullActors::IsJumpActionAfterMove() { return absent_.Note(), false; }
// The function is dropped, not stored, so a later PlayJumpActionAfterEvent does not run it and
// objects captured by it are not kept alive.
void NullActors::SetJumpAfterEvent(std::function<void()>) { absent_.Note(); }
void NullActors::ResetTarget() { absent_.Note(); }
bool NullActors::IsPlayingEmotionOn(std::int64_t) { return absent_.Note(), false; }
bool NullActors::IsControlActorDeadOrGrrogy() { return absent_.Note(), false; }
bool NullActors::IsValidInCapsule() { return absent_.Note(), false; }
bool NullActors::IsPossibleClientEvent() { return absent_.Note(), false; }
bool NullActors::IsControlActorPlayMoving() { return absent_.Note(), false; }
void NullActors::StopDPadMove(std::int64_t) { absent_.Note(); }
std::optional<engine::Vector3> NullActors::CenterSocketPosition(std::int64_t) { return absent_.Note(), std::nullopt; }
