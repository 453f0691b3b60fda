/*
 * Turns look requests into shader factors, materials and settings on the model's parts. Most
 * setters check that the model is loaded and then walk the shown part assets through ForEachShown.
 * Timed looks call those setters again and again: twinkles by tweens owned by this scene object,
 * of which a new one cancels the last, timed dissolves by a tween without an owner, and the
 * dissolve effect by a routine. The twinkle type arbitrates between the skill highlight and hit
 * flashes. ResetLooks has to end all three kinds of timed work before the model is used again.
 */
#include "actor/presentation/look/MirelModelLooks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actor/AnimationState.h"
#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/MirelModelSocket.h"
#include "actor/presentation/effect/MirelLimitCount.h"
#include "actor/presentation/look/MirelActorLookEffect.h"
#include "data/rows/GameHitActTypeData.h"
#include "engine/core/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "services/WorldFace.h"

// Constructor and destructor are defined here, where MirelActorLookEffect is a complete type; the
// header only declares it, and the unique_ptr cannot delete an incomplete type.
MirelModelLooks::MirelModelLooks() = default;
MirelModelLooks::~MirelModelLooks() = default;

void MirelModelLooks::Bind(MirelModelAssets& model) { _model = &model; }

MirelActorLookEffect& MirelModelLooks::LookEffect() {
  if (!_lookEffect) _lookEffect = std::make_unique<MirelActorLookEffect>();
  return *_lookEffect;
}

// Does not go through LookEffect(), so an actor that never asked for look effects is not given any
// by the update.
void MirelModelLooks::UpdateLookEffects(float deltaTime) {
  if (_lookEffect) _lookEffect->ManualUpdate(deltaTime);
}

// False before Bind, after the model is gone, and while either the base model or its animator is
// still loading. Setters that check this drop the request; they do not keep it for later.
bool MirelModelLooks::IsLoaded() const {
  const MirelModelAssets* model = _model.Get();
  return model && model->ModelAssetBundle().IsLoadedBaseModel() && model->ModelAssetBundle().IsLoadAnimator();
}

// Calls f on each active part asset, skipping null entries, and does nothing without a model. It
// does not check that loading has finished, so callers that need that ask IsLoaded first.
template <class F>
void MirelModelLooks::ForEachShown(F&& f) const {
  const MirelModelAssets* model = _model.Get();
  if (!model) return;
  for (MirelActorAsset* asset : model->ModelAssetBundle().GetActivedModelAsset()) {
    if (asset) f(*asset);
  }
}

// ---- twinkle ----

void MirelModelLooks::SetTwincleColor(const engine::Color& c) {
  if (!IsLoaded()) return;
  const float dr = c.r - _curTwincleColor.r, dg = c.g - _curTwincleColor.g, db = c.b - _curTwincleColor.b,
              da = c.a - _curTwincleColor.a;
  // Compares the squared distance over all four channels with about 1e-10, a distance of 1e-5. A
  // change of 0.000001 in red is ignored, while one step of 1/255 (0.0039, squared 0.000015) goes
  // through. This spares the parts a write when the same colour is set again.
  if (dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f) return;
  ForEachShown([&](MirelActorAsset& asset) { asset.SetColorFactor(c); });
  _curTwincleColor = c;
}

void MirelModelLooks::SetTwincleValue(float v) {
  if (!IsLoaded()) return;
  // Recorded only once loaded, so twincleValue() never reports a strength that was refused here.
  _twincleValue = v;
  ForEachShown([&](MirelActorAsset& asset) { asset.SetTwincleFactor(v); });
}

void MirelModelLooks::ClearMaterialPropertyBlock() {
  ForEachShown([](MirelActorAsset& asset) { asset.ClearMaterialPropertyBlock(); });
}

void MirelModelLooks::PlayTwincle(float play_time, float start_value, float end_value, engine::Ease ease_type,
                                  bool isOnEndClearTwincle) {
  // A twinkle that ends at zero or below leaves nothing to show, so it is cleared at the end
  // whatever the caller passed. Ending at 0.5 with the flag false keeps the final strength on the
  // model.
  _isOnEndClearTwincle = end_value <= 0.0f || isOnEndClearTwincle;
  engine::Tween::Cancel(sceneObject(), false);
  // Zeroed before the cap is asked: a twinkle refused below then leaves the model dark and not
  // stuck at the cancelled one's last strength.
  SetTwincleValue(0.0f);
  MirelLimitCount& caps = *MirelLimitCount::getDefault();
  if (!caps.IsCanLimit(MirelLimitCount::TYPE_EASING)) return;
  caps.Add(MirelLimitCount::TYPE_EASING, play_time);
  if (engine::Tween::IsAtCapacity()) return;
  engine::Tween::Value(sceneObject(), start_value, end_value, play_time, [this](float v) { SetTwincleValue(v); })
      .SetEase(ease_type)
      .SetOnComplete([this] { StopTwincle(); });
}

// Serves both as the tween's completion and as an early stop. Whether the strength is cleared
// depends on the flag the last PlayTwincle stored.
void MirelModelLooks::StopTwincle() {
  if (engine::Tween::IsTweening(sceneObject())) engine::Tween::Cancel(sceneObject(), false);
  if (_isOnEndClearTwincle) {
    SetTwincleValue(0.0f);
    ClearMaterialPropertyBlock();
  }
}

void MirelModelLooks::ClearTwincle() {
  SetTwincleValue(0.0f);
  ClearMaterialPropertyBlock();
}

float MirelModelLooks::DamageTwincleStartValue(float dayRate) {
  // The tolerance of 0.0001 absorbs float rounding in the day rate: 0.99999994 still counts as
  // full day and gives 0.77, while 0.5 gives 0.4.
  return std::fabs(dayRate - 1.0f) < 1e-4f ? 0.77f : 0.4f;
}

void MirelModelLooks::PlayDamageTwincle() {
  // While a skill target is selected the type is SkillSelect, and hits change neither its red
  // colour nor its strength.
  if (_twincleType != TwincleType::Damage) return;
  SetTwincleColor(engine::Color(1, 1, 1, 1));
  // InQuint follows the fifth power of progress, so the flash stays bright and drops late: from
  // 0.77, halfway through it is still 0.77 * (1 - 1/32), about 0.75.
  PlayTwincle(_damageTwincleDurationTime, DamageTwincleStartValue(WorldFace::Get().DayRate()), 0.0f,
              engine::Ease::InQuint, true);
}

// Holds a steady strength with no tween and takes no place under the easing cap. It lasts until
// StopSkillTwincle sets the type back; repeated calls return early.
void MirelModelLooks::PlaySkillTwincle() {
  if (_twincleType == TwincleType::SkillSelect) return;
  SetTwincleColor(engine::Color(1, 0, 0, 1));
  SetTwincleValue(SKILL_TWINCLE_VALUE);
  _twincleType = TwincleType::SkillSelect;
}

void MirelModelLooks::StopSkillTwincle() {
  if (_twincleType != TwincleType::SkillSelect) return;
  // Setting the type back to Damage is what lets hit flashes through again. The colour stays red
  // until the next twinkle sets its own.
  _twincleType = TwincleType::Damage;
  SetTwincleValue(0.0f);
}

// Unlike PlayTwincle, this never asks the easing cap and is not counted in it; only a full tween
// system holds it back.
void MirelModelLooks::PlayTargetSearchingTwincle() {
  SetTwincleColor(engine::Color(0, 1, 0, 1));
  engine::Tween::Cancel(sceneObject(), true);
  SetTwincleValue(0.0f);
  if (engine::Tween::IsAtCapacity()) return;
  engine::Tween::Value(sceneObject(), SEARCH_TWINCLE_VALUE, 0.0f, SEARCH_TWINCLE_SECONDS,
                       [this](float v) { SetTwincleValue(v); })
      .SetEase(engine::Ease::InQuint)
      .SetOnComplete([this] { SetTwincleValue(0.0f); });
}

// ---- fades, materials and shaders ----

void MirelModelLooks::SetAlphaBlendValue(float v) {
  if (!IsLoaded()) return;
  ForEachShown([&](MirelActorAsset& asset) { asset.SetAlphaBlendFactor(v); });
}

// A null material is ignored and does not restore anything; RevertOriginSharedMaterial is the way
// back.
void MirelModelLooks::SetSharedMaterial(const std::shared_ptr<engine::Material>& material) {
  if (!material || !IsLoaded()) return;
  ForEachShown([&](MirelActorAsset& asset) { asset.SetSharedMaterial(material); });
}

void MirelModelLooks::SetChangeShader(engine::Shader* shader) {
  if (!shader || !IsLoaded()) return;
  ForEachShown([&](MirelActorAsset& asset) { asset.SetShader(shader); });
}

void MirelModelLooks::RevertOriginSharedMaterial() {
  if (!IsLoaded()) return;
  ForEachShown([](MirelActorAsset& asset) { asset.RevertOriginShardMaterial(); });
}

// ---- dissolve ----

void MirelModelLooks::SetDissolveValue(float v) {
  _dissolveValue = v;
  ForEachShown([&](MirelActorAsset& asset) { asset.SetDissolveFactor(v); });
}

void MirelModelLooks::PlayDissolve(float time, int type) {
  _dissolveType = type;
  // A running timed dissolve restarts.
  if (_dissolveTween) engine::Tween::Cancel(_dissolveTween, false);
  _dissolveTween = 0;
  if (type == 0) {
    SetDissolveValue(0.0f);
    return;
  }
  // The start value is applied at once, so the first frame does not show the previous dissolve's
  // value.
  SetDissolveValue(type == 2 ? 1.0f : 0.0f);
  // Also keeps the divisions by time below away from zero.
  if (time <= 0.0f) return;
  // The tween has no owner object and may outlive this component, so its callbacks hold a Ref and
  // check it on each call.
  engine::Ref<MirelModelLooks> self(this);
  // Not on this object: the twinkle cancels this object's tweens.
  engine::TweenHandle handle = engine::Tween::Value(nullptr, 0.0f, time, time, [self, type, time](float current) {
    // The tween runs from 0 to time, so current is the seconds elapsed. With time 2 and type 2,
    // one second in gives 1 - 1/2 = 0.5.
    if (MirelModelLooks* looks = self.Get()) looks->SetDissolveValue(type == 2 ? 1.0f - current / time : current / time);
  });
  handle.SetEase(engine::Ease::Linear).SetOnComplete([self] {
    if (MirelModelLooks* looks = self.Get()) {
      // Forgets the finished tween, so that a later PlayDissolve or ResetLooks does not cancel by
      // a stale id.
      looks->_dissolveTween = 0;
      looks->ClearMaterialPropertyBlock();
    }
  });
  _dissolveTween = handle.id();
}

void MirelModelLooks::StartDissolveEffect() {
  MirelModelAssets* model = _model.Get();
  if (!model || !model->dissolveTemplate() || _isPlayingDissolve) return;
  if (!sceneObject()->activeInHierarchy()) return;
  const float duration = std::max(model->dissolveLifeTime(), MIN_DISSOLVE_SECONDS);
  engine::Ref<MirelModelAssets> modelRef(model);
  StartRoutine([this, modelRef, duration]() -> engine::Routine {
    MirelModelAssets* m = modelRef.Get();
    // Checked again inside the routine because the flag is only set here: of two calls that both
    // passed the outer check, one goes on. The model may also have lost its object by then.
    if (!m || !m->ModelAssetBundle().modelObject() || _isPlayingDissolve) co_return;
    _isPlayingDissolve = true;
    SetDissolveValue(0.0f);
    // The model's own dissolve object plays once where the dissolve mesh is.
    engine::Ref<engine::Transform> fx(m->dissolveTemplate());
    if (engine::Transform* t = fx.Get()) {
      // Without a dissolve mesh the effect plays at the model's own position.
      engine::Transform* at = m->dissolveMeshTransform() ? m->dissolveMeshTransform() : m->transform();
      t->SetPositionAndRotation(at->position(), engine::Quaternion::Identity());
      t->sceneObject()->SetActive(true);
      for (engine::ParticleSystem* p : t->sceneObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        p->Play();
      }
    }
    float elapsed = 0.0f;
    while (_isPlayingDissolve) {
      elapsed += engine::Time::deltaTime();
      const float r = elapsed / duration;
      SetDissolveValue(std::clamp(r, 0.0f, 1.0f));
      // The flag ends the loop, but only after one more wait, so the full value of 1 is on the
      // model for a frame before the dissolve object is hidden.
      if (r >= 1.0f) _isPlayingDissolve = false;
      co_await engine::NextFrame();
    }
    if (engine::Transform* t = fx.Get()) t->sceneObject()->SetActive(false);
  });
}

// ---- face, head, renderers, hit reaction ----

void MirelModelLooks::SetFacial(int emotionType) {
  MirelModelAssets* model = _model.Get();
  if (!model) return;
  // Only the face part takes emotions; a model without one is left as it is.
  if (MirelActorAsset* face = model->ModelAssetBundle().GetModelAsset(ModelPartsType::FACE)) {
    face->SetFacialFactor(emotionType);
  }
}

float MirelModelLooks::SignedAngle(const engine::Vector3& forward, const engine::Vector3& direction) {
  const float f = forward.Magnitude(), d = direction.Magnitude();
  if (f <= 0.00001f || d <= 0.00001f) return 0.0f;
  // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN; the clamp
  // prevents that.
  const float cosine = std::clamp(engine::Vector3::Dot(forward, direction) / (f * d), -1.0f, 1.0f);
  const float angle = std::acos(cosine) * 57.29578f;
  // The sign comes from the cross product's y. With forward (0,0,1) and direction (-1,0,0), y is
  // -1 and the result is -90. Exactly opposite directions have y 0 and give +180.
  return engine::Vector3::Cross(forward, direction).y < 0.0f ? -angle : angle;
}

void MirelModelLooks::UpdateHeadView(const engine::Vector3& pos, const engine::Vector3& targetPos, int animState,
                                     float deltaTime) {
  MirelModelAssets* model = _model.Get();
  engine::Transform* head = model ? model->headBone() : nullptr;
  engine::Transform* body = model ? model->ModelAssetBundle().modelObjectTransform() : nullptr;
  // This and the returns below leave both the head bone and the remembered rotation untouched, so
  // the next turn continues from the last one.
  if (!head || !body || !_isEnableHeadBone) return;
  if (animState == AnimationState::ATTACK || animState == AnimationState::ATTACK_END ||
      animState == AnimationState::SKILL) {
    return;
  }
  const engine::Vector3 d = targetPos - pos;
  const float length = d.Magnitude();
  if (length > HEAD_VIEW_DISTANCE) return;
  const engine::Vector3 direction = length > 0.00001f ? d / length : engine::Vector3();
  // A target straight to the right is at 90 degrees and is cut to 70.
  const float a = std::clamp(SignedAngle(body->forward(), direction), -HEAD_MAX_ANGLE, HEAD_MAX_ANGLE);
  const engine::Quaternion wanted = engine::Quaternion::AngleAxis(-a, engine::Vector3(1, 0, 0));
  // The step grows with frame time: 0.01 s covers half the remaining turn, and 0.02 s or more
  // covers all of it. The cap at 1 keeps a long frame from overshooting.
  _curHeadRotation = engine::Quaternion::Slerp(_curHeadRotation, wanted, std::min(deltaTime * 50.0f, 1.0f));
  // Multiplied onto the bone's present rotation, so the turn adds to the pose it already has and
  // does not replace it.
  head->SetLocalRotation(head->localRotation() * _curHeadRotation);
}

void MirelModelLooks::ChangeLayerRendererSceneObject(int layer) {
  MirelModelAssets* model = _model.Get();
  if (!model || !model->ModelAssetBundle().IsLoadedBaseModel()) return;
  MirelModelSocket* socket = model->ModelAssetBundle().modelSocket();
  if (!socket) return;
  const auto move = [layer](engine::Renderer* r) {
    if (r && r->sceneObject()->layer() != layer) r->sceneObject()->SetLayer(layer);
  };
  // Goes through the socket's renderer lists, not the shown part assets, so these renderers move
  // whether or not their part is active.
  for (const auto& r : socket->meshRenderer) move(r.Get());
  for (const auto& r : socket->skinnedMeshRenderer) move(r.Get());
}

void MirelModelLooks::SetDynamicOccusion(bool value) {
  MirelModelAssets* model = _model.Get();
  if (!model || !model->ModelAssetBundle().modelObject()) return;
  ForEachShown([value](MirelActorAsset& asset) {
    engine::Renderer* r = asset.renderer();
    if (!r) return;
    r->allowOcclusionWhenDynamic = value;
    if (asset.rendererType() != MirelActorAsset::RendererType::SkinnedMesh) return;
    // The two settings are opposites: with occlusion off, as in cut scenes, a skinned mesh keeps
    // updating outside the view.
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(r)) skinned->updateWhenOffscreen = !value;
  });
}

void MirelModelLooks::DeadRagdollMotion(bool value, const engine::Vector3& dir) {
  if (MirelModelAssets* model = _model.Get()) _ragdoll.DeadRagdollMotion(*model, value, dir);
}

void MirelModelLooks::RevertDeadRagdoll() {
  if (MirelModelAssets* model = _model.Get()) _ragdoll.RevertDeadRagdoll(*model);
}

// Looked up on every call and never stored, so a replaced model object brings its own sound
// without further work.
engine::AudioSource* MirelModelLooks::LoopSound() const {
  const MirelModelAssets* model = _model.Get();
  engine::SceneObject* object = model ? model->ModelAssetBundle().modelObject() : nullptr;
  return object ? object->GetComponentInChildren<engine::AudioSource>(true) : nullptr;
}

void MirelModelLooks::PlayLoopSound() {
  engine::AudioSource* sound = LoopSound();
  // A sound already running is not started over.
  if (sound && !sound->isPlaying()) sound->Play();
}

void MirelModelLooks::StopLoopSound() {
  engine::AudioSource* sound = LoopSound();
  if (sound && sound->isPlaying()) sound->Stop();
}

void MirelModelLooks::SetHitActTypeData(int hitActTypeKey) {
  if (hitActTypeKey < 1) return;
  const auto row = GameHitActTypeData::FindSingle(hitActTypeKey);
  if (!row) return;
  // The row holds thousandths: 250 becomes 0.25. A key below 1 or without a row returns above and
  // keeps the present values.
  _damageTwincleDurationTime = static_cast<float>(row->damageTwincleDurationTime) * 0.001f;
  _damageVibrationDurationTime = static_cast<float>(row->damageVibrationDurationTime) * 0.001f;
  _damageVibrationNormalScale = static_cast<float>(row->damageVibrationNormalScale) * 0.001f;
  _damageVibrationCriticalScale = static_cast<float>(row->damageVibrationCriticalScale) * 0.001f;
}

void MirelModelLooks::ResetLooks() {
  engine::Tween::Cancel(sceneObject(), false);
  // Cancelled by id, since the dissolve tween is not owned by this object and the call above does
  // not reach it.
  if (_dissolveTween) engine::Tween::Cancel(_dissolveTween, false);
  _dissolveTween = 0;
  StopAllRoutines();
  // The stopped routine can no longer clear this flag itself; left true, it would make
  // StartDissolveEffect return at once from then on.
  _isPlayingDissolve = false;
  _twincleType = TwincleType::Damage;
  _twincleValue = 0.0f;
  _curHeadRotation = engine::Quaternion::Identity();
  if (_lookEffect) _lookEffect->ClearAll();
  _ragdoll.Reset();
}
