#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
}  // namespace engine

// A game pack's own canvas laid over its game screen: the canvas's rect
// fills the screen, so an element's place on the canvas is a place on the
// screen in pixels, counted from the bottom-left corner.
class GamePackCanvas {
 public:
  // The element's rect on a game screen of width x height pixels; none
  // when the canvas has no rect frame of its own or an empty one.
  static std::optional<engine::Rect> PixelRect(const engine::Canvas& canvas, const engine::RectTransform& element,
                                               int width, int height);
  // The canvas's graphics that are drawn, in drawing order (hierarchy
  // order, the later on top).
  static std::vector<engine::Graphic*> Drawn(const engine::Canvas& canvas);
};
