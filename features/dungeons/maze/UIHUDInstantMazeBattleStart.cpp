/*
 * Waits until the last seconds before the battle, then shows the countdown animation. SetTime
 * stores the remaining seconds and returns the view for chaining; it has to come before Start,
 * which reads the value once to schedule Play. Awake keeps the animation hidden until then.
 */
#include "features/dungeons/maze/UIHUDInstantMazeBattleStart.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "util/ExtensionBehaviour.h"

void UIHUDInstantMazeBattleStart::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIHUDInstantMazeBattleStart>();
  engine::SceneObject* animation = UiParts::Rect(root.transform(), "animatorRoot", {600, 200}, {0, 120});
  view->_animatorRoot = animation->AddComponent<engine::Animator>();
  view->_countText = UiParts::RichLabel(animation->transform(), "countText", {600, 200}, {0, 0}, 72);
  UiParts::Write(view->_countText.Get(), "infiniteG_battlestart");
  view->_clipLengths = {2.0f};
  root.SetActive(wasActive);
}

void UIHUDInstantMazeBattleStart::Awake() {
  if (_animatorRoot) _animatorRoot->sceneObject()->SetActive(false);
}

UIHUDInstantMazeBattleStart* UIHUDInstantMazeBattleStart::SetTime(std::int64_t remain_sec) {
  _remainSec = remain_sec;
  return this;
}

void UIHUDInstantMazeBattleStart::Start() {
  // With 10 seconds left and a countdown of 4 the wait is 6; with 3 left it is -1, passed on as it
  // is.
  const float wait = static_cast<float>(_remainSec - _countDownRemainTime);
  Core::ExtensionBehaviour::RunAfterTime(this, [this] { Play(); }, wait);
}

void UIHUDInstantMazeBattleStart::Play() {
  if (!_animatorRoot) return;
  _animatorRoot->sceneObject()->SetActive(true);
  float longest = 0.0f;
  for (const float length : _clipLengths) longest = std::max(longest, length);
  // The template's 2 second clip over 4 seconds gives a speed of 0.5. With no clip lengths the
  // speed is 0.
  _animatorRoot->SetSpeed(longest / static_cast<float>(_countDownRemainTime));
}
