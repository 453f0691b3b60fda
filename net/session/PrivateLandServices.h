#pragma once

#include "net/session/SessionServiceBase.h"

// What the session uses of the private-land views (their data-observer
// sources are in ObserverSourceServices).
class PrivateLandServices : public SessionServiceBase {
 public:
  static PrivateLandServices& Get() { return SessionServiceSlot<PrivateLandServices>::Get(); }
  static void Install(PrivateLandServices* s) { SessionServiceSlot<PrivateLandServices>::Install(s); }

  // UI.PrivateLand.UIPrivateLandDefault.RefreshAutoButton, when the view is open.
  virtual void RefreshAutoButton() { Note("RefreshAutoButton"); }
};
