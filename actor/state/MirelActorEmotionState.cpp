/*
 * Plays an emotion clip from the point it has already reached, and may also seat the actor on a
 * socket or aim a beam at another actor. EnterState copies the parameter, resolves seat and
 * target, then starts the clip; UpdateState moves the glide, the beam's end and the hide
 * countdown; LeaveState undoes the glide and the input block and calls the end callback. Later
 * steps read the copy in _param, so the caller's parameter need not live on.
 */
#include "actor/state/MirelActorEmotionState.h"

#include <algorithm>

#include "actor/ActorCodes.h"
#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/state/MirelModel.h"
#include "net/connector/records/shared_character.pb.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/ActorPresentationFace.h"
#include "services/InputCameraFace.h"
#include "services/PrivateLandFace.h"

MirelActorEmotionState::MirelActorEmotionState(int stateKey, MirelActor& actor)
    : MirelActorState(stateKey, actor), _emotionEffect(*this) {}

std::string MirelActorEmotionState::AnimationOf(const ParamData& param) {
  switch (param.emotionType) {
    case EmotionType::Smile: return "emotion_smile";
    case EmotionType::Laugh: return "emotion_laugh";
    case EmotionType::Angry: return "emotion_angry";
    case EmotionType::Cry: return "emotion_cry";
    case EmotionType::Surprize: return "emotion_surprize";
    case EmotionType::Affection: return "emotion_affection";
    case EmotionType::Sweat: return "emotion_sweat";
    case EmotionType::Stun: return "emotion_stun";
    case EmotionType::EncounterEnemy: return "encounter";
    case EmotionType::SearchEnemy: return "searching";
    case EmotionType::Custom_Animation: return param.animName;
    default: return "emotion_idle";
  }
}

void MirelActorEmotionState::EnterState() {
  MirelActorState::EnterState();
  const ParamData* param = MirelState::Param<ParamData>(paramObj0);
  _param = param ? *param : ParamData{};
  _startDuration = 0.0f;
  _targetIDStr.clear();
  _targetID = 0;
  if (_param.pcEmotion) {
    // The record's duration is in milliseconds and counts as time already played: 1500 becomes 1.5
    // s, which in a clip of 3 s gives a start ratio of 0.5 below.
    _startDuration = static_cast<float>(_param.pcEmotion->duration()) * 0.001f;
    if (!_param.pcEmotion->emotion_lock().empty()) _targetIDStr = _param.pcEmotion->emotion_lock();
    if (_param.pcEmotion->target_aid() > 0) _targetID = _param.pcEmotion->target_aid();
  }
  _emotionEffect.Clear();
  _originPosition.reset();
  const std::string animation = AnimationOf(_param);
  _aimed = false;
  _onSocket = false;
  if (_param.emotionType == EmotionType::Custom_Animation) AttachToSocket();
  if (_param.emotionType == EmotionType::Custom_Animation && _targetID >= 1) {
    if (MirelActor* target = MirelActorManager::GetActor(_targetID)) {
      if (_actorTransform) _actorTransform->SetRotationDirTo(target->Position());
      _aimed = true;
      _emotionEffect.CheckPlayLazerEffect(*_actor, animation);
    }
  }
  MirelModel* model = Model();
  const float length = model ? model->GetAnimationLength(animation, 0.0f) : 0.0f;
  const float ratio = length > 0.0f ? _startDuration / length : 0.0f;
  if (model) model->SetAnimation(animation, AnimationState::EMOTION, 1.0f, ratio, false, false, false);
  if (_actor->IsControlActor() && _param.animLock > 0) InputCameraFace::Get().SetBlockImage(true);
  const bool looping = model && model->IsLoopAnimation(animation);
  // Without a hide time, a one-shot clip played in place ends by its own length; seated, aimed and
  // looping emotions get no end time here. Without a model the length is 0, so the first update
  // goes to idle.
  if (_param.hideTime == 0.0f && !_onSocket && !_aimed && !looping) {
    _param.isPlayHideTime = true;
    _param.hideTime = length;
  }
}

void MirelActorEmotionState::AttachToSocket() {
  if (_targetIDStr.empty()) return;
  const std::optional<InteractionSocketInfo> socket = PrivateLandFace::Get().GetTargetSocket(_targetIDStr);
  // Everything needed is checked before any field changes, so a failed seat leaves the emotion
  // playing in place.
  if (!socket || !socket->attachSocket || !socket->transform || !_actorTransform || !Model()) return;
  // A target text names any capsule's seat: an actor only takes a seat in
  // the capsule it stands in, and plays in place otherwise.
  if (socket->capsuleId != _actor->CurCUID()) return;
  _onSocket = true;
  _curPickableObject = socket->pickableObject;
  _socketTransform = socket->transform;
  _duration = socket->interpolationDuration;
  if (_duration > 0.0f) {
    // Only a glide stores the starting point, and LeaveState moves the actor back only if one is
    // stored.
    _originPosition = _actorTransform->GetCurPosition();
    _originRotate = _actorTransform->Rotation();
    return;
  }
  _actorTransform->SetPosition(socket->transform->position(), MirelActorTransform::STATUS_DEFAULT, true);
  _actorTransform->SetRotation(socket->transform->rotation(), true);
}

// The actor glides from where it stood onto the seat; the remaining seconds
// themselves, clamped to one, weigh the start point.
void MirelActorEmotionState::UpdateSocketGlide() {
  engine::Transform* socket = _socketTransform.Get();
  if (!socket || _duration <= 0.0f || !_originPosition) return;
  _duration = std::max(0.0f, _duration - static_cast<float>(engine::Time::deltaTime()));
  if (!_actorTransform) return;
  // With 2 s of glide the weight stays at 1 for the first second, so the actor holds its start
  // point; at 0.25 s left it is three quarters of the way, and at 0 exactly on the seat.
  const float t = std::clamp(_duration, 0.0f, 1.0f);
  const engine::Vector3 seat = socket->position();
  _actorTransform->SetPosition(seat + (*_originPosition - seat) * t, MirelActorTransform::STATUS_DEFAULT, true);
  _actorTransform->SetRotation(engine::Quaternion::Slerp(socket->rotation(), _originRotate, t), true);
}

void MirelActorEmotionState::UpdateState(float fDelta) {
  MirelActorState::UpdateState(fDelta);
  UpdateSocketGlide();
  // The beam's far end follows the aimed actor's centre while it exists.
  if (MirelActor* target = _aimed ? MirelActorManager::GetActor(_targetID) : nullptr) {
    // The target is looked up by its id at each update; when it is not found, the beam's far end
    // stays where it was last set.
    if (const std::optional<engine::Vector3> centre = ActorPresentationFace::Get().GetCenterSocketPos(*target)) {
      _emotionEffect.SetLazerTargetPosition(*centre);
    }
  }
  if (!_param.isPlayHideTime) return;
  _param.hideTime -= fDelta;
  if (_param.hideTime > 0.0f) return;
  _param.isPlayHideTime = false;
  _actor->DoIdle(IdleStatePlayType::None, false);
}

void MirelActorEmotionState::LeaveState() {
  MirelActorState::LeaveState();
  _emotionEffect.Clear();
  _aimed = false;
  if (_originPosition && _actorTransform) {
    _actorTransform->SetPosition(*_originPosition, MirelActorTransform::STATUS_DEFAULT, true);
    _actorTransform->SetRotation(_originRotate, true);
  }
  _originPosition.reset();
  _onSocket = false;
  _curPickableObject = nullptr;
  _socketTransform = nullptr;
  // This is the same test as in EnterState, so a block set there is lifted; _param must still hold
  // animLock at this point.
  if (_actor->IsControlActor() && _param.animLock > 0) InputCameraFace::Get().SetBlockImage(false);
  // The callback is moved out before _param is cleared and runs last, so whatever it starts is not
  // wiped by this cleanup.
  std::function<void()> onEnd = std::move(_param.onEndEvent);
  _param = ParamData{};
  if (onEnd) onEnd();
}
