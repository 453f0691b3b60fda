/*
 * Declares the single object through which actors are shown, so callers deal with
 * ActorPresentationFace and not with loaders, plates or effects. Calls reach an actor in two ways:
 * model calls mostly take the MirelActor itself, while plate calls take its 64-bit id. Model state
 * is not a field here; it is reached per actor through the static ModelOf and FindModel. What the
 * object itself holds is one plate collection for all actors and three scene subscriptions. Apart
 * from the constructor and the static helpers, the methods are overrides, so a changed signature
 * has to change in ActorPresentationFace as well.
 */
#pragma once

#include "actor/presentation/headinfo/MirelActorHeadInfos.h"
#include "services/ActorPresentationFace.h"
#include "services/SceneLifecycle.h"

// Forward declarations are enough because these types appear below only as references and
// pointers; a source file that calls their members has to include their headers itself.
class MirelActorAsset;
class MirelActorAssetBundle;
class MirelModelAssets;

// The actors' presentation as the rest of the client calls it: each
// actor's model assets (MirelModelAssets on the actor's object, with its
// bundle and load controller) loaded through the actor asset loaders, and
// its name plate (MirelActorHeadInfo), bound when the actor asks for its
// model and set up when the model is in, with its groggy countdown and
// shield bar. One-shot and socket effects go through the effect player
// (MirelEffect) under the count caps (MirelLimitCount), which follow the
// play scene: counted from its start, expired every frame, emptied at its
// end. Spawn entrances are MirelActorSpawnEffect components, summon returns
// MirelSummonEffect ones (their templates load when the play scene starts);
// each model's looks (MirelModelLooks) and weapon glow sit next to its
// model assets; the outline switch is OutlineFeature's.
class MirelActorPresentation final : public ActorPresentationFace {
 public:
  // Registers the actor model template builders; empties the animator
  // data cache when the play scene ends.
  MirelActorPresentation();

  // The actor's model assets, made on first use.
  static MirelModelAssets& ModelOf(MirelActor& actor);
  // Returns a pointer where ModelOf returns a reference, which leaves room for null: check the
  // result before use. The const on the actor does not carry over to the assets, which stay
  // modifiable.
  static MirelModelAssets* FindModel(const MirelActor& actor);

  // The spawn data is passed in here only. DoLoadBaseModel receives nothing but the actor, so
  // whatever the load needs from the spawn has to be kept by then.
  bool PushLoadBaseModel(MirelActor& actor, const MirelActorSpawn& actorSpawn) override;
  bool DoLoadBaseModel(MirelActor& actor) override;
  bool IsReadyBaseLoadedStatus(const MirelActor& actor) override;
  // The callback is taken by value and can therefore be kept past this call; anything it captures
  // by reference or raw pointer must still exist when it runs. The parts list is a reference.
  bool LoadModelParts(MirelActor& actor, const std::vector<ModelPartRequest>& parts,
                      std::function<void()> onFinish) override;
  void ResetModel(MirelActor& actor) override;
  engine::SceneObject* ModelObject(const MirelActor& actor) override;
  // The parameters match MirelModelAssets::GetSocketTransform, where false replaces an empty
  // socket with the component's own transform and true lets a null through to the caller.
  engine::Transform* GetSocketTransform(const MirelActor& actor, int socketType, bool ignoreNullCheck) override;
  engine::Transform* GetSocketTransform(const MirelActor& actor, std::string_view socketName) override;
  bool IsLoadedPartsModel(const MirelActor& actor) override;
  // The optional can say that there is no position, which MirelModelAssets::GetCenterSocketPos
  // cannot: that one falls back to the actor and then to its own transform.
  std::optional<engine::Vector3> GetCenterSocketPos(const MirelActor& actor) override;
  void SetEnableHeadBone(const MirelActor& actor, bool value) override;
  void UpdateHeadView(const MirelActor& actor, const engine::Vector3& targetPos, float deltaTime) override;
  MirelNpcCameraModel NpcCameraModel(const MirelActor& actor) override;
  void SetVisibleModelParts(const MirelActor& actor, int partsType, bool bShow) override;
  void SetFacial(const MirelActor& actor, int emotionType) override;
  void PlayDissolve(const MirelActor& actor, float life, int type) override;
  void PlayTwincle(const MirelActor& actor, float seconds, float startValue, float endValue) override;
  void ClearTwincle(const MirelActor& actor) override;
  void PlaySkillTwincle(const MirelActor& actor) override;
  void StopSkillTwincle(const MirelActor& actor) override;
  void SetDynamicOccusion(const MirelActor& actor, bool value) override;
  engine::Transform* MovingAnimatorTransform(const MirelActor& actor) override;
  bool IsCanLimit(int limitType) override;
  void AddLimitCount(int limitType, float hideTime) override;
  void HideHeadInfo(std::int64_t actorId) override;
  // An empty result stays distinct from a real colour, so callers should test it and not compare
  // against some default colour.
  std::optional<engine::Color> TargetNickNameColor(std::int64_t actorId) override;
  void ApplyActiveBillboard() override;
  bool IsPossibleRescue(std::int64_t actorId) override;
  void OnClickRescueOnBtn(std::int64_t actorId) override;
  void SetIsExternalShowControl(std::int64_t actorId, bool value) override;
  void SetActiveNickName(std::int64_t actorId, bool value) override;
  void SetNicknameColorType(std::int64_t actorId, bool value, int colorType) override;
  void SetVisibleSocket(const MirelActor& actor, bool bShow) override;
  void SetLayerRendererObject(const MirelActor& actor, int layer, int checkLayer, int ignoreLayer) override;
  void SetModelRenderState(const MirelActor& actor, bool rendering) override;
  void AddAttachedRealTimeParticle(const MirelActor& actor, engine::SceneObject* particleObj) override;
  void RemoveAttachedRealTimeParticle(const MirelActor& actor, engine::SceneObject* particleObj) override;
  void PushChangeBaseModel(MirelActor& actor, const std::string& modelTemplate) override;
  void ResetModelObjectTransform(MirelActor& actor) override;

  // The time is a whole number here, while PlaySkillCast and ShowSkillCancelHPSlider take floats:
  // a 1.5 passed as remainMs would be cut to 1. Time and killer id share a type, so swapping them
  // still compiles.
  void SetGroggy(std::int64_t actorId, std::int64_t remainMs, std::int64_t killActorId, bool isInit) override;
  // Both amounts are integers, so a fill ratio needs a conversion before the division: 30 / 100
  // gives 0 in integers and 0.3 in floats.
  void ShowShieldSlider(std::int64_t actorId, std::int64_t current, std::int64_t max) override;
  void StopShieldSlider(std::int64_t actorId) override;
  void PlaySkillCast(std::int64_t actorId, float curTime, float totalTime) override;
  void ShowSkillCancelHPSlider(std::int64_t actorId, std::int64_t curHP, std::int64_t maxHP, float remainTime,
                               float maxRemainTime) override;
  void HideCastingUI(std::int64_t actorId) override;
  void HideSkillCancelHPSlider(std::int64_t actorId) override;
  void ShowPrivateShop(std::int64_t actorId, const std::string& desc) override;
  void HidePrivateShop(std::int64_t actorId) override;
  void SetQuestIcon(std::int64_t actorId, const std::string& fileName, int order) override;
  // The second argument selects the overload, a file name or a prepared mark. Removal by name
  // takes a file name, whereas RemoveQuestIcon needs only the actor.
  void SetQuestIcon(std::int64_t actorId, const QuestActorTopIconData& mark, int order) override;
  void RemoveQuestIconByIconName(std::int64_t actorId, const std::string& fileName) override;
  void RemoveQuestIcon(std::int64_t actorId) override;
  void SetNickName(std::int64_t actorId, const std::string& customName) override;
  void UpdateActiveStatus(std::int64_t actorId) override;
  void FollowPlayerData(std::int64_t actorId) override;
  std::optional<float> DissolveLifeTime(std::int64_t actorId) override;
  // An empty result and a count of 0 are two different answers; testing the optional as a bool
  // tells only whether there is a count.
  std::optional<int> GetDyeCount(std::int64_t actorId, int itemType) override;
  // Returns a plain colour and so has no way to report a missing one; GetDyeCount, with its
  // optional, is the call that can.
  engine::Color GetDefaultDyeByOrder(std::int64_t actorId, int itemType, int index) override;
  void SetDyeByArrayIndex(std::int64_t actorId, int itemType, int index, engine::Color color) override;
  void StartDissolveEffect(std::int64_t actorId) override;
  void AddAlphaHideEffect(std::int64_t actorId, float seconds) override;
  void HoldFlagGauge(std::int64_t actorId) override;
  void ClearFlagGauge(std::int64_t actorId, int ocupancyColor) override;
  void PlayFlagGauge(std::int64_t actorId, int gaugeColor, float cur, float target) override;
  void SetAbnormalEffectMaterial(std::int64_t actorId, const std::string& name) override;
  void RevertOriginSharedMaterial(std::int64_t actorId) override;
  void PlayEffectAtCenter(std::int64_t actorId, const std::string& path, float seconds) override;
  void SetHitActTypeData(const MirelActor& actor, int hitActTypeKey) override;
  std::optional<DamageVibration> GetDamageVibration(const MirelActor& actor, bool critical) override;
  void PlayDamageTwincle(const MirelActor& actor) override;
  void PlayDamageBlendMotion(const MirelActor& actor) override;
  void UpdateLookEffects(const MirelActor& actor, float deltaTime) override;
  engine::Transform* GetMinDistHitSocketTransform(const MirelActor& actor, const engine::Vector3& from) override;
  void AddArrowEffect(const MirelActor& actor, float seconds, const std::string& path, engine::Transform* socket,
                      const engine::Quaternion& rotation) override;
  void StopLoopSound(const MirelActor& actor) override;
  void BindAnimationEventReceiver(std::int64_t actorId) override;
  void DeadRagdollMotion(const MirelActor& actor, const engine::Vector3& force) override;
  void RevertDeadRagdoll(const MirelActor& actor) override;
  void AddSpawnEffect(engine::SceneObject& spawnObject, MirelActor& actor, const SpawnEffectTiming& timing) override;
  void UnloadAllSpawnEffects() override;
  // Owner first, summon second: both ids have the same type, so the compiler does not notice them
  // swapped.
  void PlayHideSummonEffect(std::int64_t ownerActorId, std::int64_t summonActorId) override;
  // The request is passed by value, so the caller's own copy can be changed or dropped afterwards,
  // or moved in when it is no longer needed.
  void PlayAsync(EffectRequest request) override;
  void PlayLoopAsyncActorSocket(const std::string& effectPath, std::int64_t actorId, int socketType,
                                std::function<void(engine::SceneObject* instance)> loaded, bool isParentScale) override;
  void PlayAsync(const std::string& path, const engine::Vector3& position, float seconds) override;
  // Takes a pointer where the other methods take an actor by reference, so the question can also
  // be put without an actor.
  bool IsCheckIgnoreMaxCnt(const MirelActor* actor) override;
  void ClearLoadEffect() override;
  void EnableOutlineFeatures(bool on) override;
  bool IsOutlineFeaturesOff() override;
  bool SetOutlinedEnabled(engine::SceneObject* object, bool enabled) override;
  void ClearOutlineTargets() override;
  void AddOutlined(engine::SceneObject* object, const engine::Color& color) override;
  void RemoveOutlined(engine::SceneObject* object) override;
  void SetTopInfoViewDistance(float distance) override;

 private:
  // Static like the helper below it, so it works on its arguments alone and cannot reach the
  // plates or subscriptions. The colours are 32-bit integers here, not the engine::Color used by
  // SetDyeByArrayIndex.
  static void FollowDyeColours(MirelActorAsset& asset, const std::vector<std::uint32_t>& colors);
  static void KeepHeadHiddenWithoutHelmets(MirelActorAssetBundle& bundle);

  // Members are destroyed in reverse order: summons_, limitCount_, plates_, then this one. It
  // still exists while the plates go, so a handler held by it must not count on plates_ during
  // that time. Keep this in mind when reordering the fields.
  SceneLifecycle::Subscription playScene_;
  MirelActorHeadInfos plates_;
  SceneLifecycle::Subscription limitCount_;
  SceneLifecycle::Subscription summons_;
};
