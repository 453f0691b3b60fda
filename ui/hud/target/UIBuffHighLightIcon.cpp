/*
 * Adds a dark gauge over a buff icon that shrinks as the buff's time runs out. BuildTemplate
 * creates it empty, SetTimeOutValue starts a timer that drives SetGauge, and OnDestroy stops that
 * timer by its hash.
 */
#include "ui/hud/target/UIBuffHighLightIcon.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

// Each icon has its own hash, so stopping one icon's timer leaves the others running.
UIBuffHighLightIcon::UIBuffHighLightIcon() : _coolTimerHash(MirelUtil::GetGuidHashString()) {}

UIBuffHighLightIcon* UIBuffHighLightIcon::BuildTemplate(engine::SceneObject& root) {
  auto* item = root.AddComponent<UIBuffHighLightIcon>();
  engine::SceneObject* icon = BuildParts(*item, root);
  // The gauge lies over the icon's sprite; its fill is the time left.
  engine::SceneObject* gauge = UiParts::Rect(icon->transform(), "gageImg");
  engine::RectTransform* rect = engine::RectTransform::Of(gauge);
  // Anchors from corner to corner with no size delta make the gauge follow the icon's size.
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  engine::Image* image = gauge->AddComponent<engine::Image>();
  image->SetType(engine::Image::Type::Filled);
  image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
  image->SetFillAmount(0.0f);
  item->gageImg = image;
  return item;
}

void UIBuffHighLightIcon::SetTimeOutValue(float time_out) {
  UIBuffIcon::SetTimeOutValue(time_out);
  const engine::Ref<UIBuffHighLightIcon> self(this);
  // The timer counts up, so the fill is the rest: 3 of 12 seconds gives 0.75. A target of 0 is
  // skipped to avoid dividing by it, and the finish event empties the gauge.
  MirelTimerEvent::Play(this, _coolTimerHash, 0.0f, time_out,
                        MirelTimerEvent::UpdateEvent([self](float cur, float target) {
                          if (self && target > 0.0f) self->SetGauge(1.0f - cur / target);
                        }),
                        MirelTimerEvent::FinishEvent([self] {
                          if (self) self->SetGauge(0.0f);
                        }));
}

void UIBuffHighLightIcon::OnDestroy() {
  UIBuffIcon::OnDestroy();
  MirelTimerEvent::Stop(_coolTimerHash, false);
}

void UIBuffHighLightIcon::SetGauge(float fill) {
  if (engine::Image* image = gageImg.Get()) image->SetFillAmount(fill);
}
