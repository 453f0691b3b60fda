#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "actor/ActorControlFlag.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorBattlePowerData.h"
#include "actor/MirelActorHopping.h"
#include "actor/MirelActorPortalOuted.h"
#include "actor/MirelControlActorOption.h"
#include "engine/core/Event.h"
#include "util/MirelLocation.h"
#include "services/PathGuiderData.h"

namespace KVNF {
class PCControlAttention;
class PCControlDelWaittingEntry;
class PCControlFlag;
class PCControlMovespd;
class PCControlWaittingEntry;
class PCTtowerGauge;
}  // namespace KVNF

namespace KVNF {
class PCControlAttention;
class PCTtowerGauge;
}

// The local player's actor: at most one, registered in a static slot from
// its creation until its removal. It carries what only the local player
// has: the control data the server pushes (block flags, fullness, tower
// reward gauge, queued content entries, move speeds, summon command mode),
// the stored options, the hostility rules, the requests that turn taps
// into server actions, and its portal exit areas and hop.
class MirelControlActor final : public MirelActor {
 public:
  MirelControlActor();
  ~MirelControlActor() override;

  // What the player does on arrival at a tapped object.
  enum class MoveAfterActionType { Attack = 0, Gather = 1, PrivateShop = 2, NpcTalk = 3, Emotion = 4 };
  // The capsule PK rules.
  struct PKType {
    static constexpr int Peace = 0, FreePK = 1, TogglePK = 2, GuildPK = 3, WaitingRoom = 4, DementionFreePK = 5,
                         DementionTogglePK = 6, AllianceFreePK = 7, AllianceTogglePK = 8, onlyBattlegroup = 9;
  };
  static constexpr int kWeaponSword = 16;

  // ---- the static slot ----
  static bool TryGet(MirelActor*& actor);
  static MirelControlActor* Get();
  static std::int64_t ControlActorId();
  static bool IsValidationControlActor() { return Get() != nullptr; }
  static bool IsValidInCapsule();
  static void SetControlActor(MirelControlActor* controlActor);
  static void ClearStaticValues();
  static std::string GetNickName();
  static int GetWeaponItemType();
  static bool IsPartyMember(std::int64_t actorId);

  static engine::Event<const KVNF::PCTtowerGauge*, bool>& EventChangedTowerRewaredInfo();
  static engine::Event<const KVNF::PCControlWaittingEntry&>& EventWaittingEntryAdd();
  static engine::Event<const KVNF::PCControlWaittingEntry&>& EventWaittingEntryUpdate();
  static engine::Event<const KVNF::PCControlWaittingEntry&, int>& EventWaittingEntryDelete();
  static engine::Event<float, float>& EventChangedFullness();

  // ---- control data ----
  const ActorControlFlag& ControlFlag() const { return controlFlag_; }
  void SetControlFlag(const KVNF::PCControlFlag& controlFlag);
  MirelControlActorOption& OptionData() { return optionData_; }
  MirelActorBattlePowerData& BattlePower() { return battlePower_; }
  void SetFullness(float now, float max);
  // ---- the camera ----
  // The camera frames the attention of the player-control record: an
  // actor's head, or a map attention point of the capsule.
  void SetAttentionPoint(const KVNF::PCControlAttention& attention);
  // After a teleport: the camera turns towards the nearest attention point
  // of that type (within 55) of the capsule being loaded.
  void OnTeleportArriveCameraAttention(int cameraAttentionType, const engine::Vector3& controlActorPos);
  // The camera takes the content set of the capsule the player stands in
  // (the in-game set below 1), unless the set it returns to has that key.
  void SetCapsulePresetCamera();
  float CurrentFullness() const { return currentFullness_; }
  float MaxFullness() const { return maxFullness_; }
  void SetTowerRewardInfo(const KVNF::PCTtowerGauge* info, bool init);
  const KVNF::PCTtowerGauge* GetTowerRewardInfo() const { return towerRewardInfo_.get(); }
  void AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry& entry);
  void DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry* entry);
  void ClearWaittingEntry();
  const KVNF::PCControlWaittingEntry* GetWaittingEntry(const std::string& entryId) const;
  const KVNF::PCControlWaittingEntry* GetWaittingEntryByType(int type) const;
  std::size_t WaittingEntryCount() const;
  void SetMoveSpd(const KVNF::PCControlMovespd& movespd);
  // The navigation mesh's polygon exclude filter of the capsule the actor
  // stands in; false outside a valid capsule or without a mesh.
  bool SetExcludeFilter(int excludeFlag);
  // A positive wait before the next channel change starts the navigation
  // bar's countdown (the minimap view, when open).
  static void SetChangeChannelExpireTime(std::int64_t expireMilliSeconds);
  float GetMoveSpd() const;
  void SetSummonCommandMode(int commandType, bool useMessage);
  int CurSummonAIMode() const { return summonAiMode_; }
  int CurChannelDimensionKey = 0;
  int LevelRanking() const { return PlayerData().LevelRanking(); }

  // ---- capsule ----
  void SetupCurrentCapsule(const std::string& cuid) override;
  // The actor's own form, then the floor, the field entry's capsule
  // identity and the day's floor height of the capsule found there.
  void SetupCurrentCapsule(const engine::Vector3& actor_position) override;
  // The portal areas are armed where the spawn put the player, so that the
  // portal it arrived in holds it until it walks out.
  void OnSpawnPlaced() override { portalOuted_.ReCalculate(); }
  int CurFloor() const { return curFloor_; }
  // The PK rule of the capsule the player stands in (its capsule sets it).
  int CapsulePKType() const { return capsulePKType_; }
  static bool IsTogglePKArea(int pkType);
  static bool IsForcePKArea(int pkType);
  void SetCapsulePKType(int type) { capsulePKType_ = type; }
  MirelActorPortalOuted& PortalOuted() { return portalOuted_; }
  void RebuildPortalAreas();
  // The reach of the plates in a capsule, and in a boss's.
  static constexpr float kTopInfoViewDistance = 20.0f;
  static constexpr float kBossTopInfoViewDistance = 50.0f;
  MirelActorHopping& Hopping() { return hopping_; }

  // ---- hostility and range ----
  bool IsAttackAblePC(const MirelActor& actor) const;
  bool IsAttackAble(const MirelActor& actor) const;
  bool IsEnemyRelation(std::int64_t aid) const;
  bool IsEnemySkillRange(const MirelActor& actor) const;
  bool IsIgnoreSelectActor(const MirelActor& actor) const;
  bool IsInAttackAbleActor(const MirelActor& actor) const;
  bool IsCheckRangeDetect(const MirelActor& targetActor, float& dist) const;
  bool IsTargetPC() const;
  bool IsSameCapsule(std::int64_t actor_id) const;
  // The capsule the player stands in is a tower ("d") or a field ("f")
  // capsule, by its uid.
  bool IsTowerArea() const;
  bool IsFieldArea() const;
  // In PK status: the PK switch on in a toggle-PK capsule, or a capsule
  // that forces PK.
  bool IsPKStatus() const;
  // The capsule the player stands in is loaded and marked as private land.
  bool IsInHousingCapsule() const;
  // MirelAreaType of the current stage: Union on a union stage, Tower on a
  // dungeon stage, else (also without a capsule manager) Field.
  static int GetAreaType();
  // An instant-dungeon row exists for the stage of the capsule the player
  // stands in; GetSUID is that stage's id (empty without a capsule).
  bool IsInstantDungeon() const;
  std::string GetSUID() const;
  // The tower key the field entry keeps.
  static int GetTTowerKey();
  // Whether the waypoint screen may take the player to the floor of a tower
  // on that side (ActorsFace's TELEPORT_ codes: 0 not possible, 1 already
  // there, 2 possible).
  int IsPossibleTeleportArea(int towerKey, int floor, int areaType) const;
  // The target is in PK status under this capsule's rule and may be attacked.
  bool IsPKStatusTarget(const MirelActor& targetActor) const;

  // ---- requests and targets ----
  bool IsPossibleClientEvent() const;
  bool IsPossibleRescueEvent() const;
  // How far short of the range (or the body) a walk to a target stops.
  static constexpr float kFrontPositionShort = 0.5f;
  // Moves to an actor and acts on it; answers whether the action went
  // through the server.
  bool DoMoveTargetActor(MirelActor& target, MoveAfterActionType moveAfterActionType, bool isServerAction);
  // Walks to a housing object's seat (its pick record's start point) and
  // plays the seat's emotion there; answers whether the walk went through
  // the server (a reserved move while the player may not act at once).
  bool DoMoveTargetHousingObject(const MirelPickableObject& place, bool isServerAction);
  void SendRequestReserveTarget(std::int64_t targetInstanceId);
  void SetTarget(MirelActor* setTarget) override;
  void UnTarget() override;
  void UpdateTargetByControlMap(std::int64_t aid);
  void SetAfterServerActorStateActionReady(std::int64_t durationMs);
  void StopAfterServerActionStateActionReady();
  void SetJumpActionAfterEvent(std::function<void()> action) { onJumpAfterEvent_ = std::move(action); }
  void PlayJumpActionAfterEvent();
  void ResetJumpActionAfterEvent() { onJumpAfterEvent_ = nullptr; }
  bool AheadAttack() const { return aheadAttack_; }
  void SetAheadAttack(bool value) { aheadAttack_ = value; }

  // ---- taps, reservations, rush, return and rescue ----
  bool IsPossiblePrivateShopEvent() const;
  // Walks to a tapped ground point: at once (ahead of the server) when the
  // player may act, else through a reserved move.
  void DoMoveHitPoint(const engine::Vector3& hitPos);
  // The path from the stored position to the point on the capsule's mesh;
  // false without a capsule or mesh, or without a path.
  bool GetNavMeshPath(const engine::Vector3& hitPos, std::vector<PathGuiderData>& outlstWaypoint) const;
  const std::vector<PathGuiderData>& LastWayPoints() const { return lstWayPoint_; }
  void ReqRushSkill(const MirelActor& target);
  void ExcuteReturnSkill();
  void DoRescue(MirelActor& targetActor);
  bool IsRescueState(bool pc, std::int64_t actorID) const;
  bool IsGatherState(const MirelActor& actor) const;
  bool IsJumpActionAfterMove();
  bool IsCutNaviMoveState() const;
  bool IsCanCutNaviPortalJump() const;
  int GetAttackSkillKey() const;
  // Told when the player starts a move ahead of the server.
  engine::Event<> OnMoveAheadEvent;

  // ---- lifecycle ----
  void OnFinishBaseModelLoad(const MirelActorSpawn& spawnLoadParam) override;
  void Reset() override;
  bool IsOnFinishBaseModelLoadComplet() const { return finishBaseModelLoadComplete_; }
  engine::Event<> OnFinishBaseModelLoadComplet;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Where the player now stands: its tower and floor, its capsule's camera,
  // the clear key and floor title of a teleport, and the HUD pieces that
  // show it.
  void OnLocalPlayerPlaced() override;

 private:
  // The floor of the capsule's stage, the field entry's capsule identity
  // (and, with `withStage`, its stage id) and the day's floor height.
  void TakeCapsuleStage(bool withStage);
  void OnTeleportEntered();
  void ApplyCapsuleMode(int capsuleExType);
  bool GetWayPointLast(const engine::Vector3& hitPos, PathGuiderData& wayPointLast);
  void SendReserveMove(std::int64_t context, const engine::Vector3& hitPos, const PathGuiderData& wayPointLast,
                       std::int64_t value, std::function<void(bool)> inResult);
  void SetMoveTargetState(MirelActor& pickableObj, MoveAfterActionType moveAfterActionType);
  void SetMoveTargetState(const MirelPickableObject& housingObject);
  static bool IsMoveTargetRefused(bool isServerAction);
  bool IsMoveTargetThroughServer() const;
  MirelLocation StoredLocation() const;
  // A player with that PK switch is in PK status in this capsule.
  bool InPKStatus(bool pkSwitch) const;
  std::string CapsuleTypeOfUid() const;

  ActorControlFlag controlFlag_;
  std::vector<PathGuiderData> lstWayPoint_;
  int rescueSkillKey_ = 0;
  // Client clock of the last help request; none before the first.
  std::optional<float> helpmeEffectStartupTime_;
  MirelControlActorOption optionData_;
  bool aheadAttack_ = false;
  std::unique_ptr<KVNF::PCTtowerGauge> towerRewardInfo_;
  // The queued content entries by id (the map's records are complete in
  // the source only).
  using WaittingEntries = std::map<std::string, KVNF::PCControlWaittingEntry>;
  std::unique_ptr<WaittingEntries> waittingEntries_;
  std::function<void()> onJumpAfterEvent_;
  std::int64_t pcControlMapDestAid_ = 0;
  int summonAiMode_ = -1;
  int curFloor_ = 0;
  int capsulePKType_ = PKType::Peace;
  MirelActorBattlePowerData battlePower_;
  MirelActorPortalOuted portalOuted_{*this};
  MirelActorHopping hopping_{*this};
  float currentFullness_ = 0.0f;
  float maxFullness_ = 0.0f;
  bool finishBaseModelLoadComplete_ = false;
  engine::RoutineHandle readyActionRoutine_;
};
