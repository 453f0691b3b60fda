#pragma once

#include <cstdint>

#include "net/session/SessionServiceBase.h"

// What the session uses of the actor presentation: loaded effects and the
// groggy countdown of a name plate.
class ActorPresentationServices : public SessionServiceBase {
 public:
  static ActorPresentationServices& Get() { return SessionServiceSlot<ActorPresentationServices>::Get(); }
  static void Install(ActorPresentationServices* s) { SessionServiceSlot<ActorPresentationServices>::Install(s); }

  // MirelEffect.ClearLoadEffect.
  virtual void ClearLoadEffect() { Note("ClearLoadEffect"); }
  // MirelActorHeadInfo.SetGroggy on the name plate of the actor, when it exists.
  virtual void SetGroggy(std::int64_t actorId, std::int64_t ms) { Note("SetGroggy", actorId, ms); }
};
