/*
 * Eases an image's fill towards a ratio: Show sets the goal and Update closes part of the gap each
 * frame.
 */
#include "ui/widgets/controls/UICommonGauge.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void UICommonGauge::Awake() {
  if (!_gaugeImageRect) _gaugeImageRect = sceneObject()->GetComponent<engine::Image>();
}

void UICommonGauge::Show(float cur, float target) {
  // This equals cur / target: 30 of 120 gives 1 - 90 / 120 = 0.25. A zero target gives 0 instead
  // of a division by zero.
  _gaugeWidthTarget = target != 0.0f ? 1.0f - (target - cur) / target : 0.0f;
  if (!sceneObject()->activeSelf()) {
    sceneObject()->SetActive(true);
    if (!_gaugeImageRect) _gaugeImageRect = sceneObject()->GetComponent<engine::Image>();
    // A gauge that was hidden starts at its goal; one already active eases there.
    if (engine::Image* image = _gaugeImageRect.Get()) image->SetFillAmount(_gaugeWidthTarget);
  }
}

void UICommonGauge::Hide() { sceneObject()->SetActive(false); }

void UICommonGauge::Update() {
  engine::Image* image = _gaugeImageRect.Get();
  if (!image) return;
  const float fill = image->fillAmount();
  // At 0.1 seconds a frame, a fifth of the gap is closed. The clamp stops frames longer than half
  // a second from overshooting.
  image->SetFillAmount(fill + (_gaugeWidthTarget - fill) * std::clamp(2.0f * engine::Time::deltaTime(), 0.0f, 1.0f));
}
