/*
 * Runs two timers under separate keys: one counts the clock down, the other closes the description
 * a touch has opened. PlayRemainTimer shows the root and starts the clock, OnTick writes the time
 * and fades the text near the end, and OnEnd hides the root and restores full opacity.
 * StopRemainTimer ends the clock alone, while Clear and OnDestroy end both timers.
 */
#include "features/dungeons/maze/UIHUDInstantMazeRemainTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CountdownText.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr const char* kDescKey = "bossFight_bossroomOpenTime";

// The clock's whole seconds: the remaining time truncated, plus one, with
// whole hours dropped.
int ClockSeconds(float remain) { return (static_cast<int>(remain) + 1) % 3600; }

}  // namespace

UIHUDInstantMazeRemainTime* UIHUDInstantMazeRemainTime::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UIHUDInstantMazeRemainTime", {200, 60}, {0, 0});
  // Wired once its widgets are in place.
  object->SetActive(false);
  auto* clock = object->AddComponent<UIHUDInstantMazeRemainTime>();
  engine::SceneObject* root =
      UiParts::Panel(object->transform(), "_root", {200, 60}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  clock->_root = root;
  clock->_timeText = UiParts::RichLabel(root->transform(), "_timeText", {160, 50}, {0, 0}, 30);
  clock->_button = UiParts::Button(root->transform(), "_button", {200, 60}, {0, 0}, UITheme::kNavyPanel);
  clock->_descText = UiParts::RichLabel(root->transform(), "_descText", {320, 40}, {0, -50}, 16);
  // Activation comes after the last widget is assigned. InitControl works only once, so running it
  // earlier would skip the null button and leave the clock without its click listener.
  object->SetActive(true);
  return clock;
}

UIHUDInstantMazeRemainTime::UIHUDInstantMazeRemainTime()
    : HASH_REMAIN_TIMER(MirelUtil::GetGuidHashString()), HASH_DESC(MirelUtil::GetGuidHashString()) {}

void UIHUDInstantMazeRemainTime::Awake() { InitControl(); }

void UIHUDInstantMazeRemainTime::InitControl() {
  // Both Awake and PlayRemainTimer call this. A second pass would add another click listener, so
  // one touch would toggle the description twice, and it would hide a root that is already
  // showing.
  if (_isInit) return;
  _isInit = true;
  if (_root) _root->SetActive(false);
  if (_descText) _descText->sceneObject()->SetActive(false);
  engine::Ref<UIHUDInstantMazeRemainTime> self(this);
  if (_button) {
    EngineEventExtensions::AddListener(
        _button->onClick,
        [self] {
          if (UIHUDInstantMazeRemainTime* clock = self.Get()) clock->OnClickRemainTime();
        },
        UISoundType::ButtonClick);
  }
  UiParts::Write(_descText.Get(), kDescKey);
  if (_timeText) _timeText->SetText("-");
}

// With 89.4 seconds left the clock second is 90 and the text 01:30. With 3725 left it is 3726,
// which loses its hour and becomes 126, shown as 02:06.
std::string UIHUDInstantMazeRemainTime::ClockText(float remainSeconds) {
  return CountdownText::Format(ClockSeconds(remainSeconds), CountdownText::kMinutes);
}

void UIHUDInstantMazeRemainTime::PlayRemainTimer(float remainTime) {
  InitControl();
  if (_root) _root->SetActive(true);
  // A clock stopped while it blinked would start its next run half faded.
  SetAlpha(1.0f);
  _currentDuration = 0.0f;
  engine::Ref<UIHUDInstantMazeRemainTime> self(this);
  MirelTimerEvent::Play(
      this, HASH_REMAIN_TIMER, 0.0f, remainTime,
      MirelTimerEvent::UpdateEvent([self](float current, float target) {
        if (UIHUDInstantMazeRemainTime* clock = self.Get()) clock->OnTick(target - current);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (UIHUDInstantMazeRemainTime* clock = self.Get()) clock->OnEnd();
      }));
}

void UIHUDInstantMazeRemainTime::OnTick(float remain) {
  // A clock that is not visible skips the text and the blink, but its timer keeps counting.
  if (!sceneObject()->activeInHierarchy() || !_timeText) return;
  const int s = ClockSeconds(remain);
  _timeText->SetText(ClockText(remain));
  // Blinking starts when the shown seconds fall to 29; at 30 the text is still steady.
  if (s / 60 != 0 || s % 60 >= kBlinkSeconds) return;
  _currentDuration += engine::Time::deltaTime();
  // One blink lasts a second: alpha is 1 at 0, 0.5 at 0.25, 0 at 0.5 and back to 1 at 1. The cap
  // matters when a frame steps past the end, as 1.02 would give 1.04.
  SetAlpha(std::min(2.0f * std::fabs(0.5f - _currentDuration), 1.0f));
  if (_currentDuration > 1.0f) _currentDuration = 0.0f;
}

void UIHUDInstantMazeRemainTime::OnEnd() {
  if (_root) _root->SetActive(false);
  SetAlpha(1.0f);
  _currentDuration = 0.0f;
}

void UIHUDInstantMazeRemainTime::SetAlpha(float alpha) {
  if (!_timeText) return;
  // The current color is read back first so that only its alpha changes.
  engine::Color color = _timeText->color();
  color.a = alpha;
  _timeText->SetColor(color);
}

void UIHUDInstantMazeRemainTime::StopRemainTimer() {
  if (_root) _root->SetActive(false);
  MirelTimerEvent::Stop(HASH_REMAIN_TIMER, false);
}

void UIHUDInstantMazeRemainTime::Clear() {
  if (_root) _root->SetActive(false);
  MirelTimerEvent::Stop(HASH_REMAIN_TIMER, false);
  MirelTimerEvent::Stop(HASH_DESC, false);
}

// An empty description falls back to the default text that InitControl wrote at the start.
void UIHUDInstantMazeRemainTime::SetTimerText(const std::string& desc) {
  if (_descText) _descText->SetText(desc.empty() ? StringsFace::Text(kDescKey) : desc);
}

void UIHUDInstantMazeRemainTime::OnClickRemainTime() {
  if (!_descText) return;
  engine::SceneObject* desc = _descText->sceneObject();
  desc->SetActive(!desc->activeSelf());
  // A touch that closes the description ends here; only one that opens it starts the closing
  // timer.
  if (!desc->activeSelf()) return;
  engine::Ref<UIHUDInstantMazeRemainTime> self(this);
  MirelTimerEvent::Play(this, HASH_DESC, 0.0f, kDescSeconds, MirelTimerEvent::UpdateEvent(),
                        MirelTimerEvent::FinishEvent([self] {
                          UIHUDInstantMazeRemainTime* clock = self.Get();
                          if (clock && clock->_descText) clock->_descText->sceneObject()->SetActive(false);
                        }));
}

void UIHUDInstantMazeRemainTime::OnDestroy() {
  MirelTimerEvent::Stop(HASH_REMAIN_TIMER, false);
  MirelTimerEvent::Stop(HASH_DESC, false);
}
