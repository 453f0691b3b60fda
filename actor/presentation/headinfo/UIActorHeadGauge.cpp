/*
 * Drives four bars from float fills, keeping each value beside the active state of its bar object.
 * The setters settle visibility first and write the fill afterwards, with -1 as the hidden mark.
 * The skill-cancel time is stored with a real-time stamp and counted down when it is read.
 */
#include "actor/presentation/headinfo/UIActorHeadGauge.h"

#include <algorithm>

#include "actor/presentation/headinfo/RendererOverrides.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr const char* kBarNames[UIActorHeadGauge::BAR_MAX] = {"energyGauge", "castGauge", "cancelGauge",
                                                               "sheildGauge"};

float RealTime() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

}  // namespace

void UIActorHeadGauge::BuildTemplate(engine::SceneObject& root) {
  UIActorHeadGauge* gauge = root.AddComponent<UIActorHeadGauge>();
  for (int i = 0; i < BAR_MAX; ++i) {
    engine::SceneObject* bar = engine::SceneObject::Create(kBarNames[i], root.transform());
    gauge->_renderers[i] = bar->AddComponent<engine::MeshRenderer>();
    bar->SetActive(false);
  }
}

void UIActorHeadGauge::SetEnergyGaugeValue(float value) {
  if (value == -1.0f) {
    ShowBar(ENERGY, false);
  } else if (!IsBarShown(ENERGY)) {
    // From -1, a first 0.8 is stored while the bar stays hidden; a following 0.6 differs and shows
    // it, whereas a second 0.8 would not. The old value must be read before WriteFill overwrites
    // it.
    const float previous = _values[ENERGY];
    if (previous != -1.0f && previous != value) ShowBar(ENERGY, true);
  }
  WriteFill(ENERGY, value);
}

void UIActorHeadGauge::SetShownBar(Bar bar, float value) {
  if (value == -1.0f) {
    ShowBar(bar, false);
  } else if (!IsBarShown(bar)) {
    ShowBar(bar, true);
  }
  WriteFill(bar, value);
}

void UIActorHeadGauge::ShowBar(Bar bar, bool show) {
  engine::MeshRenderer* renderer = _renderers[bar].Get();
  if (!renderer) return;
  if (!show) renderer->SetPropertyBlock(engine::MaterialPropertyBlock());
  renderer->sceneObject()->SetActive(show);
}

void UIActorHeadGauge::WriteFill(Bar bar, float value) {
  // Stored even without a renderer or for -1, because the next energy value is compared with it.
  _values[bar] = value;
  engine::MeshRenderer* renderer = _renderers[bar].Get();
  if (!renderer || value == -1.0f) return;
  RendererOverrides::SetFloat(*renderer, kFillProperty, value);
}

float UIActorHeadGauge::CancelRemainTime() const {
  if (_cancelRemainTime == 0.0f) return 0.0f;
  // Set to 5, it reads 3 after two seconds and 0 after seven.
  return std::max(0.0f, _cancelRemainTime - (RealTime() - _cancelTimeStamp));
}

void UIActorHeadGauge::SetCancelRemainTime(float value) {
  _cancelRemainTime = value;
  _cancelTimeStamp = value == 0.0f ? 0.0f : RealTime();
}

bool UIActorHeadGauge::IsActive() const { return IsBarShown(ENERGY); }

bool UIActorHeadGauge::IsBarShown(Bar bar) const {
  const engine::MeshRenderer* renderer = _renderers[bar].Get();
  return renderer && renderer->sceneObject()->activeSelf();
}

void UIActorHeadGauge::Clear() {
  for (int i = 0; i < BAR_MAX; ++i) {
    // Hiding goes through ShowBar so that the overrides are dropped too; the -1 below makes the
    // next HP count as a first one.
    ShowBar(static_cast<Bar>(i), false);
    _values[i] = -1.0f;
  }
  _cancelTimeStamp = 0.0f;
  _cancelCurHP = -1;
  _cancelMaxHP = -1;
  _cancelRemainTime = 0.0f;
  _cancelMaxRemainTime = 0.0f;
}
