#pragma once

#include "core/playfx/PlayFxService.h"

// What the play scene uses of the UI framework beyond its face: stopping a
// queued presentation event (MirelEventSequanceManager.Stop). Playing one
// is UIFrameworkFace::PlayGameEnterEvent.
class PlayUIServices : public PlayFxService {
 public:
  static PlayUIServices& Get() { return PlayFxServiceSlot<PlayUIServices>::Get(); }
  static void Install(PlayUIServices* s) { PlayFxServiceSlot<PlayUIServices>::Install(s); }

  virtual void StopEventSequence(int seqKey, int subKey) { Note("StopEventSequence", seqKey, subKey); }
};
