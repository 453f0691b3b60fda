/*
 * Runs the life of a finger within one process: claim, dispatch by phase to the virtual handlers,
 * release. _fingerId is the whole ownership state, with -1 for free. The dispatcher calls the
 * forced end first, then the claim, OnTouche and OnPostTouche.
 */
#include "input/PlayToucheProcess.h"

#include "input/PlayToucheControl.h"
#include "input/UITouchDPad.h"

namespace Mirel {

UITouchDPad* PlayToucheProcess::TouchDpadUI() { return UITouchDPad::Current(); }

void PlayToucheProcess::OnCheckForceEndTouche(PlayToucheControl& toucheControl) {
  if (_fingerId == -1) return;
  MirelTouch touche;
  // A held finger that shows Began again is a new press under the same id: the old hold ends as
  // unsuccessful, and the claim step may take the finger afresh.
  const bool found = toucheControl.ControlData().FindByFingerId(_fingerId, touche);
  // A cancelled finger ends at once, so that nothing waits for a next frame
  // with touches to let it go.
  if (found && touche.phase != engine::TouchPhase::Began && touche.phase != engine::TouchPhase::Canceled) return;
  // Freed before the handler runs, so OnToucheEnd sees an inactive process here; after a normal
  // end it still sees an active one.
  _fingerId = -1;
  OnToucheEnd(touche, false);
}

void PlayToucheProcess::OnCheckCanTouche(PlayToucheControl& toucheControl) {
  _toucheControl = &toucheControl;
  if (_fingerId != -1) return;
  for (const MirelTouch& touche : toucheControl.ControlData().Touches()) {
    if (!toucheControl.IsNotUseFingerID(touche.fingerId)) continue;
    if (touche.phase == engine::TouchPhase::Canceled) continue;
    if (IsCanStart(toucheControl, touche)) {
      _fingerId = touche.fingerId;
      return;
    }
  }
}

void PlayToucheProcess::OnPostTouche(const MirelTouch& touche) {
  if (touche.phase == engine::TouchPhase::Ended) _fingerId = -1;
}

void PlayToucheProcess::OnTouche(const MirelTouch& touche) {
  if (!IsCanTouche()) return;
  switch (touche.phase) {
    case engine::TouchPhase::Began:
      OnToucheBegin(touche);
      break;
    case engine::TouchPhase::Moved:
      if (_toucheControl && IsCanTwoToucheMove(*_toucheControl)) {
        // The pair comes in stored order, so the first touch need not be this process's own
        // finger.
        const std::vector<MirelTouch>& touches = _toucheControl->ControlData().Touches();
        if (touches.size() >= 2) OnTwoToucheMove(touches[0], touches[1]);
      } else {
        OnToucheMove(touche);
      }
      break;
    case engine::TouchPhase::Ended:
      OnToucheEnd(touche, true);
      break;
    default:
      break;
  }
}

}  // namespace Mirel
