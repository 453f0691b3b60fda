#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerListener.h"
#include "util/MirelTimerEvent.h"

namespace engine {
class BoxCollider;
class Transform;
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

  // A sound area as a scene places it: the child "sound_area" of `parent`
  // at the local `centre` with a box of `size`, an emitter of the event
  // that waits for the first entry, and this component.
  static MirelSound_2D_BGM* Place(const std::string& eventPath, engine::Transform* parent,
                                  const engine::Vector3& centre, const engine::Vector3& size, bool fadeInOut);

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
