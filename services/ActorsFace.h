#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"
#include "services/MirelNpcCameraModel.h"
#include "services/PathGuiderData.h"

namespace KVNF {
class Buff;
class LoginResult_PCControl;
class Param;
class PC;
class PCControlAttention;
class PCControlBattlePower;
class PCControlDelWaittingEntry;
class PCControlFlag;
class PCControlFullness;
class PCControlMovespd;
class PCControlSmBattlePower;
class PCControlWaittingEntry;
class PCStatInfo;
class PCTtowerGauge;
class sc_channel_relaystart_res;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace engine {
class Camera;
class SceneObject;
}

class MirelActorEvent;
struct MirelPCControlUpdateEvent;

// What callers read of one actor of the actor manager.
struct MirelActorInfo {
  std::int64_t instanceId = 0;
  std::int64_t owner_instanceId = 0;
  int actorTypeValue = 0;    // an ActorType constant
  int gameActorDataKey = 0;  // gameActorData.key
  std::string curCUID;       // the actor's current capsule id
  std::string inCapsule;     // the capsule it stands in (InCapsule); empty for none
  bool isControlActor = false;
};

// The tower floor the local player stands on: the enter context's tower
// key and the actor's current floor.
struct MirelTowerFloor {
  std::int32_t towerKey = 0;
  std::int32_t floor = 0;
};

// The data row fields of an actor (gameActorData) the play scene reads.
struct MirelActorRow {
  int key = 0;
  int death_fx = 0;
  std::string death_fx_resourece;
  int hide_fx = 0;
  std::string hide_fx_resourece;
  std::string DialogueSound;
};

// What a fight's list shows of an actor, from its player data: HP, level,
// name and dimension, the item key of its first equipped weapon (0 without
// one) and its attacker element (opposition); for a monster its NPC type's
// search list tab and boss mark.
struct MirelActorVitals {
  std::int64_t curHp = 0;
  std::int64_t maxHp = 0;
  int level = 0;
  std::string displayName;
  int dimension = 0;
  int weaponItemKey = 0;
  int attackerOpposition = 0;
  std::string npcSearchListTab;  // GameNpcType.searchListTab; empty without one
  bool npcBossOn = false;        // GameNpcType.bossOn
};
// Hears an actor's HP change: id, previous, current and maximum HP.
using MirelHpListener = std::function<void(std::int64_t, std::int64_t, std::int64_t, std::int64_t)>;

// A player's language and region, as its record gives them.
struct MirelCulture {
  std::string continent;
  std::string language;
};

// A preview actor of the lobby and of creation
// (MirelActorSpawnManager.SpawnDummyActor), with what its model shows.
struct MirelDummyActor {
  static constexpr int DUMMY_LOBBY = 23;

  std::vector<int> itemKeys;
  int actorDataKey = 0;
  std::string modelPath;
  int actorType = DUMMY_LOBBY;
  engine::Vector3 position;
  engine::Color skin{1, 1, 1, 1}, hair{1, 1, 1, 1}, eye{1, 1, 1, 1};
  bool visible = true;
  bool baseModelLoaded = false;
  int partLoads = 0;
  float centreSocketHeight = 0.0f;
  std::vector<std::vector<std::uint32_t>> equipColors;
  int enchantLevel = 0;
  // The NPC type caption's string key the preview shows (none: empty).
  std::string npcTypeStringKey;
  // The model's loaded animator (none until it has loaded).
  engine::Ref<engine::Transform> animator;
  // Runs when the actor's part models have loaded.
  std::function<void(std::int64_t)> onLoaded;
};

// The pick data an object carries (its IPickableObject's MirelPickableObject).
struct MirelPickData {
  bool isActor = false;            // PickableObjectType.ACTOR
  bool hasActor = false;
  bool actorPickable = false;      // MirelUtil::IsPickAble(actor)
  bool actorEnabledAll = false;    // actor.IsEnable(ModelEnableType.ALL)
  bool actorIsNpc = false;         // actor type NPC
  engine::Vector3 targetPosition;  // its targetTransform's position (the model's centre once loaded)
  std::int64_t actorId = 0;        // _id: the actor's server instance id
};

// What an NPC's action menu asked of the next talk with it, as the server
// wrote it on the NPC's pick record: an ability with its values and season
// type, or an index into the NPC's action-menu row (0: none).
struct MirelPendingActionMenu {
  std::string ability;
  std::vector<std::string> abilityValues;
  int abilitySeasonType = 0;
  int index = 0;
};

// What a tap's action choice reads of the picked actor: its NPC type row
// (none without one), its state and capsule, and whether the local player
// may attack it (MirelControlActor.IsAttackAble).
struct MirelPickActor {
  std::int64_t instanceId = 0;
  int actorType = 0;                  // an ActorType constant
  std::optional<int> npcTypeGroup;    // GameNpcType.npcTypeGroup
  bool isEmotionNpcType = false;      // GameNpcType.emotion is set
  int interactionNpcType = 0;         // GameNpcType.interactionNpcType
  std::string searchListTab;          // GameNpcType.searchListTab
  std::string npcTypeStringKey;       // GameNpcType.stringKey
  bool isInit = false;                // context.IsInit
  bool isPlacementDummy = false;      // _isPlacementDummy
  std::string curCUID;
  int serverActorState = 0;           // gamePlayerData.serverActorState
  bool isDeadOrGroggy = false;
  bool isAttackAble = false;
  bool isAttackAblePC = false;        // MirelControlActor.IsAttackAblePC
  int dimension = 0;                  // the player data's dimension
};

// The actors: the actor manager (MirelActorManager), the spawn manager
// (MirelActorSpawnManager), the local player's control actor
// (MirelControlActor) with its player data (MirelPlayerData) and command
// queue, each actor's context, transform, event queue (MirelActorEventWork)
// and state machine, the selected target and the pick data. Actors are
// named by their server instance id. The subsystem updates its actors and
// clears its caches through its own frame hooks and scene listeners.
// Main thread only.
class ActorsFace {
 public:
  static constexpr std::string_view kFaceName = "actors";

  virtual ~ActorsFace() = default;

  static ActorsFace& Get() { return FaceSlot<ActorsFace>::Get(); }

  // ActorRemoveReason.
  enum RemoveReason {
    LOG_OUT = 0, OFFLINE = 1, MOVE_CAPSULE = 2, DEATH = 3, REMOVE_NPC = 4, REMOVE_DAY_MONSTER = 5,
    REMOVE_NIGHT_MONSTER = 6, DO_NOT_CLEAR_DEAD_BODY = 7, BOSS_CLEAR = 8, SHIFT_MOVE = 9,
  };
  // ActorType values callers test.
  static constexpr int STONE_SHADOW = 6;
  static constexpr int STONE_MONSTER = 7;
  static constexpr int DUMMY_LOBBY = MirelDummyActor::DUMMY_LOBBY;
  // TemporaryActorType for removal.
  static constexpr int kTempTypeNone = 0;
  static constexpr int kTempTypeSummon = 1;
  // TeleportStatus.Start.
  static constexpr int kTeleportStart = 0;
  // ModelRenderType.ALL.
  static constexpr int kRenderMaskAll = 12;
  static constexpr int kWeaponSword = 16;
  static constexpr int kActorEventMove = 0;          // MirelActorEventType.Move
  static constexpr int kActorEventReserveMove = 11;  // MirelActorEventType.ReserveMove
  static constexpr int kServerActorStatePrivateShop = 11;
  static constexpr int kCameraAttentionSpawnDirection = 1;
  static constexpr int kStateSkillCasting = 6;  // MirelActorStateType.Skill_Casting
  static constexpr int kIdlePlayTypeNone = 3;   // IdleStatePlayType.None
  static constexpr int kIdlePlayTypeBattle = 0;  // IdleStatePlayType.PLAY_ANIM_IDLE
  static constexpr int kIdlePlayTypeTown = 1;    // IdleStatePlayType.PLAY_ANIM_IDLE_TOWN (peaceful)

  // ---- MirelControlActor ----
  // TryGet: a control actor is registered.
  virtual bool HasControlActor() = 0;
  // ControlActorId: -1 without one.
  virtual std::int64_t ControlActorId() = 0;
  // The local player's display name (gamePlayerData); none without the
  // actor or before a name is set.
  virtual std::optional<std::string> ControlActorDisplayName() = 0;
  // The class name of the local player's actor row (gameActorData.klass);
  // none without the actor or its row.
  virtual std::optional<std::string> ControlActorKlass() = 0;
  // What a model view copies from a live actor (UIActorModelViewPanel.
  // Context.SetActor, MirelControlActor.TryGet for the local player's look):
  // its equipped item keys with their dyes, its actor row's key, its model
  // path, its hair, skin and eye colours and its weapon's enchant level.
  // None without the actor.
  virtual std::optional<MirelDummyActor> ActorLook(std::int64_t id) = 0;
  // MirelActorManager.Create<MirelControlActor> from the login result's
  // player record, made the control actor (channel-enter preparation).
  virtual void CreateControlActor(const KVNF::PC& pc) = 0;
  // The control actor's instanceId set to the login's user id.
  virtual void SetControlActorInstanceId(std::int64_t id) = 0;
  // Yaw of the control actor's rotation, degrees 0 to 360.
  virtual float ControlActorYaw() = 0;
  // ToTargetYaw of the control actor's transform: the yaw, degrees 0 to 360,
  // the player is turning to (its walk's end, or its attack's target).
  virtual float ControlActorToTargetYaw() = 0;
  virtual float GetMoveSpd() = 0;
  // The weapon type of the equipped weapon; Sword without a player.
  virtual int GetWeaponItemType() = 0;
  // The control actor's context: IsValidationCapsule, and its clear.
  virtual bool IsControlActorValidationCapsule() = 0;
  virtual void ClearControlActorValidationCapsule() = 0;
  // MirelControlActor.OnMoveAheadEvent: `onMoveAhead` hears the local player
  // start moving by hand (a tap on the ground or the pad) until the returned
  // token is dropped; none without a local player.
  virtual std::shared_ptr<void> SubscribeControlActorMoveAhead(std::function<void()> onMoveAhead) = 0;
  // Runs the local player's move-ahead callbacks (a pad step sent); nothing
  // without a local player.
  virtual void RunControlActorMoveAhead() = 0;
  // MirelActorEventWork.RemoveReserveMove of the local player: its queued
  // reserved moves go; nothing without a local player.
  virtual void RemoveControlActorReserveMove() = 0;
  // MirelActorAbnormalState.RemoveAllEffect of the local player while its
  // current state is the abnormal one; nothing otherwise.
  virtual void RemoveControlActorAbnormalEffects() = 0;
  // The local player's tower floor; none without a control actor.
  virtual std::optional<MirelTowerFloor> ControlActorTowerFloor() = 0;
  virtual bool IsEnemySkillRange(std::int64_t actorId) = 0;
  // MirelControlActor.IsPKStatus: the local player's PK switch is on in a
  // toggle-PK capsule, or its capsule forces PK; false without one.
  virtual bool IsControlActorPKStatus() = 0;
  // MirelControlActor.IsInHousingCapsule: the local player stands in a
  // loaded private-land capsule; false without a local player.
  virtual bool IsInHousingCapsule() = 0;
  virtual void SetChangeChannelExpireTime(std::int64_t ms) = 0;
  virtual void SetSelectedDimension(int dimension) = 0;
  virtual void SetSummonCommandMode(int type, bool useMessage) = 0;
  virtual void ClearWaittingEntry() = 0;
  virtual void AddOrUpdateWaittingEntry(const KVNF::PCControlWaittingEntry& entry) = 0;
  virtual void DeleteWaittingEntry(const KVNF::PCControlDelWaittingEntry& entry) = 0;
  virtual void SetControlFlag(const KVNF::PCControlFlag& flag) = 0;
  virtual void SetMoveSpd(const KVNF::PCControlMovespd& movespd) = 0;
  virtual void SetExcludeFilter(int excludeFlag) = 0;
  virtual void SetTowerRewardInfo(const KVNF::PCTtowerGauge* gauge, bool init) = 0;
  virtual void SetFullness(const KVNF::PCControlFullness& fullness) = 0;
  virtual void SetAttentionPoint(const KVNF::PCControlAttention& attention) = 0;
  virtual void OnTeleportArriveCameraAttention(int attentionType, const engine::Vector3& clientPosition) = 0;
  // The actor with that id becomes the control actor's target; false (and
  // nothing done) when there is no such actor.
  virtual bool SetTargetActor(std::int64_t actorId) = 0;
  virtual void UnTarget() = 0;
  // DoMoveHitPoint: walks the local player to a tapped ground point (at
  // once with a move request, or through a reserved move while busy).
  virtual void DoMoveHitPoint(const engine::Vector3& hitPos) = 0;
  // DoRescue: the rescue button on a groggy actor (walks there to rescue)
  // or on the local player itself (asks for help). Nothing for an id
  // without an actor.
  virtual void DoRescue(std::int64_t targetActorId) = 0;
  // MirelActorTargetChange: the selected target id, below 0 when none.
  virtual std::int64_t SelectedTargetId() = 0;
  // MirelActorTargetChange.EventChangeSelectedAID: the listener hears each
  // new selected id (-1 when the target is reset) until removed with the
  // token it gave.
  virtual engine::EventToken AddSelectedTargetListener(std::function<void(std::int64_t)> listener) = 0;
  virtual void RemoveSelectedTargetListener(engine::EventToken token) = 0;
  // Battle power: the stored value written without the change event, the
  // full record of an update, the servants' values.
  virtual void SetBattlePowerValue(std::int64_t value) = 0;
  virtual void SetBattlePower(const KVNF::PCControlBattlePower& power) = 0;
  virtual void SetServantBattlePowerData(
      const google::protobuf::RepeatedPtrField<KVNF::PCControlSmBattlePower>& list) = 0;
  // optionData.UpdateOptionList and its option-change listener: the answer
  // of an option change, with the request's context and the result (0 for
  // success, when the records replace the stored ones).
  virtual void UpdateOptionList(int type, const google::protobuf::RepeatedPtrField<KVNF::Param>& data,
                                std::int64_t context, int result) = 0;
  // optionData.SendOptionChange: asks the server to change the local
  // player's stored options of a type; `listener` hears, once the answer's
  // records are stored, whether the server took it. False (nothing sent)
  // without a local player.
  virtual bool SendOptionChange(int type, const std::vector<KVNF::Param>& updateList,
                                const std::vector<int>& deleteList, std::function<void(bool)> listener) = 0;
  // optionData.GetOption: the stored record of that type and id, for
  // immediate use; null without one or without a local player.
  virtual const KVNF::Param* GetOption(int type, int id) = 0;
  // optionData.GetOptionList: the stored records of a type, in stored
  // order, for immediate use; null when the type never arrived or without a
  // local player.
  virtual const std::vector<KVNF::Param>* GetOptionList(int type) = 0;
  // optionData.IsInDisassembleOption: the automatic disassembly of the
  // rarity is on and its highest tier is at least `tier`; false without a
  // local player or before the setting arrived.
  virtual bool IsInDisassembleOption(int rarity, int tier) = 0;
  // optionData's exclusions of the automatic disassembly: tradeable,
  // appraisable and collectible items are left out; false without a local
  // player.
  virtual bool IsInExcludeTradeableItemOption() = 0;
  virtual bool IsInExcludeAppraisableItemOption() = 0;
  virtual bool IsInExcludeCollectibleItemOption() = 0;
  // The local player's level (gamePlayerData); none without one.
  virtual std::optional<int> ControlActorLevel() = 0;
  // The local player's language and region (its player data's culture);
  // none without the player or without a culture in its record.
  virtual std::optional<MirelCulture> ControlActorCulture() = 0;
  // The local player's greatest fullness (set by the server's fullness
  // push); none without the player.
  virtual std::optional<float> ControlActorMaxFullness() = 0;
  virtual void SetAfterServerActorStateActionReady(std::int64_t durationMs) = 0;
  virtual void PlayJumpActionAfterEvent() = 0;
  // MirelActor.DoJumpPortal: once the destination portal's capsule has
  // loaded, the actor jumps through the portal (the portal's identifier) to
  // the position `offset` (the portal itself for a zero position);
  // `onComplete` gets the success flag and the destination capsule id once
  // it has arrived. False (and no call) without such an actor or portal.
  virtual bool DoJumpPortal(std::int64_t id, engine::Ref<engine::Component> destPortal, const engine::Vector3& offset,
                            std::function<void(bool, const std::string&)> onComplete) = 0;
  // Whether the object or one of its parents carries the local player's
  // actor, and that actor is enabled for every model flag (ModelEnableType
  // ALL): what a portal's trigger asks of a collider inside it.
  virtual bool IsControlActorObject(const engine::SceneObject* obj) = 0;
  // Whether the object or one of its parents carries the local player's
  // actor, its model shown or not (what a game cabinet's trigger asks).
  virtual bool IsControlActorCarrier(const engine::SceneObject* obj) = 0;
  // The local player's portal-exit tracker (MirelActorPortalOuted): whether
  // it has left every portal area since the last ReCalculate.
  virtual bool IsControlActorPortalOuted() = 0;
  virtual void ReCalculatePortalOuted() = 0;
  // MirelControlActor.IsCanCutNaviPortalJump: the local player may cut its
  // navigation move for a portal walk (false without one).
  virtual bool IsControlActorCanCutNaviPortalJump() = 0;
  // The local player is walking a cut navigation path (false without one).
  virtual bool IsControlActorCutNaviMoving() = 0;
  // MirelControlActor.GetWaittingEntryByType(type) gives an entry.
  virtual bool HasWaittingEntry(int type) = 0;
  // MirelControlActor.GetWaittingEntry(entryId) gives an entry.
  virtual bool HasWaittingEntryById(const std::string& entryId) = 0;

  // ---- the control actor's player data (MirelPlayerData) ----
  virtual void SetPlayerData(const KVNF::PC& pc) = 0;
  virtual void SetGuild(std::int64_t guildId, const std::string& guildName, int guildLevel,
                        std::int64_t allianceGroupId) = 0;
  virtual std::int64_t GuildID() = 0;
  virtual int Dimension() = 0;
  virtual int ServerActorState() = 0;
  virtual void SetServerActorStateAction(int state, const std::string& gatherKlass, std::int64_t targetId,
                                         int skillKey) = 0;
  virtual void SetLevelRanking(int ranking) = 0;
  // The local player's level ranking and the one before the last change
  // (0 without the player).
  virtual int ControlActorLevelRanking() = 0;
  virtual int ControlActorPreLevelRanking() = 0;
  // The player data's OnChangeLevelRanking: heard at every ranking change;
  // null removes it. Nothing without the player.
  virtual void SetLevelRankingListener(std::function<void()> listener) = 0;
  // MirelActor.SetPCStat of the local player: the stats of a stat record
  // (the skill list and item list answers carry one); nothing without the
  // local player.
  virtual void SetPCStat(const KVNF::PCStatInfo& pcstat) = 0;

  // ---- the control actor's command queue (MirelActorEventWork) ----
  virtual void AddPCControlUpdateEvent(std::shared_ptr<MirelPCControlUpdateEvent> command) = 0;
  // Writes the chat and system lines of an item update by its change reason.
  virtual void SendUpdateItemMessage(const MirelPCControlUpdateEvent& command, bool& goodItem) = 0;

  // ---- MirelActorSpawnManager ----
  // The local player's control actor; `onFinishPartsModelLoad` runs once its
  // base model has loaded. False when nothing was spawned.
  virtual bool SpawnControlActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                                 float facing, float moveSpd, std::function<void()> onFinishPartsModelLoad) = 0;
  // The entry kind of an actor that did not enter by a move of its own (an
  // actor already standing in the area when the player arrives).
  static constexpr int kServerEnterMoveNone = 10;
  // Any other actor. False when nothing was spawned.
  virtual bool SpawnActor(const KVNF::PC& pc, const engine::Vector3& start, const engine::Vector3& target,
                          float facing, float moveSpd, const std::string& cuid, const std::string& ciid,
                          std::int64_t timestamp, int moveType, int serverEnterMoveType) = 0;
  // Forced synchronous loading: the spawn does not fade the scene in.
  virtual bool IsForceSyncLoad() = 0;
  // The end of a relay-start answer (fades the play scene in when loading
  // synchronously).
  virtual void OnFinishProcessRelayStartRes() = 0;
  // A preview actor; the answer is its instance id (0 for none).
  virtual std::int64_t SpawnDummyActor(const MirelDummyActor& preview) = 0;

  // ---- MirelActorManager ----
  virtual std::optional<MirelActorInfo> GetActor(std::int64_t id) = 0;
  virtual bool HasActor(std::int64_t id) = 0;
  // The actor list (_lstGameActor): the ids of every actor in the field,
  // in the order they were added.
  virtual std::vector<std::int64_t> GetActorList() = 0;
  // IsEquippedSummonStoneActor: a servant of that actor key stands in the
  // field as the local player's own; false without a local player.
  virtual bool IsEquippedSummonStoneActor(int actorKey) = 0;
  // GetOwnerSummonActorByKey: the id of the local player's own servant of
  // that actor key standing in the field, 0 when there is none.
  virtual std::int64_t GetOwnerSummonActorByKey(int actorKey) = 0;
  // MirelActorTargetChange.ForceTargetActorKey: while set (not -1), the
  // local player's automatic target choice takes the actor of that key.
  virtual void SetForceTargetActorKey(int actorKey) = 0;
  // Removes after `delay` seconds (0: at once).
  virtual void RemoveActor(std::int64_t id, float delay, int tempType, int reason) = 0;
  virtual void RemoveDummyActor(std::int64_t id) = 0;
  // After the matching setting changed: every actor's nickname plate, its
  // helmet part and its private-shop sign follow the setting again.
  virtual void UpdateNicknameOnOff() = 0;
  virtual void UpdateShowHelmetOption() = 0;
  virtual void UpdatePrivateShopOnOff() = 0;
  // MirelActorManager.UpdateChangeCapsulePosition: after a map data answer
  // moved the capsules, every actor in one moves with it.
  virtual void UpdateChangeCapsulePosition() = 0;
  // Every actor, the control actor too with `isClearAll`.
  virtual void Clear(bool isClearAll) = 0;
  // The actors a relay-start answer no longer lists are removed.
  virtual void CheckRemoveActor(const KVNF::sc_channel_relaystart_res& res) = 0;

  // ---- one actor ----
  virtual std::string Guid(std::int64_t id) = 0;
  virtual MirelActorRow Row(std::int64_t id) = 0;
  // gameActorTrasnform: the current position and the bound radius.
  virtual engine::Vector3 Position(std::int64_t id) = 0;
  virtual float BoundRadius(std::int64_t id) = 0;
  // GetTarget: the id of the actor's target, when it has one.
  virtual std::optional<std::int64_t> TargetId(std::int64_t id) = 0;
  virtual void SetCurrentCapsuleId(std::int64_t id, const std::string& cuid) = 0;
  // MirelActor.SetupCurrentCapsule(position): the actor's current capsule
  // found again from where it stands; nothing without such an actor.
  virtual void SetupCurrentCapsuleFromPosition(std::int64_t id) = 0;
  // The actor's context reports a valid capsule.
  virtual bool IsValidCapsule(std::int64_t id) = 0;
  virtual void SetAdjustCapsule(std::int64_t id, bool adjust) = 0;
  virtual void SetGatherTime(std::int64_t id, float current, float max) = 0;
  // IsRender(ModelRenderType).
  virtual bool IsRender(std::int64_t id, int mask) = 0;
  // IsAbnormalEffect: the actor shows the dark-mode change.
  virtual bool HasChangeDarkMode(std::int64_t id) = 0;
  // MirelActorTransform.SetNaviPosition.
  virtual void SetNaviPosition(std::int64_t id, const engine::Vector3& position, bool applyImmediate) = 0;
  // UpdateDPadMove along way points.
  virtual void UpdateDPadMove(std::int64_t id, const std::vector<PathGuiderData>& wayPoints, float speed) = 0;
  virtual void FlyMove(std::int64_t id, const engine::Vector3& destination, float arriveSeconds) = 0;
  virtual void HideSummonMonsterEffect(std::int64_t ownerId, std::int64_t summonId) = 0;
  virtual void EnablePhysics(std::int64_t id) = 0;
  virtual void DisablePhysics(std::int64_t id) = 0;
  // Stops the actor's capsule fly move (its context's game capsule move
  // control), when it has one.
  virtual void StopCapsuleFlyMove(std::int64_t id) = 0;
  // MirelActor.DoTeleport(status, onFinish) with a TeleportStatus value
  // (Start 0, Arrive 1, End 2); false (and no call) without such an actor.
  virtual bool DoTeleport(std::int64_t id, int status, std::function<void()> onFinish) = 0;
  // MirelActorManager.GetTempSummonActorArray: the ids of the parked
  // temporary summons (removed as summons, kept for their owner's return).
  // The actor operations taking an id reach them too.
  virtual std::vector<std::int64_t> GetTempSummonActorArray() = 0;
  // The state type of the actor's current state; none when its state
  // machine has no current state (or there is no such actor).
  virtual std::optional<int> CurrentStateType(std::int64_t id) = 0;
  virtual void DoIdle(std::int64_t id, int playType, bool forceTownIdle) = 0;
  // MirelActorEventWork.AddActorEvent on the actor's queue.
  virtual void AddActorEvent(std::int64_t id, std::shared_ptr<MirelActorEvent> event, bool fromReceiveServer) = 0;
  // Buff packets of the combat layer on the actor.
  virtual void ApplyBuffPacket(std::int64_t id, const google::protobuf::RepeatedPtrField<KVNF::Buff>& buffs,
                               int duration, std::int64_t time, bool initial, bool silent) = 0;
  virtual void ApplyInitBuffPacket(std::int64_t id, const std::vector<const KVNF::Buff*>& buffs) = 0;

  // ---- a preview actor and its model ----
  virtual void SetVisible(std::int64_t id, bool visible) = 0;
  virtual bool IsBaseModelLoaded(std::int64_t id) = 0;
  // The handler runs each time the actor's base model finishes loading,
  // until removed with the token it gave (an empty token without such an
  // actor; removing it again or after the actor is gone does nothing).
  virtual engine::EventToken AddBaseModelLoadHandler(std::int64_t id, std::function<void()> handler) = 0;
  virtual void RemoveBaseModelLoadHandler(std::int64_t id, engine::EventToken token) = 0;
  // MirelActorManager's removal event: the handler hears the guid of each
  // actor removed, until removed with the token it gave.
  virtual engine::EventToken AddActorRemovedHandler(std::function<void(const std::string& guid)> handler) = 0;
  virtual void RemoveActorRemovedHandler(engine::EventToken token) = 0;
  // MirelActorManager.SetPrivateLandEditMode: while a private land is
  // edited, only the NPCs its edit mode shows stay drawn in capsule `cuid`;
  // off, every actor there is drawn again.
  virtual void SetPrivateLandEditMode(bool active, const std::string& cuid) = 0;
  // Takes off all equipment and puts on every item key.
  virtual void ReEquip(std::int64_t id, const std::vector<int>& itemKeys) = 0;
  // One item the local player wears, as the item model holds it.
  struct WornItem {
    std::int64_t id = 0;
    int key = 0;
    std::vector<std::uint32_t> colors;
  };
  // The local player wears exactly these items: what it no longer wears
  // comes off, what is new or changed goes on; on a change the part models
  // reload and the weapon skill slots follow the weapon (Fist without one).
  // Nothing without a local player.
  virtual void FollowControlActorEquipment(const std::vector<WornItem>& worn) = 0;
  // LoadAsyncModelParts: reloads the part models from the equipment.
  virtual void LoadAsyncModelParts(std::int64_t id) = 0;
  // The dye colours of the equipped items (one list of packed 0xRRGGBBAA
  // colours per item, in item order) and the enchant glow
  // (gamePlayerData.enchantLvObserver).
  virtual void SetEquipColors(std::int64_t id, const std::vector<std::vector<std::uint32_t>>& colors) = 0;
  virtual void SetEnchantLevel(std::int64_t id, int level) = 0;
  // The model's colours, written before a reload.
  virtual void SetColors(std::int64_t id, const engine::Color& skin, const engine::Color& hair,
                         const engine::Color& eye) = 0;
  // MirelModel.ApplySkinColor / ApplyHairColor / ApplyEyeColor: stored and
  // applied to the loaded parts at once.
  virtual void ApplySkinColor(std::int64_t id, const engine::Color& c) = 0;
  virtual void ApplyHairColor(std::int64_t id, const engine::Color& c) = 0;
  virtual void ApplyEyeColor(std::int64_t id, const engine::Color& c) = 0;
  // The transform of the model's animator once it has loaded, else none.
  virtual engine::Transform* AnimatorTransform(std::int64_t id) = 0;
  // ---- what a cut scene's timeline asks of the actors it moves ----
  // The model's moving animator (MirelModel's), once the model is in; else none.
  virtual engine::Transform* MovingAnimatorTransform(std::int64_t id) = 0;
  // MirelModel.SetDynamicOccusion: occlusion of the model's shown renderers.
  virtual void SetDynamicOccusion(std::int64_t id, bool value) = 0;
  // The actor's transform status becomes STATUS_CUTSCENE, and it stands at
  // once at the position, turned to the rotation.
  virtual void PlaceForCutScene(std::int64_t id, const engine::Vector3& position,
                                const engine::Quaternion& rotation) = 0;
  // The actor's ActorKlassType (humanM 8, humanW 16, Monster 32), taken
  // from its actor row; 0 without the actor.
  virtual int ActorKlassType(std::int64_t id) = 0;
  // While the actor plays its jump state: `onFinish` joins the state's
  // finish events (it runs once, at the landing) and the answer is true;
  // false, with nothing kept, otherwise.
  virtual bool AddJumpFinishEvent(std::int64_t id, std::function<void()> onFinish) = 0;
  // The model's centre socket to a world height, keeping x and z.
  virtual void SetCentreSocketHeight(std::int64_t id, float height) = 0;
  // The actor's root object and its model's object (none without them).
  virtual engine::SceneObject* ActorObject(std::int64_t id) = 0;
  virtual engine::SceneObject* ModelObject(std::int64_t id) = 0;
  // MirelModel of the actor: whether its current clip is `clipName`, and
  // whether that clip loops (both false without the actor or its model).
  virtual bool IsPlayingClip(std::int64_t id, const std::string& clipName) = 0;
  virtual bool IsLoopAnimation(std::int64_t id, const std::string& clipName) = 0;
  // MirelActorTransform.ModelHeight: the height of the actor's character
  // controller (0 without one).
  virtual float ModelHeight(std::int64_t id) = 0;
  // The actor's movement component on or off.
  virtual void SetMoveEnabled(std::int64_t id, bool enabled) = 0;
  // MirelActor.DoEmotion(type, animationEndToIdle, playAnimName) without an
  // end callback or a hide time (a custom emotion plays the animation).
  virtual void DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle,
                         const std::string& playAnimName) = 0;
  // The same with the end callback and the hide time (seconds; a positive
  // one ends the emotion after that long); nothing without the actor.
  virtual void DoEmotion(std::int64_t id, int emotionType, bool animationEndToIdle, const std::string& playAnimName,
                         std::function<void()> onEndEvent, float hideTime) = 0;
  // MirelModel.GetAnimationLength(clip, 0): the clip's length on the
  // actor's model, 0 without the actor or the clip.
  virtual float AnimationLength(std::int64_t id, const std::string& clip) = 0;

  // ---- picking ----
  // The pick data on this very object (not its parents), or nothing.
  virtual std::optional<MirelPickData> FindPickData(engine::SceneObject* obj) = 0;
  // The last picked point on the actor's pick data (hitPoint); nothing for
  // an id without an actor.
  virtual void SetHitPoint(std::int64_t actorId, const engine::Vector3& point) = 0;
  // The picked actor as the action choice reads it; none without one.
  virtual std::optional<MirelPickActor> PickActor(std::int64_t id) = 0;
  // The action-menu choice pending on the actor's pick record (none without
  // the actor), and MirelPickableObject.ResetActionMenu: clears it.
  virtual std::optional<MirelPendingActionMenu> PendingActionMenu(std::int64_t id) = 0;
  virtual void ResetActionMenu(std::int64_t id) = 0;
  // MirelPickableObject._runQuestId: the quest the actor's menu choice left
  // to run, handed out once (the record's copy is emptied); empty without
  // the actor or such a quest.
  virtual std::string TakeRunQuestId(std::int64_t id) = 0;
  // The local player may act on a tap: it exists, is enabled for every
  // model flag, is neither dead, groggy, asleep nor frozen, has physics,
  // and no NPC dialog is shown; an actor pick also needs no private shop
  // of its own, a ground pick no move or control block.
  virtual bool IsReadyToPick(bool forActorPick) = 0;
  // MirelControlActor.DoMoveTargetActor(actor, moveAfterActionType
  // (MoveAfterActionType: Attack 0, Gather 1, PrivateShop 2, NpcTalk 3,
  // Emotion 4), isServerAction); false when refused or without the actor.
  virtual bool DoMoveTargetActor(std::int64_t id, int moveAfterActionType, bool isServerAction) = 0;
  // A tapped housing object's seat (a MirelPickableObject of type
  // HOUSING_OBJECT): `stringId` names the seat ("<object id>&<seat id>"),
  // `emotionKey` is its emotion, `startPoint` the seat's start point nearest
  // the player and `objectTransform` the object's own.
  struct HousingEmotionTarget {
    std::string stringId;
    int emotionKey = 0;
    engine::Transform* objectTransform = nullptr;
    engine::Vector3 startPoint;
  };
  // MirelControlActor.DoMoveTargetActor(housing object, Emotion,
  // isServerAction): the local player walks to the seat's start point and
  // there asks for the seat's emotion; nothing without a local player.
  virtual void DoMoveTargetHousingObject(const HousingEmotionTarget& target, bool isServerAction) = 0;
  // MirelControlActor.IsJumpActionAfterMove, and its after-jump callback
  // (_onJumpAfterEvent, a later one replaces an earlier one).
  virtual bool IsJumpActionAfterMove() = 0;
  virtual void SetJumpAfterEvent(std::function<void()> onJumpAfter) = 0;
  // MirelActorTargetChange.ResetTarget.
  virtual void ResetTarget() = 0;
  // The local player plays the emotion state on this very actor.
  virtual bool IsPlayingEmotionOn(std::int64_t id) = 0;
  // MirelActorHopping.DoHopping of the local player: one hop.
  virtual void DoHopping() = 0;
  // MirelActorManager.GetPCActors: the ids of the player-group actors.
  virtual std::vector<std::int64_t> PCActorIds() = 0;

  // ---- what the d-pad asks of the local player ----
  // MirelActor.IsDeadOrGrrogy of the control actor; false without one.
  virtual bool IsControlActorDeadOrGrrogy() = 0;
  // MirelControlActor.IsValidInCapsule: it exists and its capsule is valid.
  virtual bool IsValidInCapsule() = 0;
  // MirelControlActor.IsPossibleClientEvent; false without a control actor.
  virtual bool IsPossibleClientEvent() = 0;
  // MirelActor.IsPlayMoving of the control actor (a cut-scene navigation
  // move or a jump); false without one.
  virtual bool IsControlActorPlayMoving() = 0;
  // MirelActorTransform.IsMoving of the control actor: it has way points
  // left (walking anywhere, a tapped target included); false without one.
  virtual bool IsControlActorMoving() = 0;
  // MirelActor.IsAttackState and IsSkillStateNotCheckNormalAttack of the
  // control actor; false without one.
  virtual bool IsControlActorAttackState() = 0;
  virtual bool IsControlActorSkillStateNotCheckNormalAttack() = 0;
  // MirelActorCache.CenterSocketPosition: the actor's centre socket (its
  // model's transform while the model carries no sockets); none without
  // such an actor.
  virtual std::optional<engine::Vector3> CenterSocketPosition(std::int64_t id) = 0;
  // UpdateDPadMove with no list: the actor leaves the Move state for idle.
  virtual void StopDPadMove(std::int64_t id) = 0;

  // ---- what the content cameras ask of actors ----
  // MirelActorManager.HidActorHeadInfo: every shown head-info plate hides.
  virtual void HidActorHeadInfo() = 0;
  // The actor's model as the NPC close-up waits for it and frames it; none
  // without the actor.
  virtual std::optional<MirelNpcCameraModel> NpcCameraModel(std::int64_t id) = 0;
  // MirelTransform.SetRotationDirSlerp: the actor turns towards `dir`.
  virtual void SetRotationDirSlerp(std::int64_t id, const engine::Vector3& dir, float speed) = 0;
  // The yaw (degrees, 0 to 360) of the actor rotation of the actor with
  // that guid (MirelActorManager.GetActorByGuid); none without one.
  virtual std::optional<float> ActorYawByGuid(const std::string& guid) = 0;
  // MirelActor.IsFinishLoad: the actor's model has finished loading.
  virtual bool IsFinishLoad(std::int64_t id) = 0;
  // MirelControlActor.GetAreaType (MirelAreaType: Union 1, Field 2, Tower 3).
  virtual int GetAreaType() = 0;

  // ---- what the cut-scene clips ask of actors ----
  // MirelActorVisibleControl: the show rules of the cut scene that plays
  // (`playing` false: none), SetVirtualCameraEnableActor for one actor
  // (nothing while no cut scene plays), SetVirtualCameraEnableAllActor
  // (every actor hidden for the cut scene) and RemoveVirtualCameraEnable
  // (every actor shown again, the rules dropped).
  virtual void SetCutSceneShow(bool playing, int showType, int subShowType, bool useShowSubActor) = 0;
  // MirelActorVisibleControl.SetScreenShotEnable: which actors of a category
  // (PC 1, STONE_MONSTER 2, MONSTER 4, NPC 8, ALL 15) show in screenshots
  // (NONE 16, PARTY_GUILD 32, MINE 64, OTHER 128, ALL 224), applied to every
  // actor at once.
  virtual void SetScreenShotEnable(int enableType, int enableSubType) = 0;
  // MirelActorVisibleControl.SetEnableRoulletMode: true shows only the
  // actors allowed in the roulette room, false shows the others again.
  virtual void SetEnableRoulletMode(bool value) = 0;
  virtual void SetVirtualCameraEnableActor(std::int64_t id) = 0;
  virtual void SetVirtualCameraEnableAllActor() = 0;
  virtual void RemoveVirtualCameraEnable() = 0;
  // The actor's movement component (MirelActorTransform): its status
  // (STATUS_DEFAULT 0, STATUS_CUTSCENE 2; -1 without the actor), SetStatus,
  // SetPosition for a status and SetRotation, both applied at once, and
  // OriginEulerRotation (degrees).
  static constexpr int TRANSFORM_STATUS_DEFAULT = 0;
  static constexpr int TRANSFORM_STATUS_CUTSCENE = 2;
  virtual int TransformStatus(std::int64_t id) = 0;
  virtual void SetTransformStatus(std::int64_t id, int status) = 0;
  virtual void SetTransformPosition(std::int64_t id, const engine::Vector3& position, int status) = 0;
  virtual void SetTransformRotation(std::int64_t id, const engine::Quaternion& rotation) = 0;
  virtual std::optional<engine::Vector3> OriginEulerRotation(std::int64_t id) = 0;
  // The actor's context: it sits returned in its pool (true without the actor).
  virtual bool IsContainPool(std::int64_t id) = 0;
  // MirelPlayerData.displayName of the actor; none without one.
  virtual std::optional<std::string> DisplayName(std::int64_t id) = 0;
  // MirelModel.GetSocketTransform(type, false) of the actor's model: the
  // model object's transform for POSITION, the socket's when the model has
  // it, else the model's own; none without the actor or its model.
  virtual engine::Transform* SocketTransform(std::int64_t id, int socketType) = 0;
  // MirelModel.ResetModelObjectTransform of the actor's model.
  virtual void ResetModelObjectTransform(std::int64_t id) = 0;

  // ---- MirelActorCullingGroupManager ----
  // SetCamera: the actors' culling group measures against the game camera,
  // with the model view distance of the settings as its first band; a new
  // play scene's camera takes the place of the last one.
  virtual void SetActorCullingCamera(engine::Camera* gameCamera) = 0;
  // SetDistanceBand: a new model view distance becomes the first band.
  virtual void SetActorCullingDistanceBand(float band) = 0;

  // ---- what the waypoint and world map screens ask of the local player ----
  // MirelControlActor.IsPossibleTeleportArea(towerKey, floor, areaType): 0
  // not possible (no waypoint screen, no capsule, the floor not enabled on
  // that side, or another area type), 1 the player already stands there, 2
  // possible; 0 without a local player.
  static constexpr int TELEPORT_NOT_POSSIBLE = 0;
  static constexpr int TELEPORT_HERE = 1;
  static constexpr int TELEPORT_POSSIBLE = 2;
  virtual int IsPossibleTeleportArea(int towerKey, int floor, int areaType) = 0;

  // ---- what a fight's list reads of the actors in it ----
  // None without the actor.
  virtual std::optional<MirelActorVitals> ActorVitals(std::int64_t id) = 0;
  // MirelPlayerData.EventChangeHp: `listener` hears the actor's HP changes,
  // beside any other listener, until StopListenHp with the answer (0, and
  // nothing heard, without the actor).
  virtual std::uint64_t ListenHp(std::int64_t id, MirelHpListener listener) = 0;
  virtual void StopListenHp(std::int64_t id, std::uint64_t listenId) = 0;

  // ---- the local player's tower reward gauge (MirelControlActor) ----
  // towerRewardInfo: the latest gauge, for immediate use; null without a
  // local player or when the last player-control record carried none.
  virtual const KVNF::PCTtowerGauge* ControlActorTowerRewardInfo() = 0;
  // EventChangedTowerRewaredInfo: `listener` hears each change (the gauge
  // or null, and whether it came with a full record) until
  // StopListenTowerReward with the answer.
  virtual std::uint64_t ListenTowerReward(std::function<void(const KVNF::PCTtowerGauge*, bool)> listener) = 0;
  virtual void StopListenTowerReward(std::uint64_t listenId) = 0;

  // ---- the local player's Move state ----
  // Its enter callback: `listener` runs each time the local player starts
  // moving, until StopListenMoveEnter with the answer (0, and nothing
  // heard, without a local player).
  virtual std::uint64_t ListenMoveEnter(std::function<void()> listener) = 0;
  virtual void StopListenMoveEnter(std::uint64_t listenId) = 0;
};
