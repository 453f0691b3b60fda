/*
 * Shifts the camera state by m_Offset, turned into the camera's orientation, once the pipeline
 * reaches the chosen stage. Before each shift FollowCreationZoom may rewrite the offset from the
 * model view's zoom; without a lobby, panel or model the last values stay in force.
 */
#include "input/camera/MirelVirtualCameraCameraOffset.h"

#include "core/MirelHelper.h"
#include "core/MirelLobbyMain.h"
#include "core/UIModelController_New.h"
#include "core/create/UICreateActorPanel.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector2.h"

void MirelVirtualCameraCameraOffset::PostPipelineStageCallback(engine::VirtualCamera& /*vcam*/, Stage stage,
                                                               engine::CameraState& state, float /*deltaTime*/) {
  if (stage != m_ApplyAfter) return;
  FollowCreationZoom();
  const bool preserve = m_PreserveComposition && stage > Stage::Body && state.hasLookAt;
  engine::Vector2 angles;
  // Measured before positionCorrection changes, because CorrectedPosition() depends on it;
  // afterwards the old place of the target on the screen would be lost.
  if (preserve) {
    angles = GetCameraRotationToTarget(state.rawOrientation, state.CorrectedPosition(), state.referenceLookAt,
                                       state.referenceUp);
  }
  const engine::Vector3 offset = state.rawOrientation * m_Offset;
  state.positionCorrection = state.positionCorrection + offset;
  if (!preserve) {
    // The look-at point takes the same shift, so the direction from camera to point is unchanged
    // and no turn is needed.
    state.referenceLookAt = state.referenceLookAt + offset;
    return;
  }
  const engine::Quaternion look =
      engine::Quaternion::LookRotation(state.referenceLookAt - state.CorrectedPosition(), state.referenceUp);
  // `look` faces the target dead on; the negated angles turn the view away again by as much as the
  // target stood off centre.
  state.rawOrientation = ApplyCameraRotation(look, engine::Vector2(-angles.x, -angles.y), state.referenceUp);
}

// The creation panel's model view: its zoom rate (0 closest, 1 farthest)
// scales the forward and upward offset.
void MirelVirtualCameraCameraOffset::FollowCreationZoom() {
  if (!MirelHelper::lobbyMain) return;
  const UICreateActorPanel* panel = engine::SceneManager::FindObjectOfType<UICreateActorPanel>(true);
  const UIModelController_New* model = panel ? panel->_uiModelController.Get() : nullptr;
  if (!model) return;
  const float r = model->ZoomRate();
  // Assigned, not added, so repeated calls do not build up; x keeps its configured value. With
  // m_zoomDist 2 and rate 0.5, z becomes 1.
  m_Offset.y = m_maxOffsetY * (1.0f - r);
  m_Offset.z = m_zoomDist * (1.0f - r);
}
