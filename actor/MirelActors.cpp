/*
 * Resolves an actor and acts on it for callers that mostly hold ids and copied values instead of
 * actor objects. A call finds its actor first, the local player through Self() or an id usually
 * through Find(), then forwards to that actor, the actor manager or a service face. A missing
 * actor usually ends the call with a neutral result such as false, 0, null or nullopt. Game state
 * stays in the actors and managers; this class itself keeps two scene listeners and two tables of
 * listens that share one id counter. A listen ends early when its id or token goes back to the
 * matching stop or remove method.
 */
#include "actor/MirelActors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "actor/MirelActor.h"
#include "actor/MirelActorCullingGroupManager.h"
#include "actor/MirelActorEventNames.h"
#include "actor/ActorCodes.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnContext.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelActorTargetChange.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelActorContext.h"
#include "actor/MirelControlActor.h"
#include "actor/event/MirelAbnormalEffectType.h"
#include "actor/event/MirelActorEventWork.h"
#include "actor/event/MirelAbnormalEffect.h"
#include "actor/event/MirelAbnormalEffectHolder.h"
#include "actor/state/MirelActorState.h"
#include "core/MirelClock.h"
#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillKlass.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "net/session/MirelPCControlUpdateEvent.h"
#include "services/ActorPresentationFace.h"
#include "services/CombatFace.h"
#include "services/QuestsFace.h"
#include "services/SettingsFace.h"
#include "services/WorldFace.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"
#include "actor/MirelActorVisibleControl.h"
#include "util/MirelUtil.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/WeaponItemType.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_commands.pb.h"

namespace {

// The local player can be absent, so the result may be null and callers test it before use. It is
// fetched anew in each call rather than cached, so no method here holds on to a player that has
// since been replaced.
MirelControlActor* Self() { return MirelControlActor::Get(); }

constexpr const char* kMarketSellerRowType = "marketSeller";

// Whether the private-shop board option touches this actor's sign: the
// player's own shop, and a market seller the player owns, keep theirs.
bool FollowsShopBoardOption(const MirelActor& actor) {
  // Two kinds of actor follow the option. One that is not a market seller follows it when it is
  // not the local player and has a non-empty CUID. A market seller follows it unless its owner is
  // found and is the local player, so a seller whose owner cannot be found follows it too.
  const bool isMarketSeller = actor.ActorData() && actor.ActorData()->type.str() == kMarketSellerRowType;
  if (!isMarketSeller) return !actor.IsControlActor() && !actor.CurCUID().empty();
  MirelActor* owner = nullptr;
  return !actor.TryGetOwnerActor(owner) || !owner->IsControlActor();
}

}  // namespace

// The two listeners are kept in members, so they belong to this object. While the main scene runs,
// its update drives the actor manager with the frame's time step; the end of the play scene
// disposes the culling group manager.
MirelActors::MirelActors() {
  // The main scene's wake fills the event-name table the first time.
  main_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [] { MirelActorEventNames::Create(); },
                                                        .update = [](float dt) { MirelActorManager::UpdateActorManage(dt); }});
  // The field's camera and actors go with the play scene.
  play_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [] { MirelActorCullingGroupManager::Instance().Dispose(); }});
}

MirelActors::~MirelActors() = default;

// The lookup order decides which actor wins if an id were known in more than one place: the
// regular actors first, then temporary summons, then dummy actors. Methods that call
// MirelActorManager::GetActor directly skip the last two, so a dummy's id works with Position()
// but gives nullopt from GetActor().
MirelActor* MirelActors::Find(std::int64_t id) {
  if (MirelActor* actor = MirelActorManager::GetActor(id)) return actor;
  if (MirelActor* actor = MirelActorManager::FindTempSummonActor(id)) return actor;
  return MirelActorManager::GetDummyActor(id);
}

// ---- the control actor ----

bool MirelActors::HasControlActor() { return Self() != nullptr; }
// Asked of the class and not of an instance, so unlike its neighbours it needs no check for a
// present player.
std::int64_t MirelActors::ControlActorId() { return MirelControlActor::ControlActorId(); }

// An empty name counts as no name, so a caller that gets a value can show it without testing for
// an empty string. DisplayName(id) differs: it returns the name as it stands, empty or not.
std::optional<std::string> MirelActors::ControlActorDisplayName() {
  const MirelControlActor* self = Self();
  if (!self || self->PlayerData().displayName.empty()) return std::nullopt;
  return self->PlayerData().displayName;
}

std::optional<std::string> MirelActors::ControlActorKlass() {
  const MirelControlActor* self = Self();
  if (!self || !self->ActorData()) return std::nullopt;
  return self->ActorData()->klass;
}

// Takes a snapshot in the form SpawnDummyActor reads, so a copy of a live actor can be spawned
// from it. Position, actor type, visibility and the load callback are not filled in here; the
// caller sets those it needs.
std::optional<MirelDummyActor> MirelActors::ActorLook(std::int64_t id) {
  const MirelActor* actor = Find(id);
  if (!actor) return std::nullopt;
  MirelDummyActor look;
  // Both lists grow together, so index i in itemKeys and in equipColors is the same piece of
  // equipment. Skipping an entry in one of them would shift the colours onto the wrong items.
  for (const MirelEquipItem* item : actor->PlayerData().PlayerEquipItem().GetItemList()) {
    look.itemKeys.push_back(item->Key);
    look.equipColors.push_back(item->itemColor.ColorList());
  }
  // An actor may have no data row. The key and model path then keep the defaults of
  // MirelDummyActor while the colours and equipment are still copied.
  if (const std::shared_ptr<GameActorData>& row = actor->ActorData()) {
    look.actorDataKey = row->key;
    look.modelPath = row->GetModel();
  }
  look.skin = actor->Model().skinColor;
  look.hair = actor->Model().hairColor;
  look.eye = actor->Model().eyeColor;
  look.enchantLevel = actor->PlayerData().EnchantLevel();
  return look;
}

void MirelActors::CreateControlActor(const KVNF::PC& pc) {
  MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), pc.id(), pc.guid());
}

// The id is changed through the manager and not on the player itself, which lets the manager take
// part in the change. Without a player the new id is dropped, not remembered for a later one.
void MirelActors::SetControlActorInstanceId(std::int64_t id) {
  if (MirelControlActor* self = Self()) MirelActorManager::ChangeInstanceId(*self, id);
}

namespace {

// Brings the y angle into the range from 0 up to but not including 360. For example -90 becomes
// 270, and 725 skips the loop and becomes 5.
float ActorYaw(const MirelActor& actor) {
  float yaw = actor.ActorTransform()->Rotation().EulerAngles().y;
  while (yaw < 0.0f) yaw += 360.0f;
  // Still needed after the loop: an angle of 360 or more never enters it, and a tiny negative
  // angle plus 360 can round to exactly 360, which this turns into 0.
  return std::fmod(yaw, 360.0f);
}

}  // namespace

// Returns 0 when there is no player or no transform, which cannot be told apart from a real yaw of
// 0. ActorYawByGuid uses the same calculation but reports a missing actor as nullopt.
float MirelActors::ControlActorYaw() {
  MirelControlActor* self = Self();
  if (!self || !self->ActorTransform()) return 0.0f;
  return ActorYaw(*self);
}

float MirelActors::ControlActorToTargetYaw() {
  MirelControlActor* self = Self();
  return self && self->ActorTransform() ? self->ActorTransform()->ToTargetYaw() : 0.0f;
}

std::optional<float> MirelActors::ActorYawByGuid(const std::string& guid) {
  const MirelActor* actor = MirelActorManager::GetActorByGuid(guid);
  if (!actor || !actor->ActorTransform()) return std::nullopt;
  return ActorYaw(*actor);
}

float MirelActors::GetMoveSpd() { return Self() ? Self()->GetMoveSpd() : 0.0f; }
int MirelActors::GetWeaponItemType() { return MirelControlActor::GetWeaponItemType(); }
bool MirelActors::IsControlActorValidationCapsule() { return MirelControlActor::IsValidInCapsule(); }
// There is no separate clear on the context: the reset goes through OnEnterCapsule, so whatever
// else that call does happens here as well.
void MirelActors::ClearControlActorValidationCapsule() {
  if (MirelControlActor* self = Self()) self->Context().OnEnterCapsule();
}

namespace {

// One listener on the local player's move-ahead event, taken off when the
// token goes (the player may have gone first).
struct MoveAheadSubscription {
  // A checked reference and not a plain pointer, because the subscription may outlive the player.
  // Get() then yields null and the destructor has nothing to take off.
  engine::Ref<MirelControlActor> source;
  engine::EventToken token;
  ~MoveAheadSubscription() {
    if (MirelControlActor* player = source.Get()) player->OnMoveAheadEvent.Remove(token);
  }
};

}  // namespace

// The returned handle is the subscription: the listener stays on while a copy of the handle lives
// and comes off when the last one is released. A caller that ignores the result therefore
// unsubscribes at once. Null means there was no player or no callback. The handle is typed void to
// hide the struct, yet shared_ptr still runs the right destructor.
std::shared_ptr<void> MirelActors::SubscribeControlActorMoveAhead(std::function<void()> onMoveAhead) {
  MirelControlActor* self = Self();
  if (!self || !onMoveAhead) return nullptr;
  auto subscription = std::make_shared<MoveAheadSubscription>();
  subscription->source = self;
  subscription->token = self->OnMoveAheadEvent.Add(std::move(onMoveAhead));
  return subscription;
}
// GetTTowerKey: the tower key the enter context keeps; the floor the actor's.
std::optional<MirelTowerFloor> MirelActors::ControlActorTowerFloor() {
  MirelControlActor* self = Self();
  if (!self) return std::nullopt;
  // The two halves come from different places: the key from a static query on the class, the floor
  // from the player instance. Both are read in one call so the caller gets them as a pair.
  return MirelTowerFloor{MirelControlActor::GetTTowerKey(), self->CurFloor()};
}
bool MirelActors::IsControlActorPKStatus() {
  MirelControlActor* self = Self();
  return self && self->IsPKStatus();
}

bool MirelActors::IsInHousingCapsule() {
  MirelControlActor* self = Self();
  return self && self->IsInHousingCapsule();
}

// The other actor is looked up among the manager's regular actors, so the id of a temporary summon
// or a dummy gives false even when that actor exists.
bool MirelActors::IsEnemySkillRange(std::int64_t actorId) {
  MirelControlActor* self = Self();
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  return self && actor && self->IsEnemySkillRange(*actor);
}
void MirelActors::SetChangeChannelExpireTime(std::int64_t ms) { MirelControlActor::SetChangeChannelExpireTime(ms); }
void MirelActors::SetSelectedDimension(int dimension) {
  if (MirelControlActor* self = Self()) self->CurChannelDimensionKey = dimension;
}
void MirelActors::SetSummonCommandMode(int type, bool useMessage) {
  if (MirelControlActor* self = Self()) self->SetSummonCommandMode(type, useMessage);
}
void MirelActors::ClearWaittingEntry() {
  if (MirelControlActor* self = Self()) self->ClearWaittingEntry();
}
void MirelActors::AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry& entry) {
  if (MirelControlActor* self = Self()) self->AddOrUpdateWaittingEntry(entry);
}
void MirelActors::DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry& entry) {
  if (MirelControlActor* self = Self()) self->DeleteWaittingEntry(&entry);
}
void MirelActors::SetControlFlag(const KVNF::PCControlFlag& flag) {
  if (MirelControlActor* self = Self()) self->SetControlFlag(flag);
}
void MirelActors::SetMoveSpd(const KVNF::PCControlMovespd& movespd) {
  if (MirelControlActor* self = Self()) self->SetMoveSpd(movespd);
}
void MirelActors::SetExcludeFilter(int excludeFlag) {
  if (MirelControlActor* self = Self()) self->SetExcludeFilter(excludeFlag);
}
// The gauge travels as a pointer, so null is a possible argument and is passed on unchanged.
// ControlActorTowerRewardInfo reads the info back, and ListenTowerReward reports changes to it.
void MirelActors::SetTowerRewardInfo(const KVNF::PCTtowerGauge* gauge, bool init) {
  if (MirelControlActor* self = Self()) self->SetTowerRewardInfo(gauge, init);
}
void MirelActors::SetFullness(const KVNF::PCControlFullness& fullness) {
  if (MirelControlActor* self = Self()) self->SetFullness(fullness.now(), fullness.max());
}
void MirelActors::SetAttentionPoint(const KVNF::PCControlAttention& attention) {
  if (MirelControlActor* self = Self()) self->SetAttentionPoint(attention);
}
void MirelActors::OnTeleportArriveCameraAttention(int attentionType, const engine::Vector3& clientPosition) {
  if (MirelControlActor* self = Self()) self->OnTeleportArriveCameraAttention(attentionType, clientPosition);
}

// Two records of the target are kept in step here: the player's own target and the selected id in
// MirelActorTargetChange. Both lookups are checked before either is written, so a false result
// means that neither has changed.
bool MirelActors::SetTargetActor(std::int64_t actorId) {
  MirelControlActor* self = Self();
  MirelActor* actor = MirelActorManager::GetActor(actorId);
  if (!self || !actor) return false;
  self->SetTarget(actor);
  MirelActorTargetChange::SetChangeTarget(actorId);
  return true;
}
void MirelActors::DoMoveHitPoint(const engine::Vector3& hitPos) {
  if (MirelControlActor* self = Self()) self->DoMoveHitPoint(hitPos);
}
void MirelActors::DoRescue(std::int64_t targetActorId) {
  MirelControlActor* self = Self();
  MirelActor* target = Find(targetActorId);
  if (self && target) self->DoRescue(*target);
}
// The counterpart of SetTargetActor. The selected id is reset even when there is no player, so a
// selection cannot outlast the player that made it. ResetTarget() further down resets the selected
// id alone and leaves the player's own target to others.
void MirelActors::UnTarget() {
  if (MirelControlActor* self = Self()) self->UnTarget();
  MirelActorTargetChange::ResetTarget();
}
std::int64_t MirelActors::SelectedTargetId() { return MirelActorTargetChange::GetSelectedAID(); }
// An empty listener is refused with a default token, so the event does not end up holding a
// callback that cannot be called. Keep the returned token: RemoveSelectedTargetListener needs it
// to find the entry again.
engine::EventToken MirelActors::AddSelectedTargetListener(std::function<void(std::int64_t)> listener) {
  if (!listener) return {};
  return MirelActorTargetChange::EventChangeSelectedAID().Add(std::move(listener));
}
void MirelActors::RemoveSelectedTargetListener(engine::EventToken token) {
  MirelActorTargetChange::EventChangeSelectedAID().Remove(token);
}
void MirelActors::SetBattlePowerValue(std::int64_t value) {
  if (MirelControlActor* self = Self()) self->BattlePower().SetBattlePower(value);
}
void MirelActors::SetBattlePower(const KVNF::PCControlBattlePower& power) {
  if (MirelControlActor* self = Self()) self->BattlePower().SetBattlePower(power);
}
void MirelActors::SetServantBattlePowerData(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>& list) {
  if (MirelControlActor* self = Self()) self->BattlePower().SetServantBattlePowerData(list);
}
void MirelActors::UpdateOptionList(int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data,
                                   std::int64_t context, int result) {
  if (MirelControlActor* self = Self()) self->OptionData().OnOptionChangeAnswer(type, data, context, result);
}
// True means that the request was handed to the player's option data, not that the change was
// accepted; the outcome is for the listener. On false there was no player, and the listener is
// dropped without being called.
bool MirelActors::SendOptionChange(int type, const std::vector<KVNF::Param>& updateList,
                                   const std::vector<int>& deleteList, std::function<void(bool)> listener) {
  MirelControlActor* self = Self();
  if (!self) return false;
  self->OptionData().SendOptionChange(type, updateList, deleteList, std::move(listener));
  return true;
}
// The pointer leads into data reached through the player, not to a copy. Use it at once and do not
// keep it past a change of options or of the player. Null also covers the case of no player.
const KVNF::Param* MirelActors::GetOption(int type, int id) {
  MirelControlActor* self = Self();
  return self ? self->OptionData().GetOption(type, id) : nullptr;
}
const std::vector<KVNF::Param>* MirelActors::GetOptionList(int type) {
  MirelControlActor* self = Self();
  return self ? self->OptionData().GetOptionList(type) : nullptr;
}
bool MirelActors::IsInDisassembleOption(int rarity, int tier) {
  MirelControlActor* self = Self();
  return self && self->OptionData().IsInDisassembleOption(rarity, tier);
}
bool MirelActors::IsInExcludeTradeableItemOption() {
  MirelControlActor* self = Self();
  return self && self->OptionData().IsInExcludeTradeableItemOption();
}
bool MirelActors::IsInExcludeAppraisableItemOption() {
  MirelControlActor* self = Self();
  return self && self->OptionData().IsInExcludeAppraisableItemOption();
}
bool MirelActors::IsInExcludeCollectibleItemOption() {
  MirelControlActor* self = Self();
  return self && self->OptionData().IsInExcludeCollectibleItemOption();
}
std::optional<int> MirelActors::ControlActorLevel() {
  MirelControlActor* self = Self();
  if (!self) return std::nullopt;
  return self->PlayerData().Level();
}
// Continent and language are returned together or not at all: a player whose culture has not been
// set gives nullopt, so a caller does not mistake unset fields for a real culture.
std::optional<MirelCulture> MirelActors::ControlActorCulture() {
  MirelControlActor* self = Self();
  if (!self || !self->PlayerData().HasCulture()) return std::nullopt;
  return MirelCulture{self->PlayerData().CultureContinent(), self->PlayerData().CultureLanguage()};
}
std::optional<float> MirelActors::ControlActorMaxFullness() {
  MirelControlActor* self = Self();
  if (!self) return std::nullopt;
  return self->MaxFullness();
}
void MirelActors::SetAfterServerActorStateActionReady(std::int64_t durationMs) {
  if (MirelControlActor* self = Self()) self->SetAfterServerActorStateActionReady(durationMs);
}
void MirelActors::PlayJumpActionAfterEvent() {
  if (MirelControlActor* self = Self()) self->PlayJumpActionAfterEvent();
}

// When the actor is missing the result is false and onComplete is dropped uncalled, so a caller
// waiting for the callback must check the result too.
bool MirelActors::DoJumpPortal(std::int64_t id, engine::Ref<engine::Component> destPortal, const engine::Vector3& offset,
                               std::function<void(bool, const std::string&)> onComplete) {
  MirelActor* actor = Find(id);
  return actor && actor->DoJumpPortal(std::move(destPortal), offset, std::move(onComplete));
}

// The carrier check comes first for a reason: it is false without a player, so the && keeps the
// second Self() from being used while null. The result is narrower than the carrier's, since the
// player must also be enabled for ALL.
bool MirelActors::IsControlActorObject(const engine::SceneObject* obj) {
  return IsControlActorCarrier(obj) && Self()->IsEnable(ModelEnableType::ALL);
}
// The search goes up from the object, so a child part of the player counts as the player. The test
// for a null self matters: without it, an object with no MirelControlActor above it would compare
// null with null and give true.
bool MirelActors::IsControlActorCarrier(const engine::SceneObject* obj) {
  MirelControlActor* self = Self();
  return self != nullptr && obj != nullptr && obj->GetComponentInParent<MirelControlActor>(true) == self;
}

bool MirelActors::IsControlActorPortalOuted() {
  MirelControlActor* self = Self();
  return self != nullptr && self->PortalOuted().IsCan();
}
bool MirelActors::IsControlActorCanCutNaviPortalJump() {
  const MirelControlActor* self = Self();
  return self != nullptr && self->IsCanCutNaviPortalJump();
}
bool MirelActors::IsControlActorCutNaviMoving() {
  const MirelControlActor* self = Self();
  const MirelActorTransform* transform = self ? self->ActorTransform() : nullptr;
  return transform != nullptr && transform->IsCutNaviMoving();
}
void MirelActors::ReCalculatePortalOuted() {
  if (MirelControlActor* self = Self()) self->PortalOuted().ReCalculate();
}
// This one asks by entry type and the next by entry id. Both merely report whether an entry
// exists, so the entry itself is not handed out.
bool MirelActors::HasWaittingEntry(int type) {
  MirelControlActor* self = Self();
  return self != nullptr && self->GetWaittingEntryByType(type) != nullptr;
}
bool MirelActors::HasWaittingEntryById(const std::string& entryId) {
  MirelControlActor* self = Self();
  return self != nullptr && self->GetWaittingEntry(entryId) != nullptr;
}

// ---- the control actor's player data ----

void MirelActors::SetPlayerData(const KVNF::PC& pc) {
  if (MirelControlActor* self = Self()) self->PlayerData().SetPlayerData(pc);
}
void MirelActors::SetGuild(std::int64_t guildId, const std::string& guildName, int guildLevel,
                           std::int64_t allianceGroupId) {
  if (MirelControlActor* self = Self()) self->PlayerData().SetGuild(guildId, guildName, guildLevel, allianceGroupId);
}
std::int64_t MirelActors::GuildID() { return Self() ? Self()->PlayerData().GuildID : 0; }
int MirelActors::Dimension() { return Self() ? Self()->PlayerData().Dimension() : 0; }
int MirelActors::ServerActorState() { return Self() ? Self()->PlayerData().ServerActorStateValue() : 0; }
// The four values describe one action and are written in one call, so that a reader does not see a
// new state beside the target or skill of the previous one. An action without a target or skill
// must still pass values for them, since the old ones are overwritten regardless.
void MirelActors::SetServerActorStateAction(int state, const std::string& gatherKlass, std::int64_t targetId,
                                            int skillKey) {
  MirelControlActor* self = Self();
  if (!self) return;
  MirelPlayerData& data = self->PlayerData();
  data.ServerActorStateActionValue = state;
  data.SetServerActorStateGatherKlass(gatherKlass);
  data.ServerActorStateTargetId = targetId;
  data.ServerActorStateSkillKey = skillKey;
}
void MirelActors::SetPCStat(const KVNF::PCStatInfo& pcstat) {
  if (MirelControlActor* self = Self()) self->SetPCStat(pcstat);
}

void MirelActors::SetLevelRanking(int ranking) {
  if (MirelControlActor* self = Self()) self->PlayerData().SetLevelRanking(ranking);
}
int MirelActors::ControlActorLevelRanking() {
  MirelControlActor* self = Self();
  return self ? self->PlayerData().LevelRanking() : 0;
}
int MirelActors::ControlActorPreLevelRanking() {
  MirelControlActor* self = Self();
  return self ? self->PlayerData().PreLevelRanking() : 0;
}
// There is one slot, not a list: a second call replaces the first listener, and an empty function
// clears it. The slot sits in the player's data, so a call made while there is no player is lost
// and must be repeated once one exists.
void MirelActors::SetLevelRankingListener(std::function<void()> listener) {
  if (MirelControlActor* self = Self()) self->PlayerData().OnChangeLevelRanking = std::move(listener);
}

// ---- the command queue ----

void MirelActors::AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent> command) {
  MirelControlActor* self = Self();
  if (!self || !command) return;
  std::shared_ptr<MirelActorEvent> record = MirelActorEvent::Pop();
  record->actorEventType = MirelActorEventType::PCControlUpdate;
  record->priority_time_stamp = command->priority_time_stamp;
  // The server's time stamp is taken over from the command, while this second time is read from
  // the local clock at the moment of queueing.
  record->priority_startupTime = MirelClock::RealtimeSinceStartup();
  record->SetDuration(command->duration, 0);
  // The payloads are moved, not copied, so the command is spent afterwards. Another holder of the
  // same shared pointer would find these fields emptied.
  record->pcControlUpdate = std::move(command->pcControlUpdate);
  record->item_update_list = std::move(command->item_update_list);
  record->item_change_reason = std::move(command->item_change_reason);
  // Queued as the client's own command: it is given a context of its own.
  self->ActorEventWork().AddActorEvent(std::move(record), false);
}
// Uses a borrowed record just to carry the item list and the reason, then gives it back; nothing
// is queued. The command is const here, so its fields are copied and it can still go to
// AddPCControlUpdateEvent later. If both are called, this one has to come first, because queueing
// empties the command. Without a player goodItem keeps the caller's value.
void MirelActors::SendUpdateItemMessage(const MirelPCControlUpdateEvent& command, bool& goodItem) {
  MirelControlActor* self = Self();
  if (!self) return;
  std::shared_ptr<MirelActorEvent> record = MirelActorEvent::Pop();
  record->actorEventType = MirelActorEventType::ChangeItem;
  record->item_update_list = command.item_update_list;
  record->item_change_reason = command.item_change_reason;
  self->ActorEventWork().SendUpdateItemMessage(*record, goodItem);
  MirelActorEvent::Push(std::move(record));
}

// ---- spawning ----

bool MirelActors::SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                                    float facing, float moveSpd, std::function<void()> onFinishPartsModelLoad) {
  // Adapts the caller's plain callback to the spawn manager's signature and drops the spawn
  // argument. The inner test is needed because the wrapper itself is non-empty, even when the
  // caller passed no callback.
  auto done = [cb = std::move(onFinishPartsModelLoad)](const MirelActorSpawn&) {
    if (cb) cb();
  };
  // The result says whether an actor was created, not whether its model is ready. The parts may
  // still be loading, which is what the callback is for.
  return MirelActorSpawnManager::SpawnControlActor(pc, start, target, facing, moveSpd, std::move(done)) != nullptr;
}

// The entry kind crosses the interface as a plain int, so the compiler would not notice if the two
// constants drifted apart. This check stops the build in that case.
static_assert(ActorsFace::kServerEnterMoveNone == ServerEnterMoveType::None,
              "the face's entry kind names the actors' own code");

bool MirelActors::SpawnActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                             float facing, float moveSpd, const std::string& cuid, const std::string& ciid,
                             std::int64_t timestamp, int moveType, int serverEnterMoveType) {
  return MirelActorSpawnManager::SpawnActor(pc, start, target, facing, moveSpd, cuid, ciid, timestamp, moveType,
                                            serverEnterMoveType) != nullptr;
}

bool MirelActors::IsForceSyncLoad() { return MirelActorSpawnContext::getDefault().IsForceSyncLoadMode; }
void MirelActors::OnFinishProcessRelayStartRes() { MirelActorSpawnManager::OnFinishProcessRelayStartRes(); }

// Builds an actor from a MirelDummyActor and returns its instance id, or 0 when the spawn fails.
// The id works with the methods that use Find(), and RemoveDummyActor takes the actor away again.
std::int64_t MirelActors::SpawnDummyActor(const MirelDummyActor& preview) {
  MirelActorSpawn spawn;
  spawn.itemKeys = preview.itemKeys;
  spawn.key = preview.actorDataKey;
  spawn.modelPath = preview.modelPath;
  spawn.actorType = preview.actorType;
  spawn.startPos = preview.position;
  spawn.lstItemColor = preview.equipColors;
  spawn.skinColor = preview.skin;
  spawn.hairColor = preview.hair;
  spawn.eyeColor = preview.eye;
  spawn.npcTypeStringKey = preview.npcTypeStringKey;
  // The callback is copied and captured by value because the preview is the caller's and may be
  // gone by the time the parts have loaded. It receives the spawn's id. With no callback the
  // spawn's own field stays empty.
  if (auto onLoaded = preview.onLoaded) {
    spawn.onFinishPartsModelLoad = [onLoaded](const MirelActorSpawn& s) { onLoaded(s.id); };
  }
  MirelActor* actor = MirelActorSpawnManager::SpawnDummyActor(std::move(spawn));
  if (!actor) return 0;
  // Visibility is set under the CLIENT kind, the same one SetVisible uses, so a dummy spawned
  // hidden can be shown later with SetVisible(id, true).
  actor->SetEnable(preview.visible, ModelEnableType::CLIENT);
  actor->PlayerData();
  return actor->InstanceID();
}

// ---- the actor manager ----

std::optional<MirelActorInfo> MirelActors::GetActor(std::int64_t id) {
  MirelActor* actor = MirelActorManager::GetActor(id);
  if (!actor) return std::nullopt;
  MirelActorInfo info;
  info.instanceId = actor->InstanceID();
  info.owner_instanceId = actor->Owner_instanceId();
  info.actorTypeValue = actor->ActorTypeValue();
  // A key of 0 stands for an actor without a data row.
  info.gameActorDataKey = actor->ActorData() ? actor->ActorData()->key : 0;
  info.curCUID = actor->CurCUID();
  if (const MirelActorContext::Capsule* capsule = actor->Context().InCapsule()) info.inCapsule = capsule->cuid;
  info.isControlActor = actor->IsControlActor();
  return info;
}

bool MirelActors::HasActor(std::int64_t id) { return Find(id) != nullptr; }

std::vector<std::int64_t> MirelActors::GetActorList() {
  std::vector<std::int64_t> ids;
  for (const MirelActor* actor : MirelActorManager::GetActorValueList()) ids.push_back(actor->InstanceID());
  return ids;
}

// ForceTargetActorKey() returns a reference, so this assignment writes the stored key directly. It
// is the key of a data row, not an instance id.
void MirelActors::SetForceTargetActorKey(int actorKey) { MirelActorTargetChange::ForceTargetActorKey() = actorKey; }

bool MirelActors::IsEquippedSummonStoneActor(int actorKey) {
  return MirelActorManager::IsEquippedSummonStoneActor(actorKey);
}

// Goes from a data key to an instance id, the form the other methods expect. 0 means that no such
// summon was found.
std::int64_t MirelActors::GetOwnerSummonActorByKey(int actorKey) {
  const MirelActor* servant = MirelActorManager::GetOwnerSummonActorByKey(actorKey);
  return servant ? servant->InstanceID() : 0;
}
// A type other than the summon value is treated as none, so an unknown number does not reach the
// manager as an enum value.
void MirelActors::RemoveActor(std::int64_t id, float delay, int tempType, int reason) {
  // The face's temporary types: 0 none, 1 summon.
  MirelActorManager::RemoveActor(id, delay,
                                 tempType == kTempTypeSummon ? TemporaryActorType::Summon : TemporaryActorType::None,
                                 reason);
}
void MirelActors::RemoveDummyActor(std::int64_t id) { MirelActorManager::RemoveDummyActor(id); }

// The plates read the display settings when they refresh their status;
// the helmet setting decides the parts a reload asks for.
void MirelActors::UpdateNicknameOnOff() {
  for (std::int64_t id : MirelActorManager::GetActorIDList()) ActorPresentationFace::Get().UpdateActiveStatus(id);
}
void MirelActors::UpdateChangeCapsulePosition() { MirelActorManager::UpdateChangeCapsulePosition(); }
void MirelActors::UpdateShowHelmetOption() {
  // The list is held in a local vector, so a change to the manager's own list during the reload
  // calls does not disturb the loop.
  const std::vector<MirelActor*> actors = MirelActorManager::GetActorValueList();
  for (MirelActor* actor : actors) {
    if (actor && actor->IsActorType(ActorType::PC)) actor->LoadAsyncModelParts(true, false);
  }
}
void MirelActors::UpdatePrivateShopOnOff() {
  for (MirelActor* actor : MirelActorManager::GetActorValueList()) {
    if (actor && FollowsShopBoardOption(*actor)) ActorPresentationFace::Get().UpdateActiveStatus(actor->InstanceID());
  }
}
// Every actor with `isClearAll` (the play scene's unload), else every actor
// but the local player's (a capsule entry).
void MirelActors::Clear(bool isClearAll) {
  if (isClearAll) {
    MirelActorManager::Clear(true);
  } else {
    MirelActorManager::ClearOtherActor();
  }
}
void MirelActors::CheckRemoveActor(const KVNF::sc_channel_relaystart_res& res) { MirelActorManager::CheckRemoveActor(res); }

// ---- one actor ----

std::string MirelActors::Guid(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor ? actor->Guid() : std::string();
}

// Copies the needed columns out of the data row, so the caller can keep them after the actor has
// gone. A missing actor and an actor without a row both give a default MirelActorRow.
MirelActorRow MirelActors::Row(std::int64_t id) {
  MirelActorRow row;
  MirelActor* actor = Find(id);
  if (!actor || !actor->ActorData()) return row;
  const GameActorData& data = *actor->ActorData();
  row.key = data.key;
  row.death_fx = data.death_fx;
  row.death_fx_resourece = data.death_fx_resourece.str();
  row.hide_fx = data.hide_fx;
  row.hide_fx_resourece = data.hide_fx_resourece.str();
  row.DialogueSound = data.DialogueSound.str();
  return row;
}

// A missing actor gives a default vector, which looks like an ordinary position. Where the
// difference matters, ask HasActor first.
engine::Vector3 MirelActors::Position(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor ? actor->Position() : engine::Vector3();
}

float MirelActors::BoundRadius(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor && actor->ActorTransform() ? actor->ActorTransform()->BoundRadius() : 0.0f;
}

// The presence of a target is tested before its id is read, so an actor without a target gives
// nullopt and not some placeholder id the caller would have to know.
std::optional<std::int64_t> MirelActors::TargetId(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor || !actor->GetTarget()) return std::nullopt;
  return actor->GetTargetAID();
}

void MirelActors::SetCurrentCapsuleId(std::int64_t id, const std::string& cuid) {
  if (MirelActor* actor = Find(id)) actor->SetCurCUID(cuid);
}
bool MirelActors::IsValidCapsule(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor && actor->Context().IsValidationCapsule;
}
void MirelActors::SetAdjustCapsule(std::int64_t id, bool adjust) {
  if (MirelActor* actor = Find(id)) actor->Context().IsAdjustCapsule = adjust;
}
void MirelActors::SetGatherTime(std::int64_t id, float current, float max) {
  if (MirelActor* actor = Find(id)) actor->SetGatherTime(current, max);
}
bool MirelActors::IsRender(std::int64_t id, int mask) {
  MirelActor* actor = Find(id);
  return actor && actor->IsRender(mask);
}
// Abnormal effects come with the actor's states.
bool MirelActors::HasChangeDarkMode(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor && actor->IsAbnormalEffect(MirelAbnormalEffectType::ChangeDarkMode);
}
void MirelActors::SetNaviPosition(std::int64_t id, const engine::Vector3& position, bool applyImmediate) {
  MirelActor* actor = Find(id);
  if (actor && actor->ActorTransform()) actor->ActorTransform()->SetNaviPosition(position, applyImmediate);
}
void MirelActors::UpdateDPadMove(std::int64_t id, const std::vector<PathGuiderData>& wayPoints, float speed) {
  if (MirelActor* actor = Find(id)) actor->UpdateDPadMove(&wayPoints, speed);
}
// Mind the order: the actor takes the time first and the destination second, the reverse of this
// method. No callback is passed, so the caller is not told about the arrival.
void MirelActors::FlyMove(std::int64_t id, const engine::Vector3& destination, float arriveSeconds) {
  if (MirelActor* actor = Find(id)) actor->FlyMove(arriveSeconds, destination, nullptr);
}
void MirelActors::HideSummonMonsterEffect(std::int64_t ownerId, std::int64_t summonId) {
  ActorPresentationFace::Get().PlayHideSummonEffect(ownerId, summonId);
}
void MirelActors::EnablePhysics(std::int64_t id) {
  if (MirelActor* actor = Find(id)) actor->SetEnablePhysics(true);
}
void MirelActors::DisablePhysics(std::int64_t id) {
  if (MirelActor* actor = Find(id)) actor->SetEnablePhysics(false);
}
// Does nothing unless the actor exists and its context has a fly-move control, so it may be called
// without checking whether a flight is under way.
void MirelActors::StopCapsuleFlyMove(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (MirelCapsuleFlyMoveControl* move = actor ? actor->Context().GameCapsuleMoveCtrl() : nullptr) move->SetMove(false);
}
// The status is cast without a range check, so it must be a value of MirelActor::TeleportStatus.
// With a false result no teleport was started and onFinish is dropped uncalled.
bool MirelActors::DoTeleport(std::int64_t id, int status, std::function<void()> onFinish) {
  MirelActor* actor = Find(id);
  if (!actor) return false;
  actor->DoTeleport(static_cast<MirelActor::TeleportStatus>(status), std::move(onFinish));
  return true;
}
std::vector<std::int64_t> MirelActors::GetTempSummonActorArray() {
  std::vector<std::int64_t> ids;
  for (const MirelActor* actor : MirelActorManager::GetTempSummonActorArray()) ids.push_back(actor->InstanceID());
  return ids;
}
// The empty state is tested before the key is read, so nullopt covers both a missing actor and one
// that is in no state.
std::optional<int> MirelActors::CurrentStateType(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor || actor->IsEmptyState()) return std::nullopt;
  return actor->ActorStateMachine().CurrentKey();
}
void MirelActors::DoIdle(std::int64_t id, int playType, bool forceTownIdle) {
  if (MirelActor* actor = Find(id)) actor->DoIdle(playType, forceTownIdle);
}

int MirelActors::ActorKlassType(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor ? actor->ActorKlassType() : 0;
}

bool MirelActors::AddJumpFinishEvent(std::int64_t id, std::function<void()> onFinish) {
  MirelActor* actor = Find(id);
  return actor && actor->AddJumpFinishEvent(std::move(onFinish));
}
// Takes over the event in either case. If the actor is found, its queue becomes the owner.
void MirelActors::AddActorEvent(std::int64_t id, std::shared_ptr<MirelActorEvent> event, bool fromReceiveServer) {
  if (!event) return;
  MirelActor* actor = Find(id);
  if (!actor) {
    // The actor can be gone by the time its event arrives. Handing the record back with Push
    // completes the Pop that produced it, so it can be used again.
    MirelActorEvent::Push(std::move(event));
    return;
  }
  actor->ActorEventWork().AddActorEvent(std::move(event), fromReceiveServer);
}
// Wraps one server message into a packet for the combat service. Empty lists are skipped here,
// while ApplyInitBuffPacket lets them through.
void MirelActors::ApplyBuffPacket(std::int64_t id, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs,
                                  int duration, std::int64_t time, bool initial, bool silent) {
  if (!Find(id) || buffs.empty()) return;
  MirelBuffPacket packet;
  packet.actorId = id;
  packet.durationMs = duration;
  packet.timeStamp = time;
  packet.addList.reserve(static_cast<std::size_t>(buffs.size()));
  // The packet stores the addresses of the message's own entries, not copies. It is usable no
  // longer than the caller's list, which is why it is built and handed over within this one call.
  for (const KVNF::Buff& buff : buffs) packet.addList.push_back(&buff);
  packet.isInit = initial;
  packet.isSilence = silent;
  CombatFace::Get().DisposePacket(packet);
}
// Marks the packet as initial and leaves duration, time stamp and silence at their defaults. The
// list already holds pointers, so the buffs they lead to must stay alive during the call.
void MirelActors::ApplyInitBuffPacket(std::int64_t id, const std::vector<const KVNF::Buff*>& buffs) {
  if (!Find(id)) return;
  MirelBuffPacket packet;
  packet.actorId = id;
  packet.addList = buffs;
  packet.isInit = true;
  CombatFace::Get().DisposePacket(packet);
}

// ---- a preview actor and its model ----

void MirelActors::SetVisible(std::int64_t id, bool visible) {
  if (MirelActor* actor = Find(id)) actor->SetEnable(visible, ModelEnableType::CLIENT);
}
bool MirelActors::IsBaseModelLoaded(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor && actor->Model().IsLoadedBaseModel();
}
// A default token means that the actor was not found and nothing was added. The event belongs to
// the actor, so the same id is needed again to remove the handler. A model that has loaded already
// can be recognised with IsBaseModelLoaded.
engine::EventToken MirelActors::AddBaseModelLoadHandler(std::int64_t id, std::function<void()> handler) {
  MirelActor* actor = Find(id);
  return actor ? actor->EventFinishBaseModelLoad.Add(std::move(handler)) : engine::EventToken{};
}
void MirelActors::RemoveBaseModelLoadHandler(std::int64_t id, engine::EventToken token) {
  if (MirelActor* actor = Find(id)) actor->EventFinishBaseModelLoad.Remove(token);
}
// Passes the guid on as a string instead of the actor, so the handler has no reference to an actor
// that is being removed. The removal reason is left out.
engine::EventToken MirelActors::AddActorRemovedHandler(std::function<void(const std::string& guid)> handler) {
  if (!handler) return {};
  return MirelActorManager::RemoveActorListeners().Add(
      [handler = std::move(handler)](MirelActor& actor, int /*reason*/) { handler(actor.Guid()); });
}
void MirelActors::RemoveActorRemovedHandler(engine::EventToken token) {
  MirelActorManager::RemoveActorListeners().Remove(token);
}
void MirelActors::SetPrivateLandEditMode(bool active, const std::string& cuid) {
  MirelActorManager::SetPrivateLandEditMode(active, cuid);
}
// Replaces the whole set: what was worn is cleared first, so an empty list leaves the actor with
// nothing equipped. Each key also serves as the instance id, so equal keys in the list share one
// id. This method asks for no model reload; LoadAsyncModelParts does that.
void MirelActors::ReEquip(std::int64_t id, const std::vector<int>& itemKeys) {
  MirelActor* actor = Find(id);
  if (!actor) return;
  MirelEquipItemManage& worn = actor->PlayerData().PlayerEquipItem();
  worn.RemoveAll();
  for (int key : itemKeys) worn.Updatetem(key, key, nullptr);
}
// Brings the player's equipment set in line with the worn list and reloads the model when
// something differs. With ids 1 and 2 in the set and 2 and 3 worn, 1 is removed, 2 is compared and
// updated if its key or colours differ, and 3 is added.
void MirelActors::FollowControlActorEquipment(const std::vector<WornItem>& worn) {
  MirelControlActor* self = Self();
  if (!self) return;
  MirelEquipItemManage& set = self->PlayerData().PlayerEquipItem();
  // Ids to drop are collected first and removed in a second loop, because removing an item while
  // walking the set's list could upset the walk.
  std::vector<std::int64_t> gone;
  for (const MirelEquipItem* item : set.GetItemList()) {
    const bool kept = std::any_of(worn.begin(), worn.end(), [&](const WornItem& w) { return w.id == item->instanceId; });
    if (!kept) gone.push_back(item->instanceId);
  }
  bool changed = !gone.empty();
  for (std::int64_t id : gone) set.RemoveItem(id);
  for (const WornItem& item : worn) {
    const MirelEquipItem* held = set.GetItem(item.id);
    // The set keeps three colours of an item: a longer list is the same
    // colouring when its first three are.
    if (held && held->Key == item.key && held->itemColor.Holds(item.colors)) continue;
    // A key without an item row drops the held entry and makes none: still a change.
    const bool wasHeld = held != nullptr;
    // Setting colours cuts the handed list to three in place: the worn
    // record is the caller's and keeps its list, so the set gets a copy.
    std::vector<std::uint32_t> colors = item.colors;
    // The update stands first in the expression on purpose. With changed in front, || would stop
    // there once it was true, and the remaining items would not be updated at all.
    changed = set.Updatetem(item.id, item.key, &colors) != nullptr || wasHeld || changed;
  }
  // Leaves before the costly part, so this can be called repeatedly with the same list without a
  // model reload. An unchanged list removes nothing and takes the continue for every item.
  if (!changed) return;
  // Runs after the set is up to date, so the weapon type it asks for can reflect the new
  // equipment. It is called for a change of any item, not just a weapon.
  CombatFace::Get().SetActiveWeaponSkillSlot(MirelControlActor::GetWeaponItemType());
  self->LoadAsyncModelParts(true, false);
}

void MirelActors::LoadAsyncModelParts(std::int64_t id) {
  if (MirelActor* actor = Find(id)) actor->LoadAsyncModelParts(true, false);
}
// Colours are matched to items by position, in the order of GetItemList, which is also the order
// ActorLook returns them in. The shorter list sets the limit: with three items and two colour
// lists the third item keeps its colours, and surplus lists are ignored.
void MirelActors::SetEquipColors(std::int64_t id, const std::vector<std::vector<std::uint32_t>>& colors) {
  MirelActor* actor = Find(id);
  if (!actor) return;
  const std::vector<MirelEquipItem*> items = actor->PlayerData().PlayerEquipItem().GetItemList();
  for (std::size_t i = 0; i < items.size() && i < colors.size(); ++i) {
    // A copy: Set cuts its list to three in place, and the caller's lists
    // stay as they are.
    std::vector<std::uint32_t> dyes = colors[i];
    items[i]->itemColor.Set(&dyes);
  }
}
void MirelActors::SetEnchantLevel(std::int64_t id, int level) {
  if (MirelActor* actor = Find(id)) actor->PlayerData().SetEnchantLevel(level);
}
// Writes the three colours into the model state and does nothing more; the single-colour setters
// below work the same way. ActorLook reads the colours back from there.
void MirelActors::SetColors(std::int64_t id, const engine::Color& skin, const engine::Color& hair,
                            const engine::Color& eye) {
  if (MirelActor* actor = Find(id)) {
    actor->Model().skinColor = skin;
    actor->Model().hairColor = hair;
    actor->Model().eyeColor = eye;
  }
}
void MirelActors::ApplySkinColor(std::int64_t id, const engine::Color& c) {
  if (MirelActor* actor = Find(id)) actor->Model().skinColor = c;
}
void MirelActors::ApplyHairColor(std::int64_t id, const engine::Color& c) {
  if (MirelActor* actor = Find(id)) actor->Model().hairColor = c;
}
void MirelActors::ApplyEyeColor(std::int64_t id, const engine::Color& c) {
  if (MirelActor* actor = Find(id)) actor->Model().eyeColor = c;
}
// The model's animator sits on the installed model object (or under it).
engine::Transform* MirelActors::AnimatorTransform(std::int64_t id) {
  engine::SceneObject* model = ModelObject(id);
  engine::Animator* animator = model ? model->GetComponentInChildren<engine::Animator>(true) : nullptr;
  return animator ? animator->transform() : nullptr;
}
engine::Transform* MirelActors::MovingAnimatorTransform(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor ? ActorPresentationFace::Get().MovingAnimatorTransform(*actor) : nullptr;
}
void MirelActors::SetDynamicOccusion(std::int64_t id, bool value) {
  if (MirelActor* actor = Find(id)) ActorPresentationFace::Get().SetDynamicOccusion(*actor, value);
}
// Sets the status first and then passes the same status along with the position. The earlier
// status is not restored here, so a caller that needs it back can read TransformStatus beforehand
// and give it to SetTransformStatus afterwards.
void MirelActors::PlaceForCutScene(std::int64_t id, const engine::Vector3& position,
                                   const engine::Quaternion& rotation) {
  MirelActor* actor = Find(id);
  MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr;
  if (!transform) return;
  transform->SetStatus(MirelActorTransform::STATUS_CUTSCENE);
  transform->SetPosition(position, MirelActorTransform::STATUS_CUTSCENE, true);
  transform->SetRotation(rotation, true);
}
// The centre socket (BodySocketType.CENTER) only: a model without one is left.
void MirelActors::SetCentreSocketHeight(std::int64_t id, float height) {
  constexpr int kCentreSocket = 1;
  MirelActor* actor = Find(id);
  engine::Transform* centre = actor ? ActorPresentationFace::Get().GetSocketTransform(*actor, kCentreSocket, true) : nullptr;
  if (!centre) return;
  engine::Vector3 at = centre->position();
  // Just the height is replaced. Reading the whole position first keeps x and z where the model
  // has them.
  at.y = height;
  centre->SetPosition(at);
}
engine::SceneObject* MirelActors::ActorObject(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor ? actor->sceneObject() : nullptr;
}
engine::SceneObject* MirelActors::ModelObject(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor ? ActorPresentationFace::Get().ModelObject(*actor) : nullptr;
}
bool MirelActors::IsPlayingClip(std::int64_t id, const std::string& clipName) {
  MirelActor* actor = Find(id);
  MirelActorModelState::AnimatedModel* model = actor ? actor->Model().Animated() : nullptr;
  return model && model->CurAnimName() == clipName;
}
bool MirelActors::IsLoopAnimation(std::int64_t id, const std::string& clipName) {
  MirelActor* actor = Find(id);
  MirelActorModelState::AnimatedModel* model = actor ? actor->Model().Animated() : nullptr;
  return model && model->IsLoopAnimation(clipName);
}
// This is the height of the character controller on the actor's object, not a measure of the
// visible model. An actor without a controller gives 0.
float MirelActors::ModelHeight(std::int64_t id) {
  MirelActor* actor = Find(id);
  auto* controller = actor ? actor->sceneObject()->GetComponent<engine::CharacterController>() : nullptr;
  return controller ? controller->height : 0.0f;
}
void MirelActors::SetMoveEnabled(std::int64_t id, bool enabled) {
  MirelActor* actor = Find(id);
  if (MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr) transform->enable = enabled;
}
// The short form: no end callback and a hide time of 0. The longer overload below takes both from
// the caller.
void MirelActors::DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle, const std::string& playAnimName) {
  if (MirelActor* actor = Find(id))
    actor->DoEmotion(static_cast<EmotionType>(emotionType), animationEndToIdle, playAnimName, nullptr, 0.0f);
}
void MirelActors::DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle, const std::string& playAnimName,
                            std::function<void()> onEndEvent, float hideTime) {
  if (MirelActor* actor = Find(id)) {
    actor->DoEmotion(static_cast<EmotionType>(emotionType), animationEndToIdle, playAnimName, std::move(onEndEvent),
                     hideTime);
  }
}
float MirelActors::AnimationLength(std::int64_t id, const std::string& clip) {
  MirelActor* actor = Find(id);
  return actor ? actor->Model().GetAnimationLength(clip) : 0.0f;
}

// ---- picking ----

namespace {

// The actor as the shared pick rule (MirelUtil::IsPickAble) reads it.
struct PickRuleView {
  struct PlayerData {
    int serverActorState = 0;
  };
  explicit PickRuleView(const MirelActor& actor)
      : actor_(actor),
        actorTypeValue(actor.ActorTypeValue()),
        isControlActor(actor.IsControlActor()),
        gamePlayerData{actor.PlayerData().ServerActorStateValue()} {}
  bool IsDeadOrGrrogy() const { return actor_.IsDeadOrGrrogy(); }
  const GameNpcType* NpcType() const { return actor_.NpcType().get(); }

  // A reference, not a copy, so the view must not outlive the actor. FindPickData uses it as a
  // temporary inside one call. The dead check and the NPC row are read through it on demand, while
  // the three values below are fixed at construction.
  const MirelActor& actor_;
  int actorTypeValue;
  bool isControlActor;
  PlayerData gamePlayerData;
};

}  // namespace

// Looks for the actor on the object itself and not on its parents, unlike IsControlActorCarrier. A
// hit on a child object therefore gives nullopt, and the caller must pass the object that carries
// the actor.
std::optional<MirelPickData> MirelActors::FindPickData(engine::SceneObject* obj) {
  MirelActor* actor = obj ? obj->GetComponent<MirelActor>() : nullptr;
  if (!actor) return std::nullopt;
  MirelPickData data;
  data.isActor = true;
  data.hasActor = true;
  data.actorPickable = MirelUtil::IsPickAble(PickRuleView(*actor));
  data.actorEnabledAll = actor->IsEnable(ModelEnableType::ALL);
  data.actorIsNpc = actor->IsActorType(ActorType::NPC);
  // The pickable part may name a transform of its own to aim at. If none is set, or it no longer
  // exists, the actor's position is used.
  const engine::Transform* target = actor->GetPickableObject().targetTransform.Get();
  data.targetPosition = target ? target->position() : actor->Position();
  data.actorId = actor->InstanceID();
  return data;
}

void MirelActors::SetHitPoint(std::int64_t actorId, const engine::Vector3& point) {
  if (MirelActor* actor = Find(actorId)) actor->GetPickableObject().hitPoint = point;
}

// Returns copies, so the values remain with the caller after ResetActionMenu has cleared them on
// the actor. Reading alone clears nothing.
std::optional<MirelPendingActionMenu> MirelActors::PendingActionMenu(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor) return std::nullopt;
  const MirelPickableObject& pick = actor->GetPickableObject();
  return MirelPendingActionMenu{.ability = pick.ActionMenuAbility,
                                .abilityValues = pick.ActionMenuAbilityValues,
                                .abilitySeasonType = pick.ActionMenuAbilitySeasonType,
                                .index = pick.ActionMenuIndex};
}

void MirelActors::ResetActionMenu(std::int64_t id) {
  if (MirelActor* actor = Find(id)) actor->GetPickableObject().ResetActionMenu();
}

std::string MirelActors::TakeRunQuestId(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor) return {};
  // Reads the id and empties it in one step, so a quest run is started once: the first call
  // returns the id and the next one an empty string, until a new id is set.
  return std::exchange(actor->GetPickableObject().runQuestId, std::string());
}

std::optional<MirelPickActor> MirelActors::PickActor(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor) return std::nullopt;
  MirelPickActor pick;
  pick.instanceId = id;
  pick.actorType = actor->ActorTypeValue();
  // Without an NPC row these five fields keep their defaults; the rest of the result is still
  // filled in.
  if (const std::shared_ptr<GameNpcType>& row = actor->NpcType()) {
    pick.npcTypeGroup = row->npcTypeGroup;
    pick.isEmotionNpcType = row->emotion;
    pick.interactionNpcType = row->interactionNpcType;
    pick.searchListTab = row->searchListTab.str();
    pick.npcTypeStringKey = row->stringKey.str();
  }
  pick.isInit = actor->Context().IsInit;
  pick.curCUID = actor->CurCUID();
  pick.serverActorState = actor->PlayerData().ServerActorStateValue();
  pick.isDeadOrGroggy = actor->IsDeadOrGrrogy();
  MirelControlActor* self = Self();
  // Whether the target can be attacked depends on the local player's view of it, so without a
  // player both answers are false.
  pick.isAttackAble = self && self->IsAttackAble(*actor);
  pick.isAttackAblePC = self && self->IsAttackAblePC(*actor);
  pick.dimension = actor->PlayerData().Dimension();
  return pick;
}

// The shared conditions come first: a player that is fully enabled, awake, alive, not frozen and
// under physics, with no dialogue showing. After that the two kinds of pick differ. Picking an
// actor is refused while a private shop is open, but does not look at the block flags; another
// pick is refused by either block flag, but does not look at the shop.
bool MirelActors::IsReadyToPick(bool forActorPick) {
  MirelControlActor* self = Self();
  if (!self || !self->IsEnable(ModelEnableType::ALL) || self->IsDeadOrGrrogy() || self->IsSleep()) return false;
  if (self->IsFreezeAbnormalState() || !self->EnablePhysics() || QuestsFace::Get().IsDialogShow()) return false;
  if (forActorPick) return !self->IsPrivateShop();
  return !self->ControlFlag().block_move && !self->ControlFlag().block_control;
}

bool MirelActors::DoMoveTargetActor(std::int64_t id, int moveAfterActionType, bool isServerAction) {
  MirelControlActor* self = Self();
  MirelActor* target = Find(id);
  if (!self || !target) return false;
  return self->DoMoveTargetActor(*target, static_cast<MirelControlActor::MoveAfterActionType>(moveAfterActionType),
                                 isServerAction);
}

// A housing object is no actor and has no id to look up, so a pickable record is filled in for
// this one call to describe the place to walk to. The start point and emotion key go along for use
// by the player's move.
void MirelActors::DoMoveTargetHousingObject(const HousingEmotionTarget& target, bool isServerAction) {
  MirelControlActor* self = Self();
  if (!self) return;
  MirelPickableObject place;
  place.type = MirelPickableObject::kTypeHousingObject;
  place.stringId = target.stringId;
  place.emotionKey = target.emotionKey;
  place.targetTransform = target.objectTransform;
  place.housingStartPoint = target.startPoint;
  self->DoMoveTargetHousingObject(place, isServerAction);
}

bool MirelActors::IsJumpActionAfterMove() {
  MirelControlActor* self = Self();
  return self && self->IsJumpActionAfterMove();
}

void MirelActors::SetJumpAfterEvent(std::function<void()> onJumpAfter) {
  if (MirelControlActor* self = Self()) self->SetJumpActionAfterEvent(std::move(onJumpAfter));
}

void MirelActors::ResetTarget() { MirelActorTargetChange::ResetTarget(); }

// Handles both a missing list and empty slots in it, so the result may be shorter than the
// manager's list.
std::vector<std::int64_t> MirelActors::PCActorIds() {
  std::vector<std::int64_t> ids;
  if (const std::vector<MirelActor*>* list = MirelActorManager::GetPCActors()) {
    for (const MirelActor* actor : *list) {
      if (actor) ids.push_back(actor->InstanceID());
    }
  }
  return ids;
}

void MirelActors::DoHopping() {
  if (MirelControlActor* self = Self()) self->Hopping().DoHopping();
}

// The emotion on an object is played after walking to it as the selected
// target, so the object is the selected target while the state runs.
bool MirelActors::IsPlayingEmotionOn(std::int64_t id) {
  MirelControlActor* self = Self();
  return self && self->ActorStateMachine().IsState(MirelActorStateType::Emotion) &&
         MirelActorTargetChange::GetSelectedAID() == id;
}

// ---- what the d-pad asks of the local player ----

bool MirelActors::IsControlActorDeadOrGrrogy() {
  MirelControlActor* self = Self();
  return self && self->IsDeadOrGrrogy();
}
bool MirelActors::IsValidInCapsule() { return MirelControlActor::IsValidInCapsule(); }
bool MirelActors::IsPossibleClientEvent() {
  MirelControlActor* self = Self();
  return self && self->IsPossibleClientEvent();
}
// Asks the player itself, while IsControlActorMoving below asks the transform. They are separate
// questions to separate objects, so do not swap one for the other.
bool MirelActors::IsControlActorPlayMoving() {
  MirelControlActor* self = Self();
  return self && self->IsPlayMoving();
}
bool MirelActors::IsControlActorMoving() {
  MirelControlActor* self = Self();
  return self && self->ActorTransform() && self->ActorTransform()->IsMoving();
}
void MirelActors::SetupCurrentCapsuleFromPosition(std::int64_t id) {
  if (MirelActor* actor = Find(id)) actor->SetupCurrentCapsule(actor->Position());
}
// Does nothing unless Abnormal is the state the player is in now. The cast is checked at run time
// because the state machine hands out a general state type; a state that is no effect holder gives
// null and is left alone.
void MirelActors::RemoveControlActorAbnormalEffects() {
  MirelControlActor* self = Self();
  if (!self || !self->ActorStateMachine().IsState(MirelActorStateType::Abnormal)) return;
  if (auto* abnormal =
          dynamic_cast<MirelAbnormalEffectHolder*>(self->ActorStateMachine().GetState(MirelActorStateType::Abnormal))) {
    abnormal->AbnormalEffect().RemoveAllEffect();
  }
}
// Fires the event that SubscribeControlActorMoveAhead listens on, so those callbacks run from
// within this call.
void MirelActors::RunControlActorMoveAhead() {
  if (MirelControlActor* self = Self()) self->OnMoveAheadEvent.Invoke();
}
void MirelActors::RemoveControlActorReserveMove() {
  if (MirelControlActor* self = Self()) self->ActorEventWork().RemoveReserveMove();
}
bool MirelActors::IsControlActorAttackState() {
  MirelControlActor* self = Self();
  return self && self->IsAttackState();
}
bool MirelActors::IsControlActorSkillStateNotCheckNormalAttack() {
  MirelControlActor* self = Self();
  return self && self->IsSkillStateNotCheckNormalAttack();
}
// Falls back to the actor's position when the model has no centre socket position to give. Nullopt
// therefore means a missing actor and not a missing socket.
std::optional<engine::Vector3> MirelActors::CenterSocketPosition(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor) return std::nullopt;
  if (const auto centre = ActorPresentationFace::Get().GetCenterSocketPos(*actor)) return centre;
  return Position(id);
}
void MirelActors::HidActorHeadInfo() {
  for (const MirelActor* actor : MirelActorManager::GetActorValueList()) {
    ActorPresentationFace::Get().HideHeadInfo(actor->InstanceID());
  }
}
std::optional<MirelNpcCameraModel> MirelActors::NpcCameraModel(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor) return std::nullopt;
  return ActorPresentationFace::Get().NpcCameraModel(*actor);
}
bool MirelActors::IsFinishLoad(std::int64_t id) {
  MirelActor* actor = Find(id);
  return actor && actor->IsFinishLoad();
}
void MirelActors::SetRotationDirSlerp(std::int64_t id, const engine::Vector3& dir, float speed) {
  MirelActor* actor = Find(id);
  if (MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr) {
    transform->SetRotationDirSlerp(dir, speed);
  }
}
// Uses the same entry point as UpdateDPadMove; a null path with zero speed is what asks for the
// stop.
void MirelActors::StopDPadMove(std::int64_t id) {
  if (MirelActor* actor = Find(id)) actor->UpdateDPadMove(nullptr, 0.0f);
}
int MirelActors::IsPossibleTeleportArea(int towerKey, int floor, int areaType) {
  MirelControlActor* self = Self();
  return self ? self->IsPossibleTeleportArea(towerKey, floor, areaType) : TELEPORT_NOT_POSSIBLE;
}
void MirelActors::SetActorCullingDistanceBand(float band) { MirelActorCullingGroupManager::Instance().SetDistanceBand(band); }
// Camera and view distance are handed over together, and the distance level is read at this
// moment. A later change of that setting does not come through here until the camera is set again.
void MirelActors::SetActorCullingCamera(engine::Camera* gameCamera) {
  MirelActorCullingGroupManager::Instance().SetCamera(
      gameCamera, static_cast<float>(SettingsFace::Get().ModelViewDistanceLevel()));
}

// ---- what the cut-scene clips ask of actors ----

int MirelActors::GetAreaType() { return MirelControlActor::GetAreaType(); }
void MirelActors::SetScreenShotEnable(int enableType, int enableSubType) {
  MirelActorVisibleControl::getDefault().SetScreenShotEnable(enableType, enableSubType);
}
void MirelActors::SetEnableRoulletMode(bool value) { MirelActorVisibleControl::getDefault().SetEnableRoulletMode(value); }

void MirelActors::SetCutSceneShow(bool playing, int showType, int subShowType, bool useShowSubActor) {
  MirelActorVisibleControl::getDefault().SetCutSceneShow(playing, showType, subShowType, useShowSubActor);
}
void MirelActors::SetVirtualCameraEnableActor(std::int64_t id) {
  if (MirelActor* actor = MirelActorManager::GetActor(id)) MirelActorVisibleControl::getDefault().SetVirtualCameraEnableActor(*actor);
}
void MirelActors::SetVirtualCameraEnableAllActor() { MirelActorVisibleControl::getDefault().SetVirtualCameraEnableAllActor(); }
void MirelActors::RemoveVirtualCameraEnable() { MirelActorVisibleControl::getDefault().RemoveVirtualCameraEnable(); }
// -1 stands for a missing actor or transform. Test for it before giving the value back to
// SetTransformStatus, which passes its number on unchecked.
int MirelActors::TransformStatus(std::int64_t id) {
  MirelActor* actor = Find(id);
  const MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr;
  return transform ? transform->Status() : -1;
}
void MirelActors::SetTransformStatus(std::int64_t id, int status) {
  MirelActor* actor = Find(id);
  if (MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr) transform->SetStatus(status);
}
void MirelActors::SetTransformPosition(std::int64_t id, const engine::Vector3& position, int status) {
  MirelActor* actor = Find(id);
  if (MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr) {
    transform->SetPosition(position, status, true);
  }
}
void MirelActors::SetTransformRotation(std::int64_t id, const engine::Quaternion& rotation) {
  MirelActor* actor = Find(id);
  if (MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr) transform->SetRotation(rotation, true);
}
std::optional<engine::Vector3> MirelActors::OriginEulerRotation(std::int64_t id) {
  MirelActor* actor = Find(id);
  const MirelActorTransform* transform = actor ? actor->ActorTransform() : nullptr;
  if (!transform) return std::nullopt;
  return transform->OriginEulerRotation();
}
// A missing actor answers true, the opposite of most queries here: an id that can no longer be
// found is treated like an actor already put back in the pool.
bool MirelActors::IsContainPool(std::int64_t id) {
  MirelActor* actor = Find(id);
  return !actor || actor->Context().IsContainPool;
}
std::optional<std::string> MirelActors::DisplayName(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor) return std::nullopt;
  return actor->PlayerData().displayName;
}
engine::Transform* MirelActors::SocketTransform(std::int64_t id, int socketType) {
  MirelActor* actor = Find(id);
  return actor ? ActorPresentationFace::Get().GetSocketTransform(*actor, socketType, false) : nullptr;
}
void MirelActors::ResetModelObjectTransform(std::int64_t id) {
  if (MirelActor* actor = Find(id)) ActorPresentationFace::Get().ResetModelObjectTransform(*actor);
}

// ---- what a fight's list reads ----

namespace {

// Returns the key of the first item, in list order, whose equip type maps to a weapon skill type.
// Armour and other pieces map to None and are passed over; 0 means no weapon is worn.
int WeaponItemKey(const MirelPlayerData& data) {
  for (const MirelEquipItem* item : data.PlayerEquipItem().GetItemList()) {
    if (GameSkillKlass::GetSkillItemType(item->itemData->equipItemType) != WeaponItemType::None) return item->Key;
  }
  return 0;
}

}  // namespace

// Gathers what a fight's list shows in one lookup, so the values belong to the same moment. They
// are copies and do not follow later changes; ListenHp reports those for the hit points. The two
// NPC fields keep their defaults for an actor without an NPC row.
std::optional<MirelActorVitals> MirelActors::ActorVitals(std::int64_t id) {
  MirelActor* actor = Find(id);
  if (!actor) return std::nullopt;
  const MirelPlayerData& data = actor->PlayerData();
  MirelActorVitals vitals;
  vitals.curHp = data.CurHP();
  vitals.maxHp = data.MaxHP();
  vitals.level = data.Level();
  vitals.displayName = data.displayName;
  vitals.dimension = data.Dimension();
  vitals.weaponItemKey = WeaponItemKey(data);
  vitals.attackerOpposition = data.AttackerOpposition();
  if (const std::shared_ptr<GameNpcType>& npc = actor->NpcType()) {
    vitals.npcSearchListTab = npc->searchListTab.str();
    vitals.npcBossOn = npc->bossOn;
  }
  return vitals;
}

// Returns an id for StopListenHp, or 0 when nothing was added. The counter is shared with
// ListenMoveEnter and raised before use: if it stands at 4, this listen gets 5 and a move listen
// after it 6, so a number is not handed out to both tables.
std::uint64_t MirelActors::ListenHp(std::int64_t id, MirelHpListener listener) {
  MirelActor* actor = Find(id);
  if (!actor || !listener) return 0;
  const engine::EventToken token = actor->PlayerData().EventChangeHp.Add(std::move(listener));
  hpListens_[++nextHpListen_] = HpListen{engine::Ref<MirelActor>(actor), token};
  return nextHpListen_;
}

// A listen whose actor is gone ends with it; one made on another actor of
// the same id is not touched.
void MirelActors::StopListenHp(std::int64_t id, std::uint64_t listenId) {
  const auto it = hpListens_.find(listenId);
  // An unknown id ends here, so stopping the same listen twice does nothing the second time.
  if (it == hpListens_.end()) return;
  MirelActor* actor = it->second.actor.Get();
  if (actor && actor->InstanceID() == id) actor->PlayerData().EventChangeHp.Remove(it->second.token);
  hpListens_.erase(it);
}

// ---- the local player's tower reward gauge ----

const KVNF::PCTtowerGauge* MirelActors::ControlActorTowerRewardInfo() {
  const MirelControlActor* self = Self();
  return self ? self->GetTowerRewardInfo() : nullptr;
}

// The event belongs to the class and not to a player instance, so a listen can be made before a
// player exists. The event's own token id is returned, without an entry in the tables, and
// StopListenTowerReward rebuilds the token from it.
std::uint64_t MirelActors::ListenTowerReward(std::function<void(const KVNF::PCTtowerGauge*, bool)> listener) {
  if (!listener) return 0;
  return MirelControlActor::EventChangedTowerRewaredInfo().Add(std::move(listener)).id;
}

void MirelActors::StopListenTowerReward(std::uint64_t listenId) {
  // 0 is what ListenTowerReward returns for a refused listener, so it is ignored and callers may
  // pass their stored id back without a test.
  if (listenId != 0) MirelControlActor::EventChangedTowerRewaredInfo().Remove(engine::EventToken{listenId});
}

// ---- the local player's Move state ----

namespace {

// Every state of an actor's machine is an actor state. The states live in a
// library above this one, so the cast is not checked against their type
// information (the undefined-behaviour sanitizer would need it here).
__attribute__((no_sanitize("vptr"))) MirelActorState* MoveStateOf(MirelActor& actor) {
  return static_cast<MirelActorState*>(actor.ActorStateMachine().GetState(MirelActorStateType::Move));
}

}  // namespace

// Needs a player that already has a Move state and returns 0 otherwise, so a caller that asks too
// early has to ask again. The listen sits on that player's state and does not pass to a later
// player. The record type is the one used for hit points, as both need just an actor and a token.
std::uint64_t MirelActors::ListenMoveEnter(std::function<void()> listener) {
  MirelControlActor* self = Self();
  MirelActorState* move = self ? MoveStateOf(*self) : nullptr;
  if (!move || !listener) return 0;
  const engine::EventToken token = move->OnEnterState.Add(std::move(listener));
  moveEnterListens_[++nextHpListen_] = HpListen{engine::Ref<MirelActor>(self), token};
  return nextHpListen_;
}

// A listen whose local player is gone ends with it.
void MirelActors::StopListenMoveEnter(std::uint64_t listenId) {
  const auto it = moveEnterListens_.find(listenId);
  if (it == moveEnterListens_.end()) return;
  // The state is looked up again through the stored actor instead of being kept, so no pointer to
  // a state is held between the two calls. The table entry is erased below in either case.
  if (MirelActor* actor = it->second.actor.Get())
    if (MirelActorState* move = MoveStateOf(*actor)) move->OnEnterState.Remove(it->second.token);
  moveEnterListens_.erase(it);
}
