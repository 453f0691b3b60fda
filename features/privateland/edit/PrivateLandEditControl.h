#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "features/privateland/scene/interaction/EditTouchControl.h"
#include "features/privateland/ui/PrivateLandInformationSubscription.h"

namespace Data::PrivateLand {
class TargetInformation;
}

namespace UI::PrivateLand::Editing {

// Enters and leaves the land's edit mode on the screen side as the own
// private-land state reports it: at the edit start it asks for the
// bookmarks, opens the edit transition's end, puts the field HUD away
// (PrivateLandEditHud), opens the edit panel, makes the land the edited
// object, frames the housing camera on it and turns the housing camera on,
// turns outlining on, stops the day's time and its focus spot light, halves
// the music and draws every model at full detail; at the edit end it closes
// the panel, puts the camera back, turns outlining off, resumes the day,
// gives back the music volume and the detail bias and shows the field HUD
// again. While edit mode is on the screen's touches go to the
// housing view's touch router, which drags with the placement's tile
// snapping and uses the edit panel's eraser mode. While an object is
// selected the camera looks at it. Lives with the private land's face.
// Main thread only.
class PrivateLandEditControl {
 public:
  PrivateLandEditControl();
  ~PrivateLandEditControl() { CancelPendingEditStart(); }
  PrivateLandEditControl(const PrivateLandEditControl&) = delete;
  PrivateLandEditControl& operator=(const PrivateLandEditControl&) = delete;

  // Subscribes to the information target there is now; true when subscribed.
  bool Listen() { return _subscription.Listen(); }
  void OnInformation(const Data::PrivateLand::TargetInformation& information);
  void OnEditStart();
  void OnEditEnd();
  // What the edit mode lends the touch router: the drag search snapped to
  // whole tiles and the open edit panel's eraser mode.
  static ::PrivateLand::Interaction::EditModeHooks Hooks();
  bool IsTouchRouted() const { return _touches.IsInstalled(); }

 private:
  // The panel, framing, housing camera, outlining and touch routing of the
  // edit start, now when the actor's base model has loaded, else once it
  // has (an edit end or leaving the land first drops them).
  void RunEditStartStepsOnceLoaded(std::int64_t actorId);
  void RunEditStartSteps();
  void CancelPendingEditStart();

  std::optional<std::int64_t> _pendingActor;
  engine::EventToken _pendingLoad;
  // The engine's level-of-detail bias before edit mode.
  float lodOrigin = 1.0f;
  ::PrivateLand::Interaction::EditTouchControl _touches;
  UI::PrivateLand::PrivateLandInformationSubscription _subscription;
};

}  // namespace UI::PrivateLand::Editing
