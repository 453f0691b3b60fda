#pragma once

namespace Mirel {

// A sprite button drawn in the world (on the "2DSprite" layer): a
// component that offers it gets the press and the release of a tap.
class ISpriteRendererTouchEvent {
 public:
  virtual ~ISpriteRendererTouchEvent() = default;
  virtual void OnTouchDown() = 0;
  // isSuccess: the finger was released on the sprite.
  virtual void OnTouchUp(bool isSuccess) = 0;
};

}  // namespace Mirel
