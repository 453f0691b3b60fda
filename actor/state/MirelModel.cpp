/*
 * Plays an actor's animation states on an engine animator and keeps the clip's timed events in
 * step with it. UpdateModel drives the work: it waits for the base model through EnsureBaseModel,
 * starts a state that was asked for too early, then feeds time to the event receiver. SetAnimation
 * records the state, picks clip and blend time and starts the cross-fade. Clip data comes from the
 * row named after the animator's current controller, so a controller switch has to reload it.
 * ResetModel drops the model, and a later call builds it anew.
 */
#include "actor/state/MirelModel.h"

#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorAnimatorData.h"
#include "actor/event/MirelActorEventWork.h"
#include "data/rows/GameNpcType.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelAnimatorCtrlCache.h"
#include "core/MirelHelper.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameAnimationBlendData.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameAnimatorData.h"
#include "data/store/LegacyStringHash.h"
#include "data/tables/GameAnimatorClipEventData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "services/ActorPresentationFace.h"

namespace {

bool IsIdle(int s) { return s == AnimationState::IDLE01 || s == AnimationState::IDLE01_TOWN; }
bool IsRun(int s) { return s == AnimationState::RUN || s == AnimationState::RUN_TOWN || s == AnimationState::RUNBACK; }

}  // namespace

engine::Animator* MirelModel::Animator() const { return _animator.Get(); }

void MirelModel::Awake() {
  sceneObject()->SetTag("GameModel");
  // The actor is looked up once, here, so it must already sit on the same object; without it
  // EnsureBaseModel keeps failing and nothing plays.
  _hasActor = engine::Ref<MirelActor>(sceneObject()->GetComponent<MirelActor>());
  if (MirelActor* actor = _hasActor.Get()) actor->Model().SetAnimated(this);
}

void MirelModel::OnDestroy() {
  if (MirelActor* actor = _hasActor.Get()) {
    // Another model may have registered with the actor since, and its registration must survive
    // this one's end.
    if (actor->Model().Animated() == this) actor->Model().SetAnimated(nullptr);
  }
}

// Builds the animator side on the first call after the actor's base model has loaded and returns
// true at once on later calls. False means that nothing can play yet. Callers use it as a gate, so
// even a question about a clip's length can create the objects.
bool MirelModel::EnsureBaseModel() {
  MirelActor* actor = _hasActor.Get();
  if (!actor || !actor->Model().IsLoadedBaseModel()) return false;
  if (_modelObject) return true;
  // The presentation's installed base model plays on its own animator;
  // without a presentation a child stands for it.
  engine::SceneObject* model = ActorPresentationFace::Get().ModelObject(*actor);
  engine::Animator* animator = model ? model->GetComponent<engine::Animator>() : nullptr;
  // A presentation model without an animator is treated like none at all: a child is made and
  // owned here. Ownership decides whether ResetModel destroys the object.
  _ownsModelObject = animator == nullptr;
  if (_ownsModelObject) {
    model = engine::SceneObject::Create("model");
    model->transform()->SetParent(transform(), false);
    animator = model->AddComponent<engine::Animator>();
  }
  const std::string controllerName = actor->ActorData() ? actor->ActorData()->GetModel() : std::string();
  // An inactive, empty object serves as the controller, since only its name matters:
  // LoadAnimationClip finds the clip row by it. Without an actor row the name is empty and no clip
  // data is loaded.
  engine::SceneObject* controller = engine::SceneObject::Create(controllerName);
  controller->transform()->SetParent(model->transform(), false);
  controller->SetActive(false);
  animator->SetController(controller);
  engine::Ref<MirelModel> self(this);
  // The clip data is read at the time of the question, so the source stays right after a
  // controller switch. The reference is checked because the animator may belong to the
  // presentation and outlive this component.
  animator->SetClipSource([self](std::string_view state) -> std::optional<engine::Animator::ClipInfo> {
    MirelModel* owner = self.Get();
    if (!owner || !owner->_curAnimationData) return std::nullopt;
    std::shared_ptr<GameAnimatorClipData> clip;
    if (!owner->_curAnimationData->TryGet(LegacyStringHash::Get(state), clip)) return std::nullopt;
    return engine::Animator::ClipInfo{clip->length, clip->isLooping};
  });
  // A receiver already on the model is reused, so that a presentation model built on again after a
  // reset does not gain a second one.
  auto* receiver = model->GetComponent<MirelAnimationEventReceiver>();
  if (!receiver) receiver = model->AddComponent<MirelAnimationEventReceiver>();
  _modelObject = engine::Ref<engine::SceneObject>(model);
  _animator = engine::Ref<engine::Animator>(animator);
  receiver->SetActor(actor);
  SetGameAnimEvent(receiver);
  _isBaseModelLoaded = true;
  LoadAnimationClip();
  // A state was asked for before the model existed; UpdateModel starts it once the animator is
  // initialized.
  if (!_curAnimName.empty()) _playWhenStarted = true;
  return true;
}

bool MirelModel::IsAnimatorReady() const {
  const MirelActor* actor = _hasActor.Get();
  return actor && actor->Model().IsLoadedBaseModel() && _animator;
}

void MirelModel::SetAnimation(int animState, float animSpeed, float animStartRatio, bool disable_check_repeat,
                              bool pauseEvent) {
  const auto& names = AnimationState::AnimNames();
  // State numbers index the name table, so one outside it is ignored and the current animation
  // goes on.
  if (animState < 0 || animState >= static_cast<int>(names.size())) return;
  SetAnimation(names[static_cast<std::size_t>(animState)], animState, animSpeed,
               std::isnan(animStartRatio) ? 0.0f : animStartRatio, disable_check_repeat, pauseEvent, false);
}

void MirelModel::SetAnimation(const std::string& animName, int animState, float animSpeed, float animStartRatio,
                              bool disable_check_repeat, bool pauseEvent, bool isBlendTimeZero) {
  if (std::isnan(animStartRatio)) animStartRatio = 0.0f;
  // Without a model only the wish is kept, so CurAnimName and GetCurAnimState already answer with
  // it. The last ask wins.
  if (!EnsureBaseModel()) {
    _curAnimName = animName;
    _animState = animState;
    return;
  }
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  // The start ratio and the flags are not kept here: UpdateModel chooses its own when it plays the
  // waiting state.
  if (!animator->isInitialized()) {
    _prevAnimState = _animState;
    _animState = animState;
    _curAnimName = animName;
    _playWhenStarted = true;
    _pendingSpeed = animSpeed;
    return;
  }
  // A new play ends a running attack pause; otherwise UpdatePauseAttackAnim would later put the
  // speed saved at the pause over the new one.
  _isPauseAttackAnim = false;
  if (!animator->enabled()) animator->SetEnabled(true);
  animator->SetSpeed(animSpeed);
  MirelAnimationEventReceiver* receiver = _context.ValidReceiver();
  // A repeated idle or run is not started again, which would make it jump back to its start. Only
  // the speed changes, for the animator and for the events alike.
  if (IsCheckRepeatedAnim(animState) && !disable_check_repeat) {
    if (receiver) receiver->SetTimeScale(animSpeed);
    _curAnimName = animName;
    return;
  }
  _prevAnimState = _animState;
  _animState = animState;
  // The transition must be looked up while _curAnimName still holds the old name, and the state
  // numbers above must be set before the events and the default blend time are worked out from
  // them.
  const GameAnimationTrans* transition = GetAnimBlend(_curAnimName, animName);
  const float length = SetCurAnimationEvent(animState, animName, animStartRatio);
  _curAnimName = animName;
  // Without clip data there is no length to start from, so the fade is skipped although the state
  // and name are already recorded. "run" still fades, from offset 0.
  if (length == 0.0f && animName != "run") return;
  float duration = 0.0f;
  if (transition) {
    duration = isBlendTimeZero ? 0.0f : transition->duration;
    _curBlendTime = duration;
  } else {
    _curBlendTime = isBlendTimeZero ? 0.0f : DefaultBlendTime(animState);
    duration = _curBlendTime;
  }
  // The ratio becomes seconds of the clip: a 2.0 s clip at ratio 0.25 starts at 0.5 s, the same
  // point that the events were set up with.
  animator->CrossFadeInFixedTime(animName, duration, 0, animStartRatio * length);
  if (receiver) receiver->PlayEvent(animator->speed());
  if (pauseEvent && receiver) receiver->PauseEvent();
}

float MirelModel::DefaultBlendTime(int animState) const {
  float blend = IsRun(_prevAnimState) && IsIdle(animState) ? _runToIdleBlendTime : _defaultBlendTime;
  if (_prevAnimState == AnimationState::SKILL && IsIdle(animState)) blend = 0.2f;
  return blend;
}

// True when the asked state already plays and may simply go on. States outside the list, attacks
// for example, return false and so start over at each ask.
bool MirelModel::IsCheckRepeatedAnim(int animState) const {
  const MirelAnimationEventReceiver* receiver = _context.ValidReceiver();
  if (!receiver || !receiver->IsEnable() || animState != _animState) return false;
  switch (animState) {
    case AnimationState::IDLE01:
    case AnimationState::IDLE01_TOWN:
    case AnimationState::DEAD:
    case AnimationState::ROAMING:
      return true;
    case AnimationState::RUN:
    case AnimationState::RUN_TOWN:
    case AnimationState::RUNBACK: {
      // Crossing 0.5 swaps the walk and run clips' events, so the state has to start anew: 0.3 to
      // 0.8 counts as crossed, 0.6 to 0.8 does not. A value of exactly 0.5 on either side is no
      // crossing.
      const bool crossed = (_prevMoveBlendValue > 0.5f && _curMoveBlendValue < 0.5f) ||
                           (_prevMoveBlendValue < 0.5f && _curMoveBlendValue > 0.5f);
      return !crossed;
    }
    default:
      return false;
  }
}

// Loads the receiver with the clip's events and returns the clip's length in seconds, or 0 when
// there is no receiver or clip. The old events are left in place in that case.
float MirelModel::SetCurAnimationEvent(int animState, const std::string& animName, float animStartRatio) {
  MirelAnimationEventReceiver* receiver = _context.ValidReceiver();
  if (!receiver) return 0.0f;
  std::string clipName = animName;
  // The animator state keeps its run name while the events come from the walk clip. A blend value
  // cleared to -1 also counts as walking.
  if (_curMoveBlendValue < 0.5f) {
    if (animState == AnimationState::RUN) clipName = "walk";
    if (animState == AnimationState::RUN_TOWN) clipName = "walk_town";
  }
  std::shared_ptr<GameAnimatorClipData> clip = GetAnimationClipInfo(clipName);
  if (!clip) return 0.0f;
  receiver->ResetEvent(clipName, clip->isLooping);
  if (clip->clipEventDatas) {
    for (const auto& row : *clip->clipEventDatas) receiver->SetEvent(row, clip->length * animStartRatio, _animState);
  }
  return clip->length;
}

void MirelModel::PlayCurrentAnimation(float playedRatio, float blendTime) {
  engine::Animator* animator = _animator.Get();
  if (!animator || _curAnimName.empty()) return;
  // A ratio of 0 means "go on from where the events are", not "from the start"; likewise a blend
  // time of 0 or less takes the last one used.
  if (playedRatio == 0.0f) {
    if (const MirelAnimationEventReceiver* receiver = _context.ValidReceiver()) {
      playedRatio = receiver->GetCurPlayAnimRatio();
    }
  }
  _isPauseAttackAnim = false;
  const float length = GetAnimationLength(_curAnimName, 0.0f);
  if (blendTime <= 0.0f) blendTime = _curBlendTime;
  if (length > 0.0f && animator->isInitialized()) {
    animator->CrossFadeInFixedTime(_curAnimName, blendTime, 0, playedRatio * length);
  }
}

void MirelModel::SetForceCurrentAnimation() {
  const bool dead = _animState == AnimationState::DEAD || _animState == AnimationState::DEAD2;
  // Dead actors are put at the end of the clip, so they do not fall again. The repeat check is off
  // because the state equals the current one, and an idle would otherwise be passed over.
  SetAnimation(_animState, 1.0f, dead ? 1.0f : 0.0f, true, true);
}

void MirelModel::LoadAnimationBlend(const std::string& name) { _gameAnimBlend = GameAnimationBlendData::GetAnimTrans(name); }

void MirelModel::ChangeAnimatorCtrl(const std::string& filePath) {
  MirelActor* actor = _hasActor.Get();
  if (actor) actor->ActorEventWork().RemoveReserveAttack();
  const bool isCacheLoad = actor && actor->NpcType() && actor->NpcType()->isLoadModelPC;
  const engine::Ref<MirelModel> self(this);
  // The answer may come at once or much later, and a shared load does not end with this model, so
  // the callback holds a checked reference instead of `this`.
  MirelAnimatorCtrlCache::Get(filePath, sceneObject()->GetInstanceID(), isCacheLoad, [self](engine::Object* controller) {
    if (MirelModel* model = self.Get()) model->OnAnimatorCtrlLoaded(controller);
  });
}

namespace {

std::string ControllerName(const engine::Object* controller) {
  if (const auto* object = dynamic_cast<const engine::SceneObject*>(controller)) return object->name();
  if (const auto* asset = dynamic_cast<const engine::Asset*>(controller)) return asset->name();
  return std::string();
}

}  // namespace

void MirelModel::OnAnimatorCtrlLoaded(engine::Object* controller) {
  engine::Animator* animator = _animator.Get();
  // A failed load arrives as null and leaves the present controller in use.
  if (!animator || !animator->runtimeAnimatorController() || !controller) return;
  const std::string name = ControllerName(controller);
  // Controllers are compared by name, so a repeated switch to the same one does not disturb the
  // running animation.
  if (name.empty() || ControllerName(animator->runtimeAnimatorController()) == name) return;
  animator->SetController(controller);
  // This reads the name from the animator's controller, so it has to follow SetController; before
  // it, the old controller's clips would be loaded again.
  LoadAnimationClip();
  animator->Rebind();
  if (_curAnimName.empty()) return;
  _isPauseAttackAnim = false;
  MirelActor* actor = _hasActor.Get();
  if (actor && actor->IsCanIdle()) {
    actor->DoIdle(IdleStatePlayType::None, false);
  } else {
    PlayCurrentAnimation(0.0f, 0.0f);
  }
}

// The first match wins. The result points into the table held by _gameAnimBlend, so it must not be
// kept across LoadAnimationBlend.
const GameAnimationTrans* MirelModel::GetAnimBlend(const std::string& srcName, const std::string& descName) const {
  if (!_gameAnimBlend) return nullptr;
  const auto& lists = _gameAnimBlend->animTransList;
  auto list = std::find_if(lists.begin(), lists.end(), [&](const auto& l) { return l.stateName == srcName; });
  if (list == lists.end()) return nullptr;
  auto trans = std::find_if(list->animTrans.begin(), list->animTrans.end(),
                            [&](const auto& t) { return t.dsecStateName == descName; });
  return trans == list->animTrans.end() ? nullptr : &*trans;
}

void MirelModel::SetMoveBlend(float ratio) {
  // The old value is taken even when the animator is not ready; both values are then equal, and
  // IsCheckRepeatedAnim sees no crossing.
  _prevMoveBlendValue = _curMoveBlendValue;
  engine::Animator* animator = _animator.Get();
  if (!IsAnimatorReady() || !animator->sceneObject()->activeInHierarchy()) return;
  _curMoveBlendValue = std::max(ratio, 0.0f);
  animator->SetFloat("MoveBlend", _curMoveBlendValue);
}

void MirelModel::SetCurAnimationSpeed(float speed) {
  if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(speed);
}

float MirelModel::GetCurAnimationSpeed() const {
  const engine::Animator* animator = _animator.Get();
  // -1 tells "no animator" apart from 0, which is a stopped one.
  return animator ? animator->speed() : -1.0f;
}

bool MirelModel::IsPauseAnim() const {
  const engine::Animator* animator = _animator.Get();
  return animator && animator->speed() == 0.0f;
}

void MirelModel::SetAttackAnimSpeed(float speed) {
  if (IsAnimatorReady()) _animator->SetFloat("AttackAnimSpeed", speed);
}

void MirelModel::OnAttackPause(float pauseTime) {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  _isPauseAttackAnim = true;
  _curPauseAttackAnimTime = _orignPauseAttackAnimTime = pauseTime;
  // The speed has to be saved before it is set to 0, as the end of the pause restores it.
  _curPauseAnimSpeed = animator->speed();
  animator->SetSpeed(0.0f);
  SetAttackTrailParticlePause(true);
  if (MirelAnimationEventReceiver* receiver = _context.ValidReceiver()) receiver->PauseEvent();
}

void MirelModel::UpdatePauseAttackAnim(float deltaTime) {
  if (!_isPauseAttackAnim) return;
  // A pause of 0.1 s with frames of 0.04 s leaves 0.06, 0.02 and then -0.02, so it ends in the
  // third frame.
  _curPauseAttackAnimTime -= deltaTime;
  if (_curPauseAttackAnimTime > 0.0f) return;
  SetAttackTrailParticlePause(false);
  _isPauseAttackAnim = false;
  if (engine::Animator* animator = _animator.Get()) animator->SetSpeed(_curPauseAnimSpeed);
  if (MirelAnimationEventReceiver* receiver = _context.ValidReceiver()) receiver->PlayEvent(1.0f);
}

void MirelModel::SetAttackTrailParticleSystemArray(std::vector<engine::Ref<engine::ParticleSystem>> particles) {
  _attackTrailParticleSystemArray = std::move(particles);
  // The speed is copied once, here; later changes of the animator's speed do not reach the
  // particles by themselves.
  if (const engine::Animator* animator = _animator.Get()) SetAttackTrailParticleSpeed(animator->speed());
}

void MirelModel::SetAttackTrailParticleSpeed(float speed) {
  for (const engine::Ref<engine::ParticleSystem>& particle : _attackTrailParticleSystemArray) {
    if (engine::ParticleSystem* p = particle.Get()) p->SetSimulationSpeed(speed);
  }
}

void MirelModel::SetAttackTrailParticlePause(bool pause) {
  if (_attackTrailParticleSystemArray.empty()) return;
  for (const engine::Ref<engine::ParticleSystem>& particle : _attackTrailParticleSystemArray) {
    engine::ParticleSystem* p = particle.Get();
    // The particle objects can be destroyed while the list still names them, so empty references
    // are passed over.
    if (!p) continue;
    if (pause) {
      p->Pause();
    } else {
      p->Play();
    }
  }
  if (!pause) _attackTrailParticleSystemArray.clear();
}

void MirelModel::LoadAnimationClip() {
  const engine::Animator* animator = _animator.Get();
  if (!animator || !animator->runtimeAnimatorController()) return;
  const std::string name = ControllerName(animator->runtimeAnimatorController());
  if (name.empty()) return;
  // Through the run's cache by controller name: a controller without a row
  // leaves the model without clip data rather than with another's.
  _curAnimationData = MirelActorAnimatorData::GetAnimatorData(name);
}

std::shared_ptr<GameAnimatorClipData> MirelModel::GetAnimationClipInfo(const std::string& clipName) {
  // Tried again at each ask while there is no data; the lookup leaves `clip` null for an unknown
  // name.
  if (!_curAnimationData) LoadAnimationClip();
  if (!_curAnimationData) return nullptr;
  std::shared_ptr<GameAnimatorClipData> clip;
  _curAnimationData->TryGet(LegacyStringHash::Get(clipName), clip);
  return clip;
}

float MirelModel::GetAnimationLength(const std::string& clipName, float speed) {
  EnsureBaseModel();
  if (!IsAnimatorReady()) return 0.0f;
  std::shared_ptr<GameAnimatorClipData> clip = GetAnimationClipInfo(clipName);
  if (!clip) return 0.0f;
  // A positive speed replaces the animator's own: a 1.2 s clip lasts 0.8 s at speed 1.5. With
  // speed 0 and the animator at 2 it lasts 0.6 s.
  if (speed > 0.0f) return clip->length / speed;
  const float animatorSpeed = _animator->speed();
  // A stopped animator plays nothing out: the clip's own length stands.
  return animatorSpeed > 0.0f ? clip->length / animatorSpeed : clip->length;
}

bool MirelModel::IsLoopAnimation(const std::string& clipName) {
  EnsureBaseModel();
  std::shared_ptr<GameAnimatorClipData> clip = GetAnimationClipInfo(clipName);
  return clip && clip->isLooping;
}

float MirelModel::GetCurAnimRemainPlayTime() const {
  if (!IsAnimatorReady()) return 0.0f;
  const engine::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo(0);
  return info.length - info.normalizedTime;
}

void MirelModel::UpdateModel(float delta) {
  if (!EnsureBaseModel() || !_animator) return;
  if (_playWhenStarted && _animator->isInitialized()) {
    _playWhenStarted = false;
    // The state waited for a model that has just come: an actor that died
    // meanwhile lies at the end of its death (without its events again);
    // any other state starts.
    const bool dead = _animState == AnimationState::DEAD || _animState == AnimationState::DEAD2;
    // The repeat check is off because _animState already holds the waiting state, and an idle or
    // death could be taken for a repeat and never start.
    SetAnimation(_curAnimName, _animState, _pendingSpeed, dead ? 1.0f : 0.0f, true, dead, false);
  }
  const MirelActor* actor = _hasActor.Get();
  if (actor && actor->IsControlActor()) {
    UpdateEvents(delta);
    return;
  }
  // Actors other than the control actor get their events in steps of at least 0.1 s: three frames
  // of 0.04 s make one step of 0.12 s.
  _customEventTimer += delta;
  if (_customEventTimer < CUSTOM_EVENT_INTERVAL) return;
  // The whole gathered time is spent at once, so none of it carries over:
  // keeping a remainder would count it again at the next step and run the
  // clip's events ahead of the clip.
  UpdateEvents(_customEventTimer);
  _customEventTimer = 0.0f;
}

void MirelModel::UpdateEvents(float delta) {
  if (MirelAnimationEventReceiver* receiver = _context.ValidReceiver()) receiver->UpdateCustomizeEvent(delta);
  if (const MirelActor* actor = _hasActor.Get()) ActorPresentationFace::Get().UpdateLookEffects(*actor, delta);
}

void MirelModel::ResetModel() {
  // While the application quits, restarts or closes, nothing is destroyed or cleared.
  if (MirelHelper::isApplicationQuit || MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  _curMoveBlendValue = _prevMoveBlendValue = 0.0f;
  _context.Clear();
  // A model installed by the presentation is only let go of, not destroyed. The transition table
  // and the state number outlive the reset, while the name is cleared, so a rebuilt model waits
  // for a new ask.
  if (_modelObject && _ownsModelObject) engine::Object::Destroy(_modelObject.Get());
  _modelObject = nullptr;
  _animator = nullptr;
  _context.SetAnimationEventReceiver(nullptr);
  _isBaseModelLoaded = false;
  _curAnimationData.reset();
  _curAnimName.clear();
  _playWhenStarted = false;
  _customEventTimer = 0.0f;
}
