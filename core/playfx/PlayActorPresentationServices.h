#pragma once

#include <cstdint>

#include "core/playfx/PlayFxService.h"

// What the play scene uses of the actor presentation: the
// shield gauge of an actor's head info.
class PlayActorPresentationServices : public PlayFxService {
 public:
  static PlayActorPresentationServices& Get() { return PlayFxServiceSlot<PlayActorPresentationServices>::Get(); }
  static void Install(PlayActorPresentationServices* s) { PlayFxServiceSlot<PlayActorPresentationServices>::Install(s); }

  // MirelActorHeadInfo.ShowShieldSlider / StopShieldSlider of the actor.
  virtual void ShowShieldSlider(std::int64_t actorId, std::int64_t current, std::int64_t max) {
    Note("ShowShieldSlider", actorId, current, max);
  }
  virtual void StopShieldSlider(std::int64_t actorId) { Note("StopShieldSlider", actorId); }
};
