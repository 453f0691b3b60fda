/*
 * Stores the sprite and its display settings and marks the graphic for rebuilding when they
 * change. Changes that can alter the image's size mark everything dirty, the others just the
 * vertices. Native and preferred sizes both come from the active sprite's pixels divided by
 * pixelsPerUnit, so they agree.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kSpritePixelsPerUnit = 100.0f;

}  // namespace

void Image::SetSprite(Sprite* sprite) {
  if (sprite_.Get() == sprite) return;
  sprite_ = sprite;
  SetAllDirty();
}

void Image::SetOverrideSprite(Sprite* sprite) {
  if (overrideSprite_.Get() == sprite) return;
  overrideSprite_ = sprite;
  SetAllDirty();
}

Sprite* Image::activeSprite() const {
  Sprite* o = overrideSprite_.Get();
  return o ? o : sprite_.Get();
}

void Image::SetType(Type type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
  fillCenter_ = value;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  amount = Mathf::Clamp01(amount);
  // Compared after clamping, so setting 1.5 on a full image changes nothing.
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  fillClockwise_ = value;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
  // The multiplier ends up in a divisor, so it is kept above zero; NaN fails the comparison and
  // also becomes 0.01.
  pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f;
  SetAllDirty();
}

float Image::pixelsPerUnit() const {
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  // With a reference of 50 and a multiplier of 1 this is 2, so a sprite 64 pixels wide takes 32
  // units.
  return kSpritePixelsPerUnit / reference * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
  const Sprite* s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  const float ppu = pixelsPerUnit();
  // The anchors must coincide for the size delta to be the actual size instead of an addition to a
  // stretched span.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({static_cast<float>(s->width()) / ppu, static_cast<float>(s->height()) / ppu});
  SetAllDirty();
}

float Image::preferredWidth() const {
  const Sprite* s = activeSprite();
  return s ? static_cast<float>(s->width()) / pixelsPerUnit() : 0.0f;
}

float Image::preferredHeight() const {
  const Sprite* s = activeSprite();
  return s ? static_cast<float>(s->height()) / pixelsPerUnit() : 0.0f;
}

}  // namespace engine
