#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/ActorsFace.h"
#include "services/testing/RecordingDouble.h"

namespace KVNF {
class Param;
}  // namespace KVNF

// The actors for tests: records every command, keeps a small table of the
// actors it spawned or was given (`spawned`), the control actor, the
// preview actors (`dummies`) and what the player data and the channel
// enter set, and answers from them. A preview actor loads when the test
// calls FinishLoading.
class RecordingActors : public ActorsFace, public RecordingDouble {
 public:
  RecordingActors();
  ~RecordingActors() override;

  // One actor of the table.
  struct Actor {
    MirelActorInfo info;
    std::string guid;
    bool adjustCapsule = false;
    engine::Vector3 position;
    engine::Vector3 target;
    float facing = 0.0f;
    float moveSpd = 0.0f;
    float radius = 0.5f;
    std::optional<std::int64_t> targetId;
    MirelActorRow row;
    bool darkMode = false;
    bool visible = true;  // passes the render check
    float gatherTime = 0.0f;
    float gatherMaxTime = 0.0f;
    // What the cut-scene clips set: the movement status, the pose, the
    // cut-scene visibility, the name and the model's sockets by type.
    int transformStatus = 0;
    engine::Quaternion rotation = engine::Quaternion::Identity();
    engine::Vector3 originEuler;
    bool cutSceneShown = true;
    bool containPool = false;
    std::string displayName;
    std::map<int, engine::Transform*> sockets;
    int modelResets = 0;
    // Whether its base model has loaded (see FinishBaseModelLoading).
    bool baseModelLoaded = false;
  };
  struct QueuedEvent {
    std::int64_t actorId = 0;
    std::shared_ptr<MirelActorEvent> event;
    bool fromReceiveServer = false;
  };

  // ---- the table and the answers ----
  std::map<std::int64_t, Actor> spawned;
  // The handlers AddBaseModelLoadHandler gave, by actor.
  std::map<std::int64_t, engine::Event<>> baseModelLoadHandlers;
  // The handlers AddActorRemovedHandler gave; a test raises it with a guid.
  engine::Event<const std::string&> actorRemovedHandlers;
  // The listeners AddSelectedTargetListener gave; a test raises it with an id.
  engine::Event<std::int64_t> selectedTargetListeners;
  // The capsules whose private-land edit mode is on.
  std::set<std::string> privateLandEditCapsules;
  std::int64_t controlActorId = -1;
  std::optional<std::string> controlActorDisplayName;
  std::string controlActorKlass = "humanM";
  std::set<std::int64_t> spawnFails;  // ids whose spawn gives nothing
  bool forceSyncLoad = false;
  std::function<void()> onBaseModelLoaded;
  // Runs at the end of each relay-start answer, as a spawn manager would.
  std::function<void()> onFinishProcessRelayStartRes;
  std::vector<std::pair<std::int64_t, float>> removed;  // removals asked for, with their delay
  std::set<std::int64_t> enemySkillRangeActors;
  bool controlActorPKStatus = false;
  std::map<std::int64_t, int> currentStates;
  std::vector<QueuedEvent> queued;
  std::vector<std::shared_ptr<MirelPCControlUpdateEvent>> queuedCommands;
  float yaw = 0.0f, moveSpd = 0.0f;
  float toTargetYaw = 0.0f;
  int weaponItemType = kWeaponSword;
  bool validationCapsule = false;
  std::optional<MirelTowerFloor> towerFloor;  // the control actor's
  std::int64_t selectedTarget = -1;
  std::int64_t guildId = 0;
  std::string guildName;
  int guildLevel = 0;
  std::int64_t allianceGroupId = 0;
  int dimension = 0, serverActorState = 0;
  std::int64_t controlActorInstanceId = 0;
  std::map<std::int64_t, MirelDummyActor> dummies;
  // The looks ActorLook answers, by actor id.
  std::map<std::int64_t, MirelDummyActor> looks;
  std::map<std::int64_t, engine::Ref<engine::SceneObject>> dummyObjects;
  std::map<const engine::SceneObject*, MirelPickData> pickData;
  std::vector<engine::Vector3> hitPoints;
  std::vector<std::int64_t> hitPointActors;
  // Pending action-menu choices by actor id; ResetActionMenu clears the entry
  // and records the id.
  std::map<std::int64_t, MirelPendingActionMenu> pendingActionMenus;
  // The quest each actor's menu choice left to run; TakeRunQuestId empties it.
  std::map<std::int64_t, std::string> runQuestIds;
  std::vector<std::int64_t> resetActionMenus;
  std::int64_t lastDummyId = 0;

  // Adds an actor to the table.
  Actor& AddActor(std::int64_t id, const std::string& cuid = {});
  // Adds an actor and makes it the control actor.
  Actor& SetControlActor(std::int64_t id);
  Actor* Find(std::int64_t id);
  MirelDummyActor* FindDummy(std::int64_t id);
  // The preview actor's base model and parts have loaded.
  void FinishLoading(std::int64_t id);
  // The spawned actor's base model has loaded: its load handlers run.
  void FinishBaseModelLoading(std::int64_t id);

  // ---- ActorsFace ----
  bool HasControlActor() override;
  std::int64_t ControlActorId() override;
  std::optional<std::string> ControlActorDisplayName() override;
  std::optional<std::string> ControlActorKlass() override;
  std::optional<MirelDummyActor> ActorLook(std::int64_t id) override;
  void CreateControlActor(const KVNF::PC& pc) override;
  void SetControlActorInstanceId(std::int64_t id) override;
  float ControlActorYaw() override;
  float ControlActorToTargetYaw() override;
  float GetMoveSpd() override;
  int GetWeaponItemType() override;
  bool IsControlActorValidationCapsule() override;
  void ClearControlActorValidationCapsule() override;
  // Keeps each listener while its token lives (none without a control
  // actor); MoveControlActorAhead calls the ones still held.
  std::shared_ptr<void> SubscribeControlActorMoveAhead(std::function<void()> onMoveAhead) override;
  void MoveControlActorAhead();
  std::optional<MirelTowerFloor> ControlActorTowerFloor() override;
  bool IsEnemySkillRange(std::int64_t actorId) override;
  bool IsControlActorPKStatus() override;
  bool inHousingCapsule = false;
  bool IsInHousingCapsule() override;
  void SetChangeChannelExpireTime(std::int64_t ms) override;
  void SetSelectedDimension(int d) override;
  void SetSummonCommandMode(int type, bool useMessage) override;
  void ClearWaittingEntry() override;
  void AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry&) override;
  void DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry&) override;
  void SetControlFlag(const KVNF::PCControlFlag&) override;
  void SetMoveSpd(const KVNF::PCControlMovespd&) override;
  void SetExcludeFilter(int excludeFlag) override;
  void SetTowerRewardInfo(const KVNF::PCTtowerGauge* gauge, bool init) override;
  void SetFullness(const KVNF::PCControlFullness&) override;
  void SetAttentionPoint(const KVNF::PCControlAttention&) override;
  void OnTeleportArriveCameraAttention(int attentionType, const engine::Vector3& p) override;
  bool SetTargetActor(std::int64_t actorId) override;
  void UnTarget() override;
  void DoMoveHitPoint(const engine::Vector3& hitPos) override;
  void DoRescue(std::int64_t targetActorId) override;
  std::int64_t SelectedTargetId() override;
  engine::EventToken AddSelectedTargetListener(std::function<void(std::int64_t)> listener) override;
  void RemoveSelectedTargetListener(engine::EventToken token) override;
  void SetBattlePowerValue(std::int64_t value) override;
  void SetBattlePower(const KVNF::PCControlBattlePower&) override;
  void SetServantBattlePowerData(
      const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>&) override;
  void UpdateOptionList(int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data, std::int64_t context,
                        int result) override;
  // The local player's option store: the changes sent, answered by the
  // test with AnswerOptionChange, and the stored records by type.
  struct OptionChange {
    int type = 0;
    std::vector<KVNF::Param> updates;
    std::vector<int> deletes;
    std::function<void(bool)> listener;
  };
  bool SendOptionChange(int type, const std::vector<KVNF::Param>& updateList, const std::vector<int>& deleteList,
                        std::function<void(bool)> listener) override;
  const KVNF::Param* GetOption(int type, int id) override;
  const std::vector<KVNF::Param>* GetOptionList(int type) override;
  // The automatic disassembly rule: the highest tier per rarity switched
  // on, and the three exclusions.
  std::map<int, int> disassembleTierByRarity;
  bool excludeTradeable = false, excludeAppraisable = false, excludeCollectible = false;
  bool IsInDisassembleOption(int rarity, int tier) override;
  bool IsInExcludeTradeableItemOption() override;
  bool IsInExcludeAppraisableItemOption() override;
  bool IsInExcludeCollectibleItemOption() override;
  int controlActorLevel = 1;
  std::optional<int> ControlActorLevel() override;
  // The control actor's culture, none by default.
  std::optional<MirelCulture> controlActorCulture;
  float controlActorMaxFullness = 0.0f;
  std::optional<MirelCulture> ControlActorCulture() override;
  std::optional<float> ControlActorMaxFullness() override;
  // Answers the oldest change waiting: the server stores its updates and
  // deletions (when `taken`) and the listener hears of it.
  bool AnswerOptionChange(bool taken = true);
  std::vector<OptionChange> optionChanges;
  std::map<int, std::vector<KVNF::Param>> storedOptions;
  void SetAfterServerActorStateActionReady(std::int64_t durationMs) override;
  void PlayJumpActionAfterEvent() override;
  bool DoJumpPortal(std::int64_t id, engine::Ref<engine::Component>, const engine::Vector3&,
                    std::function<void(bool, const std::string&)> onComplete) override;
  // The completions of the portal jumps asked for, for the test to run.
  std::vector<std::function<void(bool, const std::string&)>> jumpCompletions;
  bool IsControlActorObject(const engine::SceneObject* obj) override;
  bool IsControlActorCarrier(const engine::SceneObject* obj) override;
  bool IsControlActorPortalOuted() override;
  void ReCalculatePortalOuted() override;
  bool IsControlActorCanCutNaviPortalJump() override;
  bool IsControlActorCutNaviMoving() override;
  bool canCutNaviPortalJump = false;
  bool cutNaviMoving = false;
  bool HasWaittingEntry(int type) override;
  bool HasWaittingEntryById(const std::string& entryId) override;
  // The object that stands for the control actor at portals.
  const engine::SceneObject* controlActorObject = nullptr;
  bool controlActorEnabledAll = true;
  bool portalOuted = true;
  std::set<int> waittingEntryTypes;
  std::set<std::string> waittingEntryIds;
  // The actor keys of the local player's servants standing in the field.
  std::set<int> equippedSummons;
  // Their actor ids in the field, by actor key.
  std::map<int, std::int64_t> ownerSummonIds;
  void SetPlayerData(const KVNF::PC& pc) override;
  void SetGuild(std::int64_t id, const std::string& name, int level, std::int64_t alliance) override;
  std::int64_t GuildID() override;
  int Dimension() override;
  int ServerActorState() override;
  void SetServerActorStateAction(int state, const std::string& gatherKlass, std::int64_t targetId,
                                 int skillKey) override;
  void SetLevelRanking(int ranking) override;
  int ControlActorLevelRanking() override { return levelRanking; }
  int ControlActorPreLevelRanking() override { return preLevelRanking; }
  void SetLevelRankingListener(std::function<void()> listener) override { levelRankingListener = std::move(listener); }
  int levelRanking = 0;
  int preLevelRanking = 0;
  std::function<void()> levelRankingListener;
  void SetPCStat(const KVNF::PCStatInfo& /*pcstat*/) override;
  void AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent> command) override;
  void SendUpdateItemMessage(const MirelPCControlUpdateEvent& command, bool& goodItem) override;
  bool SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target, float facing,
                         float moveSpd, std::function<void()> onFinishPartsModelLoad) override;
  bool SpawnActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target, float facing,
                  float moveSpd, const std::string& cuid, const std::string& ciid, std::int64_t timestamp,
                  int moveType, int serverEnterMoveType) override;
  bool IsForceSyncLoad() override;
  void OnFinishProcessRelayStartRes() override;
  std::int64_t SpawnDummyActor(const MirelDummyActor& preview) override;
  std::optional<MirelActorInfo> GetActor(std::int64_t id) override;
  bool HasActor(std::int64_t id) override;
  // The table's actors, by id.
  std::vector<std::int64_t> GetActorList() override;
  bool IsEquippedSummonStoneActor(int actorKey) override;
  std::int64_t GetOwnerSummonActorByKey(int actorKey) override;
  void SetForceTargetActorKey(int actorKey) override;
  int forceTargetActorKey = -1;
  void RemoveActor(std::int64_t id, float delay, int tempType, int reason) override;
  void RemoveDummyActor(std::int64_t id) override;
  void UpdateNicknameOnOff() override;
  void UpdateShowHelmetOption() override;
  void UpdateChangeCapsulePosition() override;
  void UpdatePrivateShopOnOff() override;
  void Clear(bool isClearAll) override;
  void CheckRemoveActor(const KVNF::sc_channel_relaystart_res&) override;
  std::string Guid(std::int64_t id) override;
  MirelActorRow Row(std::int64_t id) override;
  engine::Vector3 Position(std::int64_t id) override;
  float BoundRadius(std::int64_t id) override;
  std::optional<std::int64_t> TargetId(std::int64_t id) override;
  void SetCurrentCapsuleId(std::int64_t id, const std::string& cuid) override;
  bool IsValidCapsule(std::int64_t id) override;
  void SetAdjustCapsule(std::int64_t id, bool adjust) override;
  void SetGatherTime(std::int64_t id, float current, float max) override;
  bool IsRender(std::int64_t id, int mask) override;
  bool HasChangeDarkMode(std::int64_t id) override;
  void SetNaviPosition(std::int64_t id, const engine::Vector3& position, bool applyImmediate) override;
  void UpdateDPadMove(std::int64_t id, const std::vector<PathGuiderData>& wayPoints, float speed) override;
  // The way points of the last UpdateDPadMove, marks and all.
  std::vector<PathGuiderData> dpadWayPoints;
  void FlyMove(std::int64_t id, const engine::Vector3& d, float arriveSeconds) override;
  void HideSummonMonsterEffect(std::int64_t ownerId, std::int64_t summonId) override;
  void EnablePhysics(std::int64_t id) override;
  void DisablePhysics(std::int64_t id) override;
  void StopCapsuleFlyMove(std::int64_t id) override;
  bool DoTeleport(std::int64_t id, int status, std::function<void()> onFinish) override;
  // The finish callbacks of the teleports asked for, for the test to run.
  std::vector<std::function<void()>> teleportFinishes;
  std::vector<std::int64_t> GetTempSummonActorArray() override;
  std::vector<std::int64_t> tempSummons;
  std::optional<int> CurrentStateType(std::int64_t id) override;
  void DoIdle(std::int64_t id, int playType, bool forceTownIdle) override;
  void AddActorEvent(std::int64_t id, std::shared_ptr<MirelActorEvent> event, bool fromReceiveServer) override;
  void ApplyBuffPacket(std::int64_t id, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs, int duration,
                       std::int64_t time, bool initial, bool silent) override;
  void ApplyInitBuffPacket(std::int64_t id, const std::vector<const KVNF::Buff*>& buffs) override;
  void SetVisible(std::int64_t id, bool visible) override;
  bool IsBaseModelLoaded(std::int64_t id) override;
  engine::EventToken AddBaseModelLoadHandler(std::int64_t id, std::function<void()> handler) override;
  void RemoveBaseModelLoadHandler(std::int64_t id, engine::EventToken token) override;
  engine::EventToken AddActorRemovedHandler(std::function<void(const std::string& guid)> handler) override;
  void RemoveActorRemovedHandler(engine::EventToken token) override;
  void SetPrivateLandEditMode(bool active, const std::string& cuid) override;
  void ReEquip(std::int64_t id, const std::vector<int>& itemKeys) override;
  // Kept: the last worn list.
  void FollowControlActorEquipment(const std::vector<WornItem>& worn) override;
  std::vector<WornItem> worn;
  void LoadAsyncModelParts(std::int64_t id) override;
  void SetEquipColors(std::int64_t id, const std::vector<std::vector<std::uint32_t>>& colors) override;
  void SetEnchantLevel(std::int64_t id, int level) override;
  void SetColors(std::int64_t id, const engine::Color& skin, const engine::Color& hair,
                 const engine::Color& eye) override;
  void ApplySkinColor(std::int64_t id, const engine::Color& c) override;
  void ApplyHairColor(std::int64_t id, const engine::Color& c) override;
  void ApplyEyeColor(std::int64_t id, const engine::Color& c) override;
  engine::Transform* AnimatorTransform(std::int64_t id) override;
  // The loaded animators of field actors, by id.
  std::map<std::int64_t, engine::Transform*> fieldAnimators;
  void SetCentreSocketHeight(std::int64_t id, float height) override;
  // A preview actor's moving animator is its "Moving" child, made on first ask.
  engine::Transform* MovingAnimatorTransform(std::int64_t id) override;
  // The moving animators of field actors, by id.
  std::map<std::int64_t, engine::Transform*> fieldMovingAnimators;
  void SetDynamicOccusion(std::int64_t id, bool value) override;
  // The cut-scene placement, kept per actor.
  void PlaceForCutScene(std::int64_t id, const engine::Vector3& position,
                        const engine::Quaternion& rotation) override;
  std::map<std::int64_t, std::pair<engine::Vector3, engine::Quaternion>> cutScenePlaces;
  // The actors' classes by id (0 for one not listed); the jumping actors
  // keep the finish events they were given until Land.
  int ActorKlassType(std::int64_t id) override;
  bool AddJumpFinishEvent(std::int64_t id, std::function<void()> onFinish) override;
  // The actor lands: its finish events run once.
  void Land(std::int64_t id);
  std::map<std::int64_t, int> klassTypes;
  std::map<std::int64_t, std::vector<std::function<void()>>> jumpFinishEvents;
  // A preview actor's objects are made on first ask: a root
  // "DummyActor_{id}" with a "Model" child.
  engine::SceneObject* ActorObject(std::int64_t id) override;
  engine::SceneObject* ModelObject(std::int64_t id) override;
  // The clip each actor plays, and the clips that loop.
  bool IsPlayingClip(std::int64_t id, const std::string& clipName) override;
  bool IsLoopAnimation(std::int64_t id, const std::string& clipName) override;
  std::map<std::int64_t, std::string> playingClips;
  std::set<std::string, std::less<>> loopClips;
  float ModelHeight(std::int64_t /*id*/) override;
  void SetMoveEnabled(std::int64_t id, bool enabled) override;
  void DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle, const std::string& playAnimName) override;
  void DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle, const std::string& playAnimName,
                 std::function<void()> onEndEvent, float hideTime) override;
  // The end callback of the last emotion asked for with one.
  std::function<void()> emotionEnd;
  std::map<std::string, float, std::less<>> animationLengths;
  float AnimationLength(std::int64_t id, const std::string& clip) override;
  // What ModelHeight answers.
  float modelHeight = 0.0f;
  std::optional<MirelPickData> FindPickData(engine::SceneObject* obj) override;
  void SetHitPoint(std::int64_t actorId, const engine::Vector3& point) override;
  // What the pick's action choice reads, and the after-jump callback.
  std::map<std::int64_t, MirelPickActor> pickActors;
  bool readyToPick = true, readyToPickActors = true, jumpActionAfterMove = false, moveTargetRefused = false;
  std::set<std::int64_t> emotionPlayedOn;
  std::function<void()> jumpAfterEvent;
  std::optional<MirelPickActor> PickActor(std::int64_t id) override;
  std::optional<MirelPendingActionMenu> PendingActionMenu(std::int64_t id) override;
  void ResetActionMenu(std::int64_t id) override;
  std::string TakeRunQuestId(std::int64_t id) override;
  bool IsReadyToPick(bool forActorPick) override;
  bool DoMoveTargetActor(std::int64_t id, int moveAfterActionType, bool isServerAction) override;
  // Noted with the seat's lock text, emotion and start point.
  void DoMoveTargetHousingObject(const HousingEmotionTarget& target, bool isServerAction) override;
  bool IsJumpActionAfterMove() override;
  void SetJumpAfterEvent(std::function<void()> onJumpAfter) override;
  void ResetTarget() override;
  bool IsPlayingEmotionOn(std::int64_t id) override;
  void DoHopping() override;
  std::vector<std::int64_t> pcActorIds;
  std::vector<std::int64_t> PCActorIds() override;
  // What the d-pad asks of the local player.
  bool controlActorDeadOrGroggy = false, validInCapsule = true, possibleClientEvent = true, playMoving = false;
  bool IsControlActorDeadOrGrrogy() override;
  bool IsValidInCapsule() override;
  bool IsPossibleClientEvent() override;
  bool IsControlActorPlayMoving() override;
  bool IsControlActorMoving() override;
  void RunControlActorMoveAhead() override;
  void SetupCurrentCapsuleFromPosition(std::int64_t id) override;
  void RemoveControlActorReserveMove() override;
  void RemoveControlActorAbnormalEffects() override;
  bool IsControlActorAttackState() override;
  bool IsControlActorSkillStateNotCheckNormalAttack() override;
  // The control actor has way points left, attacks, or runs a skill other
  // than a normal attack.
  bool moving = false, attackState = false, skillStateNotNormalAttack = false;
  void StopDPadMove(std::int64_t id) override;
  void SetActorCullingDistanceBand(float band) override;
  float cullingBand = 0.0f;
  void SetActorCullingCamera(engine::Camera* gameCamera) override;
  engine::Camera* cullingCamera = nullptr;
  std::optional<engine::Vector3> CenterSocketPosition(std::int64_t id) override;
  // What the content cameras read: each actor's model (an actor of the
  // table without an entry has none loaded).
  std::map<std::int64_t, MirelNpcCameraModel> npcCameraModels;
  void HidActorHeadInfo() override;
  std::set<std::int64_t> finishLoaded;
  bool IsFinishLoad(std::int64_t id) override;
  std::optional<MirelNpcCameraModel> NpcCameraModel(std::int64_t id) override;
  void SetRotationDirSlerp(std::int64_t id, const engine::Vector3& d, float speed) override;
  std::optional<float> ActorYawByGuid(const std::string& guid) override;
  int areaType = 2;
  int GetAreaType() override;
  // The cut-scene show rules as the visible control keeps them.
  bool cutScenePlaying = false;
  int cutSceneShowType = 0, cutSceneSubShowType = 0;
  bool useShowSubActor = false;
  void SetCutSceneShow(bool playing, int showType, int subShowType, bool useSub) override;
  void SetScreenShotEnable(int enableType, int enableSubType) override;
  // The screenshot visibility asked for, by category (the latest subset).
  std::map<int, int> screenShotEnable;
  void SetEnableRoulletMode(bool value) override;
  // The roulette room's visibility as last asked.
  bool roulletMode = false;
  // A control actor shows by bit 1 (InGameMe), any other by bit 2 (InGamePC).
  void SetVirtualCameraEnableActor(std::int64_t id) override;
  void SetVirtualCameraEnableAllActor() override;
  void RemoveVirtualCameraEnable() override;
  int TransformStatus(std::int64_t id) override;
  void SetTransformStatus(std::int64_t id, int status) override;
  void SetTransformPosition(std::int64_t id, const engine::Vector3& p, int status) override;
  void SetTransformRotation(std::int64_t id, const engine::Quaternion& rotation) override;
  std::optional<engine::Vector3> OriginEulerRotation(std::int64_t id) override;
  bool IsContainPool(std::int64_t id) override;
  std::optional<std::string> DisplayName(std::int64_t id) override;
  engine::Transform* SocketTransform(std::int64_t id, int socketType) override;
  void ResetModelObjectTransform(std::int64_t id) override;
  // The answer of the teleport area question (0 without a local player).
  int possibleTeleportArea = TELEPORT_POSSIBLE;
  int IsPossibleTeleportArea(int /*towerKey*/, int /*floor*/, int /*areaType*/) override;

  // ---- what a fight's list reads: `vitals` by id; ListenHp keeps its
  // listeners in `hpListeners` until StopListenHp, and ChangeHp tells them ----
  std::map<std::int64_t, MirelActorVitals> vitals;
  std::map<std::int64_t, std::map<std::uint64_t, MirelHpListener>> hpListeners;
  std::optional<MirelActorVitals> ActorVitals(std::int64_t id) override;
  std::uint64_t ListenHp(std::int64_t id, MirelHpListener listener) override;
  void StopListenHp(std::int64_t id, std::uint64_t listenId) override;
  void ChangeHp(std::int64_t id, std::int64_t current, std::int64_t max);
  std::size_t HpListenerCount(std::int64_t id) const;
  // ---- the local player's tower reward gauge: `towerRewardInfo`, and
  // ChangeTowerReward stores one (or none) and tells the listeners ----
  std::shared_ptr<KVNF::PCTtowerGauge> towerRewardInfo;
  std::map<std::uint64_t, std::function<void(const KVNF::PCTtowerGauge*, bool)>> towerRewardListeners;
  const KVNF::PCTtowerGauge* ControlActorTowerRewardInfo() override;
  std::uint64_t ListenTowerReward(std::function<void(const KVNF::PCTtowerGauge*, bool)> listener) override;
  void StopListenTowerReward(std::uint64_t listenId) override;
  void ChangeTowerReward(const KVNF::PCTtowerGauge* info, bool init);
  // ---- the local player's Move state: ListenMoveEnter keeps its
  // listeners in `moveEnterListeners` (none without a local player) and
  // EnterMove tells them ----
  std::map<std::uint64_t, std::function<void()>> moveEnterListeners;
  std::uint64_t ListenMoveEnter(std::function<void()> listener) override;
  void StopListenMoveEnter(std::uint64_t listenId) override;
  void EnterMove();
 private:
  std::vector<std::weak_ptr<std::function<void()>>> moveAheadListeners_;
};
