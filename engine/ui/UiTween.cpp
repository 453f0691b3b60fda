/*
 * Builds tweens of UI values on Tween::Custom. A method hands over the target, the end value
 * packed in a Vector4, the duration, a getter for the start value and a setter that writes each
 * step back to the component; SpriteSequence has no getter and fixes its start at 0. V and F do
 * the packing and the setters unpack the same layout, so the two must change together. A null
 * target gives a default TweenHandle and starts nothing.
 */
#include "engine/ui/UiTween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Vector4 V(Vector2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vector4 V(const Color& c) { return {c.r, c.g, c.b, c.a}; }
// A single number travels in x, so the setters of single values read v.x, even for a y position or
// an alpha.
Vector4 F(float v) { return {v, 0.0f, 0.0f, 0.0f}; }

std::vector<Graphic*> GraphicsOn(const RectTransform* rect) {
  return rect && rect->sceneObject() ? rect->sceneObject()->GetComponents<Graphic>() : std::vector<Graphic*>();
}

}  // namespace

TweenHandle UiTween::MoveAnchored(RectTransform* rect, Vector2 to, float duration) {
  if (!rect) return TweenHandle();
  return Tween::Custom(
      rect, V(to), duration, [rect] { return V(rect->anchoredPosition()); },
      [rect](const Vector4& v) { rect->SetAnchoredPosition({v.x, v.y}); });
}

TweenHandle UiTween::MoveAnchored3D(RectTransform* rect, const Vector3& to, float duration) {
  if (!rect) return TweenHandle();
  return Tween::Custom(
      rect, Vector4(to, 0.0f), duration, [rect] { return Vector4(rect->anchoredPosition3D(), 0.0f); },
      [rect](const Vector4& v) { rect->SetAnchoredPosition3D({v.x, v.y, v.z}); });
}

// The setter reads the current y at each step, so a MoveAnchoredY tween can run on the same rect
// at the same time. MoveAnchored writes both axes and would overwrite it.
TweenHandle UiTween::MoveAnchoredX(RectTransform* rect, float to, float duration) {
  if (!rect) return TweenHandle();
  return Tween::Custom(
      rect, F(to), duration, [rect] { return F(rect->anchoredPosition().x); },
      [rect](const Vector4& v) { rect->SetAnchoredPosition({v.x, rect->anchoredPosition().y}); });
}

TweenHandle UiTween::MoveAnchoredY(RectTransform* rect, float to, float duration) {
  if (!rect) return TweenHandle();
  return Tween::Custom(
      rect, F(to), duration, [rect] { return F(rect->anchoredPosition().y); },
      [rect](const Vector4& v) { rect->SetAnchoredPosition({rect->anchoredPosition().x, v.x}); });
}

TweenHandle UiTween::Size(RectTransform* rect, Vector2 to, float duration) {
  if (!rect) return TweenHandle();
  return Tween::Custom(
      rect, V(to), duration, [rect] { return V(rect->sizeDelta()); },
      [rect](const Vector4& v) { rect->SetSizeDelta({v.x, v.y}); });
}

TweenHandle UiTween::Alpha(CanvasGroup* group, float to, float duration) {
  if (!group) return TweenHandle();
  return Tween::Custom(
      group, F(to), duration, [group] { return F(group->alpha()); },
      [group](const Vector4& v) { group->SetAlpha(v.x); });
}

TweenHandle UiTween::Alpha(Graphic* graphic, float to, float duration) {
  if (!graphic) return TweenHandle();
  return Tween::Custom(
      graphic, F(to), duration, [graphic] { return F(graphic->color().a); },
      [graphic](const Vector4& v) {
        // The colour is read afresh at each step, so RGB that other code sets during the tween is
        // kept.
        Color c = graphic->color();
        c.a = v.x;
        graphic->SetColor(c);
      });
}

TweenHandle UiTween::Alpha(RectTransform* rect, float to, float duration) {
  if (!rect) return TweenHandle();
  return Tween::Custom(
      rect, F(to), duration,
      [rect] {
        // The first graphic gives the start for all: with alphas 0.2 and 0.8, both are driven from
        // 0.2. With no graphic the tween starts from 1 and its setter writes nothing.
        const std::vector<Graphic*> gs = GraphicsOn(rect);
        return F(gs.empty() ? 1.0f : gs.front()->color().a);
      },
      [rect](const Vector4& v) {
        // The graphics are looked up again at each step, so one added during the tween joins it.
        for (Graphic* g : GraphicsOn(rect)) {
          Color c = g->color();
          c.a = v.x;
          g->SetColor(c);
        }
      });
}

TweenHandle UiTween::Tint(Graphic* graphic, const Color& to, float duration) {
  if (!graphic) return TweenHandle();
  return Tween::Custom(
      graphic, V(to), duration, [graphic] { return V(graphic->color()); },
      [graphic](const Vector4& v) { graphic->SetColor(Color(v.x, v.y, v.z, v.w)); });
}

TweenHandle UiTween::Tint(RectTransform* rect, const Color& to, float duration) {
  if (!rect) return TweenHandle();
  return Tween::Custom(
      rect, V(to), duration,
      [rect] {
        const std::vector<Graphic*> gs = GraphicsOn(rect);
        return V(gs.empty() ? Color::White() : gs.front()->color());
      },
      [rect](const Vector4& v) {
        // All four channels are written, so graphics that differed in alpha become alike, whereas
        // Alpha keeps the RGB of each.
        for (Graphic* g : GraphicsOn(rect)) g->SetColor(Color(v.x, v.y, v.z, v.w));
      });
}

TweenHandle UiTween::FillAmount(Image* image, float to, float duration) {
  if (!image) return TweenHandle();
  return Tween::Custom(
      image, F(to), duration, [image] { return F(image->fillAmount()); },
      [image](const Vector4& v) { image->SetFillAmount(v.x); });
}

TweenHandle UiTween::SpriteSequence(Image* image, std::vector<Ref<Sprite>> sprites, float frameDuration) {
  if (!image || sprites.empty()) return TweenHandle();
  // The count is taken before the move below gives the vector away.
  const float count = static_cast<float>(sprites.size());
  // Copies of the callback share this one list, which lives as long as the last of them.
  auto list = std::make_shared<std::vector<Ref<Sprite>>>(std::move(sprites));
  TweenHandle h = Tween::Custom(image, F(count), frameDuration * count, nullptr, [image, list](const Vector4& v) {
    const int last = static_cast<int>(list->size()) - 1;
    // The value runs from 0 to count and its whole part is the frame. With 4 sprites at 0.25 s the
    // tween lasts 1 s; a value of 2.5 shows index 2, and the final 4 is clamped to index 3.
    const int frame = std::clamp(static_cast<int>(std::floor(v.x)), 0, last);
    image->SetSprite((*list)[static_cast<std::size_t>(frame)].Get());
  });
  return h.SetFrom(0.0f);
}

}  // namespace engine
