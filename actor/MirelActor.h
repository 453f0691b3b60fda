#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/MirelActorContext.h"
#include "actor/MirelActorModelState.h"
#include "actor/MirelActorSpawn.h"
#include "actor/MirelActorStateMachine.h"
#include "actor/MirelPickableObject.h"
#include "actor/MirelPlayerData.h"
#include "actor/MirelRefreshActorInfo.h"
#include "services/PathGuiderData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "services/ActorPresentationFace.h"

namespace KVNF {
class PC;
class PCEmotion;
class PCStatInfo;
}

class GameItemData;
class GameItemDropActData;
class MirelGetItemMessage;

class GameActorData;
class GameEmotionData;
class GameSkillData;
class GameSkillManage;
class MirelSkill;
class GameNpcType;
class MirelActorEvent;
class MirelActorEventWork;
struct MirelBuffEffect;
enum class MirelAbnormalEffectType : int;
class MirelActorTransform;
class MirelCapsule;
enum class EmotionType : int;
struct PortalData;

// One character in the field (the local player, other players, NPCs,
// monsters, summons, bosses, gather objects, traps, way points) or a figure
// a screen shows. A component on the child of a root object that the actor
// manager makes, pools and reuses. It owns its server identity, its row,
// its player data, its context, its movement component, its model state,
// its state machine and its visibility masks; the actor manager drives it
// every frame. Main thread only.
class MirelActor : public engine::Behaviour {
 public:
  static inline float LIMIT_VIEW_MOVE_ANGLE = 90.0f;
  // The child of the actor's object that carries its name plate; it stays
  // with the actor through the pool.
  static constexpr const char* kHeadInfoObjectName = "headInfo";
  // Teleport phases.
  enum class TeleportStatus { Start = 0, Arrive = 1, End = 2 };
  // ActorDeadStateType.
  struct DeadStateType {
    static constexpr int Normal = 0, Aleady_Dead = 1, Play_Other_Dead_Anim = 2, GroggyToDead = 3, Empty = 4;
  };
  // ActorKlassType.
  struct KlassType {
    static constexpr int None = 4, humanM = 8, humanW = 16, Monster = 32;
  };
  // GameActorMoveStateType.
  static constexpr int kMoveStateDPad = 1;
  // The factory of the actor's states; none installs nothing.
  using StateFactory = std::function<std::vector<std::unique_ptr<MirelState>>(MirelActor&)>;
  static void SetStateFactory(StateFactory factory);
  // The commands that the installed states carry out (the portal jumps
  // and the server's emotions); without them an actor does neither.
  class StateCommands {
   public:
    using OnCompleted = std::function<void(bool, const std::string&)>;
    virtual ~StateCommands() = default;
    virtual bool DoJumpPortal(MirelActor& actor, engine::Ref<engine::Component> destPortalIdent,
                              const engine::Vector3& offset, OnCompleted onCompletedMoveToCapsule) = 0;
    virtual void DoJump(MirelActor& actor, engine::Ref<engine::Component> destPortalIdent,
                        const engine::Vector3& target_pos, OnCompleted onCompletedMoveToCapsule) = 0;
    virtual void DoEmotion(MirelActor& actor, const KVNF::PCEmotion& emotion) = 0;
    // `animLock` above 0 blocks the local player's input while it plays.
    virtual void DoEmotion(MirelActor& actor, EmotionType emotion_type, bool bAnimationEndToIdle,
                           const std::string& play_anim_name, std::function<void()> onEndEvent, float hideTime,
                           int animLock) = 0;
    // While the actor plays its jump state: the callback joins the state's
    // finish events (true); false otherwise.
    virtual bool AddJumpFinishEvent(MirelActor& actor, std::function<void()> onFinish) = 0;
    // While the actor plays a jump state (short or long): the state skips
    // its after-landing action (true); false otherwise.
    virtual bool SkipJumpAfterAction(MirelActor& actor) = 0;
  };
  static void SetStateCommands(StateCommands* commands);
  // The jump state's finish events; false (nothing kept) while the actor
  // does not jump.
  bool AddJumpFinishEvent(std::function<void()> onFinish);
  // The jump state skips its after-landing action; false while the actor
  // does not jump.
  bool SkipJumpAfterAction();

  MirelActor();
  ~MirelActor() override;

  // ---- identity ----
  std::int64_t InstanceID() const { return instanceId_; }
  void SetInstanceID(std::int64_t id) { instanceId_ = id; }
  std::int64_t Owner_instanceId() const { return ownerInstanceId_; }
  void SetOwner_instanceId(std::int64_t id) { ownerInstanceId_ = id; }
  const std::string& Owner_Guid() const { return ownerGuid_; }
  const std::string& Guid() const { return guid_; }
  void SetGuid(std::string guid) { guid_ = std::move(guid); }
  int ActorTypeValue() const { return actorTypeValue_; }
  void SetActorTypeValue(int type) { actorTypeValue_ = type; }

  // ---- skills ----
  // The actor's skill records by key, made with the actor and kept for its
  // whole life (a pooled actor handed out again keeps them). The slot of the
  // local player, the actor's skill states and the launches read and write
  // the same record of a skill.
  GameSkillManage& SkillManage() { return *_skillManage; }
  const GameSkillManage& SkillManage() const { return *_skillManage; }
  // The record of the skill the actor's last Skill or Skill_Casting state
  // used. It stays after that state ends, so the effects of the clips that
  // follow (an attack's end motion) still read its change text, target and
  // points; none before the first skill and after a reset.
  const std::shared_ptr<MirelSkill>& CurSkillState() const { return _curStateSkill; }
  void SetCurrentSkill(std::shared_ptr<MirelSkill> skill) { _curStateSkill = std::move(skill); }
  void SetActorTypeByKey(int actor_type_key);
  // The kind of actor an npc type key gives.
  static int ActorTypeOfKey(int actor_type_key);
  bool IsActorType(int actorType) const { return actorType == actorTypeValue_; }
  bool IsControlActor() const { return isControlActor_; }
  int ActorKey() const { return actorKey_; }
  void SetActorKey(int key) { actorKey_ = key; }
  const std::shared_ptr<GameActorData>& ActorData() const { return actorData_; }
  void SetActorData(std::shared_ptr<GameActorData> row) { actorData_ = std::move(row); }
  int ActorKlassType() const { return actorKlassType_; }
  void SetActorKlassType(int type) { actorKlassType_ = type; }
  const std::string& CurCUID() const { return curCUID_; }
  void SetCurCUID(std::string cuid) { curCUID_ = std::move(cuid); }
  const std::string& CurCIID() const { return curCIID_; }
  bool IsSpawning() const { return isSpawning_; }
  void SetSpawning(bool value) { isSpawning_ = value; }
  bool MyPlayer() const { return myPlayer_; }
  bool IsFinishLoad() const { return isFinishLoad_; }
  const std::string& DisplayName() const { return displayName_; }
  const std::string& NickName() const { return nickName_; }
  int LoadSpawnType() const { return loadSpawnType_; }
  bool EnablePhysics() const { return enablePhysics_; }
  void SetEnablePhysics(bool value);
  const engine::Vector3& TargetPosition() const { return targetPosition_; }
  void SetTargetPosition(const engine::Vector3& p) { targetPosition_ = p; }
  int AttackIndex() const { return attackIndex_; }
  void SetAttackIndex(int value) { attackIndex_ = value; }
  void SetDeadPosition(const engine::Vector3& p) { deadPosition_ = p; }
  void SetGatherTime(float current, float max) {
    currGatherTime_ = current;
    maxGatherTime_ = max;
  }
  float CurrGatherTime() const { return currGatherTime_; }
  float MaxGatherTime() const { return maxGatherTime_; }

  MirelPlayerData& PlayerData() { return playerData_; }
  const MirelPlayerData& PlayerData() const { return playerData_; }
  MirelActorContext& Context() { return context_; }
  const MirelActorContext& Context() const { return context_; }
  const std::shared_ptr<GameNpcType>& NpcType() const { return context_.NpcType(); }
  MirelActorTransform* ActorTransform() const { return actorTransform_; }
  MirelActorModelState& Model() { return model_; }
  const MirelActorModelState& Model() const { return model_; }
  MirelActorStateMachine& ActorStateMachine() { return stateMachine_; }
  const MirelActorStateMachine& ActorStateMachine() const { return stateMachine_; }
  MirelRefreshActorInfo& RefreshActorInfo() { return refreshActorInfo_; }
  MirelPickableObject& GetPickableObject() { return pickAbleObject_; }
  const MirelPickableObject& GetPickableObject() const { return pickAbleObject_; }
  // Fills the pick record from the actor's identity and row.
  virtual void CreatePickableObject();
  // The pick record stands at the model's centre socket.
  void SetPickableObjectTransform();
  engine::Vector3 Position() const;

  // ---- masks ----
  virtual void SetEnable(bool value, int modelEnableType);
  void SetRender(bool value, int modelRenderType);
  bool IsEnable(int type) const { return (modelVisibleType_ & type) == type; }
  bool IsRender(int type) const { return (modelRenderType_ & type) == type; }
  void UpdateVisible(float fDelta);
  void UpdateCulling(int cullType);
  // The model's sockets follow the actor into and out of view.
  void ShowSockets(bool shown);
  // The model's socket of that name; none for a name no socket has.
  engine::Transform* GetSocketTransform(std::string_view socketName) const;
  void UpdateCheckChangeLayer(const engine::Vector3& cameraPosition);

  // ---- the manager's calls ----
  void OnCreated();
  virtual void UpdateActor(float deltaTime);
  // How many slow updates (player data and command queue) the actor ran;
  // what hangs on them, the name plate, follows the count.
  std::uint32_t SlowUpdateCount() const { return slowUpdateCount_; }
  virtual void Reset();

  // ---- queries ----
  bool IsDead() const;
  bool IsSleep() const;
  bool IsDeadOrGrrogy() const;
  bool IsPrivateShop() const;
  bool IsActorIdleState() const { return stateMachine_.IsState(MirelActorStateType::Idle); }
  bool IsAttackState() const { return stateMachine_.IsState(MirelActorStateType::Attack); }
  bool IsSkillStateNotCheckNormalAttack() const;
  // Casting, or using a skill that is no normal attack.
  bool IsSkillState() const;
  bool IsNotIdleState() const;
  bool IsEmptyState() const { return stateMachine_.CurrentState() == nullptr; }
  bool IsPlayMoving() const;
  bool IsJumpState() const { return context_.IsJumpState; }
  bool IsCanIdle() const;
  // MirelActorSex: Man 0 for the "humanM" class, else Woman 1.
  int GetSex() const;
  // The base model is in and physics is on.
  bool IsEnablePhysics() const;
  MirelActor* GetPrevTarget() const;
  // The previous target's position; zero without one.
  engine::Vector3 GetPrevTargetPos() const;
  // The actor row's attribute; false (and empty) without a row.
  bool GetCurrentAttribute(std::string& attribute) const;
  // The attribute of the actor row the current skill summons, only while
  // the Skill or Skill_Casting state runs; false (and empty) otherwise or
  // when no such row exists.
  bool GetCurrentSummonAttribute(std::string& attribute) const;
  // The model plays that animation state now.
  bool IsPlayingAnimation(int animState) const { return animState == model_.CurrentAnimation(); }
  // Destroys what is attached under every body socket of the model.
  void RemoveAllSkillEffect();
  // The local player runs backwards facing a live target this close.
  bool IsRunBack() const;
  bool IsTown() const { return context_.CapsuleTypeInt == 2; }
  bool IsAttackAbleSummonActor(bool bCheckParty) const;
  bool IsAdjacentByControlActor() const;
  bool IsInBattleSight(const MirelActor& actor) const;
  bool IsInBattleSight(const MirelActor& actor, float& dist) const;
  float BattleSight() const;
  void SetBattleSight(float sight) { battleSight_ = sight; }
  void SetActionSight(float sight) { actionSight_ = sight; }
  float ActionSight() const { return actionSight_; }
  MirelActor* GetTarget() const { return context_.Target(); }
  std::int64_t GetTargetAID() const;
  bool TryGetOwnerActor(MirelActor*& ownerActor) const;

  // ---- targets ----
  virtual void SetTarget(MirelActor* setTarget);
  virtual void UnTarget();

  // ---- model loading ----
  void PushLoadBaseModel(MirelActorSpawn actorSpawn);
  // Runs a pending base-model load (culling showed the actor, or it came near).
  void RunPendingModelLoad();
  // A base model request waits until the actor may load it.
  bool HasPendingModelLoad() const;
  virtual void OnFinishBaseModelLoad(const MirelActorSpawn& spawnLoadParam);
  void LoadAsyncModelParts(bool bUseGlobalLight, bool bTest);
  // The animator controller (players' models) and transition table of a
  // weapon's item type; a monster kind's transition table.
  void ChangeAnimationCtrl(const std::string& itemType);
  void LoadMonsterAnimationBlend();
  virtual void SetupCurrentCapsule(const std::string& cuid);
  // The capsule the world finds at a position becomes the actor's (none
  // when no capsule holds it).
  virtual void SetupCurrentCapsule(const engine::Vector3& actor_position);
  // The spawn has put the actor where it stands in its capsule.
  virtual void OnSpawnPlaced() {}
  // The parts-loaded callback of the spawn in flight.
  void OnFinishPartsModelLoad();

  // ---- commands ----
  bool DoMove(const engine::Vector3& current, const engine::Vector3& target, std::any actorEvent);
  virtual void DoIdle(int idleStatePlayType, bool isForceIdleTown);
  // Idle with no parameters, once the base model is in (an emotion's end).
  virtual void DoEmotionIdle();
  // A skill-test dummy goes idle; any other actor ignores it.
  void DoStopSkill(int skillKey);
  bool IsTestActor() const { return isTestActor_; }
  void SetTestActor(bool value) { isTestActor_ = value; }
  void DoAttackEndMotion(const std::string& animationName);
  // Jumps through a portal once the destination capsule has loaded; false
  // when the actor cannot jump.
  bool DoJumpPortal(engine::Ref<engine::Component> destPortalIdent, const engine::Vector3& offset,
                    StateCommands::OnCompleted onCompletedMoveToCapsule);
  void DoJump(engine::Ref<engine::Component> destPortalIdent, const engine::Vector3& target_pos,
              StateCommands::OnCompleted onCompletedMoveToCapsule);
  // The server's emotion record: the emotion row's animation, joined
  // where the server is.
  void DoEmotion(const KVNF::PCEmotion& emotion);
  // An emotion of a type (a custom one plays `play_anim_name`), once the
  // base model is in; a positive hide time ends it after that many seconds.
  void DoEmotion(EmotionType emotion_type, bool bAnimationEndToIdle, const std::string& play_anim_name,
                 std::function<void()> onEndEvent, float hideTime);
  // The same with an emotion row's animation and its input lock.
  void DoEmotion(EmotionType emotion_type, const GameEmotionData& emotionData, bool bAnimationEndToIdle,
                 std::function<void()> onEndEvent, float hideTime);
  // A boss's flight to a position in `arriveTime` seconds.
  void FlyMove(float arriveTime, const engine::Vector3& destPos, StateCommands::OnCompleted onCompletedMoveToCapsule);
  // The end of a flight into another capsule (the fly-move control's
  // completion): the local player's capsule music plays; any other actor
  // shows again at the flight's end with the portal effect and sound.
  // Nothing for a portal record that is not valid.
  void OnCompleteMoveToOherCapsule(const PortalData& portal);
  // The running portal-jump wait, when there is one.
  engine::RoutineHandle& JumpRoutine() { return jumpRoutine_; }
  virtual void DoDead(int deadStateType, bool bForceDead);
  void DoGroggy(bool isAlreadyGroggy);
  void DoRevive();
  virtual void DoTeleport(TeleportStatus status, std::function<void()> onFinishTeleport);
  void ChangeActorState(int actorState, std::any obj0, std::any obj1);
  void OnSetServerActorState(bool init);
  void OnChangeUpdatePlayerData(bool init);

  // ---- movement and presentation ----
  void UpdateDPadMove(const std::vector<PathGuiderData>* lstWayPoint, float move_speed);
  void DoFixMovePos(const engine::Vector3& dest, float minFixDist);
  void SetDelayTransform(float degree, const engine::Vector3& startPos, float life, float delay);
  void DoPlayCutNaviMove(const std::vector<PathGuiderData>& lstRemainPath, float moveSpeed);
  const std::vector<PathGuiderData>& GetCutNaviRemainPath() const { return cutNaviRemainPath_; }
  std::vector<PathGuiderData>& CutNaviRemainPath() { return cutNaviRemainPath_; }
  void PlayDefaultSpawn();
  void PlaySummonSpawn();
  void OnCharacterLevelUp(int curLevel, int preLevel, int fp);
  engine::Event<int, int, int> EventLevelUp;
  // Raised each time the base model has finished loading.
  engine::Event<> EventFinishBaseModelLoad;
  // The local player's level-up show: its view waits for its turn among
  // the game-entry presentations, then the sound and the stat view.
  void PlayLevelupEffect(int curLevel, int preLevel);
  // The same, only for an actor with a row (a reward window's end runs it).
  void PlayLevelupEffectExternal(int curLevel, int preLevel);
  void PlayLevelUpStat(int curLevel, int preLevel);
  // One item flying out of the actor `target_id` to this actor.
  struct DropItemEffect {
    std::int64_t target_id = 0;
    std::int64_t level = 0;
    std::shared_ptr<const GameItemData> itemData;
    int itemTeir = 0;
    std::string itemRarity;
    std::shared_ptr<MirelGetItemMessage> getItemMessage;
    std::shared_ptr<const GameItemDropActData> dropActData;
    bool useDisappear = false;
    bool useDropActData = false;
    std::function<void()> callback;
  };
  // A drop act row without a drop template only shows the message; else,
  // 0.4 s later, the item flies from the dropping actor (the message and
  // the callback come with it, or at once when no item can fly).
  void PlayDropItemEffect(DropItemEffect drop);
  // The item drops shown from this actor so far.
  int DropCount = 0;
  void PlayForceMoveEffect(const engine::Vector3& curPos, const engine::Vector3& targetPos, float duration);
  // The target focus effect plays for that actor.
  void ShowTargetFocusEffect(std::int64_t actor_instanceID);
  // ---- the command queue and the commands it runs ----
  MirelActorEventWork& ActorEventWork() { return *eventWork_; }
  const MirelActorEventWork& ActorEventWork() const { return *eventWork_; }
  bool DoMove(std::shared_ptr<MirelActorEvent> actorEvent);
  void QueueSpawnMove(const MirelActorSpawn& spawn);
  void DoAttack(std::shared_ptr<MirelActorEvent> actorEvent);
  virtual void DoSkill(std::shared_ptr<MirelActorEvent> actorEvent);
  virtual void DoSkillCast(std::shared_ptr<MirelActorEvent> actorEvent);
  // The death push of a killing blow: the body falls away from the killer
  // by the death skill's physics row.
  void PlayDeadMotion(MirelActor* fromActor, int death_skill_key);
  // The hit reaction: flash, shake, damage blend or abnormal damage look.
  void DoDamage(bool bCritical);
  // A hit shake of the model (not for the local player nor a big boss).
  void SetVibration(float duration, float vibrationAmount);
  // An arrow stuck in this actor's model at the hit socket of `targetActor`
  // facing the projectile, for 5 s.
  void AddArrowEffect(MirelActor* targetActor, const engine::Vector3& projectileDir, const std::string& effectPath);
  // Pushes the effect into the abnormal state's effects and enters the
  // state unless it is current.
  void AddAbnormalEffect(MirelAbnormalEffectType type, float hideDuration, const MirelBuffEffect* buffEffect,
                         const std::string& materialName);
  bool IsAbnormalEffect(MirelAbnormalEffectType type) const;
  // The abnormal state holds the actor still (thrown, pulled, stunned or
  // turned to stone).
  bool IsFreezeAbnormalState() const;
  // An airborne or knock-back effect plays.
  bool IsThrownOrPulled() const;
  void DoSleep();
  // A skill's emitters fired without a state change: a laser launches
  // each emitter row from its start socket, any other skill plays the
  // rows' create effects on them for the skill's casting time.
  void DoSkillWithoutAnimation(const MirelActorEvent& skillEvent, int skillKey, int opposition, bool isLaser);
  // The camera of a jump: the content set of the capsule the actor stands
  // in, blended, when that capsule's preset is above 0.
  void DoJumpCamera(const engine::Vector3& dstPos, float maxTime);
  // The stat record's attack, defence and battle power, with the magic
  // attack and defence of its detail lines 46 and 47 (a missing line keeps
  // the value).
  void SetPCStat(const KVNF::PCStatInfo& pcstat);
  void RevertPhysicsDead();
  bool IsAddForce() const { return isAddForce_; }
  // The hook for the top info of other players; it does nothing.
  void SetPCTopInfo(int) {}
  // The hook for the attack range marker of skill tests; it does nothing.
  void SetTestAttackRange(float) {}
  // Puts the shared values back as at start-up (the move angle limit).
  static void ClearVariables() { LIMIT_VIEW_MOVE_ANGLE = 90.0f; }

  // The destroy listener, called once when the actor is destroyed.
  std::function<void(MirelActor&)> onDestroyActor;

  // The manager's delayed-removal countdown and kind.
  float remove_tick = 0.0f;
  int remove_temp = TemporaryActorType::None;
  // The linked spawn-effect object, destroyed when the actor is reset.
  engine::Ref<engine::SceneObject> linkSpawn;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void MarkControlActor() { isControlActor_ = true; }
  // The spawn has set up the local player in its capsule, before its
  // base model loads.
  virtual void OnLocalPlayerPlaced() {}
  void ShowTendencyOnPortrait();
  void KeepPlateHiddenForSpawn(const MirelActorSpawn& spawn);
  void OnFinishServerActorTypeLoad(const MirelActorSpawn& spawn);
  void HideWhilePrivateLandIsEdited();
  void RefreshOwnersSummonEntry();
  void AddOwnersSummonEntry(const KVNF::PC& pc);
  void WatchInCapsule();
  static bool IsSleepModeOn();
  void TurnHeadToTarget(float deltaTime);
  void FinishBaseModel(MirelActorSpawn spawn);
  std::vector<ActorPresentationFace::ModelPartRequest> WantedParts(bool bTest) const;
  static int PartsTypeOfEquipType(int equipItemType);

 private:
  friend class MirelActorManager;
  void OnPreBaseModelLoad(const MirelActorSpawn& spawn);
  // What dying and falling groggy share, before the state changes.
  void DeathBookkeeping(bool groggy);
  // `skill`: the row of the actor's record of the cast skill (none without one).
  void ShowCastOnPlate(const MirelActorEvent& castEvent, const GameSkillData* skill);
  void ShowServerStateSigns(int serverState);
  void ApplyHitShake(float accumulated);
  void ChangeWeaponAnimation();
  std::shared_ptr<const GameItemData> EquippedWeaponRow() const;
  void ClearIdentity();
  void DestroyLeftChildren();

  std::int64_t instanceId_ = -1;
  std::int64_t ownerInstanceId_ = -1;
  std::unique_ptr<GameSkillManage> _skillManage;
  std::shared_ptr<MirelSkill> _curStateSkill;
  std::string ownerGuid_;
  bool isControlActor_ = false;
  std::string guid_;
  std::shared_ptr<GameActorData> actorData_;
  MirelPlayerData playerData_;
  bool myPlayer_ = false;
  bool isSpawning_ = false;
  engine::Vector3 targetPosition_;
  int attackIndex_ = 0;
  std::string displayName_;
  std::string nickName_;
  int actorTypeValue_ = ActorType::PC;
  int actorKey_ = 0;
  bool enablePhysics_ = false;
  MirelActorStateMachine stateMachine_;
  float actorUpdateDeltaTime_ = 0.0f;
  int loadSpawnType_ = ActorSpawnType::NONE;
  engine::Vector3 deadPosition_;
  float battleSight_ = 10.0f;
  float actionSight_ = 10.0f;
  int modelVisibleType_ = ModelEnableType::ALL;
  int modelRenderType_ = ModelRenderType::ALL;
  int actorKlassType_ = 0;
  std::string curCUID_;
  std::string curCIID_;
  float actorUpdateTick_ = 0.0f;
  float actorUpdateTerm_ = 0.7f;
  float actorUpdateTimer_ = 0.0f;
  std::uint32_t slowUpdateCount_ = 0;
  float vibrationDuration_ = 0.0f;
  float vibrationAmount_ = 0.15f;
  float decreaseFactor_ = 2.5f;
  engine::RoutineHandle delayTransformRoutine_;
  engine::RoutineHandle forceMoveRoutine_;
  engine::RoutineHandle jumpRoutine_;
  float currGatherTime_ = 0.0f;
  float maxGatherTime_ = 0.0f;
  float spawnStartupTime_ = 0.0f;
  float spawnStartDelayTime_ = 0.0f;
  bool isFinishLoad_ = false;
  std::vector<PathGuiderData> cutNaviRemainPath_;
  MirelActorModelState model_;
  MirelActorContext context_;
  MirelRefreshActorInfo refreshActorInfo_;
  MirelPickableObject pickAbleObject_;
  MirelActorTransform* actorTransform_ = nullptr;
  // The spawn whose parts are loading, for its parts-loaded callback.
  std::function<void(const MirelActorSpawn&)> partsLoaded_;
  std::optional<MirelActorSpawn> partsSpawn_;
  engine::Vector3 forceMoveEffectTargetPos_;
  std::unique_ptr<MirelActorEventWork> eventWork_;
  bool isAddForce_ = false;
  bool isTestActor_ = false;
  engine::EventToken tendencyHook_;
  // The destroy event of the capsule the actor stands in.
  engine::Ref<MirelCapsule> watchedCapsule_;
  engine::EventToken capsuleDestroyHook_;
};
