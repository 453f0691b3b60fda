#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/ActorPresentationFace.h"
#include "services/testing/RecordingDouble.h"

// The actors' presentation for tests: records every call; the dissolve
// life times come from `dissolveLifeTimes`, the sockets asked for by name
// from `namedSockets`; the effect requests are kept in `effects` so that a
// test can answer them.
class RecordingActorPresentation : public ActorPresentationFace, public RecordingDouble {
 public:
  RecordingActorPresentation();
  ~RecordingActorPresentation() override;

  std::map<std::int64_t, float> dissolveLifeTimes;
  std::map<std::string, engine::Transform*, std::less<>> namedSockets;
  std::vector<EffectRequest> effects;
  // Every actor's centre socket, when set.
  std::optional<engine::Vector3> centreSocket;
  // The damage shake the model answers (the critical radius apart), and
  // the hit socket it picks.
  std::optional<DamageVibration> damageVibration;
  float criticalVibrationAmount = 0.0f;
  engine::Transform* hitSocket = nullptr;
  engine::SceneObject* modelObject = nullptr;  // every actor's model object
  // The actors whose skill-choice highlight was turned on, and off, in order.
  std::vector<const MirelActor*> skillTwincled;
  std::vector<const MirelActor*> skillTwincleStopped;

  // Models are not loaded here: the actors count theirs as in by
  // themselves, and these calls are not recorded.
  bool PushLoadBaseModel(MirelActor&, const MirelActorSpawn&) override;
  bool DoLoadBaseModel(MirelActor&) override;
  bool IsReadyBaseLoadedStatus(const MirelActor&) override;
  bool LoadModelParts(MirelActor&, const std::vector<ModelPartRequest>&, std::function<void()>) override;
  void ResetModel(MirelActor&) override;
  engine::SceneObject* ModelObject(const MirelActor&) override;
  // Every numbered socket is `socket` (none by default).
  engine::Transform* GetSocketTransform(const MirelActor&, int, bool) override;
  engine::Transform* socket = nullptr;
  engine::Transform* GetSocketTransform(const MirelActor&, std::string_view socketName) override;
  bool IsLoadedPartsModel(const MirelActor&) override;
  std::optional<engine::Vector3> GetCenterSocketPos(const MirelActor&) override;
  void SetEnableHeadBone(const MirelActor& actor, bool value) override;
  void UpdateHeadView(const MirelActor& actor, const engine::Vector3& targetPos, float deltaTime) override;
  MirelNpcCameraModel NpcCameraModel(const MirelActor&) override;
  MirelNpcCameraModel npcCameraModel;
  void SetVisibleModelParts(const MirelActor&, int partsType, bool bShow) override;
  void SetFacial(const MirelActor&, int emotionType) override;
  void PlayDissolve(const MirelActor&, float life, int type) override;
  void PlayTwincle(const MirelActor&, float seconds, float startValue, float endValue) override;
  void ClearTwincle(const MirelActor& actor) override;
  void PlaySkillTwincle(const MirelActor& actor) override;
  void StopSkillTwincle(const MirelActor& actor) override;
  void SetDynamicOccusion(const MirelActor&, bool value) override;
  engine::Transform* MovingAnimatorTransform(const MirelActor&) override;
  engine::Transform* movingAnimator = nullptr;
  // The sound cap: `limitFull` refuses; each counted item is noted.
  bool IsCanLimit(int) override;
  void AddLimitCount(int limitType, float hideTime) override;
  bool limitFull = false;
  void HideHeadInfo(std::int64_t actorId) override;
  void ApplyActiveBillboard() override;
  // The actors whose plates still offer a rescue.
  std::set<std::int64_t> rescuable;
  bool IsPossibleRescue(std::int64_t actorId) override { return rescuable.count(actorId) > 0; }
  std::optional<engine::Color> TargetNickNameColor(std::int64_t actorId) override {
    const auto it = targetNameColors.find(actorId);
    return it == targetNameColors.end() ? std::nullopt : std::optional<engine::Color>(it->second);
  }
  std::map<std::int64_t, engine::Color> targetNameColors;
  void OnClickRescueOnBtn(std::int64_t actorId) override;
  void SetIsExternalShowControl(std::int64_t actorId, bool value) override;
  void SetActiveNickName(std::int64_t actorId, bool value) override;
  void SetNicknameColorType(std::int64_t actorId, bool value, int colorType) override;
  void SetVisibleSocket(const MirelActor&, bool) override;
  void SetLayerRendererObject(const MirelActor&, int layer, int checkLayer, int ignoreLayer) override;
  void SetModelRenderState(const MirelActor&, bool) override;
  void AddAttachedRealTimeParticle(const MirelActor& actor, engine::SceneObject* particleObj) override;
  void RemoveAttachedRealTimeParticle(const MirelActor& actor, engine::SceneObject* particleObj) override;
  void SetGroggy(std::int64_t actorId, std::int64_t remainMs, std::int64_t killActorId, bool isInit) override;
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
  void SetQuestIcon(std::int64_t actorId, const QuestActorTopIconData& mark, int order) override;
  void RemoveQuestIconByIconName(std::int64_t actorId, const std::string& fileName) override;
  void RemoveQuestIcon(std::int64_t actorId) override;
  void SetNickName(std::int64_t actorId, const std::string& customName) override;
  void UpdateActiveStatus(std::int64_t actorId) override;
  void FollowPlayerData(std::int64_t actorId) override;
  void PushChangeBaseModel(MirelActor&, const std::string& modelTemplate) override;
  void ResetModelObjectTransform(MirelActor&) override;
  std::optional<float> DissolveLifeTime(std::int64_t actorId) override;
  // The dye channels of a model part: an actor's part per item type, with
  // its own colours and the ones set on it.
  struct DyePart {
    std::vector<engine::Color> defaults;
    std::vector<engine::Color> shown;
  };
  std::map<std::pair<std::int64_t, int>, DyePart> dyeParts;
  std::optional<int> GetDyeCount(std::int64_t actorId, int itemType) override;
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
  void SetHitActTypeData(const MirelActor&, int hitActTypeKey) override;
  std::optional<DamageVibration> GetDamageVibration(const MirelActor&, bool critical) override;
  void PlayDamageTwincle(const MirelActor&) override;
  void PlayDamageBlendMotion(const MirelActor&) override;
  void UpdateLookEffects(const MirelActor&, float) override {}
  engine::Transform* GetMinDistHitSocketTransform(const MirelActor&, const engine::Vector3&) override;
  void AddArrowEffect(const MirelActor&, float seconds, const std::string& path, engine::Transform*,
                      const engine::Quaternion& rotation) override;
  void StopLoopSound(const MirelActor&) override;
  void BindAnimationEventReceiver(std::int64_t actorId) override;
  void DeadRagdollMotion(const MirelActor&, const engine::Vector3& force) override;
  void RevertDeadRagdoll(const MirelActor&) override;
  void AddSpawnEffect(engine::SceneObject&, MirelActor&, const SpawnEffectTiming& timing) override;
  void UnloadAllSpawnEffects() override;
  void PlayHideSummonEffect(std::int64_t ownerActorId, std::int64_t summonActorId) override;
  void PlayAsync(EffectRequest request) override;
  void PlayLoopAsyncActorSocket(const std::string& effectPath, std::int64_t actorId, int socketType,
                                std::function<void(engine::SceneObject* instance)> loaded, bool isParentScale) override;
  // The socket effects asked for; a test calls `loaded` to stand in for the
  // template's arrival.
  struct SocketEffect {
    std::string effectPath;
    std::int64_t actorId = 0;
    int socketType = 0;
    std::function<void(engine::SceneObject* instance)> loaded;
    bool isParentScale = false;
  };
  std::vector<SocketEffect> socketEffects;
  bool IsCheckIgnoreMaxCnt(const MirelActor*) override;
  void PlayAsync(const std::string& path, const engine::Vector3& p, float seconds) override;
  void ClearLoadEffect() override;
  void EnableOutlineFeatures(bool on) override;
  // Off until EnableOutlineFeatures(true); the objects in `outlinedObjects`
  // carry an outline component, whose state is kept there.
  bool IsOutlineFeaturesOff() override;
  bool SetOutlinedEnabled(engine::SceneObject* object, bool enabled) override;
  bool outlineFeaturesOn = false;
  std::map<engine::SceneObject*, bool> outlinedObjects;
  void ClearOutlineTargets() override;
  // AddOutlined keeps the colour in `outlineColor` and enters the object in
  // `outlinedObjects` (on) when it is not there; RemoveOutlined takes it out.
  void AddOutlined(engine::SceneObject* object, const engine::Color& color) override;
  void RemoveOutlined(engine::SceneObject* object) override;
  std::optional<engine::Color> outlineColor;
  void SetTopInfoViewDistance(float distance) override;
};
