/*
 * Watches one button at a time: Focus drops the earlier watch, then adds a click listener whose
 * token Clear needs to remove it.
 */
#include "features/tutorials/TutorialTargetTapWatch.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/tutorials/targets/TutorialTargetItem.h"

TutorialOverlayHooks::FocusResult TutorialTargetTapWatch::Focus(const TutorialOverlayHooks::FocusRequest& request) {
  Clear();
  if (request.eventType != -1 || !request.target) return {};
  engine::SceneObject* target = request.target->Target();
  engine::Button* button = target ? target->GetComponentInChildren<engine::Button>(true) : nullptr;
  if (!button) return {};
  button_ = button;
  token_ = button->onClick.Add([this] {
    // Must come before onTap_: if that focuses the next target, clearing afterwards would drop the
    // new watch.
    Clear();
    if (onTap_) onTap_();
  });
  return {.tookDrag = false, .tookTap = true};
}

void TutorialTargetTapWatch::Clear() {
  if (engine::Button* button = button_.Get()) button->onClick.Remove(token_);
  button_ = nullptr;
}
