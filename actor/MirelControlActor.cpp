/*
 * Adds to the common actor what the locally controlled player needs: control flags, waiting
 * entries, capsule changes, hostility tests and target handling. Data arrives through setters,
 * which store it and then pass it on to HUD, combat and map services or raise an event. The player
 * is found through a static slot, while several events live outside the instance, so listeners can
 * subscribe before a player exists. Entering a capsule stores its PK type, and the hostility tests
 * and PK status read that value until the next change.
 */
#include "actor/MirelControlActor.h"

#include <algorithm>
#include <cmath>

#include "actor/MirelActorManager.h"
#include "actor/MirelActorTargetChange.h"
#include "actor/MirelActorTransform.h"
#include "actor/event/MirelActorEventWork.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameNpcType.h"
#include "data/rows/GameSkillKlass.h"
#include "engine/core/Engine.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorPresentationFace.h"
#include "services/CombatFace.h"
#include "services/DungeonsFace.h"
#include "services/InputCameraFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/MiniGamesFace.h"
#include "services/WorldFace.h"
#include "services/WorldMapFace.h"
#include "util/SingleInstance.h"
#include "world/portal/MirelCapsuleFlyMoveControl.h"
#include "util/MirelUtil.h"

namespace {

// The tower reward pointer may be null, which tells listeners that there is no reward info. The
// int of entryDelete is the cancel reason, and ClearWaittingEntry sends 0 for it.
struct Slot {
  engine::Event<const KVNF::PCTtowerGauge*, bool> towerReward;
  engine::Event<const KVNF::PCControlWaittingEntry&> entryAdd;
  engine::Event<const KVNF::PCControlWaittingEntry&> entryUpdate;
  engine::Event<const KVNF::PCControlWaittingEntry&, int> entryDelete;
  engine::Event<float, float> fullness;
};

// A function-local static is built on the first call, so a subscriber running during static
// initialization still finds the events constructed.
Slot& S() {
  static Slot slot;
  return slot;
}

}  // namespace

// ---- the static slot ----

bool MirelControlActor::TryGet(MirelActor*& actor) {
  // The out parameter is written in both cases, so a caller's old pointer becomes null when there
  // is no player.
  actor = Get();
  return actor != nullptr;
}

// The map is allocated here and afterwards only emptied, which is why the entry methods
// dereference it without a null check.
MirelControlActor::MirelControlActor() : waittingEntries_(std::make_unique<WaittingEntries>()) {}
MirelControlActor::~MirelControlActor() = default;

MirelControlActor* MirelControlActor::Get() { return SingleInstance<MirelControlActor>::Get(); }

std::int64_t MirelControlActor::ControlActorId() {
  MirelControlActor* self = Get();
  return self ? self->InstanceID() : -1;
}

bool MirelControlActor::IsValidInCapsule() {
  MirelControlActor* self = Get();
  return self && self->Context().IsValidationCapsule;
}

void MirelControlActor::SetControlActor(MirelControlActor* controlActor) {
  SingleInstance<MirelControlActor>::Set(controlActor);
}

void MirelControlActor::ClearStaticValues() { SingleInstance<MirelControlActor>::Forget(); }

std::string MirelControlActor::GetNickName() {
  MirelControlActor* self = Get();
  return self ? self->PlayerData().displayName : std::string();
}

int MirelControlActor::GetWeaponItemType() {
  MirelControlActor* self = Get();
  return self ? static_cast<int>(self->PlayerData().PlayerEquipItem().GetWeaponItemType()) : kWeaponSword;
}

// Without a party manager the answer is false for everybody, so the PK tests then treat each
// player as an outsider.
bool MirelControlActor::IsPartyMember(std::int64_t actorId) {
  GuildsPartiesFace& parties = GuildsPartiesFace::Get();
  return parties.HasPartyManager() && parties.IsPartyMember(actorId);
}

engine::Event<const KVNF::PCTtowerGauge*, bool>& MirelControlActor::EventChangedTowerRewaredInfo() {
  return S().towerReward;
}
engine::Event<const KVNF::PCControlWaittingEntry&>& MirelControlActor::EventWaittingEntryAdd() { return S().entryAdd; }
engine::Event<const KVNF::PCControlWaittingEntry&>& MirelControlActor::EventWaittingEntryUpdate() {
  return S().entryUpdate;
}
engine::Event<const KVNF::PCControlWaittingEntry&, int>& MirelControlActor::EventWaittingEntryDelete() {
  return S().entryDelete;
}
engine::Event<float, float>& MirelControlActor::EventChangedFullness() { return S().fullness; }

// ---- lifecycle ----

void MirelControlActor::Awake() {
  controlFlag_ = ActorControlFlag{};
  MirelActor::Awake();
  MarkControlActor();
  if (ActorTransform()) ActorTransform()->isControlActor = true;
}

void MirelControlActor::Start() {
  // The player's fly-move control comes before the actor's own start, so
  // that its arrivals in another capsule reach the player.
  if (!Context().GameCapsuleMoveCtrl()) Context().SetGameCapsuleMoveCtrl(std::make_shared<MirelCapsuleFlyMoveControl>());
  MirelActor::Start();
  // The sights are scaled by 0.01 from the table, so a battleSight of 1500 becomes 15.0. Without a
  // row both setters are skipped.
  if (const auto& row = ActorData()) {
    SetBattleSight(static_cast<float>(row->battleSight) * 0.01f);
    SetActionSight(static_cast<float>(row->actionSight) * 0.01f);
  }
}

void MirelControlActor::OnDestroy() {
  // The slot is emptied only if it still points here. Otherwise an old player destroyed after its
  // successor had registered would take the new one out of the slot.
  if (Get() == this) SetControlActor(nullptr);
  MirelActor::OnDestroy();
}

void MirelControlActor::OnFinishBaseModelLoad(const MirelActorSpawn& spawnLoadParam) {
  MirelActor::OnFinishBaseModelLoad(spawnLoadParam);
  // The new body's first move blend is applied whatever the last one was.
  if (MirelActorModelState::AnimatedModel* animated = Model().Animated()) animated->ClearBlendValue();
  WorldMapFace::Get().SetControlActorTowerStageData(GetTTowerKey(), curFloor_);
  // Set before the event is raised, so a listener that reads the flag already sees true, and code
  // that subscribes too late can test the flag instead.
  finishBaseModelLoadComplete_ = true;
  OnFinishBaseModelLoadComplet.Invoke();
}

// Drops listeners along with the data: whoever subscribed to the events cleared here has to
// subscribe again. The waiting entries vanish without a delete event, unlike in
// ClearWaittingEntry.
void MirelControlActor::Reset() {
  MirelActor::Reset();
  S().towerReward.Clear();
  S().entryAdd.Clear();
  S().entryUpdate.Clear();
  S().entryDelete.Clear();
  towerRewardInfo_.reset();
  waittingEntries_->clear();
  battlePower_.Reset();
  OnMoveAheadEvent.Clear();
}

// ---- control data ----

void MirelControlActor::SetControlFlag(const KVNF::PCControlFlag& flag) {
  controlFlag_.block_attack = flag.block_attack();
  controlFlag_.block_move = flag.block_move();
  controlFlag_.block_skill = flag.block_skill();
  controlFlag_.block_control = flag.block_control();
  // The server's skill block switches every skill slot of the play scene.
  CombatFace& combat = CombatFace::Get();
  // The flags are stored by this point, so even with no slot manager IsPossibleClientEvent obeys
  // the move and control blocks; only the slot switching is skipped.
  if (!combat.HasSkillSlotManager()) return;
  if (controlFlag_.block_skill) {
    combat.DisableAllSlot();
  } else {
    combat.EnableAllSlot();
  }
}

void MirelControlActor::SetFullness(float now, float max) {
  currentFullness_ = now;
  maxFullness_ = max;
  S().fullness.Invoke(now, max);
}

void MirelControlActor::SetTowerRewardInfo(const KVNF::PCTtowerGauge* info, bool init) {
  // Keeps its own copy, so the caller's record may go away after the call. The pointer handed to
  // listeners is to this copy and stays valid only until the next call or Reset.
  towerRewardInfo_ = info ? std::make_unique<KVNF::PCTtowerGauge>(*info) : nullptr;
  S().towerReward.Invoke(towerRewardInfo_.get(), init);
}

// The waitting_id decides between add and update: the first record with an id raises the add
// event, and a later one with the same id overwrites the stored record and raises the update
// event.
void MirelControlActor::AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry& entry) {
  auto it = waittingEntries_->find(entry.waitting_id());
  if (it != waittingEntries_->end()) {
    it->second = entry;
    S().entryUpdate.Invoke(it->second);
    return;
  }
  auto [added, inserted] = waittingEntries_->emplace(entry.waitting_id(), entry);
  (void)inserted;
  S().entryAdd.Invoke(added->second);
}

void MirelControlActor::DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry* entry) {
  if (!entry || entry->waitting_id().empty()) return;
  auto it = waittingEntries_->find(entry->waitting_id());
  if (it == waittingEntries_->end()) return;
  // The record is moved out and erased before the event, so a listener gets its contents while
  // GetWaittingEntry for that id already returns null.
  const KVNF::PCControlWaittingEntry removed = std::move(it->second);
  waittingEntries_->erase(it);
  S().entryDelete.Invoke(removed, entry->cancel_reason_code());
}

void MirelControlActor::ClearWaittingEntry() {
  // Here listeners run while the map is still full and being walked, the reverse of
  // DeleteWaittingEntry, so a handler must not add or remove entries.
  for (const auto& [id, entry] : *waittingEntries_) S().entryDelete.Invoke(entry, 0);
  waittingEntries_->clear();
}

std::size_t MirelControlActor::WaittingEntryCount() const { return waittingEntries_->size(); }

// The result points into the map. An update rewrites the same object in place, but a delete, a
// clear or Reset leaves the pointer dangling, so it should not be kept.
const KVNF::PCControlWaittingEntry* MirelControlActor::GetWaittingEntry(const std::string& entryId) const {
  auto it = waittingEntries_->find(entryId);
  return it == waittingEntries_->end() ? nullptr : &it->second;
}

const KVNF::PCControlWaittingEntry* MirelControlActor::GetWaittingEntryByType(int type) const {
  // With several entries of one type, the first in the map's own order wins, which need not be the
  // one that arrived first.
  for (const auto& [id, entry] : *waittingEntries_) {
    if (entry.type() == type) return &entry;
  }
  return nullptr;
}

bool MirelControlActor::SetExcludeFilter(int excludeFlag) {
  if (!Context().IsValidationCapsule) return false;
  // Only the low 16 bits of the flag get through: 65537 would arrive as 1.
  return WorldFace::Get().SetExcludeFilter(CurCUID(), static_cast<std::uint16_t>(excludeFlag));
}

void MirelControlActor::SetChangeChannelExpireTime(std::int64_t expireMilliSeconds) {
  // Converts milliseconds to seconds, 2500 becoming 2.5. Zero or a negative time is ignored and
  // does not stop a countdown.
  if (expireMilliSeconds > 0) HudFace::Get().StartChangeChannelExpireTime(static_cast<double>(expireMilliSeconds) * 0.001);
}

void MirelControlActor::SetMoveSpd(const KVNF::PCControlMovespd& movespd) {
  PlayerData().SetMoveSpd(movespd.movespd_walk(), movespd.movespd_run(), movespd.movespd_fastrun());
}

float MirelControlActor::GetMoveSpd() const {
  return IsTown() ? PlayerData().FastRunSpd() : PlayerData().RunSpd();
}

void MirelControlActor::SetSummonCommandMode(int commandType, bool useMessage) {
  // Repeating the current mode ends here, so neither the slot nor the message is refreshed. A new
  // mode is stored even without a skill HUD.
  if (commandType == summonAiMode_) return;
  summonAiMode_ = commandType;
  CombatFace& combat = CombatFace::Get();
  if (combat.HasSkillHud()) combat.SetSummonCommandSlot(commandType);
  if (useMessage) HudFace::Get().OpenTopMessageByKey(commandType == 2 ? "sm_command_wait" : "sm_command_follow");
}

// ---- capsule ----

void MirelControlActor::SetupCurrentCapsule(const std::string& cuid) {
  const MirelActorContext::Capsule* before = Context().InCapsule();
  // The id is copied as a string before the base call, because that call may change the capsule
  // that the pointer refers to.
  const std::string previous = before ? before->cuid : std::string();
  MirelActor::SetupCurrentCapsule(cuid);
  const MirelActorContext::Capsule* capsule = Context().InCapsule();
  // With no capsule the type falls back to Peace, under which IsAttackAblePC refuses every player.
  capsulePKType_ = capsule ? capsule->pkType : PKType::Peace;
  // A capsule the table does not hold leaves everything as it was.
  if (!Context().IsValidationCapsule || capsule->cuid != cuid) return;
  // Setting up the same capsule again keeps its stream registration, but the steps after this
  // block still run again.
  if (previous != cuid) {
    WorldFace& world = WorldFace::Get();
    if (!previous.empty()) world.UnRegistStreamDeferredLoad(previous);
    world.RegistStreamDeferredLoad(cuid);
  }
  TakeCapsuleStage(true);
  WorldFace::Get().EnableBlendObjects(cuid);
  // Has to come before ApplyCapsuleMode, which starts the trails for waiting and boss capsules; in
  // the other order this cleanup would remove them at once.
  DungeonsFace::Get().CleanupBossClearTrail();
  ApplyCapsuleMode(capsule->capsuleExType);
  RebuildPortalAreas();
}

// What the kind of capsule changes on screen: the plates' reach, the
// minimap, the boss-room HUD and boss-clear trails, the casino's hidden
// skill HUD and the mini-game's chips.
void MirelControlActor::ApplyCapsuleMode(int capsuleExType) {
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  DungeonsFace& dungeons = DungeonsFace::Get();
  HudFace& hud = HudFace::Get();
  // The normal reach is set for every kind first and the boss cases override it, so leaving a boss
  // room restores it without a step of its own.
  presentation.SetTopInfoViewDistance(kTopInfoViewDistance);
  hud.ShowMinimapNpcTarget(WorldMapFace::Get().MapViewType() != 1);
  bool isCasinoMode = false;
  switch (static_cast<CapsuleExType>(capsuleExType)) {
    case CapsuleExType::WAITING:
      dungeons.InitBossClearTrail();
      hud.SetEnterBossRoom(false);
      break;
    case CapsuleExType::BOSS:
    case CapsuleExType::ORDEAL_BOSS:
      dungeons.InitBossClearTrail();
      presentation.SetTopInfoViewDistance(kBossTopInfoViewDistance);
      hud.SetEnterBossRoom(true);
      break;
    case CapsuleExType::CASINO:
      isCasinoMode = true;
      break;
    default:
      dungeons.CleanupBossClearTrail();
      hud.SetEnterBossRoom(false);
      break;
  }
  CombatFace& combat = CombatFace::Get();
  // Sent with false as well, so that leaving the casino undoes its HUD mode.
  if (combat.HasSkillHud()) combat.SetSkillHudShowMode(CombatFace::SKILL_HUD_CASINO, isCasinoMode);
  if (!isCasinoMode) MiniGamesFace::Get().ClearMiniGameChips();
}

// The portal-exit areas: the trigger spheres of the portals of the capsule
// the player stands in.
void MirelControlActor::RebuildPortalAreas() {
  std::vector<MirelActorPortalOuted::PortalAreaData> areas;
  const MirelActorContext::Capsule* capsule = Context().InCapsule();
  if (capsule && Context().IsValidationCapsule) {
    for (const MirelPortalArea& portal : WorldFace::Get().PortalAreas(capsule->cuid)) {
      areas.push_back({portal.position, portal.radius, false});
    }
  }
  // Passed on even when empty, so that areas of the previous capsule do not linger. ReCalculate
  // follows because it has to work on the new list.
  portalOuted_.SetPortals(std::move(areas));
  portalOuted_.ReCalculate();
}

// ---- hostility and range ----

bool MirelControlActor::IsAttackAblePC(const MirelActor& actor) const {
  const MirelPlayerData& mine = PlayerData();
  const MirelPlayerData& theirs = actor.PlayerData();
  // The toggle modes look at this player's own PK switch, not at the other's. In AllianceTogglePK,
  // groups 3 and 5 outside one party are attackable only while mine.Pk() is true.
  switch (capsulePKType_) {
    case PKType::Peace: return false;
    case PKType::TogglePK: return !IsPartyMember(actor.InstanceID()) && mine.Pk();
    case PKType::DementionFreePK: return !IsPartyMember(actor.InstanceID()) && mine.Dimension() != theirs.Dimension();
    case PKType::DementionTogglePK:
      return !IsPartyMember(actor.InstanceID()) && mine.Dimension() != theirs.Dimension() && mine.Pk();
    case PKType::AllianceFreePK:
      return !IsPartyMember(actor.InstanceID()) && mine.AllianceGroupID != theirs.AllianceGroupID;
    case PKType::AllianceTogglePK:
      return !IsPartyMember(actor.InstanceID()) && mine.AllianceGroupID != theirs.AllianceGroupID && mine.Pk();
    // FreePK, GuildPK and WaitingRoom end here, and so would a newly added mode: hostile to
    // everyone outside the party unless it gets a case of its own.
    default: return !IsPartyMember(actor.InstanceID());
  }
}

bool MirelControlActor::IsAttackAble(const MirelActor& actor) const {
  if (&actor == this || !actor.Context().IsValidationCapsule || actor.IsDeadOrGrrogy() || actor.IsSpawning()) {
    return false;
  }
  if (!actor.NpcType() || !actor.NpcType()->selectOn) return false;
  const int group = actor.NpcType()->npcTypeGroup;
  // A death shadow turns the owner rule round: only its owner may attack it. This test must stay
  // above the one that spares the player's own actors, or the answer would be false for the owner
  // too.
  if (group == GameNpcType::TYPE_GROUP_DEATH_SHADOW) return actor.Owner_instanceId() == InstanceID();
  if (group == GameNpcType::TYPE_GROUP_PLAYER) return IsAttackAblePC(actor);
  if (group == GameNpcType::TYPE_GROUP_OBJECT) return !actor.NpcType()->emotion;
  if (group == GameNpcType::TYPE_GROUP_NPC) return false;
  if (actor.Owner_instanceId() == InstanceID()) return false;
  // An actor owned by a player takes the answer for its owner, so a party member's summon is
  // spared. If the owner id finds no actor, the result is true.
  MirelActor* owner = MirelActorManager::GetActor(actor.Owner_instanceId());
  if (owner && owner->IsActorType(ActorType::PC)) return IsAttackAblePC(*owner);
  return true;
}

bool MirelControlActor::IsEnemyRelation(std::int64_t aid) const {
  if (!Context().IsValidationCapsule || IsPartyMember(aid)) return false;
  const MirelActor* other = MirelActorManager::GetActor(aid);
  // Narrower than IsAttackAblePC: the toggle modes always give false. FreePK needs only the id,
  // while the alliance and dimension modes also need the other actor to be present for comparison.
  switch (capsulePKType_) {
    case PKType::FreePK: return true;
    case PKType::AllianceFreePK: return other && PlayerData().AllianceGroupID != other->PlayerData().AllianceGroupID;
    case PKType::DementionFreePK: return other && PlayerData().Dimension() != other->PlayerData().Dimension();
    default: return false;
  }
}

bool MirelControlActor::IsEnemySkillRange(const MirelActor& actor) const {
  // Follows the owner rules of IsAttackAble but goes by actor type and does not look at death,
  // spawning or selectOn, so a dead monster can still pass.
  if (&actor == this || !actor.Context().IsValidationCapsule) return false;
  if (actor.IsActorType(ActorType::DEATH_SHADOW)) return actor.Owner_instanceId() == InstanceID();
  if (actor.IsActorType(ActorType::PC)) return IsAttackAblePC(actor);
  if (actor.Owner_instanceId() == InstanceID()) return false;
  MirelActor* owner = MirelActorManager::GetActor(actor.Owner_instanceId());
  if (owner && owner->IsActorType(ActorType::PC)) return IsAttackAblePC(*owner);
  return true;
}

bool MirelControlActor::IsIgnoreSelectActor(const MirelActor& actor) const {
  return actor.IsActorType(ActorType::STONE_MONSTER) && !IsAttackAble(actor);
}

bool MirelControlActor::IsInAttackAbleActor(const MirelActor& actor) const {
  // Players go through the full PK rules. Other actors need only the defaultEnemyTarget mark and
  // to be neither dead nor groggy; their owner is not looked at here.
  const bool candidate = actor.IsActorType(ActorType::PC)
                             ? IsAttackAble(actor)
                             : actor.NpcType() && actor.NpcType()->defaultEnemyTarget && !actor.IsDeadOrGrrogy();
  return candidate && IsInBattleSight(actor);
}

bool MirelControlActor::IsCheckRangeDetect(const MirelActor& targetActor, float& dist) const {
  engine::Vector3 p = Position();
  const engine::Vector3 q = targetActor.Position();
  // Height differences under 10 are ignored: at heights 3 and 9 only the ground distance counts,
  // while at 3 and 15 the full distance is used.
  if (std::abs(p.y - q.y) < 10.0f) p.y = q.y;
  dist = engine::Vector3::Distance(p, q);
  float reach = 0.0f;
  if (dist > 0.00001f && targetActor.ActorData()) {
    // A rangeDetect of 400 gives 2.0, and two body radii of 0.5 raise the reach to 3.0. With an
    // actionSight of 300, adding another 3.0, the target is detected below a distance of 6.0.
    reach = static_cast<float>(targetActor.ActorData()->rangeDetect) * 0.005f + targetActor.PlayerData().BodyRadius() +
            PlayerData().BodyRadius();
  }
  const float actionSight = ActorData() ? static_cast<float>(ActorData()->actionSight) * 0.01f : 0.0f;
  return dist < reach + actionSight;
}

bool MirelControlActor::IsTargetPC() const {
  const MirelActor* target = GetTarget();
  return target && target->NpcType() && target->NpcType()->stringKey.str() == "player";
}

bool MirelControlActor::IsSameCapsule(std::int64_t actor_id) const {
  const MirelActor* other = MirelActorManager::GetActor(actor_id);
  if (!other || !other->Context().InCapsule() || !Context().InCapsule()) return false;
  return other->Context().InCapsule()->cuid == Context().InCapsule()->cuid;
}

bool MirelControlActor::IsTowerArea() const { return CapsuleTypeOfUid() == "d"; }

bool MirelControlActor::IsFieldArea() const { return CapsuleTypeOfUid() == "f"; }

bool MirelControlActor::IsInHousingCapsule() const {
  const MirelActorContext::Capsule* capsule = Context().InCapsule();
  return capsule && WorldFace::Get().IsHousingCapsule(capsule->cuid);
}

std::string MirelControlActor::CapsuleTypeOfUid() const {
  const MirelActorContext::Capsule* capsule = Context().InCapsule();
  return capsule ? MirelUtil::GetCUIDToCapsuleType(capsule->cuid) : std::string();
}

bool MirelControlActor::IsTogglePKArea(int pkType) {
  return pkType == PKType::TogglePK || pkType == PKType::DementionTogglePK || pkType == PKType::AllianceTogglePK;
}

bool MirelControlActor::IsForcePKArea(int pkType) {
  // Peace is in neither this list nor that of IsTogglePKArea, so InPKStatus is false there
  // whatever the switch says.
  return pkType == PKType::FreePK || pkType == PKType::GuildPK || pkType == PKType::WaitingRoom ||
         pkType == PKType::DementionFreePK || pkType == PKType::AllianceFreePK;
}

bool MirelControlActor::InPKStatus(bool pkSwitch) const {
  return (pkSwitch && IsTogglePKArea(capsulePKType_)) || IsForcePKArea(capsulePKType_);
}

bool MirelControlActor::IsPKStatus() const { return InPKStatus(PlayerData().Pk()); }

bool MirelControlActor::IsPKStatusTarget(const MirelActor& targetActor) const {
  // For a player target in a toggle area both switches must be on: the target's through
  // InPKStatus, and this player's through IsAttackAble.
  return InPKStatus(targetActor.PlayerData().Pk()) && IsAttackAble(targetActor);
}

// ---- requests and targets ----

bool MirelControlActor::IsPossibleClientEvent() const {
  if (controlFlag_.block_move || controlFlag_.block_control || IsFreezeAbnormalState()) return false;
  const int action = PlayerData().ServerActorStateActionValue;
  const bool ready = action == ServerActorStateAction::Ready || action == ServerActorStateAction::Moving ||
                     action == ServerActorStateAction::SkillMove;
  return ready && !aheadAttack_;
}

bool MirelControlActor::IsPossibleRescueEvent() const {
  // Leaves out the server action and aheadAttack_ that IsPossibleClientEvent also tests, so a
  // rescue stays possible in the middle of another action.
  return !controlFlag_.block_move && !controlFlag_.block_control && !IsFreezeAbnormalState();
}

void MirelControlActor::SendRequestReserveTarget(std::int64_t targetInstanceId) {
  // The tapped target replaces any ground move still waiting for its answer.
  ActorEventWork().RemoveReserveMove();
  MirelNetworkFieldServer::SendChannelAction(15 /* ReserveTarget */, targetInstanceId, 0, 0, 0, std::string());
}

void MirelControlActor::SetTarget(MirelActor* setTarget) {
  // Null does not clear the target; UnTarget does that.
  if (!setTarget) return;
  MirelActor::SetTarget(setTarget);
  HudFace::Get().ShowSelectActorInfo(setTarget->InstanceID());
  MirelActorTargetChange::SetAttackedTarget(setTarget->InstanceID());
}

void MirelControlActor::UnTarget() {
  pcControlMapDestAid_ = 0;
  HudFace& hud = HudFace::Get();
  // Reads the current target, so it runs before the base UnTarget. The panel stays open if it
  // shows some other actor.
  if (MirelActor* target = GetTarget(); target && hud.SelectActorInfoActorID() == target->InstanceID()) {
    hud.HideSelectActorInfo(false);
  }
  MirelActor::UnTarget();
}

void MirelControlActor::UpdateTargetByControlMap(std::int64_t aid) {
  if (aid > 0) {
    // The id is remembered even when its actor is not found, so a later zero still leads to
    // UnTarget. The base SetTarget is called directly, which leaves the HUD selection and the
    // attacked target alone.
    pcControlMapDestAid_ = aid;
    if (MirelActor* actor = MirelActorManager::GetActor(aid)) MirelActor::SetTarget(actor);
  } else if (pcControlMapDestAid_ > 0) {
    // Reached only while a control-map id is held, so a target chosen through SetTarget alone
    // survives a zero. UnTarget resets the id, and further zeros do nothing.
    UnTarget();
  }
}

void MirelControlActor::SetAfterServerActorStateActionReady(std::int64_t durationMs) {
  // Only the latest timer may set Ready. If a 500 ms wait were left running beside a new one of
  // 2000 ms, the action would turn Ready after 0.5 seconds instead of 2.
  StopAfterServerActionStateActionReady();
  const double seconds = static_cast<double>(durationMs) * 0.001;
  readyActionRoutine_ = StartRoutine([this, seconds]() -> engine::Routine {
    co_await engine::RealSeconds(seconds);
    PlayerData().ServerActorStateActionValue = ServerActorStateAction::Ready;
  });
}

void MirelControlActor::StopAfterServerActionStateActionReady() {
  if (readyActionRoutine_.IsRunning()) StopRoutine(readyActionRoutine_);
}

void MirelControlActor::PlayJumpActionAfterEvent() {
  if (!onJumpAfterEvent_) return;
  // Taken out of the member before it runs, so it fires once and may store a follow-up action that
  // is not wiped afterwards. The explicit null is needed because a moved-from callable need not be
  // empty.
  auto action = std::move(onJumpAfterEvent_);
  onJumpAfterEvent_ = nullptr;
  action();
}
