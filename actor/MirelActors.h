/*
 * Puts every actor behind the ActorsFace interface, so callers work with plain ids and value
 * records instead of holding actor pointers. Some calls mean the local player implicitly; the
 * others name their actor by id as the first argument. Preview actors share that id space with
 * negative ids. The player comes in through create, then set id, then spawn. Listeners are added
 * by a call that returns a token or a number, and the matching call takes that back. The HP and
 * Move-enter listens are remembered in this object, and two scene subscriptions tie it to the main
 * and play scenes.
 */
#pragma once

#include <cstdint>
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "services/ActorsFace.h"
#include "services/SceneLifecycle.h"

// A forward declaration is enough here, since this header only holds a Ref to the type and returns
// a pointer to it. Code that uses the actor's members includes actor/MirelActor.h itself, as the
// tests do.
class MirelActor;

// The actor subsystem behind its face: the actor manager, spawning, the
// control actor and each actor, answering by server instance id. It drives
// the actors from the main scene's frame update. The play scene's unload
// clears the actors through Clear. Main thread only.
class MirelActors final : public ActorsFace {
 public:
  // True from a successful CreateControlActor onward, before any spawn, and false again after
  // Clear(true). It therefore does not tell whether the player has been placed in the world.
  bool HasControlActor() override;
  std::int64_t ControlActorId() override;
  // Empty both without a control actor and with one that has no name yet, so an empty result does
  // not prove that the player is absent. HasControlActor answers that question.
  std::optional<std::string> ControlActorDisplayName() override;
  std::optional<std::string> ControlActorKlass() override;
  std::optional<MirelDummyActor> ActorLook(std::int64_t id) override;
  // The first step of bringing the player in. If the record names an actor row that does not
  // exist, nothing is made and nothing is returned to say so; a caller sees it through
  // HasControlActor staying false.
  void CreateControlActor(const KVNF::PC& pc) override;
  // Rekeys the player for the lookups by id. A player made from a record with id 0 and then given
  // 1001 is found by HasActor(1001) and no longer by HasActor(0).
  void SetControlActorInstanceId(std::int64_t id) override;
  float ControlActorYaw() override;
  float ControlActorToTargetYaw() override;
  float GetMoveSpd() override;
  int GetWeaponItemType() override;
  bool IsControlActorValidationCapsule() override;
  void ClearControlActorValidationCapsule() override;
  // Returns null when there is no control actor, and the listener is then not kept. Otherwise the
  // returned pointer is the subscription itself: the caller has to hold it, because dropping it
  // ends the calls, and there is no separate unsubscribe.
  std::shared_ptr<void> SubscribeControlActorMoveAhead(std::function<void()> onMoveAhead) override;
  std::optional<MirelTowerFloor> ControlActorTowerFloor() override;
  bool IsEnemySkillRange(std::int64_t actorId) override;
  bool IsControlActorPKStatus() override;
  bool IsInHousingCapsule() override;
  // Takes milliseconds and gives the HUD seconds, so 2500 starts a countdown of 2.5. A value of 0
  // starts none.
  void SetChangeChannelExpireTime(std::int64_t ms) override;
  void SetSelectedDimension(int dimension) override;
  void SetSummonCommandMode(int type, bool useMessage) override;
  void ClearWaittingEntry() override;
  void AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry& entry) override;
  void DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry& entry) override;
  void SetControlFlag(const KVNF::PCControlFlag& flag) override;
  void SetMoveSpd(const KVNF::PCControlMovespd& movespd) override;
  // Reaches the navigation mesh of the player's current capsule, and only while
  // IsControlActorValidationCapsule is true. After ClearControlActorValidationCapsule a new flag
  // is ignored and the mesh keeps the previous one.
  void SetExcludeFilter(int excludeFlag) override;
  // A null gauge is valid input: it is passed on to the ListenTowerReward listeners as null.
  void SetTowerRewardInfo(const KVNF::PCTtowerGauge* gauge, bool init) override;
  void SetFullness(const KVNF::PCControlFullness& fullness) override;
  void SetAttentionPoint(const KVNF::PCControlAttention& attention) override;
  void OnTeleportArriveCameraAttention(int attentionType, const engine::Vector3& clientPosition) override;
  // Gives false for an id that no actor has. On success the choice shows in SelectedTargetId, in
  // TargetId of the player's own id, and at each selection listener.
  bool SetTargetActor(std::int64_t actorId) override;
  void DoMoveHitPoint(const engine::Vector3& hitPos) override;
  void DoRescue(std::int64_t targetActorId) override;
  void UnTarget() override;
  // No selection is -1 here, while TargetId reports the same state as an empty optional. Code that
  // moves between the two has to convert.
  std::int64_t SelectedTargetId() override;
  // Several listeners can follow the selection side by side. Each gets the id of the new target,
  // or -1 when the target is dropped. An empty function yields an empty token, which tests as
  // false.
  engine::EventToken AddSelectedTargetListener(std::function<void(std::int64_t)> listener) override;
  void RemoveSelectedTargetListener(engine::EventToken token) override;
  void SetBattlePowerValue(std::int64_t value) override;
  void SetBattlePower(const KVNF::PCControlBattlePower& power) override;
  void SetServantBattlePowerData( const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>& list) override;
  // The context pairs this answer with the change that was sent. An answer with another context
  // leaves that change's listener waiting, while the matching one calls it, with false for a
  // result such as 2.
  void UpdateOptionList(int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data, std::int64_t context,
                        int result) override;
  bool SendOptionChange(int type, const std::vector<KVNF::Param>& updateList, const std::vector<int>& deleteList,
                        std::function<void(bool)> listener) override;
  const KVNF::Param* GetOption(int type, int id) override;
  const std::vector<KVNF::Param>* GetOptionList(int type) override;
  bool IsInDisassembleOption(int rarity, int tier) override;
  bool IsInExcludeTradeableItemOption() override;
  bool IsInExcludeAppraisableItemOption() override;
  bool IsInExcludeCollectibleItemOption() override;
  std::optional<int> ControlActorLevel() override;
  std::optional<MirelCulture> ControlActorCulture() override;
  std::optional<float> ControlActorMaxFullness() override;
  void SetAfterServerActorStateActionReady(std::int64_t durationMs) override;
  void PlayJumpActionAfterEvent() override;
  bool DoJumpPortal(std::int64_t id, engine::Ref<engine::Component> destPortal, const engine::Vector3& offset,
                    std::function<void(bool, const std::string&)> onComplete) override;
  // Stricter than IsControlActorCarrier: the player's model must also be shown. Once the model is
  // disabled, a child object of the player gives false here and still true there.
  bool IsControlActorObject(const engine::SceneObject* obj) override;
  // Accepts child objects of the player as well as shown or hidden models, and gives false for
  // null.
  bool IsControlActorCarrier(const engine::SceneObject* obj) override;
  bool IsControlActorPortalOuted() override;
  bool IsControlActorCanCutNaviPortalJump() override;
  // False without a player and for one just spawned; true once the player's transform has been
  // given a cut path to walk.
  bool IsControlActorCutNaviMoving() override;
  void ReCalculatePortalOuted() override;
  bool HasWaittingEntry(int type) override;
  bool HasWaittingEntryById(const std::string& entryId) override;
  void SetPlayerData(const KVNF::PC& pc) override;
  void SetGuild(std::int64_t guildId, const std::string& guildName, int guildLevel, std::int64_t allianceGroupId) override;
  std::int64_t GuildID() override;
  int Dimension() override;
  int ServerActorState() override;
  void SetServerActorStateAction(int state, const std::string& gatherKlass, std::int64_t targetId, int skillKey) override;
  void SetLevelRanking(int ranking) override;
  int ControlActorLevelRanking() override;
  int ControlActorPreLevelRanking() override;
  void SetLevelRankingListener(std::function<void()> listener) override;
  void SetPCStat(const KVNF::PCStatInfo& pcstat) override;
  void AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent> command) override;
  void SendUpdateItemMessage(const MirelPCControlUpdateEvent& command, bool& goodItem) override;
  // Places the player at start, not at target. The callback may already have run when this
  // returns, so whatever it captures must be ready before the call.
  bool SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target, float facing, float moveSpd, std::function<void()> onFinishPartsModelLoad) override;
  // Returns false when the record's key has no actor row, so the result must be checked before the
  // id is used.
  bool SpawnActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target, float facing, float moveSpd, const std::string& cuid, const std::string& ciid, std::int64_t timestamp, int moveType, int serverEnterMoveType) override;
  bool IsForceSyncLoad() override;
  void OnFinishProcessRelayStartRes() override;
  // Returns a negative id, which keeps previews apart from server ids, or 0 when the look names an
  // unknown actor row. The model is not loaded on return; onLoaded receives the id on a later
  // frame.
  std::int64_t SpawnDummyActor(const MirelDummyActor& preview) override;
  std::optional<MirelActorInfo> GetActor(std::int64_t id) override;
  bool HasActor(std::int64_t id) override;
  // Keeps the order in which the actors arrived and does not sort by id: spawning 1, 7 and 5 lists
  // 1, 7, 5.
  std::vector<std::int64_t> GetActorList() override;
  bool IsEquippedSummonStoneActor(int actorKey) override;
  std::int64_t GetOwnerSummonActorByKey(int actorKey) override;
  void SetForceTargetActorKey(int actorKey) override;
  // With a delay of 0 and the reason DEATH the id stops resolving at once, without waiting for a
  // frame.
  void RemoveActor(std::int64_t id, float delay, int tempType, int reason) override;
  void RemoveDummyActor(std::int64_t id) override;
  void UpdateNicknameOnOff() override;
  void UpdateShowHelmetOption() override;
  void UpdateChangeCapsulePosition() override;
  // Refreshes the sign of each other actor, but passes over the player and any market seller the
  // player owns.
  void UpdatePrivateShopOnOff() override;
  // With false the other actors go and the control actor stays, as on a capsule entry; with true
  // the control actor goes too.
  void Clear(bool isClearAll) override;
  void CheckRemoveActor(const KVNF::sc_channel_relaystart_res& res) override;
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
  void FlyMove(std::int64_t id, const engine::Vector3& destination, float arriveSeconds) override;
  void HideSummonMonsterEffect(std::int64_t ownerId, std::int64_t summonId) override;
  void EnablePhysics(std::int64_t id) override;
  void DisablePhysics(std::int64_t id) override;
  void StopCapsuleFlyMove(std::int64_t id) override;
  bool DoTeleport(std::int64_t id, int status, std::function<void()> onFinish) override;
  std::vector<std::int64_t> GetTempSummonActorArray() override;
  std::optional<int> CurrentStateType(std::int64_t id) override;
  void DoIdle(std::int64_t id, int playType, bool forceTownIdle) override;
  void AddActorEvent(std::int64_t id, std::shared_ptr<MirelActorEvent> event, bool fromReceiveServer) override;
  void ApplyBuffPacket(std::int64_t id, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs, int duration, std::int64_t time, bool initial, bool silent) override;
  void ApplyInitBuffPacket(std::int64_t id, const std::vector<const KVNF::Buff*>& buffs) override;
  void SetVisible(std::int64_t id, bool visible) override;
  bool IsBaseModelLoaded(std::int64_t id) override;
  engine::EventToken AddBaseModelLoadHandler(std::int64_t id, std::function<void()> handler) override;
  void RemoveBaseModelLoadHandler(std::int64_t id, engine::EventToken token) override;
  engine::EventToken AddActorRemovedHandler(std::function<void(const std::string& guid)> handler) override;
  void RemoveActorRemovedHandler(engine::EventToken token) override;
  void SetPrivateLandEditMode(bool active, const std::string& cuid) override;
  void ReEquip(std::int64_t id, const std::vector<int>& itemKeys) override;
  void FollowControlActorEquipment(const std::vector<WornItem>& worn) override;
  void LoadAsyncModelParts(std::int64_t id) override;
  void SetEquipColors(std::int64_t id, const std::vector<std::vector<std::uint32_t>>& colors) override;
  void SetEnchantLevel(std::int64_t id, int level) override;
  void SetColors(std::int64_t id, const engine::Color& skin, const engine::Color& hair, const engine::Color& eye) override;
  void ApplySkinColor(std::int64_t id, const engine::Color& c) override;
  void ApplyHairColor(std::int64_t id, const engine::Color& c) override;
  void ApplyEyeColor(std::int64_t id, const engine::Color& c) override;
  // Null until a model with an animator is installed. The result is the transform of the object
  // that holds the animator, which may be a child of the model object.
  engine::Transform* AnimatorTransform(std::int64_t id) override;
  engine::Transform* MovingAnimatorTransform(std::int64_t id) override;
  int ActorKlassType(std::int64_t id) override;
  bool AddJumpFinishEvent(std::int64_t id, std::function<void()> onFinish) override;
  void SetDynamicOccusion(std::int64_t id, bool value) override;
  void PlaceForCutScene(std::int64_t id, const engine::Vector3& position, const engine::Quaternion& rotation) override;
  // Changes the height alone: a socket at (1, 0.2, 2) given 0.85 ends at (1, 0.85, 2). Without a
  // socket the call does nothing.
  void SetCentreSocketHeight(std::int64_t id, float height) override;
  engine::SceneObject* ActorObject(std::int64_t id) override;
  engine::SceneObject* ModelObject(std::int64_t id) override;
  bool IsPlayingClip(std::int64_t id, const std::string& clipName) override;
  bool IsLoopAnimation(std::int64_t id, const std::string& clipName) override;
  float ModelHeight(std::int64_t id) override;
  void SetMoveEnabled(std::int64_t id, bool enabled) override;
  void DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle, const std::string& playAnimName) override;
  void DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle, const std::string& playAnimName,
                 std::function<void()> onEndEvent, float hideTime) override;
  float AnimationLength(std::int64_t id, const std::string& clip) override;
  // Empty for a null object. The target position is the model's centre socket once the model is
  // loaded, and the actor's own position before that or when the socket is gone. The local
  // player's object does give data, but marked as not pickable.
  std::optional<MirelPickData> FindPickData(engine::SceneObject* obj) override;
  // Stored on the actor's pickable object, apart from the target position of FindPickData. An
  // unknown id is ignored.
  void SetHitPoint(std::int64_t actorId, const engine::Vector3& point) override;
  std::optional<MirelPickActor> PickActor(std::int64_t id) override;
  std::optional<MirelPendingActionMenu> PendingActionMenu(std::int64_t id) override;
  void ResetActionMenu(std::int64_t id) override;
  std::string TakeRunQuestId(std::int64_t id) override;
  bool IsReadyToPick(bool forActorPick) override;
  bool DoMoveTargetActor(std::int64_t id, int moveAfterActionType, bool isServerAction) override;
  void DoMoveTargetHousingObject(const HousingEmotionTarget& target, bool isServerAction) override;
  bool IsJumpActionAfterMove() override;
  void SetJumpAfterEvent(std::function<void()> onJumpAfter) override;
  void ResetTarget() override;
  bool IsPlayingEmotionOn(std::int64_t id) override;
  void DoHopping() override;
  // Includes the local player's id and leaves monsters out.
  std::vector<std::int64_t> PCActorIds() override;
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
  std::optional<engine::Vector3> CenterSocketPosition(std::int64_t id) override;
  void StopDPadMove(std::int64_t id) override;
  void HidActorHeadInfo() override;
  std::optional<MirelNpcCameraModel> NpcCameraModel(std::int64_t id) override;
  void SetRotationDirSlerp(std::int64_t id, const engine::Vector3& dir, float speed) override;
  std::optional<float> ActorYawByGuid(const std::string& guid) override;
  bool IsFinishLoad(std::int64_t id) override;
  int GetAreaType() override;
  void SetCutSceneShow(bool playing, int showType, int subShowType, bool useShowSubActor) override;
  void SetScreenShotEnable(int enableType, int enableSubType) override;
  void SetEnableRoulletMode(bool value) override;
  void SetVirtualCameraEnableActor(std::int64_t id) override;
  void SetVirtualCameraEnableAllActor() override;
  void RemoveVirtualCameraEnable() override;
  int TransformStatus(std::int64_t id) override;
  void SetTransformStatus(std::int64_t id, int status) override;
  void SetTransformPosition(std::int64_t id, const engine::Vector3& position, int status) override;
  void SetTransformRotation(std::int64_t id, const engine::Quaternion& rotation) override;
  std::optional<engine::Vector3> OriginEulerRotation(std::int64_t id) override;
  bool IsContainPool(std::int64_t id) override;
  std::optional<std::string> DisplayName(std::int64_t id) override;
  engine::Transform* SocketTransform(std::int64_t id, int socketType) override;
  void ResetModelObjectTransform(std::int64_t id) override;
  void SetActorCullingCamera(engine::Camera* gameCamera) override;
  void SetActorCullingDistanceBand(float band) override;
  int IsPossibleTeleportArea(int towerKey, int floor, int areaType) override;

  // A copy taken at the time of the call, or empty for an unknown id. It does not follow later
  // changes; ListenHp is the way to hear those. The weapon key is 0 when nothing is worn.
  std::optional<MirelActorVitals> ActorVitals(std::int64_t id) override;
  // Returns 0 when no actor has the id, which callers must treat as no listen. Any other value is
  // the number to give to StopListenHp.
  std::uint64_t ListenHp(std::int64_t id, MirelHpListener listener) override;
  // Takes off the one listener and leaves the others on that actor's event. It may be called after
  // the actor is gone, even when a new actor has the same id.
  void StopListenHp(std::int64_t id, std::uint64_t listenId) override;
  const KVNF::PCTtowerGauge* ControlActorTowerRewardInfo() override;
  // Can be called before the local player exists and still gives a nonzero number, unlike
  // ListenMoveEnter. The listener has to check the pointer, which is null when the gauge is taken
  // away.
  std::uint64_t ListenTowerReward(std::function<void(const KVNF::PCTtowerGauge*, bool)> listener) override;
  void StopListenTowerReward(std::uint64_t listenId) override;
  // Returns 0 without a local player, so it has to be called after the player is made. The
  // listener hears entries into the Move state and no other state change.
  std::uint64_t ListenMoveEnter(std::function<void()> listener) override;
  void StopListenMoveEnter(std::uint64_t listenId) override;


  MirelActors();
  ~MirelActors() override;

 private:
  // The HP listens of ListenHp: the actor they were made on and the
  // token of its event, so that a listen outlives neither.
  struct HpListen {
    // Keeps the actor rather than its id, because an id can pass to a new actor after the first is
    // removed, and ending the old listen must not touch the new actor's event.
    engine::Ref<MirelActor> actor;
    // Has meaning only for the event of the actor above, so the two are stored and dropped
    // together.
    engine::EventToken token;
  };
  // Keyed by the number that ListenHp returned.
  std::map<std::uint64_t, HpListen> hpListens_;
  // Starts at 0, the value that stands for no listen, so it has to advance before a number is
  // handed out.
  std::uint64_t nextHpListen_ = 0;
  // The Move-state enter listens of ListenMoveEnter, on the local player
  // they were made on (kept with the HP listens' shape).
  std::map<std::uint64_t, HpListen> moveEnterListens_;
  // Static, as the lookup needs nothing from this object: the actors themselves are not among its
  // fields.
  static MirelActor* Find(std::int64_t id);

  // Members are destroyed in reverse order of declaration, so both subscriptions go before the
  // listen maps. Keep them last, so that the maps still exist while the subscriptions end.
  SceneLifecycle::Subscription main_;
  SceneLifecycle::Subscription play_;
};
