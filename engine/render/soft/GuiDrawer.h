#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class GlyphFont;
class RgbaImage;
struct GUIElement;

// Draws the last immediate-mode pass over everything else: buttons and
// toggles as grey boxes (a toggle's mark filled while it is on), then each
// element's text in its style's size, alignment and colour. GUI rects
// (screen pixels from the top left) are scaled onto the picture.
class GuiDrawer {
 public:
  GuiDrawer(RgbaImage& target, GlyphFont* font);

  void Draw();

 private:
  void DrawElement(const GUIElement& element);
  void FillRect(const Rect& rect, const Color& color);
  void DrawText(const Rect& rect, std::string_view text, int fontSize, float alignX, float alignY, const Color& color);
  Rect ToPicture(const Rect& gui) const;

  RgbaImage& target_;
  GlyphFont* font_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
};

}  // namespace engine
