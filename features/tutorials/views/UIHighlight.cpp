/*
 * Keeps a frame over a tutorial target and marks the target as clicked by polling the pointer.
 * Each Update reads the input and then lays the frame over the target's rectangle, or closes the
 * view when the target has none or is inactive. UpdateTarget and OnDisable read the input as well,
 * so a release in that same frame is not lost.
 */
#include "features/tutorials/views/UIHighlight.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "features/tutorials/overlay/TargetFrame.h"
#include "features/tutorials/targets/TutorialTargetItem.h"
#include "ui/framework/UiParts.h"

namespace UI::Tutorial {

void UIHighlight::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({100, 100});
  auto* view = root.AddComponent<UIHighlight>();
  // The outline fills the frame; it lets touches through to the target.
  engine::Image* outline =
      UiParts::Panel(root.transform(), "_animatorOutLine", {100, 100}, {0, 0}, engine::Color(1.0f, 0.85f, 0.3f, 0.35f));
  outline->SetRaycastTarget(false);
  if (engine::RectTransform* rect = engine::RectTransform::Of(outline)) rect->SetStretch();
  view->_animatorOutLine = outline->sceneObject()->AddComponent<engine::Animator>();
  root.SetActive(wasActive);
}

engine::RectTransform* UIHighlight::_target() const {
  return _tutorialTarget ? _tutorialTarget->TargetRectFrame() : nullptr;
}

void UIHighlight::UpdateTarget(std::shared_ptr<TutorialTargetItem> tutorial_target) {
  // Read before the swap, while _cachedTarget is still the old item, so a release in this frame is
  // credited to the old target.
  CheckInput();
  const std::shared_ptr<TutorialTargetItem> previous = std::exchange(_tutorialTarget, std::move(tutorial_target));
  // A null target leaves the last real one cached, so it can still receive a tap that ends while
  // the view is going away.
  if (_tutorialTarget) _cachedTarget = _tutorialTarget;
  if (_target() && _tutorialTarget != previous) Place();
}

void UIHighlight::Update() {
  // Comes before Place(), which may move the frame or close the view, so the pointer is tested
  // against the frame as last placed.
  CheckInput();
  Place();
}

void UIHighlight::OnDisable() { CheckInput(); }

void UIHighlight::CheckInput() {
  if (!_cachedTarget) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  if (!engine::RectTransformUtility::RectangleContainsScreenPoint(RectFrame(), {pointer.x, pointer.y})) return;
  if (engine::Input::GetMouseButtonDown(0)) _isDown = true;
  // _isDown carries the press across frames: pressed in one frame and released inside several
  // frames later still counts as one tap.
  if (_isDown && engine::Input::GetMouseButtonUp(0)) {
    _isDown = false;
    _cachedTarget->IsOnClick = true;
  }
}

void UIHighlight::Place() {
  engine::RectTransform* target = _target();
  // A rectangle from _target() implies that _tutorialTarget is set, so the second test may
  // dereference it.
  if (!target || !_tutorialTarget->IsActive()) {
    Close();
    return;
  }
  engine::RectTransform* frame = RectFrame();
  if (!frame) return;
  // No margin, unlike the overlay's focus.
  TargetFrame::Cover(*frame, *target, 0.0f);
}

}  // namespace UI::Tutorial
