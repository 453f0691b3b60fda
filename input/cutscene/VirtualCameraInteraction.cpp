/*
 * Sends the cut-scene player, when there is one, to the point named in `_parameter`; the button is
 * disabled and hidden in either case, so it works once.
 */
#include "input/cutscene/VirtualCameraInteraction.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"

void VirtualCameraInteraction::OnInteractionEvent() {
  if (_type != InteractionType::GOTO_POINT) return;
  if (MirelVirtualCameraTimeLine::IsDefault()) MirelVirtualCameraTimeLine::getDefault()->GotoTimePoint(_parameter, nullptr);
  if (auto* button = sceneObject()->GetComponent<engine::Button>()) button->SetInteractable(false);
  sceneObject()->SetActive(false);
}
