#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI values on the tween engine (see Tween): a rect frame's
// anchored position and size delta, a canvas group's alpha, a graphic's
// colour or alpha, the alpha or colour of all graphics on a rect frame's
// object, an image's fill amount, and a sprite sequence on an image. Start
// values are read when the tween starts unless set; the targets' objects
// are what Tween::Cancel / IsTweening match.
class UiTween {
 public:
  static TweenHandle MoveAnchored(RectTransform* rect, Vector2 to, float duration);
  static TweenHandle MoveAnchored3D(RectTransform* rect, const Vector3& to, float duration);
  static TweenHandle MoveAnchoredX(RectTransform* rect, float to, float duration);
  static TweenHandle MoveAnchoredY(RectTransform* rect, float to, float duration);
  static TweenHandle Size(RectTransform* rect, Vector2 to, float duration);
  static TweenHandle Alpha(CanvasGroup* group, float to, float duration);
  static TweenHandle Alpha(Graphic* graphic, float to, float duration);
  // Every graphic on the rect frame's object (their RGB kept).
  static TweenHandle Alpha(RectTransform* rect, float to, float duration);
  static TweenHandle Tint(Graphic* graphic, const Color& to, float duration);
  static TweenHandle Tint(RectTransform* rect, const Color& to, float duration);
  static TweenHandle FillAmount(Image* image, float to, float duration);
  // Shows the sprites in turn, frameDuration seconds each (one pass is
  // frameDuration x count).
  static TweenHandle SpriteSequence(Image* image, std::vector<Ref<Sprite>> sprites, float frameDuration);
};

}  // namespace engine
