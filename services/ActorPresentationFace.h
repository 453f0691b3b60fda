#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"
#include "services/MirelNpcCameraModel.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class MirelActor;
struct MirelActorSpawn;
struct QuestActorTopIconData;

// The actors' presentation, as the session and the play scene call it: the
// head-info plates (MirelActorHeadInfo), the actor's model effects
// (MirelModel: dissolve, look effects, sockets), one-shot effects
// (MirelEffect) and the outline render features. Actors are named by their
// server id. The subsystem loads its pools and caches and clears them
// through its own scene listeners. Main thread only.
class ActorPresentationFace {
 public:
  static constexpr std::string_view kFaceName = "actor presentation";

  virtual ~ActorPresentationFace() = default;

  static ActorPresentationFace& Get() { return FaceSlot<ActorPresentationFace>::Get(); }

  // A part the actor wants on its model: its slot (ModelPartsType), the
  // template path without extension (empty for none), the equip item type
  // and the item's dye colours.
  struct ModelPartRequest {
    int partsType = 0;
    std::string path;
    int itemType = 0;
    std::vector<std::uint32_t> colors;
  };

  // ---- the model's load controller (MirelActorAssetLoadController) ----
  // Each answers false when no presentation loads models; the actor then
  // counts its model as in by itself.
  // PushLoadBaseModel: the record's onFinishBaseModelLoad callbacks run
  // once the base model is installed.
  virtual bool PushLoadBaseModel(MirelActor& actor, const MirelActorSpawn& actorSpawn) = 0;
  // DoLoadBaseModel: sends a base model request that waits (culling).
  virtual bool DoLoadBaseModel(MirelActor& actor) = 0;
  virtual bool IsReadyBaseLoadedStatus(const MirelActor& actor) = 0;
  // The parts (Part slots FACE to BOOK): `onFinish` runs once they are in,
  // at once when none has to load.
  virtual bool LoadModelParts(MirelActor& actor, const std::vector<ModelPartRequest>& parts,
                              std::function<void()> onFinish) = 0;
  // The actor is reset or pooled: its loads are withdrawn and its model
  // and parts released.
  virtual void ResetModel(MirelActor& actor) = 0;
  // The installed base model's object, whose animator is the model's; none
  // before it is in.
  virtual engine::SceneObject* ModelObject(const MirelActor& actor) = 0;
  // PushChangeBaseModel: the actor's base model becomes this template
  // (a transformation or its end); the parts follow once it is in.
  virtual void PushChangeBaseModel(MirelActor& actor, const std::string& modelTemplate) = 0;
  // MirelModel.ResetModelObjectTransform: the model object back at the
  // actor's origin, unturned.
  virtual void ResetModelObjectTransform(MirelActor& actor) = 0;

  // ---- the model's sockets (MirelModel) ----
  // GetSocketTransform(socketType, ignoreNullCheck): POSITION gives the
  // installed model object's transform (none before it is in); any other
  // type the socket, or, without ignoreNullCheck, the model's own
  // transform when the socket is missing. None without a model.
  virtual engine::Transform* GetSocketTransform(const MirelActor& actor, int socketType, bool ignoreNullCheck) = 0;
  // GetSocketTransform(socketName): the socket of the BodySocketType that
  // the socket table gives the name, as above; none for a name the table
  // does not hold.
  virtual engine::Transform* GetSocketTransform(const MirelActor& actor, std::string_view socketName) = 0;
  // actorAssetBundle.isLoadedPartsModel.
  virtual bool IsLoadedPartsModel(const MirelActor& actor) = 0;
  // GetCenterSocketPos: the centre socket's world position once the base
  // model is in, the actor's position before; none without a model.
  virtual std::optional<engine::Vector3> GetCenterSocketPos(const MirelActor& actor) = 0;
  // The model's head-bone tracking switched on or off, and one frame of the
  // head turning from the actor towards `targetPos`; nothing without a model.
  virtual void SetEnableHeadBone(const MirelActor& actor, bool value) = 0;
  virtual void UpdateHeadView(const MirelActor& actor, const engine::Vector3& targetPos, float deltaTime) = 0;
  // SetVisibleSocket: the actor came into view (true) or left it.
  virtual void SetVisibleSocket(const MirelActor& actor, bool bShow) = 0;
  // MirelActorAssetBundle.SetLayerRendererObject: the model's renderer
  // objects on `checkLayer` (and not on `ignoreLayer`) move to `layer`.
  virtual void SetLayerRendererObject(const MirelActor& actor, int layer, int checkLayer, int ignoreLayer) = 0;
  // The model's render state was written: the attached particles and the
  // weapon glow show or hide with it.
  virtual void SetModelRenderState(const MirelActor& actor, bool rendering) = 0;
  // MirelModelSocket.Add/RemoveAttachedRealTimeParticle: a particle object
  // placed on the model (a buff's loop) shows and hides with the model's
  // render state while it is attached.
  virtual void AddAttachedRealTimeParticle(const MirelActor& actor, engine::SceneObject* particleObj) = 0;
  virtual void RemoveAttachedRealTimeParticle(const MirelActor& actor, engine::SceneObject* particleObj) = 0;

  // ---- the model's looks, as the animation events and cut scenes ask them ----
  // SetVisibleModelParts: the renderer of the part (ModelPartsType) shown
  // or hidden, when the part has an object and a renderer.
  virtual void SetVisibleModelParts(const MirelActor& actor, int partsType, bool bShow) = 0;
  // SetFacial: the face of an emotion type (MirelUtil.GetEmotionType).
  virtual void SetFacial(const MirelActor& actor, int emotionType) = 0;
  // PlayDissolve(life, type): type 1 runs 0 to 1, type 2 1 to 0, type 0 clears.
  virtual void PlayDissolve(const MirelActor& actor, float life, int type) = 0;
  // PlayTwincle with linear easing and no clearing at the end.
  virtual void PlayTwincle(const MirelActor& actor, float seconds, float startValue, float endValue) = 0;
  // ClearTwincle: the twinkle stopped and its colour taken off.
  virtual void ClearTwincle(const MirelActor& actor) = 0;
  // MirelModel.PlaySkillTwincle / StopSkillTwincle: the red highlight of a
  // candidate while a skill target is chosen.
  virtual void PlaySkillTwincle(const MirelActor& actor) = 0;
  virtual void StopSkillTwincle(const MirelActor& actor) = 0;
  // SetDynamicOccusion: occlusion of the shown parts' renderers; cut scenes
  // switch it off for the actors their timelines move.
  virtual void SetDynamicOccusion(const MirelActor& actor, bool value) = 0;
  // The model's moving animator (the one a cut scene's moving stream drives);
  // none before it is in.
  virtual engine::Transform* MovingAnimatorTransform(const MirelActor& actor) = 0;
  // MirelLimitCount: whether another item of the cap type (TYPE_SOUND 1,
  // ...) may be counted, and counting one for `hideTime` seconds.
  static constexpr int kLimitTypeSound = 1;
  virtual bool IsCanLimit(int limitType) = 0;
  virtual void AddLimitCount(int limitType, float hideTime) = 0;

  // The model as the NPC close-up reads it (see MirelNpcCameraModel).
  virtual MirelNpcCameraModel NpcCameraModel(const MirelActor& actor) = 0;

  // ---- MirelActorHeadInfo of an actor, when it exists ----
  // Hide: the plate hides when it is shown.
  virtual void HideHeadInfo(std::int64_t actorId) = 0;
  // The colour the plate gives the actor's name where it is listed as a target (a PK tendency shows in the PK
  // colour, otherwise the plate's own name colour); none without a plate.
  virtual std::optional<engine::Color> TargetNickNameColor(std::int64_t actorId) = 0;
  // IsPossibleRescue: the plate's groggy countdown still runs with a rescue
  // button; false without the plate.
  virtual bool IsPossibleRescue(std::int64_t actorId) = 0;
  // bExternalShowControl of the plate: whether the plate may show at all
  // (a spawn entrance keeps it off until the actor appears); nothing
  // without the plate.
  virtual void SetIsExternalShowControl(std::int64_t actorId, bool value) = 0;
  // OnClickRescueOnBtn: presses the plate's rescue button (a tap on a
  // rescuable player); nothing without the plate.
  virtual void OnClickRescueOnBtn(std::int64_t actorId) = 0;
  // MirelActorHeadInfoCalculate.ApplyActiveBillboard on the shared
  // calculator: every shown plate turns to the main camera and scales with
  // its distance, and the ordered plates take their layers. The play
  // camera runs it after its own late update, so plates face the camera's
  // final pose of the frame.
  virtual void ApplyActiveBillboard() = 0;
  // SetActiveNickName: the plate's name shown or hidden (a portal jump
  // hides it for the flight).
  virtual void SetActiveNickName(std::int64_t actorId, bool value) = 0;
  // SetNicknameColorType(value, colorType): a colour bit of the plate's
  // name (NicknameColorType) set or cleared.
  virtual void SetNicknameColorType(std::int64_t actorId, bool value, int colorType) = 0;
  // SetGroggy(remainTime, killActorId, isInit): the groggy countdown.
  virtual void SetGroggy(std::int64_t actorId, std::int64_t remainMs, std::int64_t killActorId, bool isInit) = 0;
  virtual void ShowShieldSlider(std::int64_t actorId, std::int64_t current, std::int64_t max) = 0;
  virtual void StopShieldSlider(std::int64_t actorId) = 0;
  // The plate's cast bar from `curTime` to `totalTime` seconds, and the
  // cancel-HP slider of a cast that damage can break.
  virtual void PlaySkillCast(std::int64_t actorId, float curTime, float totalTime) = 0;
  virtual void ShowSkillCancelHPSlider(std::int64_t actorId, std::int64_t curHP, std::int64_t maxHP, float remainTime,
                                       float maxRemainTime) = 0;
  // The cast bar and the cancel-HP slider taken off the plate.
  virtual void HideCastingUI(std::int64_t actorId) = 0;
  virtual void HideSkillCancelHPSlider(std::int64_t actorId) = 0;
  // The plate's private-shop sign with its text, and its reset.
  virtual void ShowPrivateShop(std::int64_t actorId, const std::string& desc) = 0;
  virtual void HidePrivateShop(std::int64_t actorId) = 0;
  // The plate's quest-icon slot used for another head effect: shown by
  // template path and order, removed only while it shows that path.
  virtual void SetQuestIcon(std::int64_t actorId, const std::string& fileName, int order) = 0;
  // An NPC's quest mark: shown as by its template path, and while the
  // minimap's compass is open the compass also points at the NPC.
  virtual void SetQuestIcon(std::int64_t actorId, const QuestActorTopIconData& mark, int order) = 0;
  virtual void RemoveQuestIconByIconName(std::int64_t actorId, const std::string& fileName) = 0;
  // Takes whatever quest mark the actor's plate shows away.
  virtual void RemoveQuestIcon(std::int64_t actorId) = 0;
  // SetNickName: the plate shows `customName`, or with an empty one the
  // player data's name and display lines anew.
  virtual void SetNickName(std::int64_t actorId, const std::string& customName) = 0;
  // UpdateActiveStatus: the plate's nickname and private-shop sign follow
  // the display settings again.
  virtual void UpdateActiveStatus(std::int64_t actorId) = 0;
  // A set-up plate follows an update of its actor's player data: its size
  // against the actor's scale, the nickname on a dimension change, the
  // tendency and PK name colours and the HP bar (a stone monster's only
  // for its owner or the owner's party). Nothing without a set-up plate.
  virtual void FollowPlayerData(std::int64_t actorId) = 0;

  // ---- MirelModel of an actor ----
  // The model's dissolve template life time, when it has one.
  virtual std::optional<float> DissolveLifeTime(std::int64_t actorId) = 0;
  virtual void StartDissolveEffect(std::int64_t actorId) = 0;
  // LookEffect.Add(ALPHA_HIDE_EFFECT, seconds).
  virtual void AddAlphaHideEffect(std::int64_t actorId, float seconds) = 0;
  // The occupation flag of a capture point (LookEffect FLAG_GAUGE, added
  // looping with the actor's id when the model lacks it): the gauge
  // stopped where it is; stopped, emptied and the occupation backdrop in
  // a side's colour (1 blue, 2 red, else hidden); or coloured for the
  // capturing side and filling from cur to target seconds. Nothing
  // without the actor or its model.
  virtual void HoldFlagGauge(std::int64_t actorId) = 0;
  virtual void ClearFlagGauge(std::int64_t actorId, int ocupancyColor) = 0;
  virtual void PlayFlagGauge(std::int64_t actorId, int gaugeColor, float cur, float target) = 0;
  // SetSharedMaterial(MirelEffect.GetAbnormalEffectMaterial(name)): the
  // abnormal look "ice", "stone" or "timestop" over the model's parts;
  // RevertOriginSharedMaterial gives the parts their own materials back.
  virtual void SetAbnormalEffectMaterial(std::int64_t actorId, const std::string& name) = 0;
  virtual void RevertOriginSharedMaterial(std::int64_t actorId) = 0;
  // An effect template played at the model's centre socket.
  virtual void PlayEffectAtCenter(std::int64_t actorId, const std::string& path, float seconds) = 0;

  // ---- the dye channels of the part that shows an equip item type
  //      (MirelActorAssetBundle.GetModelAssetByItemType) ----
  // MirelActorAsset.GetDyeCount of the part; none when the actor's model
  // has no part for the item type.
  virtual std::optional<int> GetDyeCount(std::int64_t actorId, int itemType) = 0;
  // MirelActorAsset.GetDefaultDyeByOrder: the part's own colour of a
  // channel (black without the part).
  virtual engine::Color GetDefaultDyeByOrder(std::int64_t actorId, int itemType, int index) = 0;
  // MirelActorAsset.SetDyeByArrayIndex: the part shows the colour in the
  // channel (0 to 2); nothing without the part.
  virtual void SetDyeByArrayIndex(std::int64_t actorId, int itemType, int index, engine::Color color) = 0;

  // ---- the model's hit reactions and death ----
  // SetHitActTypeData: the hit reaction values of a hit act type row (a key
  // below 1 or without a row keeps the ones it has).
  virtual void SetHitActTypeData(const MirelActor& actor, int hitActTypeKey) = 0;
  // The model's damage shake: its radius for a normal or a critical hit
  // and how long it lasts (s); none without a model.
  struct DamageVibration {
    float amount = 0.0f;
    float duration = 0.0f;
  };
  virtual std::optional<DamageVibration> GetDamageVibration(const MirelActor& actor, bool critical) = 0;
  // The white flash of a hit, and the damage clip blended over what plays.
  virtual void PlayDamageTwincle(const MirelActor& actor) = 0;
  virtual void PlayDamageBlendMotion(const MirelActor& actor) = 0;
  // The model's timed look effects (flinch, arrows, fades, flag gauge) run
  // on by this much time; the model calls it with its batched update.
  virtual void UpdateLookEffects(const MirelActor& actor, float deltaTime) = 0;
  // GetMinDistHitSocketTransform: the hit socket nearest `from` in the
  // ground plane; none without one.
  virtual engine::Transform* GetMinDistHitSocketTransform(const MirelActor& actor, const engine::Vector3& from) = 0;
  // LookEffect.Add(ARROW_EFFECT): an arrow stuck at `socket`, turned by
  // `rotation` in the world, for `seconds` once it has loaded.
  virtual void AddArrowEffect(const MirelActor& actor, float seconds, const std::string& path,
                              engine::Transform* socket, const engine::Quaternion& rotation) = 0;
  virtual void StopLoopSound(const MirelActor& actor) = 0;
  // An entry into a capsule settles the model: when it has an animation
  // event receiver, the receiver is bound to the actor again and the
  // model's looping sound stops. Nothing without the actor or a receiver.
  virtual void BindAnimationEventReceiver(std::int64_t actorId) = 0;
  // DeadRagdollMotion(true, force): the body falls pushed by `force`;
  // RevertDeadRagdoll puts it back together.
  virtual void DeadRagdollMotion(const MirelActor& actor, const engine::Vector3& force) = 0;
  virtual void RevertDeadRagdoll(const MirelActor& actor) = 0;

  // ---- spawn entrances (MirelActorSpawnEffect) ----
  // The server's spawn timing of an actor, in seconds.
  struct SpawnEffectTiming {
    float remainTime = 0.0f;
    std::string spawnAnimName;
    float startDelay = 0.0f;
    float startupTime = 0.0f;
  };
  // Puts the spawn entrance on the actor's inactive spawn object; it plays
  // once the object is activated and destroys the object at its end.
  virtual void AddSpawnEffect(engine::SceneObject& spawnObject, MirelActor& actor, const SpawnEffectTiming& timing) = 0;
  // MirelActorSpawnEffect.UnloadAll: every spawn object is destroyed.
  virtual void UnloadAllSpawnEffects() = 0;
  // MirelSummonEffect.PlayHideSummonEffect: the summoned creature returns
  // to its summoner's body.
  virtual void PlayHideSummonEffect(std::int64_t ownerActorId, std::int64_t summonActorId) = 0;

  // ---- MirelEffect and render features ----
  // One play of MirelEffect.PlayAsync: under `parent` (none: the scene
  // root) at the position and rotation, local or world; destroyed
  // `destroyTime` + 0.1 s later when above 0; `loaded` gets the shown
  // instance. Nothing for an empty or "null" path, while effects are
  // hidden, or when the effect is capped and the cap is full; `failed`
  // runs in place of `loaded` whenever nothing is shown (also when the
  // template does not load).
  struct EffectRequest {
    bool isCheckIgnoreMaxCnt = false;
    std::string effectPath;
    engine::Transform* parent = nullptr;
    engine::Vector3 pos{};
    bool isLocalPos = false;
    engine::Quaternion rot = engine::Quaternion::Identity();
    bool isLocalRot = false;
    float destroyTime = 0.0f;
    std::function<void(engine::SceneObject* instance)> loaded;
    std::function<void()> failed;
    bool isParentScale = false;
  };
  virtual void PlayAsync(EffectRequest request) = 0;
  // MirelEffect.PlayLoopAsyncActorSocket: a looping effect at the actor's
  // model socket (`socketType`, a BodySocketType), with no lifetime: the
  // caller owns the instance `loaded` gets. Nothing while effects are
  // hidden, for a missing actor or model, or when the template does not load.
  virtual void PlayLoopAsyncActorSocket(const std::string& effectPath, std::int64_t actorId, int socketType,
                                        std::function<void(engine::SceneObject* instance)> loaded,
                                        bool isParentScale) = 0;
  // MirelEffect.PlayAsync(path, position, seconds): at a world position,
  // capped.
  virtual void PlayAsync(const std::string& path, const engine::Vector3& position, float seconds) = 0;
  // MirelEffect.IsCheckIgnoreMaxCnt: the actor's effects bypass the cap.
  virtual bool IsCheckIgnoreMaxCnt(const MirelActor* actor) = 0;
  // MirelEffect.ClearLoadEffect.
  virtual void ClearLoadEffect() = 0;
  // OutlineFeature.EnableOutlineFeatures.
  virtual void EnableOutlineFeatures(bool on) = 0;
  // OutlineFeature.IsOffAll: no outline render feature is on.
  virtual bool IsOutlineFeaturesOff() = 0;
  // The object's own outline component (Outlined) on or off; false when
  // it has none.
  virtual bool SetOutlinedEnabled(engine::SceneObject* object, bool enabled) = 0;
  // OutlineFeature's shared outline colour set to `color`, and an outline
  // component (Outlined) added to the object when it has none;
  // RemoveOutlined destroys the object's outline component (nothing
  // without one).
  virtual void AddOutlined(engine::SceneObject* object, const engine::Color& color) = 0;
  virtual void RemoveOutlined(engine::SceneObject* object) = 0;
  // OutlineSystem.Clear: every outlined object forgotten.
  virtual void ClearOutlineTargets() = 0;
  // The farthest from the local player, in world units, at which name
  // plates and top info show (20 until set).
  virtual void SetTopInfoViewDistance(float distance) = 0;
};
