/*
 * Extends the common panel with an HP text on the skill-cancel gauge and a bar that empties with
 * the countdown. Both countdown displays hang on the base class's timer: its update callback moves
 * the text and the bar together. The finish callback, Hide and HideSkillCancelGauge end in
 * HideCancelParts, which puts the gauge and the bar away.
 */
#include "ui/hud/target/UISelectedBossActorInfo.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/HudFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonGauge.h"
#include "util/MirelTimerEvent.h"

void UISelectedBossActorInfo::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UISelectedBossActorInfo>();
  BuildCommon(root, view);
  // The base gauge's object is reused, so the text placed under it appears and disappears with the
  // gauge.
  engine::SceneObject* gaugeObj = view->_skillCancelGauge ? view->_skillCancelGauge->sceneObject() : UiParts::Rect(root.transform(), "SkillCancelGauge");
  view->_skillCancelGaugeObj = gaugeObj;
  view->_skillCancleGaugeText = UiParts::Rect(gaugeObj->transform(), "GaugeText")->AddComponent<engine::Text>();
  engine::SceneObject* remainObj = UiParts::Rect(root.transform(), "SkillCancelRemainGauge");
  auto* fill = UiParts::Image(remainObj->transform(), "Fill");
  fill->SetType(engine::Image::Type::Filled);
  auto* remain = remainObj->AddComponent<UICommonGauge>();
  remain->_gaugeImageRect = fill;
  remainObj->SetActive(false);
  view->_skillCancelRemainTimerGaugeObj = remainObj;
  view->_skillCancelRemainTime = remain;
}

void UISelectedBossActorInfo::OnEnable() { HudFace::Get().SetWealthInfoShowActive(false); }

void UISelectedBossActorInfo::OnDisable() { HudFace::Get().RefreshWealthInfo(); }

void UISelectedBossActorInfo::Hide() {
  UISelectedActorInfo::Hide();
  // The base has already deactivated the panel, but its children keep their own active flags;
  // clearing them stops an old gauge from coming back with the next Show.
  HideCancelParts();
}

void UISelectedBossActorInfo::ShowSkillCancelGauge(float value, float startTime, float totalRemainTime,
                                                   std::int64_t curHP, std::int64_t maxHP) {
  UICommonGauge* gauge = _skillCancelGauge.Get();
  if (!gauge) return;
  if (value > 0.0f) {
    if (engine::Text* text = _skillCancleGaugeText.Get()) {
      text->SetText(std::to_string(curHP) + " / " + std::to_string(maxHP));
    }
    gauge->Show(value, 1.0f);
  }
  // A value of 0 or less switches the gauge off here, where the common panel leaves it as it was.
  // The bar's object depends on the remaining time alone.
  if (engine::SceneObject* obj = _skillCancelGaugeObj.Get()) obj->SetActive(value > 0.0f);
  if (engine::SceneObject* obj = _skillCancelRemainTimerGaugeObj.Get()) obj->SetActive(totalRemainTime > 0.0f);
  PlaySkillCancelRemainTimer(startTime, totalRemainTime);
}

void UISelectedBossActorInfo::HideSkillCancelGauge() {
  // The timer is stopped first, so that no later update refills the bar after it is hidden.
  if (!SkillCancelTimerKey().empty()) MirelTimerEvent::Stop(SkillCancelTimerKey(), true);
  HideCancelParts();
}

void UISelectedBossActorInfo::OnUpdateSkillCancelRemainTimer(float cur, float target) {
  if (engine::Text* label = _skillCancelRemainTimerText.Get()) {
    if (!label->sceneObject()->activeSelf()) label->sceneObject()->SetActive(true);
  }
  UISelectedActorInfo::OnUpdateSkillCancelRemainTimer(cur, target);
  if (UICommonGauge* bar = _skillCancelRemainTime.Get()) {
    // The bar gets the share of time left: cur 1 of target 4 gives 0.75. A target of 0 gives an
    // empty bar instead of a division by zero.
    bar->Show(target > 0.0f ? (target - cur) / target : 0.0f, 1.0f);
  }
}

void UISelectedBossActorInfo::OnFinishSkillCancelRemainTimer() {
  UISelectedActorInfo::OnFinishSkillCancelRemainTimer();
  HideCancelParts();
}

void UISelectedBossActorInfo::HideCancelParts() {
  if (engine::SceneObject* obj = _skillCancelGaugeObj.Get()) obj->SetActive(false);
  if (engine::SceneObject* obj = _skillCancelRemainTimerGaugeObj.Get()) obj->SetActive(false);
  if (UICommonGauge* gauge = _skillCancelGauge.Get()) gauge->Hide();
  if (UICommonGauge* bar = _skillCancelRemainTime.Get()) bar->Hide();
}
