#pragma once

#include <memory>

#include "services/SceneLifecycle.h"

class MirelSaySomething;

// The contents share of the HUD: the contents menu panel (its template's
// builder and its view, opened by name like the other HUD views) and the
// play scene's help requests of downed players, made when the play scene
// starts, stepped on each of its frames and dropped when it ends.
class MirelHudContents {
 public:
  MirelHudContents();
  ~MirelHudContents();
  MirelHudContents(const MirelHudContents&) = delete;
  MirelHudContents& operator=(const MirelHudContents&) = delete;

  // The builder of the panel's template and its view (idempotent).
  static void RegisterTemplates();
  // The help requests while a play scene runs, else null.
  MirelSaySomething* SaySomething() const { return _saySomething.get(); }

 private:
  std::unique_ptr<MirelSaySomething> _saySomething;
  SceneLifecycle::Subscription _playScene;
};
