/*
 * Loads a beam effect for an emotion clip and keeps it only if it is still wanted when it arrives.
 * CheckPlayLazerEffect finds the clip's beam event, remembers the socket and sends the request;
 * OnLoaded_LazerEffect keeps or releases the result; SetLazerTargetPosition has to be called
 * repeatedly to hold the beam on a moving target. The load number ties a result to its request,
 * and the owner state's isPlayingState is checked as well.
 */
#include "actor/state/MirelActorEmotionEffect.h"

#include <utility>

#include "actor/MirelActor.h"
#include "actor/state/MirelModel.h"
#include "assets/MirelAddressables.h"
#include "data/rows/GameAnimatorClipData.h"
#include "data/rows/GameAnimatorClipEffectData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "services/ActorPresentationFace.h"
#include "util/MirelState.h"
#include "world/render/MirelLazerEffect.h"

// The owner state is held by reference and must outlive this object. _self holds a pointer to this
// object, and weak copies of it expire when this object goes.
MirelActorEmotionEffect::MirelActorEmotionEffect(const MirelState& ownerState)
    : _ownerState(ownerState), _self(std::make_shared<MirelActorEmotionEffect*>(this)) {}

MirelActorEmotionEffect::~MirelActorEmotionEffect() { ReleaseLazerEffect(); }

engine::SceneObject* MirelActorEmotionEffect::LoadedParticleObject() const { return _loadedParticleObject.Get(); }
MirelLazerEffect* MirelActorEmotionEffect::LazerEffect() const { return _lazerEffect.Get(); }
engine::Transform* MirelActorEmotionEffect::LazerEffectParentTransform() const {
  return _lazerEffectParentTransform.Get();
}

void MirelActorEmotionEffect::CheckPlayLazerEffect(MirelActor& actor, const std::string& anim_emotion_name) {
  MirelModel* model = actor.sceneObject()->GetComponent<MirelModel>();
  std::shared_ptr<GameAnimatorClipData> clip = model ? model->GetAnimationClipInfo(anim_emotion_name) : nullptr;
  GameAnimatorClipData::EventPtr event;
  if (!clip || !clip->GetContainEvent(kLazerEventName, event) || !event->effectInfoData) return;
  const GameAnimatorClipEffectData& effect = *event->effectInfoData;
  // From here the old beam is gone even if the new event has no effect path; a clip without the
  // event returns above and leaves the old beam alone.
  ReleaseLazerEffect();
  const int loadCount = ++_loadCountLazerEffect;
  _lazerEffectParentTransform = actor.GetSocketTransform(effect.socketName.str());
  if (effect.effectFullPathName.IsNullOrEmpty()) return;
  ActorPresentationFace::EffectRequest request;
  request.isCheckIgnoreMaxCnt = true;
  request.effectPath = effect.effectFullPathName.str();
  std::weak_ptr<MirelActorEmotionEffect*> self = _self;
  request.loaded = [self, loadCount](engine::SceneObject* loaded) {
    if (const std::shared_ptr<MirelActorEmotionEffect*> owner = self.lock()) {
      (*owner)->OnLoaded_LazerEffect(loaded, loadCount);
    } else {
      MirelAddressables::ReleaseInstance(loaded);
    }
  };
  ActorPresentationFace::Get().PlayAsync(std::move(request));
}

void MirelActorEmotionEffect::OnLoaded_LazerEffect(engine::SceneObject* loaded, int loadCount) {
  // With load 3 under way, a second start makes the counter 4: when 3 arrives it is released, and
  // 4 is kept.
  if (!_ownerState.isPlayingState || loadCount != _loadCountLazerEffect) {
    MirelAddressables::ReleaseInstance(loaded);
    return;
  }
  _loadedParticleObject = loaded;
  _lazerEffect = loaded ? loaded->GetComponent<MirelLazerEffect>() : nullptr;
}

void MirelActorEmotionEffect::ReleaseLazerEffect() {
  MirelAddressables::ReleaseInstance(_loadedParticleObject.Get());
  _loadedParticleObject = nullptr;
  _lazerEffect = nullptr;
}

void MirelActorEmotionEffect::SetLazerTargetPosition(const engine::Vector3& p) {
  MirelLazerEffect* beam = _lazerEffect.Get();
  const engine::Transform* start = _lazerEffectParentTransform.Get();
  // While the load is under way, or when there is no socket transform, the call does nothing, so
  // callers need not check first.
  if (beam != nullptr && start != nullptr) beam->SetTargetPosition(start->position(), p);
}

// The counter moves on instead of going back to 0: a beam still loading
// from an earlier enter would otherwise carry the same number as the next
// enter's beam and be kept in its place.
void MirelActorEmotionEffect::Clear() {
  ++_loadCountLazerEffect;
  ReleaseLazerEffect();
}
