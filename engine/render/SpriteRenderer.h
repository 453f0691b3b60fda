/*
 * Keeps the sprite, tint, flips and size of a renderer as they were set, for other code to read;
 * no drawing happens here.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a sprite with a tint.
class SpriteRenderer : public Renderer {
 public:
  Object* sprite() const { return sprite_.Get(); }
  void SetSprite(Object* sprite) { sprite_ = sprite; }

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  Vector2 size{1, 1};

 private:
  Ref<Object> sprite_;
};

}  // namespace engine
