/*
 * Runs an item icon's cool-time display on a timer keyed by the display's own hash. Play shows the
 * object and starts the timer, whose updates set fill and text and whose finish hides the object.
 * Stop and OnDestroy end the timer through the same hash.
 */
#include "ui/widgets/itemicon/UIItemCoolTime.h"

#include "data/strings/GameStringCommon.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

UIItemCoolTime::UIItemCoolTime() : _timerHash(MirelUtil::GetGuidHashString()) {}

void UIItemCoolTime::Play(float cur, float target) {
  sceneObject()->SetActive(true);
  // An earlier run hides the text in its last second, so it is shown again.
  if (engine::RichTextLabel* text = acCoolTimeText.Get()) text->sceneObject()->SetActive(true);
  remainTime_ = target - cur;
  // The timer keeps the callbacks, so they check this reference on each call instead of using a
  // raw pointer.
  engine::Ref<UIItemCoolTime> self(this);
  MirelTimerEvent::Play(
      this, _timerHash, cur, target,
      MirelTimerEvent::UpdateEvent([self](float c, float t) {
        if (UIItemCoolTime* display = self.Get()) display->OnUpdateCoolTime(c, t);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (UIItemCoolTime* display = self.Get()) display->OnFinishCoolTime();
      }));
}

void UIItemCoolTime::Stop() {
  MirelTimerEvent::Stop(_timerHash, false);
  sceneObject()->SetActive(false);
  remainTime_ = 0.0f;
}

void UIItemCoolTime::OnDestroy() {
  _isDestroy = true;
  MirelTimerEvent::Stop(_timerHash, false);
}

void UIItemCoolTime::OnUpdateCoolTime(float cur, float target) {
  engine::Image* fill = acCoolTimeImg.Get();
  if (_isDestroy || !sceneObject()->activeInHierarchy() || !fill) return;
  // The overlay shrinks as time passes: cur 2.5 of target 10 fills 0.75. A target of 0 would
  // divide by zero and fills nothing instead.
  fill->SetFillAmount(target > 0.0f ? 1.0f - cur / target : 0.0f);
  remainTime_ = target - cur;
  int hour = 0, minute = 0, second = 0;
  MirelUtil::GetHourMinuteSecond(remainTime_, hour, minute, second);
  engine::RichTextLabel* text = acCoolTimeText.Get();
  if (!text) return;
  if (remainTime_ > 60.0f) {
    // Whole minutes, not the minutes within the hour: a cool time of an hour
    // and a minute reads 61, where the minutes within the hour would read 1.
    const int minutes = hour * 60 + minute;
    text->SetText(CompositeFormat::Format(GameStringCommon::getDefault()->MinuteOnlyParamStr(), {minutes}));
  } else if (remainTime_ < 1.0f) {
    if (text->sceneObject()->activeSelf()) text->sceneObject()->SetActive(false);
  } else {
    text->SetText(CompositeFormat::Format(GameStringCommon::getDefault()->SecondParamStr(), {second}));
  }
}

void UIItemCoolTime::OnFinishCoolTime() {
  if (_isDestroy) return;
  remainTime_ = 0.0f;
  sceneObject()->SetActive(false);
}
