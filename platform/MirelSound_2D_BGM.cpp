/*
 * Builds a trigger box whose sound starts on entry and stops on exit, either at once or through a
 * timed fade. Place assembles the object, Awake looks up its emitter and box, and the two trigger
 * handlers start timers under one hash. The timer callbacks write curVolume and pass it to the
 * emitter, so a fade that is cut short leaves its level behind for the next one.
 */
#include "platform/MirelSound_2D_BGM.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "sdk/audio/StudioEventEmitter.h"
#include "util/MirelUtil.h"

MirelSound_2D_BGM* MirelSound_2D_BGM::Place(const std::string& eventPath, engine::Transform* parent,
                                            const engine::Vector3& centre, const engine::Vector3& size,
                                            bool fadeInOut) {
  engine::SceneObject* object = engine::SceneObject::Create("sound_area");
  if (parent) object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition(centre);
  // The emitter and the box come first: the component takes them when it wakes.
  auto* emitter = object->AddComponent<sdk::audio::StudioEventEmitter>();
  emitter->eventPath = eventPath;
  emitter->playOnStart = false;
  emitter->stopOnDestroy = true;
  object->AddComponent<engine::BoxCollider>()->size = size;
  auto* area = object->AddComponent<MirelSound_2D_BGM>();
  area->FadeInOut = fadeInOut;
  return area;
}

void MirelSound_2D_BGM::Awake() {
  // One hash per area: the entry fade, the exit fade and the stop in OnDestroy all address the
  // same timer through it.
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
  // The callbacks outlive this call, so they capture a Ref and test it, and the emitter too,
  // before touching either.
  engine::Ref<MirelSound_2D_BGM> self(this);
  if (!onUpdate_audioEvent) {
    onUpdate_audioEvent = MirelTimerEvent::UpdateEvent([self](float elapsed, float target) {
      if (!self || !self->soundEventEmitter) return;
      self->curVolume = std::clamp(elapsed / target, 0.0f, 1.0f);
      self->soundEventEmitter->SetVolume(self->curVolume);
    });
  }
  if (!onFinish_audioEventFull) {
    onFinish_audioEventFull = MirelTimerEvent::FinishEvent([self] {
      if (!self) return;
      self->curVolume = 1.0f;
      if (self->soundEventEmitter) self->soundEventEmitter->SetVolume(1.0f);
    });
  }
  // The emitter is put at curVolume straight after Play, 0 on a first entry, so the sound does not
  // begin at some other level before the first timer step.
  emitter->SetVolume(curVolume);
  MirelTimerEvent::Play(fadeInoutTimerHash, curVolume, kFadeSeconds, onUpdate_audioEvent, onFinish_audioEventFull);
}

void MirelSound_2D_BGM::OnTriggerExit(engine::Collider* /*other*/) {
  auto* emitter = soundEventEmitter.Get();
  if (!emitter) return;
  if (!FadeInOut) {
    emitter->Stop();
    return;
  }
  emitter->SetVolume(curVolume);
  engine::Ref<MirelSound_2D_BGM> self(this);
  if (!onFinish_audioEvent_Zero) {
    onFinish_audioEvent_Zero = MirelTimerEvent::FinishEvent([self] {
      if (!self) return;
      // curVolume is reset even when the emitter is gone, and the emitter is silenced before it is
      // stopped.
      self->curVolume = 0.0f;
      if (self->soundEventEmitter) {
        self->soundEventEmitter->SetVolume(0.0f);
        self->soundEventEmitter->Stop();
      }
    });
  }
  // The exit timer lowers the volume from where it stands to silence: the
  // timer runs over the part of the fade still to go.
  const float start = kFadeSeconds * (1.0f - curVolume);
  // At a volume of 0.5 the start is 2 * (1 - 0.5) = 1 second, and the step then computes 1 - 1/2 =
  // 0.5, so the fade goes on without a jump.
  MirelTimerEvent::Play(
      fadeInoutTimerHash, start, kFadeSeconds,
      MirelTimerEvent::UpdateEvent([self](float elapsed, float target) {
        if (!self || !self->soundEventEmitter) return;
        self->curVolume = std::clamp(1.0f - elapsed / target, 0.0f, 1.0f);
        self->soundEventEmitter->SetVolume(self->curVolume);
      }),
      onFinish_audioEvent_Zero);
}

void MirelSound_2D_BGM::OnDestroy() {
  // The timer is stopped before its callbacks are cleared and the references dropped.
  MirelTimerEvent::Stop(fadeInoutTimerHash, false);
  onUpdate_audioEvent.Clear();
  onFinish_audioEventFull.Clear();
  onFinish_audioEvent_Zero.Clear();
  soundEventEmitter = nullptr;
  boxCollider = nullptr;
}
