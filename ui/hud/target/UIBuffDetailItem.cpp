/*
 * Builds and runs one line of a buff list: icon, names, and either a countdown or an infinity
 * image. Build assembles the object, Awake gives it a timer id and hooks up its toggle, and
 * SetData may then be called again and again to bind the line to another buff. Each binding stops
 * the previous countdown before it decides whether to start a new one. Clicks are passed to
 * onToggleClick with the line's index.
 */
#include "ui/hud/target/UIBuffDetailItem.h"

#include <cmath>

#include "core/MirelClock.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Uuid.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/BuffIconAttribute.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 86400;

}  // namespace

engine::SceneObject* UIBuffDetailItem::Build(engine::Transform* parent) {
  engine::SceneObject* line = UiParts::Rect(parent, "acBuffDetailItemObj", {560, 80});
  const bool wasActive = line->activeSelf();
  // Kept inactive while it is put together, so that Awake does not run before _toggle is assigned.
  // Awake skips a null toggle, and the line would then never report a click.
  line->SetActive(false);
  auto* item = line->AddComponent<UIBuffDetailItem>();
  line->AddComponent<engine::Image>();
  item->_toggle = line->AddComponent<engine::Toggle>();
  engine::SceneObject* icon = UiParts::Rect(line->transform(), "UIBuffIcon", {64, 64}, {-240, 0});
  item->_uiBuffIcon = UIBuffIcon::BuildTemplate(*icon);
  item->_nameTexts.emplace_back(UiParts::Rect(line->transform(), "_nameText", {300, 30}, {-40, 0})->AddComponent<engine::Text>());
  item->_nameSubTexts.emplace_back(
      UiParts::Rect(line->transform(), "_nameSubText", {300, 30}, {-40, 0})->AddComponent<engine::Text>());
  item->_remainTimeText = UiParts::Rect(line->transform(), "_remainTimeText", {140, 30}, {200, 0})->AddComponent<engine::Text>();
  // Sits at the same position as the remaining time, which works because SetData shows just one of
  // the two.
  item->_infinityImgs.emplace_back(UiParts::Rect(line->transform(), "_infinityImg", {40, 40}, {200, 0}));
  item->_infinityImgs.back()->AddComponent<engine::Image>();
  item->_selectMark = UiParts::Rect(line->transform(), "_selectMark", {560, 80});
  item->_selectMark->SetActive(false);
  line->SetActive(wasActive);
  return line;
}

void UIBuffDetailItem::Awake() {
  // A fresh id for each line keeps its countdown apart from those of other lines, as timers are
  // started and stopped by this id.
  buffTimeLimitHash = engine::Uuid::NewV4();
  engine::Ref<UIBuffDetailItem> self(this);
  if (engine::Toggle* toggle = _toggle.Get())
    toggle->onValueChanged.Add([self](bool) {
      // The index is read at the time of the click, so a line bound again reports its current
      // index. The toggle's new state is ignored: switching on and switching off both count as a
      // click.
      if (self && self->onToggleClick) self->onToggleClick(self->index);
    });
}

// Ends the countdown together with the line instead of leaving it to run for a destroyed object.
void UIBuffDetailItem::OnDestroy() { StopTimer(); }

void UIBuffDetailItem::SetData(const BuffIconAttribute& record, int lineIndex) {
  index = lineIndex;
  if (UIBuffIcon* icon = _uiBuffIcon.Get()) {
    icon->Reset();
    icon->SetIcon(record.iconName);  // a line bound again clears a previous buff's sprite
    icon->SetCount(record.count);
    icon->SetBuffEffectCount(record.buffEffectCount);
    icon->SetTimeOutValue(record.time_out);
    icon->SetBuffKey(record.buffKey);
    icon->SetClickViewBuffIconToolTipBtn(false);
  }
  for (const auto& label : _nameTexts)
    if (label) label->SetText(record.abnormalName);
  for (const auto& label : _nameSubTexts)
    if (label) label->SetText(record.abnormalSubName);
  // Must come before the choice below: if the new buff has no time limit, no timer is started, and
  // the old one would go on writing into the label.
  StopTimer();
  // time_out was the time left at the moment time_out_stamp was taken, so the time passed since
  // then comes off. With 30 s left at stamp 100 and a clock of 112, 18 s remain.
  const float remaining = record.time_out - (MirelClock::RealtimeSinceStartup() - record.time_out_stamp);
  // A remainder of zero or less shows the infinity image and starts no timer.
  const bool limited = remaining > 0.0f;
  if (engine::Text* label = _remainTimeText.Get()) label->sceneObject()->SetActive(limited);
  for (const auto& image : _infinityImgs)
    if (image) image->SetActive(!limited);
  if (limited) StartTimer(remaining);
}

// The timer counts up from 0 to remaining, so the time left is target minus cur, cut to whole
// seconds: with a target of 18 and cur at 2.5, 15.5 becomes 15. The finish event writes the zero
// itself, so the final text does not depend on where the last update fell.
void UIBuffDetailItem::StartTimer(float remaining) {
  engine::Ref<UIBuffDetailItem> self(this);
  MirelTimerEvent::Play(
      this, buffTimeLimitHash, 0.0f, remaining,
      MirelTimerEvent::UpdateEvent([self](float cur, float target) {
        if (self) self->SetRemain(RemainText(static_cast<int>(target - cur)));
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (self) self->SetRemain(RemainText(0));
      }));
}

void UIBuffDetailItem::StopTimer() {
  // The id is empty until Awake has run, and there is no timer to look up by it before then.
  if (!buffTimeLimitHash.empty()) MirelTimerEvent::Stop(buffTimeLimitHash, false);
}

bool UIBuffDetailItem::IsTimerRunning() const { return MirelTimerEvent::IsPlaying(buffTimeLimitHash); }

void UIBuffDetailItem::SetRemain(const std::string& text) {
  if (engine::Text* label = _remainTimeText.Get()) label->SetText(text);
}

std::string UIBuffDetailItem::RemainText(int seconds) {
  return CountdownText::Format(seconds, CountdownText::kDaysOrClock);
}

// A click does not call this; whoever handles onToggleClick has to move the mark from the old line
// to the new one.
void UIBuffDetailItem::ShowSelectImg(bool show) {
  if (engine::SceneObject* mark = _selectMark.Get()) mark->SetActive(show);
}
