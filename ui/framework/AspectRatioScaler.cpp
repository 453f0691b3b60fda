/*
 * Computes a scale from the current pixel size and a reference resolution and writes it to the
 * target's local scale. Update and rectangle changes skip a scale nearly equal to _lastApplied,
 * while enabling, a changed pixel size before rendering and ForceReapply write it regardless. The
 * render callback is registered in OnEnable and removed in OnDisable through _renderToken.
 */
#include "ui/framework/AspectRatioScaler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/camera/Screen.h"
#include "ui/framework/UIRectFrameSafeArea.h"

namespace {

int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// The tolerance grows with the values: near 0.5 it is 5e-7. The tiny floor lets 0 and 0 compare
// equal, since the test is a strict less-than.
bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

void AspectRatioScaler::Awake() {
  engine::UIBehaviour::Awake();
  TakeReferences();
}

void AspectRatioScaler::TakeReferences() {
  _selfRT = rectTransform();
  if (!target) target = _selfRT;
  engine::Transform* parent = transform()->parent();
  // The search starts at the parent, so a canvas on this object itself is not used. It runs again
  // on each enable, which picks up a new parent.
  _canvas = parent ? parent->GetComponentInParent<engine::Canvas>(true) : nullptr;
  _scaler = _canvas ? _canvas->GetComponent<engine::CanvasScaler>() : nullptr;
}

void AspectRatioScaler::OnEnable() {
  TakeReferences();
  ApplyScale(true);
  _renderToken = engine::Canvas::willRenderCanvases().Add(this, &AspectRatioScaler::BeforeCanvasesRender);
}

void AspectRatioScaler::OnDisable() { engine::Canvas::willRenderCanvases().Remove(_renderToken); }

void AspectRatioScaler::Update() { ApplyScale(false); }

void AspectRatioScaler::OnRectTransformDimensionsChange() { ApplyScale(false); }

void AspectRatioScaler::BeforeCanvasesRender() {
  const engine::Vector2Int size = GetCurrentPixelSize();
  if (size == _lastPixelSize) return;
  _lastPixelSize = size;
  ApplyScale(true);
}

void AspectRatioScaler::ForceReapply() {
  _lastApplied = -999.0f;
  _lastPixelSize = {-1, -1};
  ApplyScale(true);
}

engine::Vector2Int AspectRatioScaler::GetCurrentPixelSize() {
  engine::Vector2 size;
  if (useSafeArea) {
    const engine::Rect area = UIRectFrameSafeArea::GetSafeArea();
    size = {area.width, area.height};
  } else if (engine::Canvas* canvas = _canvas.Get()) {
    const engine::Rect px = canvas->pixelRect();
    size = {px.width, px.height};
  } else {
    size = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  }
  return {RoundHalfEven(size.x), RoundHalfEven(size.y)};
}

engine::Vector2 AspectRatioScaler::GetReferenceResolution() {
  if (useCanvasScalerReference)
    if (engine::CanvasScaler* scaler = _scaler.Get()) return scaler->referenceResolution();
  return {std::max(1.0f, referenceResolution.x), std::max(1.0f, referenceResolution.y)};
}

float AspectRatioScaler::ComputeScale() {
  const engine::Vector2Int px = GetCurrentPixelSize();
  const engine::Vector2 ref = GetReferenceResolution();
  // The floor of 1 keeps the divisions below from dividing by zero when a size is empty.
  const float w = std::max(1.0f, static_cast<float>(px.x));
  const float h = std::max(1.0f, static_cast<float>(px.y));
  const float rw = std::max(1.0f, ref.x);
  const float rh = std::max(1.0f, ref.y);
  float scale = 1.0f;
  switch (referenceMode) {
    case ReferenceMode::Width: scale = w / rw; break;
    case ReferenceMode::Height: scale = h / rh; break;
    // With a 1920x1080 reference, a 2400x1080 screen gives 1.778 / 2.222 = 0.8, and 1440x1080
    // gives 1.333, which the default maxScale cuts to 1.
    case ReferenceMode::AspectCompensate: scale = (rw / rh) / (w / h); break;
  }
  return std::clamp(scale, minScale, maxScale);
}

void AspectRatioScaler::ApplyScale(bool force) {
  engine::RectTransform* rt = target.Get();
  if (!rt) return;
  const float scale = ComputeScale();
  // The comparison is with the last written value, not the rectangle's own, so a scale set
  // elsewhere goes unnoticed here.
  if (!force && Approximately(scale, _lastApplied)) return;
  engine::Vector3 s = rt->localScale();
  switch (scaleMode) {
    case ScaleMode::Uniform: s = {scale, scale, scale}; break;
    case ScaleMode::XOnly: s.x = scale; break;
    case ScaleMode::YOnly: s.y = scale; break;
  }
  rt->SetLocalScale(s);
  _lastApplied = scale;
}
