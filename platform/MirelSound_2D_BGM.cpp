#include "platform/MirelSound_2D_BGM.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "sdk/audio/StudioEventEmitter.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

void MirelSound_2D_BGM::Awake() {
  fadeInoutTimerHash = MirelUtil::GetGuidHashString();
  sceneObject()->SetLayer(engine::Layers::NameToLayer("SoundArea"));
  soundEventEmitter = GetComponent<sdk::audio::StudioEventEmitter>();
  boxCollider = GetComponent<engine::BoxCollider>();
  if (auto* box = boxCollider.Get()) box->isTrigger = true;
}

void MirelSound_2D_BGM::OnTriggerEnter(engine::Collider* /*other*/) {
  auto* emitter = soundEventEmitter.Get();
  if (!emitter) return;
  emitter->Play();
  if (!FadeInOut) return;
  emitter->SetVolume(curVolume);
  engine::Ref<MirelSound_2D_BGM> self(this);
  MirelTimerEvent::Play(
      fadeInoutTimerHash, curVolume, kFadeSeconds,
      MirelTimerEvent::UpdateEvent([self](float elapsed, float target) {
        if (!self || !self->soundEventEmitter) return;
        self->curVolume = std::clamp(elapsed / target, 0.0f, 1.0f);
        self->soundEventEmitter->SetVolume(self->curVolume);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (!self) return;
        self->curVolume = 1.0f;
        if (self->soundEventEmitter) self->soundEventEmitter->SetVolume(1.0f);
      }));
}

void MirelSound_2D_BGM::OnTriggerExit(engine::Collider* /*other*/) {
  auto* emitter = soundEventEmitter.Get();
  if (!emitter) return;
  if (!FadeInOut) {
    emitter->Stop();
    return;
  }
  emitter->SetVolume(curVolume);
  // The exit timer lowers the volume from where it stands to silence: the
  // timer runs over the part of the fade still to go.
  engine::Ref<MirelSound_2D_BGM> self(this);
  const float start = kFadeSeconds * (1.0f - curVolume);
  MirelTimerEvent::Play(
      fadeInoutTimerHash, start, kFadeSeconds,
      MirelTimerEvent::UpdateEvent([self](float elapsed, float target) {
        if (!self || !self->soundEventEmitter) return;
        self->curVolume = std::clamp(1.0f - elapsed / target, 0.0f, 1.0f);
        self->soundEventEmitter->SetVolume(self->curVolume);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (!self) return;
        self->curVolume = 0.0f;
        if (self->soundEventEmitter) {
          self->soundEventEmitter->SetVolume(0.0f);
          self->soundEventEmitter->Stop();
        }
      }));
}

void MirelSound_2D_BGM::OnDestroy() {
  MirelTimerEvent::Stop(fadeInoutTimerHash, false);
  soundEventEmitter = nullptr;
  boxCollider = nullptr;
}
