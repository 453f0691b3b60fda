/*
 * Shows a small window beside a tapped buff icon with the buff's picture, description and
 * remaining time. BuildTemplate wires the parts, and Set then fills them for one buff and starts a
 * timer that rewrites the time text as it runs. Each call of Set stops the previous timer first,
 * so one open tooltip can be moved to new values. A press outside the window closes it, and
 * disabling it stops the timer.
 */
#include "ui/hud/target/UIClickViewBuffIconToolTip.h"

#include <string>

#include "data/rows/GameBuffData.h"
#include "data/rows/GamebuffActData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/HudPointer.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

void UIClickViewBuffIconToolTip::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({240.0f, 80.0f});
  auto* view = root.AddComponent<UIClickViewBuffIconToolTip>();
  engine::SceneObject* icon = UiParts::Rect(root.transform(), "UIBuffIcon");
  engine::RectTransform::Of(icon)->SetSizeDelta({48.0f, 48.0f});
  view->_uiViewBuffIcon = UIBuffIcon::BuildTemplate(*icon);
  // Without this mark, the inner icon would close the tooltips whenever it is disabled itself.
  view->_uiViewBuffIcon->SetInToolTip();
  view->_descriptionText =
      UiParts::Rect(root.transform(), "Description")->AddComponent<engine::Text>();
  view->_remainTimeText =
      UiParts::Rect(root.transform(), "RemainTime")->AddComponent<engine::Text>();
}

// Timers are started and stopped by this id, so each tooltip gets its own and cannot stop another
// one's countdown.
UIClickViewBuffIconToolTip::UIClickViewBuffIconToolTip() : RemainTimeId(MirelUtil::GetGuidHashString()) {}

UIClickViewBuffIconToolTip::~UIClickViewBuffIconToolTip() = default;

void UIClickViewBuffIconToolTip::Set(int buffKey, int count, float show_timeout, MirelPlayerOpposition opposition) {
  // Comes before the early returns, so a countdown for the previous buff cannot go on writing into
  // the label.
  MirelTimerEvent::Stop(RemainTimeId, false);
  if (engine::Transform* parent = transform()->parent()) {
    engine::Vector3 at = parent->position();
    at.x += kOffsetX;
    transform()->SetPosition(at);
  }
  UIBuffIcon* icon = _uiViewBuffIcon.Get();
  if (icon) icon->Reset();
  const auto row = GameBuffData::Find(buffKey);
  if (!row) return;
  bool cached = false;
  const auto act = MirelUtil::GetBuffActData<GamebuffActData>(row.get(), opposition, cached);
  if (icon) {
    icon->SetOpposition(opposition);
    std::string path;
    if (act && act->GetIconPath(path)) icon->SetIcon(act->abnormalIcon.str());
    // The inner icon gets the count but no time. After Reset its time is 0, so it does not blink,
    // and the time left appears only as text.
    icon->SetCount(count);
  }
  if (engine::Text* label = _descriptionText.Get()) label->SetText(act ? StringsFace::Text(act->abnormalName.str()) : "");
  if (show_timeout <= 0.0f) {
    ShowNoLimit();
    return;
  }
  const engine::Ref<UIClickViewBuffIconToolTip> self(this);
  // The timer counts up from 0 to show_timeout, and ShowRemainTime turns that round: with 90
  // seconds in all and 30 passed it shows 60.
  MirelTimerEvent::Play(this, RemainTimeId, 0.0f, show_timeout,
                        MirelTimerEvent::UpdateEvent([self](float cur, float target) {
                          if (self) self->ShowRemainTime(cur, target);
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (self) self->ShowNoLimit();
                        }));
}

void UIClickViewBuffIconToolTip::ShowRemainTime(float cur, float target) {
  CountdownText::Style style = CountdownText::kMinutes;
  style.wrap = true;
  if (engine::Text* label = _remainTimeText.Get()) label->SetText(CountdownText::Format(target - cur, style));
}

void UIClickViewBuffIconToolTip::ShowNoLimit() {
  if (engine::Text* label = _remainTimeText.Get()) label->SetText(kNoLimit);
}

void UIClickViewBuffIconToolTip::Update() {
  engine::Vector2 point;
  // The point is read only after a press has been reported. A press inside the window leaves it
  // open.
  if (!HudPointer::Pressed(point)) return;
  if (!HudPointer::Inside(engine::RectTransform::Of(sceneObject()), point)) Close();
}

// The time text does not resume when the tooltip is enabled again; it takes another call of Set to
// start a new timer.
void UIClickViewBuffIconToolTip::OnDisable() { MirelTimerEvent::Stop(RemainTimeId, false); }
