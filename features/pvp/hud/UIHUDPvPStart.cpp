/*
 * Delays and plays the countdown animation before a fight. SetTime stores the remaining seconds,
 * and both Start and a later SetTime lead to ScheduleCountDown, which either plays at once or
 * leaves a routine to wait. PlayCountDown shows the animated root and sets the animator's speed,
 * and from then on Update derives the label from the animation's progress, not from a clock of its
 * own. The root's active flag doubles as the "counting down" state that Update checks.
 */
#include "features/pvp/hud/UIHUDPvPStart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"

namespace UI::HUD::Pvp {

namespace {
struct Clip {
  const char* state;
  float seconds;
};
// The clips of the countdown's controller.
constexpr Clip kClips[] = {{UIHUDPvPStart::kCountDownState, UIHUDPvPStart::kCountDownClipSeconds}};
}  // namespace

float UIHUDPvPStart::LongestClipLength() {
  float longest = 0;
  for (const Clip& clip : kClips) longest = std::max(longest, clip.seconds);
  return longest;
}

void UIHUDPvPStart::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root stays inactive while the references are filled in, because Awake reads _animatorRoot;
  // afterwards it gets back the state it had.
  root.SetActive(false);
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({400, 300});
  auto* view = root.AddComponent<UIHUDPvPStart>();
  engine::SceneObject* animatorRoot = UiParts::Rect(root.transform(), "_animatorRoot", {300, 300}, {0, 0});
  view->_animatorRoot = animatorRoot;
  auto* animator = animatorRoot->AddComponent<engine::Animator>();
  animator->SetController(animatorRoot);
  animator->SetClipSource([](std::string_view state) -> std::optional<engine::Animator::ClipInfo> {
    for (const Clip& clip : kClips)
      if (state == clip.state) return engine::Animator::ClipInfo{clip.seconds, false};
    return std::nullopt;
  });
  view->_animator = animator;
  view->_countLabel = UiParts::RichLabel(animatorRoot->transform(), "_countLabel", {300, 200}, {0, 0}, 120);
  root.SetActive(wasActive);
}

void UIHUDPvPStart::Awake() { UiParts::Show(_animatorRoot.Get(), false); }

void UIHUDPvPStart::Start() {
  _started = true;
  ScheduleCountDown();
}

UIHUDPvPStart* UIHUDPvPStart::SetTime(std::int64_t remain_sec) {
  _remainSec = remain_sec;
  // Before Start the value is only stored, and Start schedules from it.
  if (_started) ScheduleCountDown();
  return this;
}

void UIHUDPvPStart::ScheduleCountDown() {
  // A wait left from an earlier SetTime would otherwise still start the animation at the old
  // moment.
  if (_wait.IsRunning()) StopRoutine(_wait);
  UiParts::Show(_animatorRoot.Get(), false);
  UiParts::SetText(_countLabel.Get(), "");
  // With 10 seconds remaining the wait is 6; with 4 or fewer it is zero or negative and the
  // animation starts at once.
  const float wait = static_cast<float>(_remainSec - _countDownRemainTime);
  if (wait <= 0) {
    PlayCountDown();
    return;
  }
  _wait = StartRoutine(WaitAndPlay(wait));
}

engine::Routine UIHUDPvPStart::WaitAndPlay(float seconds) {
  while (seconds > 0) {
    seconds -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  PlayCountDown();
}

void UIHUDPvPStart::PlayCountDown() {
  UiParts::Show(_animatorRoot.Get(), true);
  if (engine::Animator* animator = _animator.Get()) {
    // A clip of 3 seconds over 4 seconds of countdown gives a speed of 0.75.
    animator->SetSpeed(LongestClipLength() / static_cast<float>(_countDownRemainTime));
    animator->Play(kCountDownState, 0, 0.0f);
  }
}

bool UIHUDPvPStart::IsCountingDown() const {
  const engine::SceneObject* root = _animatorRoot.Get();
  return root && root->activeSelf();
}

// The label follows the animation: the whole seconds of its four left.
void UIHUDPvPStart::Update() {
  const engine::Animator* animator = _animator.Get();
  if (!IsCountingDown() || !animator) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  if (!state.IsName(kCountDownState)) return;
  const float spent = std::min(state.normalizedTime * state.length / LongestClipLength(), 1.0f);
  const float left = static_cast<float>(_countDownRemainTime) * (1.0f - spent);
  // Rounding up keeps a number on screen until its second is over: with 0.3 spent, 2.8 seconds are
  // left and the label reads 3. At zero the label is emptied.
  UiParts::SetText(_countLabel.Get(), left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : std::string());
}

}  // namespace UI::HUD::Pvp
