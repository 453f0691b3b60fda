#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/ActorPresentationFace.h"
#include "services/testing/RecordingDouble.h"

// The actors' presentation for tests: records every call; the dissolve
// life times come from `dissolveLifeTimes`, the sockets asked for by name
// from `namedSockets`; the effect requests are kept in `effects` so that a
// test can answer them.
class RecordingActorPresentation : public ActorPresentationFace, public RecordingDouble {
 public:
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

  // Models are not loaded here: the actors count theirs as in by
  // themselves, and these calls are not recorded.
  bool PushLoadBaseModel(MirelActor&, const MirelActorSpawn&) override { return false; }
  bool DoLoadBaseModel(MirelActor&) override { return false; }
  bool IsReadyBaseLoadedStatus(const MirelActor&) override { return false; }
  bool LoadModelParts(MirelActor&, const std::vector<ModelPartRequest>&, std::function<void()>) override {
    return false;
  }
  void ResetModel(MirelActor&) override {}
  engine::SceneObject* ModelObject(const MirelActor&) override { return modelObject; }
  // Every numbered socket is `socket` (none by default).
  engine::Transform* GetSocketTransform(const MirelActor&, int, bool) override { return socket; }
  engine::Transform* socket = nullptr;
  engine::Transform* GetSocketTransform(const MirelActor&, std::string_view socketName) override {
    const auto it = namedSockets.find(socketName);
    return it == namedSockets.end() ? nullptr : it->second;
  }
  bool IsLoadedPartsModel(const MirelActor&) override { return false; }
  std::optional<engine::Vector3> GetCenterSocketPos(const MirelActor&) override { return centreSocket; }
  MirelNpcCameraModel NpcCameraModel(const MirelActor&) override { return npcCameraModel; }
  MirelNpcCameraModel npcCameraModel;
  void SetVisibleModelParts(const MirelActor&, int partsType, bool bShow) override {
    Note("SetVisibleModelParts", partsType, bShow);
  }
  void SetFacial(const MirelActor&, int emotionType) override { Note("SetFacial", emotionType); }
  void PlayDissolve(const MirelActor&, float life, int type) override { Note("PlayDissolve", life, type); }
  void PlayTwincle(const MirelActor&, float seconds, float startValue, float endValue) override {
    Note("PlayTwincle", seconds, startValue, endValue);
  }
  void SetDynamicOccusion(const MirelActor&, bool value) override { Note("SetDynamicOccusion", value); }
  engine::Transform* MovingAnimatorTransform(const MirelActor&) override { return movingAnimator; }
  engine::Transform* movingAnimator = nullptr;
  // The sound cap: `limitFull` refuses; each counted item is noted.
  bool IsCanLimit(int) override { return !limitFull; }
  void AddLimitCount(int limitType, float hideTime) override { Note("AddLimitCount", limitType, hideTime); }
  bool limitFull = false;
  void HideHeadInfo(std::int64_t actorId) override { Note("HideHeadInfo", actorId); }
  void SetVisibleSocket(const MirelActor&, bool) override {}
  void SetModelRenderState(const MirelActor&, bool) override {}
  void SetGroggy(std::int64_t actorId, std::int64_t remainMs, std::int64_t killActorId, bool isInit) override {
    Note("SetGroggy", actorId, remainMs, killActorId, isInit);
  }
  void ShowShieldSlider(std::int64_t actorId, std::int64_t current, std::int64_t max) override {
    Note("ShowShieldSlider", actorId, current, max);
  }
  void StopShieldSlider(std::int64_t actorId) override { Note("StopShieldSlider", actorId); }
  void PlaySkillCast(std::int64_t actorId, float curTime, float totalTime) override {
    Note("PlaySkillCast", actorId, curTime, totalTime);
  }
  void ShowSkillCancelHPSlider(std::int64_t actorId, std::int64_t curHP, std::int64_t maxHP, float remainTime,
                               float maxRemainTime) override {
    Note("ShowSkillCancelHPSlider", actorId, curHP, maxHP, remainTime, maxRemainTime);
  }
  void ShowPrivateShop(std::int64_t actorId, const std::string& desc) override { Note("ShowPrivateShop", actorId, desc); }
  void HidePrivateShop(std::int64_t actorId) override { Note("HidePrivateShop", actorId); }
  void SetQuestIcon(std::int64_t actorId, const std::string& fileName, int order) override {
    Note("SetQuestIcon", actorId, fileName, order);
  }
  void RemoveQuestIconByIconName(std::int64_t actorId, const std::string& fileName) override {
    Note("RemoveQuestIconByIconName", actorId, fileName);
  }
  void SetNickName(std::int64_t actorId) override { Note("SetNickName", actorId); }
  void UpdateActiveStatus(std::int64_t actorId) override { Note("UpdateActiveStatus", actorId); }
  void PushChangeBaseModel(MirelActor&, const std::string& modelTemplate) override {
    Note("PushChangeBaseModel", modelTemplate);
  }
  void ResetModelObjectTransform(MirelActor&) override { Note("ResetModelObjectTransform"); }
  std::optional<float> DissolveLifeTime(std::int64_t actorId) override {
    const auto it = dissolveLifeTimes.find(actorId);
    if (it == dissolveLifeTimes.end()) return std::nullopt;
    return it->second;
  }
  void StartDissolveEffect(std::int64_t actorId) override { Note("StartDissolveEffect", actorId); }
  void AddAlphaHideEffect(std::int64_t actorId, float seconds) override {
    Note("AddAlphaHideEffect", actorId, seconds);
  }
  void SetAbnormalEffectMaterial(std::int64_t actorId, const std::string& name) override {
    Note("SetAbnormalEffectMaterial", actorId, name);
  }
  void RevertOriginSharedMaterial(std::int64_t actorId) override { Note("RevertOriginSharedMaterial", actorId); }
  void PlayEffectAtCenter(std::int64_t actorId, const std::string& path, float seconds) override {
    Note("PlayEffectAtCenter", actorId, path, seconds);
  }
  void SetHitActTypeData(const MirelActor&, int hitActTypeKey) override { Note("SetHitActTypeData", hitActTypeKey); }
  std::optional<DamageVibration> GetDamageVibration(const MirelActor&, bool critical) override {
    if (!damageVibration) return std::nullopt;
    DamageVibration v = *damageVibration;
    if (critical) v.amount = criticalVibrationAmount;
    return v;
  }
  void PlayDamageTwincle(const MirelActor&) override { Note("PlayDamageTwincle"); }
  void PlayDamageBlendMotion(const MirelActor&) override { Note("PlayDamageBlendMotion"); }
  engine::Transform* GetMinDistHitSocketTransform(const MirelActor&, const engine::Vector3&) override {
    return hitSocket;
  }
  void AddArrowEffect(const MirelActor&, float seconds, const std::string& path, engine::Transform*,
                      const engine::Quaternion& rotation) override {
    const engine::Vector3 forward = rotation * engine::Vector3(0, 0, 1);
    Note("AddArrowEffect", seconds, path, forward.x, forward.y, forward.z);
  }
  void StopLoopSound(const MirelActor&) override { Note("StopLoopSound"); }
  void DeadRagdollMotion(const MirelActor&, const engine::Vector3& force) override {
    Note("DeadRagdollMotion", force.x, force.y, force.z);
  }
  void RevertDeadRagdoll(const MirelActor&) override { Note("RevertDeadRagdoll"); }
  void AddSpawnEffect(engine::SceneObject&, MirelActor&, const SpawnEffectTiming& timing) override {
    Note("AddSpawnEffect", timing.spawnAnimName, timing.remainTime, timing.startDelay);
  }
  void UnloadAllSpawnEffects() override { Note("UnloadAllSpawnEffects"); }
  void PlayHideSummonEffect(std::int64_t ownerActorId, std::int64_t summonActorId) override {
    Note("PlayHideSummonEffect", ownerActorId, summonActorId);
  }
  void PlayAsync(EffectRequest request) override {
    Note("PlayAsync", request.effectPath, request.isCheckIgnoreMaxCnt, request.destroyTime);
    effects.push_back(std::move(request));
  }
  bool IsCheckIgnoreMaxCnt(const MirelActor*) override { return true; }
  void PlayAsync(const std::string& path, const engine::Vector3& p, float seconds) override {
    Note("PlayAsync", path, p.x, p.y, p.z, seconds);
  }
  void ClearLoadEffect() override { Note("ClearLoadEffect"); }
  void EnableOutlineFeatures(bool on) override { Note("EnableOutlineFeatures", on); }
  void SetTopInfoViewDistance(float distance) override { Note("SetTopInfoViewDistance", distance); }
};
