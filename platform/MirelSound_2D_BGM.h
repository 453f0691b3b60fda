#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerListener.h"
#include "util/MirelTimerEvent.h"

namespace engine {
class BoxCollider;
}
namespace sdk::audio {
class StudioEventEmitter;
}

// A trigger volume that plays its object's non-positional sound while
// something is inside: with FadeInOut the sound rises to full over 2
// seconds on entry and falls to silence over the same timer on exit.
class MirelSound_2D_BGM : public engine::Behaviour, public engine::TriggerListener {
 public:
  static constexpr float kFadeSeconds = 2.0f;

  bool FadeInOut = true;
  float curVolume = 0.0f;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Ref<sdk::audio::StudioEventEmitter> soundEventEmitter;
  engine::Ref<engine::BoxCollider> boxCollider;
  std::string fadeInoutTimerHash;
  // The fade's callbacks: the rising step and its end (made on the first
  // entry), and the end of the exit timer (made on the first exit).
  MirelTimerEvent::UpdateEvent onUpdate_audioEvent;
  MirelTimerEvent::FinishEvent onFinish_audioEventFull;
  MirelTimerEvent::FinishEvent onFinish_audioEvent_Zero;
};
