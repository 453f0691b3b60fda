/*
 * Shows a shared skill slot record as a revive button with a count or an unlimited mark, a
 * cool-down gauge and a tooltip. SetData takes the record, fills the view and starts the gauge's
 * timer if the slot is cooling. The timer moves the gauge and, at its end, resets the record's
 * state and duration, so other holders of the record see the change.
 */
#include "combat/ui/hud/UIReviveSlot.h"

#include "combat/skill/GameSkillSlot.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "util/MirelTimerEvent.h"

namespace {

void SetShown(engine::Component* c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

bool UIReviveSlotIsShown(const engine::SceneObject* o) { return o && o->activeSelf(); }

}  // namespace

void UIReviveSlot::OnDestroy() { MirelTimerEvent::Stop(this, false); }

void UIReviveSlot::SetData(std::shared_ptr<GameSkillSlot> slot) {
  HideTooltip();
  _slot = std::move(slot);
  // SetData may run many times; the flag keeps the click handlers from being added twice.
  if (!_bound) {
    _bound = true;
    if (engine::Button* count = _countButton.Get()) count->onClick.Add([this] { ShowTooltip(); });
    if (engine::Button* close = _tooltipCloseButton.Get()) close->onClick.Add([this] { HideTooltip(); });
  }
  if (!_slot) return;
  // A maximum of 0 means unlimited uses: the count is hidden and the image takes its place.
  const bool limited = _slot->max_count != 0;
  if (engine::RichTextLabel* text = _countText.Get()) {
    if (limited) text->SetText(std::to_string(_slot->count));
    SetShown(text, limited);
  }
  if (engine::SceneObject* unlimited = _unlimitedImage.Get()) unlimited->SetActive(!limited);
  SetCoolTime();
}

void UIReviveSlot::SetCoolTime() {
  // State 2 is the cooling state; a cool time of 0 would leave the timer no span to run.
  if (!_slot || _slot->state != 2 || _slot->coolTime <= 0.0f) return;
  engine::Ref<UIReviveSlot> self(this);
  std::weak_ptr<GameSkillSlot> weak = _slot;
  // Times are in milliseconds and `duration` is what remains. With coolTime 30000 and duration
  // 10000 the timer runs from 20 to 30 seconds, and the gauge starts at 20 / 30, two thirds full.
  MirelTimerEvent::PlayOneShot(
      this, (_slot->coolTime - _slot->duration) * 0.001f, _slot->coolTime * 0.001f,
      MirelTimerEvent::UpdateEvent([self](float current, float target) {
        // The handlers hold the view and the record weakly, so a running timer keeps neither alive
        // and each handler checks before it writes.
        UIReviveSlot* revive = self.Get();
        engine::Image* gauge = revive ? revive->_coolTimeGauge.Get() : nullptr;
        if (gauge) gauge->SetFillAmount(target > 0.0f ? current / target : 1.0f);
      }),
      MirelTimerEvent::FinishEvent([weak] {
        if (const auto slot = weak.lock()) {
          slot->state = 0;
          slot->duration = 0.0f;
        }
      }));
}

void UIReviveSlot::ShowTooltip() {
  engine::SceneObject* tooltip = _tooltip.Get();
  if (!tooltip || UIReviveSlotIsShown(tooltip)) return;
  if (engine::RichTextLabel* text = _tooltipText.Get()) text->SetText(StringsFace::Text(kTooltipKey));
  tooltip->SetActive(true);
}

void UIReviveSlot::HideTooltip() {
  engine::SceneObject* tooltip = _tooltip.Get();
  if (tooltip && UIReviveSlotIsShown(tooltip)) tooltip->SetActive(false);
}

// A press anywhere closes an open tooltip, whether or not it lands on a button.
void UIReviveSlot::Update() {
  if (UIReviveSlotIsShown(_tooltip.Get()) && engine::Input::GetMouseButtonDown(0)) HideTooltip();
}
