/*
 * Stands in for the presentation layer in tests, with no model, effect or plate behind it. Calls
 * that would show something mostly turn into a Note carrying the call's name and some of its
 * arguments, while queries answer from public fields that the test fills in beforehand. A few
 * calls also keep state that a later query reads back, such as the outline switch and the dye
 * colours. Effect requests and their callbacks are stored and not run, so the test decides when an
 * effect has arrived.
 */
#include "services/testing/RecordingActorPresentation.h"

#include "engine/core/SceneObject.h"
#include "services/QuestsFace.h"

RecordingActorPresentation::RecordingActorPresentation() = default;
RecordingActorPresentation::~RecordingActorPresentation() = default;

bool RecordingActorPresentation::PushLoadBaseModel(MirelActor&, const MirelActorSpawn&) { return false; }

bool RecordingActorPresentation::DoLoadBaseModel(MirelActor&) { return false; }

bool RecordingActorPresentation::IsReadyBaseLoadedStatus(const MirelActor&) { return false; }

// The completion callback is dropped without being run, so code under test that waits for it here
// waits forever. The false result is what tells the caller that no load has begun.
bool RecordingActorPresentation::LoadModelParts(MirelActor&, const std::vector<ModelPartRequest>&,
                                                std::function<void()>) {
  return false;
}

void RecordingActorPresentation::ResetModel(MirelActor&) {}

// The pointer is borrowed from the test, which has to keep the object alive for as long as the
// code under test may use it.
engine::SceneObject* RecordingActorPresentation::ModelObject(const MirelActor&) { return modelObject; }

engine::Transform* RecordingActorPresentation::GetSocketTransform(const MirelActor&, int, bool) { return socket; }

// The map compares with std::less<>, so the string_view is looked up directly and no temporary
// std::string is built. A name without an entry gives nullptr, the same answer as a name entered
// with a null transform.
engine::Transform* RecordingActorPresentation::GetSocketTransform(const MirelActor&, std::string_view socketName) {
  const auto it = namedSockets.find(socketName);
  return it == namedSockets.end() ? nullptr : it->second;
}

bool RecordingActorPresentation::IsLoadedPartsModel(const MirelActor&) { return false; }

std::optional<engine::Vector3> RecordingActorPresentation::GetCenterSocketPos(const MirelActor&) {
  return centreSocket;
}

// The actor is left out of the note here, as in the other methods that take a MirelActor
// reference. With two actors in a test, the note alone does not tell which one was meant; methods
// that take an actorId do record it.
void RecordingActorPresentation::SetEnableHeadBone(const MirelActor&, bool value) { Note("SetEnableHeadBone", value); }

// Only the ground-plane part of the target is noted: a target of (3, 5, 7) is recorded as 3 and 7.
// The height and the frame time are dropped, so a test cannot check them through the note.
void RecordingActorPresentation::UpdateHeadView(const MirelActor&, const engine::Vector3& targetPos, float) {
  Note("UpdateHeadView", targetPos.x, targetPos.z);
}

MirelNpcCameraModel RecordingActorPresentation::NpcCameraModel(const MirelActor&) { return npcCameraModel; }

void RecordingActorPresentation::SetVisibleModelParts(const MirelActor&, int partsType, bool bShow) {
  Note("SetVisibleModelParts", partsType, bShow);
}

void RecordingActorPresentation::SetFacial(const MirelActor&, int emotionType) { Note("SetFacial", emotionType); }

void RecordingActorPresentation::PlayDissolve(const MirelActor&, float life, int type) {
  Note("PlayDissolve", life, type);
}

void RecordingActorPresentation::ClearTwincle(const MirelActor&) { Note("ClearTwincle"); }
// The note carries no actor, so the address is kept as well and the test can tell whose highlight
// was turned on. The addresses are borrowed: comparing them is fine, but reading through one needs
// the actor to be still alive.
void RecordingActorPresentation::PlaySkillTwincle(const MirelActor& actor) {
  Note("PlaySkillTwincle");
  skillTwincled.push_back(&actor);
}
void RecordingActorPresentation::StopSkillTwincle(const MirelActor& actor) {
  Note("StopSkillTwincle");
  skillTwincleStopped.push_back(&actor);
}

void RecordingActorPresentation::PlayTwincle(const MirelActor&, float seconds, float startValue, float endValue) {
  Note("PlayTwincle", seconds, startValue, endValue);
}

void RecordingActorPresentation::SetDynamicOccusion(const MirelActor&, bool value) {
  Note("SetDynamicOccusion", value);
}

engine::Transform* RecordingActorPresentation::MovingAnimatorTransform(const MirelActor&) { return movingAnimator; }

// One switch answers for every limit type. AddLimitCount does not feed it, so the cap stays open
// however many items are counted, until the test sets limitFull.
bool RecordingActorPresentation::IsCanLimit(int) { return !limitFull; }

void RecordingActorPresentation::AddLimitCount(int limitType, float hideTime) {
  Note("AddLimitCount", limitType, hideTime);
}

void RecordingActorPresentation::HideHeadInfo(std::int64_t actorId) { Note("HideHeadInfo", actorId); }
void RecordingActorPresentation::SetIsExternalShowControl(std::int64_t actorId, bool value) {
  Note("SetIsExternalShowControl", actorId, value);
}
void RecordingActorPresentation::OnClickRescueOnBtn(std::int64_t actorId) { Note("OnClickRescueOnBtn", actorId); }

void RecordingActorPresentation::ApplyActiveBillboard() { Note("ApplyActiveBillboard"); }
void RecordingActorPresentation::SetActiveNickName(std::int64_t actorId, bool value) {
  Note("SetActiveNickName", actorId, value);
}

void RecordingActorPresentation::SetNicknameColorType(std::int64_t actorId, bool value, int colorType) {
  Note("SetNicknameColorType", actorId, value, colorType);
}

// Leaves no note, as with SetModelRenderState below, so a test cannot tell from the record whether
// it was called.
void RecordingActorPresentation::SetVisibleSocket(const MirelActor&, bool) {}
void RecordingActorPresentation::SetLayerRendererObject(const MirelActor&, int layer, int checkLayer, int ignoreLayer) {
  Note("SetLayerRendererObject", layer, checkLayer, ignoreLayer);
}

void RecordingActorPresentation::SetModelRenderState(const MirelActor&, bool) {}
// A null particle is noted with an empty name, which keeps the call visible in the record. Only
// the name is taken, so the particle may be destroyed afterwards.
void RecordingActorPresentation::AddAttachedRealTimeParticle(const MirelActor&, engine::SceneObject* particleObj) {
  Note("AddAttachedRealTimeParticle", particleObj ? particleObj->name() : std::string());
}
void RecordingActorPresentation::RemoveAttachedRealTimeParticle(const MirelActor&, engine::SceneObject* particleObj) {
  Note("RemoveAttachedRealTimeParticle", particleObj ? particleObj->name() : std::string());
}

void RecordingActorPresentation::SetGroggy(std::int64_t actorId, std::int64_t remainMs, std::int64_t killActorId,
                                           bool isInit) {
  Note("SetGroggy", actorId, remainMs, killActorId, isInit);
}

void RecordingActorPresentation::ShowShieldSlider(std::int64_t actorId, std::int64_t current, std::int64_t max) {
  Note("ShowShieldSlider", actorId, current, max);
}

void RecordingActorPresentation::StopShieldSlider(std::int64_t actorId) { Note("StopShieldSlider", actorId); }

void RecordingActorPresentation::PlaySkillCast(std::int64_t actorId, float curTime, float totalTime) {
  Note("PlaySkillCast", actorId, curTime, totalTime);
}

void RecordingActorPresentation::ShowSkillCancelHPSlider(std::int64_t actorId, std::int64_t curHP, std::int64_t maxHP,
                                                         float remainTime, float maxRemainTime) {
  Note("ShowSkillCancelHPSlider", actorId, curHP, maxHP, remainTime, maxRemainTime);
}

void RecordingActorPresentation::HideCastingUI(std::int64_t actorId) { Note("HideCastingUI", actorId); }

void RecordingActorPresentation::HideSkillCancelHPSlider(std::int64_t actorId) {
  Note("HideSkillCancelHPSlider", actorId);
}

void RecordingActorPresentation::ShowPrivateShop(std::int64_t actorId, const std::string& desc) {
  Note("ShowPrivateShop", actorId, desc);
}

void RecordingActorPresentation::HidePrivateShop(std::int64_t actorId) { Note("HidePrivateShop", actorId); }

void RecordingActorPresentation::SetQuestIcon(std::int64_t actorId, const std::string& fileName, int order) {
  Note("SetQuestIcon", actorId, fileName, order);
}

// Noted as SetQuestMark, not under its own name, so that the record tells this overload from the
// one that takes a file name.
void RecordingActorPresentation::SetQuestIcon(std::int64_t actorId, const QuestActorTopIconData& mark, int order) {
  Note("SetQuestMark", actorId, mark.actorKey, mark.templateName, mark.locationNaviItemType, order);
}

void RecordingActorPresentation::RemoveQuestIconByIconName(std::int64_t actorId, const std::string& fileName) {
  Note("RemoveQuestIconByIconName", actorId, fileName);
}

void RecordingActorPresentation::RemoveQuestIcon(std::int64_t actorId) { Note("RemoveQuestIcon", actorId); }

// An empty name is noted with the actor id alone: (7, "") records just 7, while (7, "Bo") records
// 7 and Bo. A test that expects a cleared name must look for the shorter note.
void RecordingActorPresentation::SetNickName(std::int64_t actorId, const std::string& customName) {
  if (customName.empty()) {
    Note("SetNickName", actorId);
  } else {
    Note("SetNickName", actorId, customName);
  }
}

void RecordingActorPresentation::UpdateActiveStatus(std::int64_t actorId) { Note("UpdateActiveStatus", actorId); }

void RecordingActorPresentation::FollowPlayerData(std::int64_t actorId) { Note("FollowPlayerData", actorId); }

// No model is swapped: modelObject stays as the test set it, and only the template name is
// recorded.
void RecordingActorPresentation::PushChangeBaseModel(MirelActor&, const std::string& modelTemplate) {
  Note("PushChangeBaseModel", modelTemplate);
}

void RecordingActorPresentation::ResetModelObjectTransform(MirelActor&) { Note("ResetModelObjectTransform"); }

// An entry of 0 seconds is a real answer and differs from having no entry, which gives nullopt.
std::optional<float> RecordingActorPresentation::DissolveLifeTime(std::int64_t actorId) {
  const auto it = dissolveLifeTimes.find(actorId);
  if (it == dissolveLifeTimes.end()) return std::nullopt;
  return it->second;
}

// Counts the part's own colours, not the ones set on it. A part entered without default colours
// gives 0, while an actor and item type without a part give nullopt.
std::optional<int> RecordingActorPresentation::GetDyeCount(std::int64_t actorId, int itemType) {
  const auto it = dyeParts.find({actorId, itemType});
  if (it == dyeParts.end()) return std::nullopt;
  return static_cast<int>(it->second.defaults.size());
}

// An unknown part and an index out of range both give the all-zero colour. With two defaults,
// indexes 0 and 1 answer from the part, and 2 or -1 give zeros. A default that is itself all zeros
// looks the same to the caller, so GetDyeCount is the way to tell them apart.
engine::Color RecordingActorPresentation::GetDefaultDyeByOrder(std::int64_t actorId, int itemType, int index) {
  const auto it = dyeParts.find({actorId, itemType});
  if (it == dyeParts.end() || index < 0 || index >= static_cast<int>(it->second.defaults.size())) {
    return engine::Color{0, 0, 0, 0};
  }
  return it->second.defaults[static_cast<std::size_t>(index)];
}

void RecordingActorPresentation::SetDyeByArrayIndex(std::int64_t actorId, int itemType, int index,
                                                    engine::Color color) {
  // The part is looked up with find, so setting a colour never creates one. Indexes 0 to 2 are
  // accepted whatever the number of defaults, and anything else is ignored without a note.
  const auto it = dyeParts.find({actorId, itemType});
  if (it == dyeParts.end() || index < 0 || index > 2) return;
  std::vector<engine::Color>& shown = it->second.shown;
  // The list grows on demand and must do so before the write below. Setting index 2 on an empty
  // list makes it three long, with the first two entries default-constructed; a test that reads
  // `shown` should expect such fillers.
  if (shown.size() <= static_cast<std::size_t>(index)) shown.resize(static_cast<std::size_t>(index) + 1);
  shown[static_cast<std::size_t>(index)] = color;
}

void RecordingActorPresentation::StartDissolveEffect(std::int64_t actorId) { Note("StartDissolveEffect", actorId); }

void RecordingActorPresentation::AddAlphaHideEffect(std::int64_t actorId, float seconds) {
  Note("AddAlphaHideEffect", actorId, seconds);
}

void RecordingActorPresentation::SetAbnormalEffectMaterial(std::int64_t actorId, const std::string& name) {
  Note("SetAbnormalEffectMaterial", actorId, name);
}

void RecordingActorPresentation::RevertOriginSharedMaterial(std::int64_t actorId) {
  Note("RevertOriginSharedMaterial", actorId);
}

void RecordingActorPresentation::PlayEffectAtCenter(std::int64_t actorId, const std::string& path, float seconds) {
  Note("PlayEffectAtCenter", actorId, path, seconds);
}

void RecordingActorPresentation::SetHitActTypeData(const MirelActor&, int hitActTypeKey) {
  Note("SetHitActTypeData", hitActTypeKey);
}

// Without a damageVibration the answer is nullopt for critical hits too; criticalVibrationAmount
// alone does not produce a shake.
std::optional<RecordingActorPresentation::DamageVibration> RecordingActorPresentation::GetDamageVibration(
    const MirelActor&, bool critical) {
  if (!damageVibration) return std::nullopt;
  // Works on a copy so that the critical amount does not stick. With a stored amount of 0.2 and a
  // critical amount of 0.5, a critical hit answers 0.5 and the next normal hit answers 0.2 again.
  DamageVibration v = *damageVibration;
  if (critical) v.amount = criticalVibrationAmount;
  return v;
}

void RecordingActorPresentation::PlayDamageTwincle(const MirelActor&) { Note("PlayDamageTwincle"); }

void RecordingActorPresentation::PlayDamageBlendMotion(const MirelActor&) { Note("PlayDamageBlendMotion"); }

// The position asked about is ignored: no distance is measured, and the test's choice is returned
// for every actor.
engine::Transform* RecordingActorPresentation::GetMinDistHitSocketTransform(const MirelActor&, const engine::Vector3&) {
  return hitSocket;
}

void RecordingActorPresentation::AddArrowEffect(const MirelActor&, float seconds, const std::string& path,
                                                engine::Transform*, const engine::Quaternion& rotation) {
  // The rotation is recorded as the direction in which it turns the Z axis, which is easier to
  // check than four quaternion components. The identity gives (0, 0, 1). A roll about that axis
  // does not change the result, so it cannot be seen in the note, and neither can the parent
  // transform.
  const engine::Vector3 forward = rotation * engine::Vector3(0, 0, 1);
  Note("AddArrowEffect", seconds, path, forward.x, forward.y, forward.z);
}

void RecordingActorPresentation::StopLoopSound(const MirelActor&) { Note("StopLoopSound"); }
void RecordingActorPresentation::BindAnimationEventReceiver(std::int64_t actorId) {
  Note("BindAnimationEventReceiver", actorId);
}

void RecordingActorPresentation::DeadRagdollMotion(const MirelActor&, const engine::Vector3& force) {
  Note("DeadRagdollMotion", force.x, force.y, force.z);
}

void RecordingActorPresentation::RevertDeadRagdoll(const MirelActor&) { Note("RevertDeadRagdoll"); }

// Only the timing is recorded; neither the scene object nor the actor is touched or named in the
// note.
void RecordingActorPresentation::AddSpawnEffect(engine::SceneObject&, MirelActor&, const SpawnEffectTiming& timing) {
  Note("AddSpawnEffect", timing.spawnAnimName, timing.remainTime, timing.startDelay);
}

void RecordingActorPresentation::UnloadAllSpawnEffects() { Note("UnloadAllSpawnEffects"); }

void RecordingActorPresentation::PlayHideSummonEffect(std::int64_t ownerActorId, std::int64_t summonActorId) {
  Note("PlayHideSummonEffect", ownerActorId, summonActorId);
}

void RecordingActorPresentation::PlayAsync(EffectRequest request) {
  // The note has to come before the push below, which moves the request away and leaves its path
  // in an unspecified state.
  Note("PlayAsync", request.effectPath, request.isCheckIgnoreMaxCnt, request.destroyTime);
  effects.push_back(std::move(request));
}

void RecordingActorPresentation::PlayLoopAsyncActorSocket(const std::string& effectPath, std::int64_t actorId,
                                                          int socketType,
                                                          std::function<void(engine::SceneObject* instance)> loaded,
                                                          bool isParentScale) {
  Note("PlayLoopAsyncActorSocket", effectPath, actorId, socketType, isParentScale);
  // The braces fill SocketEffect in the order of its fields, so reordering that struct means
  // reordering this list. The callback is stored even when it is empty, so a test should know that
  // one was given before calling it.
  socketEffects.push_back({effectPath, actorId, socketType, std::move(loaded), isParentScale});
}

// The actor is not looked at, so null is accepted as well.
bool RecordingActorPresentation::IsCheckIgnoreMaxCnt(const MirelActor*) { return true; }

// Shares the name PlayAsync in the record with the request overload but carries five values
// instead of three. It adds nothing to `effects`, so a test that walks that list does not see
// these calls.
void RecordingActorPresentation::PlayAsync(const std::string& path, const engine::Vector3& p, float seconds) {
  Note("PlayAsync", path, p.x, p.y, p.z, seconds);
}

void RecordingActorPresentation::ClearLoadEffect() { Note("ClearLoadEffect"); }

// Flips only the global switch. The state kept for each object in outlinedObjects is not changed,
// so turning the features off and on again brings back the same picture.
void RecordingActorPresentation::EnableOutlineFeatures(bool on) {
  Note("EnableOutlineFeatures", on);
  outlineFeaturesOn = on;
}

bool RecordingActorPresentation::IsOutlineFeaturesOff() { return !outlineFeaturesOn; }

// Changes existing entries only; an object that was not entered gives false and is not added. The
// call leaves no note, so its effect is seen in outlinedObjects.
bool RecordingActorPresentation::SetOutlinedEnabled(engine::SceneObject* object, bool enabled) {
  auto it = outlinedObjects.find(object);
  if (it == outlinedObjects.end()) return false;
  it->second = enabled;
  return true;
}
// Only the call is recorded; outlinedObjects and outlineColor keep what they hold.
void RecordingActorPresentation::ClearOutlineTargets() { Note("ClearOutlineTargets"); }

void RecordingActorPresentation::AddOutlined(engine::SceneObject* object, const engine::Color& color) {
  Note("AddOutlined");
  outlineColor = color;
  // An object that is already entered keeps its state: one switched off through SetOutlinedEnabled
  // stays off when it is added again. The colour above is replaced each time, and for a null
  // object too, since there is one colour for all objects.
  if (object) outlinedObjects.try_emplace(object, true);
}

// Removing an object that is not entered changes nothing beyond the note. The last outlineColor
// stays.
void RecordingActorPresentation::RemoveOutlined(engine::SceneObject* object) {
  Note("RemoveOutlined");
  outlinedObjects.erase(object);
}

void RecordingActorPresentation::SetTopInfoViewDistance(float distance) { Note("SetTopInfoViewDistance", distance); }

void RecordingActorPresentation::HoldFlagGauge(std::int64_t actorId) { Note("HoldFlagGauge", actorId); }

void RecordingActorPresentation::ClearFlagGauge(std::int64_t actorId, int ocupancyColor) {
  Note("ClearFlagGauge", actorId, ocupancyColor);
}

void RecordingActorPresentation::PlayFlagGauge(std::int64_t actorId, int gaugeColor, float cur, float target) {
  Note("PlayFlagGauge", actorId, gaugeColor, cur, target);
}
