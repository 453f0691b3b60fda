/*
 * Answers for the actor presentation when no real one is present: commands have no effect, and
 * questions get fixed replies meaning nothing is loaded, shown or measured. Callers reach these
 * bodies through ActorPresentationFace, whose Null() hands out one shared instance. Many bodies
 * call absent_.Note() before they return; a group of model queries and adjustments, such as
 * ModelObject and SetFacial, return without it. No argument is kept, so no command changes a later
 * answer and the calls need no order.
 */
#include "services/NullActorPresentation.h"

// The function-local static is built on the first call, once even if several threads arrive
// together, and lives until the program ends. Callers get a reference to that one object and must
// not delete it.
ActorPresentationFace& ActorPresentationFace::Null() {
  static NullActorPresentation instance;
  return instance;
}

// The comma operator runs Note() first, drops its result and returns the right-hand value, here
// false. Swapping the operands would change what is returned.
bool NullActorPresentation::PushLoadBaseModel(MirelActor&, const MirelActorSpawn&) { return absent_.Note(), false; }
bool NullActorPresentation::DoLoadBaseModel(MirelActor&) { return absent_.Note(), false; }
bool NullActorPresentation::IsReadyBaseLoadedStatus(const MirelActor&) { return false; }
// The function argument is unnamed and never invoked, so a caller learns the outcome from the
// false result and must not wait for the callback.
bool NullActorPresentation::LoadModelParts(MirelActor&, const std::vector<ModelPartRequest>&, std::function<void()>) {
  return absent_.Note(), false;
}
void NullActorPresentation::ResetModel(MirelActor&) {}
// Null is the regular answer here, and the same holds for both GetSocketTransform overloads and
// MovingAnimatorTransform, so callers test the pointer before using it.
engine::SceneObject* NullActorPresentation::ModelObject(const MirelActor&) { return nullptr; }
engine::Transform* NullActorPresentation::GetSocketTransform(const MirelActor&, int, bool) { return nullptr; }
engine::Transform* NullActorPresentation::GetSocketTransform(const MirelActor&, std::string_view) { return nullptr; }
bool NullActorPresentation::IsLoadedPartsModel(const MirelActor&) { return false; }
// An empty optional keeps "no socket" apart from a socket that really sits at some position, which
// a default vector could not do.
std::optional<engine::Vector3> NullActorPresentation::GetCenterSocketPos(const MirelActor&) { return std::nullopt; }
// The empty braces give the struct's own defaults: all three flags false, no centerPosition,
// npcCameraYRot -23, npcCameraZoomDist 5 and npcCameraAddPos (0, 0.7, 0). A caller reading the
// camera values without checking the flags still gets usable numbers.
MirelNpcCameraModel NullActorPresentation::NpcCameraModel(const MirelActor&) { return {}; }
void NullActorPresentation::SetVisibleModelParts(const MirelActor&, int, bool) {}
void NullActorPresentation::SetFacial(const MirelActor&, int) {}
void NullActorPresentation::PlayDissolve(const MirelActor&, float, int) {}
void NullActorPresentation::PlayTwincle(const MirelActor&, float, float, float) {}
void NullActorPresentation::SetDynamicOccusion(const MirelActor&, bool) {}
engine::Transform* NullActorPresentation::MovingAnimatorTransform(const MirelActor&) { return nullptr; }
// The reply stays false whatever AddLimitCount was given, as that method counts nothing.
bool NullActorPresentation::IsCanLimit(int) { return false; }
void NullActorPresentation::AddLimitCount(int, float) {}
void NullActorPresentation::HideHeadInfo(std::int64_t) { absent_.Note(); }
void NullActorPresentation::SetVisibleSocket(const MirelActor&, bool) {}
void NullActorPresentation::SetModelRenderState(const MirelActor&, bool) {}
void NullActorPresentation::SetGroggy(std::int64_t, std::int64_t, std::int64_t, bool) { absent_.Note(); }
void NullActorPresentation::ShowShieldSlider(std::int64_t, std::int64_t, std::int64_t) { absent_.Note(); }
void NullActorPresentation::StopShieldSlider(std::int64_t) { absent_.Note(); }
void NullActorPresentation::PlaySkillCast(std::int64_t, float, float) { absent_.Note(); }
void NullActorPresentation::ShowSkillCancelHPSlider(std::int64_t, std::int64_t, std::int64_t, float, float) {
  absent_.Note();
}
void NullActorPresentation::ShowPrivateShop(std::int64_t, const std::string&) { absent_.Note(); }
void NullActorPresentation::HidePrivateShop(std::int64_t) { absent_.Note(); }
void NullActorPresentation::SetQuestIcon(std::int64_t, const std::string&, int) { absent_.Note(); }
void NullActorPresentation::RemoveQuestIconByIconName(std::int64_t, const std::string&) { absent_.Note(); }
void NullActorPresentation::SetNickName(std::int64_t) { absent_.Note(); }
void NullActorPresentation::PushChangeBaseModel(MirelActor&, const std::string&) { absent_.Note(); }
void NullActorPresentation::ResetModelObjectTransform(MirelActor&) { absent_.Note(); }
// No value is different from a lifetime of 0: the caller has no duration to wait for.
std::optional<float> NullActorPresentation::DissolveLifeTime(std::int64_t) { return absent_.Note(), std::nullopt; }
void NullActorPresentation::StartDissolveEffect(std::int64_t) { absent_.Note(); }
void NullActorPresentation::AddAlphaHideEffect(std::int64_t, float) { absent_.Note(); }
void NullActorPresentation::SetAbnormalEffectMaterial(std::int64_t, const std::string&) { absent_.Note(); }
void NullActorPresentation::RevertOriginSharedMaterial(std::int64_t) { absent_.Note(); }
void NullActorPresentation::PlayEffectAtCenter(std::int64_t, const std::string&, float) { absent_.Note(); }
void NullActorPresentation::SetHitActTypeData(const MirelActor&, int) { absent_.Note(); }
// The return type needs its ActorPresentationFace:: prefix because it stands before the
// NullActorPresentation:: name that opens the class scope; the parameters after that name do not.
std::optional<ActorPresentationFace::DamageVibration> NullActorPresentation::GetDamageVibration(const MirelActor&,
                                                                                                bool) {
  absent_.Note();
  return std::nullopt;
}
void NullActorPresentation::PlayDamageTwincle(const MirelActor&) { absent_.Note(); }
void NullActorPresentation::PlayDamageBlendMotion(const MirelActor&) { absent_.Note(); }
engine::Transform* NullActorPresentation::GetMinDistHitSocketTransform(const MirelActor&, const engine::Vector3&) {
  absent_.Note();
  return nullptr;
}
void NullActorPresentation::AddArrowEffect(const MirelActor&, float, const std::string&, engine::Transform*,
                                           const engine::Quaternion&) {
  absent_.Note();
}
void NullActorPresentation::StopLoopSound(const MirelActor&) { absent_.Note(); }
void NullActorPresentation::DeadRagdollMotion(const MirelActor&, const engine::Vector3&) { absent_.Note(); }
void NullActorPresentation::RevertDeadRagdoll(const MirelActor&) { absent_.Note(); }
void NullActorPresentation::AddSpawnEffect(engine::SceneObject&, MirelActor&, const SpawnEffectTiming&) {
  absent_.Note();
}
void NullActorPresentation::UnloadAllSpawnEffects() {}
void NullActorPresentation::PlayHideSummonEffect(std::int64_t, std::int64_t) { absent_.Note(); }
// The request is taken by value and dropped, so whatever it owns is released when the call ends.
void NullActorPresentation::PlayAsync(EffectRequest) { absent_.Note(); }
// The one question in this class answered with true. The actor pointer is not read, so null gives
// the same answer.
bool NullActorPresentation::IsCheckIgnoreMaxCnt(const MirelActor*) { return true; }
void NullActorPresentation::PlayAsync(const std::string&, const engine::Vector3&, float) { absent_.Note(); }
void NullActorPresentation::ClearLoadEffect() { absent_.Note(); }
void NullActorPresentation::EnableOutlineFeatures(bool) { absent_.Note(); }
