/*
 * Adds the scaled two-finger distance step to the view's target distance; the speed starts at 0,
 * so nothing zooms until SetZoomSpeed is called.
 */
#include "features/privateland/scene/interaction/CameraZoomInOut.h"

#include "features/privateland/scene/view/View.h"

namespace PrivateLand::Interaction {

void CameraZoomInOut::OnProcess() {
  View* view = View::Existing();
  if (view == nullptr) return;
  view->SetCameraTargetDistance(view->CameraTargetDistance() + Touches().Distance.Delta * _zoomSpeed);
}

}  // namespace PrivateLand::Interaction
