/*
 * Paints the elements that GUI::Elements() holds into the picture, in list order, so a later
 * element is mixed over an earlier one. The constructor fixes the scale from screen to picture;
 * DrawElement passes rects and font sizes through it and then works in picture pixels alone. Boxes
 * end in FillRect and text in DrawText, and both mix over what is already there, so this has to
 * run after the scene is drawn.
 */
#include "engine/render/soft/GuiDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/Screen.h"
#include "engine/render/soft/GlyphFont.h"
#include "engine/render/soft/Rasterizer.h"
#include "engine/render/soft/RgbaImage.h"
#include "engine/ui/GUI.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

const Color kBox(0.3f, 0.3f, 0.3f, 0.8f);
const Color kMark(0.9f, 0.9f, 0.9f, 1.0f);
constexpr float kMarkShare = 0.6f;

}  // namespace

GuiDrawer::GuiDrawer(RgbaImage& target, GlyphFont* font) : target_(target), font_(font) {
  // The screen size is raised to at least 1, so a screen of size 0 cannot cause a division by
  // zero. A 1920-wide picture of a 960-wide screen gives scaleX_ 2.
  scaleX_ = static_cast<float>(target.width()) / static_cast<float>(std::max(1, Screen::width()));
  scaleY_ = static_cast<float>(target.height()) / static_cast<float>(std::max(1, Screen::height()));
}

void GuiDrawer::Draw() {
  for (const GUIElement& element : GUI::Elements()) DrawElement(element);
}

Rect GuiDrawer::ToPicture(const Rect& gui) const {
  return Rect(gui.x * scaleX_, gui.y * scaleY_, gui.width * scaleX_, gui.height * scaleY_);
}

void GuiDrawer::DrawElement(const GUIElement& element) {
  const Rect rect = ToPicture(element.rect);
  const int size = element.style.fontSize > 0 ? element.style.fontSize : GUIStyle::kDefaultFontSize;
  // Text follows the vertical scale alone, so glyphs keep their shape when the two scales differ.
  // Size 20 at scaleY_ 0.5 gives 10 pixels; a result of 0 is raised to 1, because the font has no
  // glyph below that height.
  const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scaleY_)));
  switch (element.kind) {
    case GUIElement::Kind::Label:
      DrawText(rect, element.text, pixels, HorizontalFraction(element.style.alignment),
               VerticalFraction(element.style.alignment), element.style.textColor);
      return;
    case GUIElement::Kind::Button:
      FillRect(rect, kBox);
      DrawText(rect, element.text, pixels, 0.5f, 0.5f, element.style.textColor);
      return;
    case GUIElement::Kind::Toggle: {
      // The mark sits centred in a square cell as wide as the element is high. With a height of 20
      // the box is 12 wide and 4 in from the edges, and the inner mark is 6 wide, 3 in from the
      // box.
      const float side = rect.height * kMarkShare;
      const Rect mark(rect.x + (rect.height - side) * 0.5f, rect.y + (rect.height - side) * 0.5f, side, side);
      FillRect(mark, kBox);
      if (element.value) FillRect(Rect(mark.x + side * 0.25f, mark.y + side * 0.25f, side * 0.5f, side * 0.5f), kMark);
      // The text begins after the square cell. A toggle narrower than it is high gets a text width
      // of 0 instead of a negative one.
      const Rect text(rect.x + rect.height, rect.y, std::max(0.0f, rect.width - rect.height), rect.height);
      DrawText(text, element.text, pixels, 0.0f, 0.5f, element.style.textColor);
      return;
    }
  }
}

void GuiDrawer::FillRect(const Rect& rect, const Color& color) {
  const RgbaImage::Pixel pixel = Rasterizer::ToPixel(color);
  // Rounding outwards fills each pixel the rect touches: x 1.2 with width 2 covers columns 1 to 3,
  // x1 being exclusive. The bounds are held to the picture so that a huge rect costs no more than
  // the picture's own pixels.
  const int x0 = std::max(0, static_cast<int>(std::floor(rect.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(rect.y)));
  const int x1 = std::min(target_.width(), static_cast<int>(std::ceil(rect.x + rect.width)));
  const int y1 = std::min(target_.height(), static_cast<int>(std::ceil(rect.y + rect.height)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) target_.Blend(x, y, pixel);
}

void GuiDrawer::DrawText(const Rect& rect, std::string_view text, int fontSize, float alignX, float alignY,
                         const Color& color) {
  if (!font_ || !font_->loaded() || text.empty()) return;
  const std::u32string codes = Utf8::Decode(text);
  // The line is measured first, because its start depends on its whole width.
  float width = 0.0f;
  for (char32_t cp : codes) {
    if (const GlyphFont::Glyph* g = font_->Get(cp, fontSize)) width += g->advance;
  }
  // A fraction of 0 starts at the left edge, 0.5 centres and 1 ends at the right edge. Text wider
  // than the rect makes the spare width negative, so centred text runs over both sides equally.
  float pen = rect.x + (rect.width - width) * alignX;
  const float top = rect.y + (rect.height - static_cast<float>(fontSize)) * alignY;
  const float baseline = top + font_->Ascent(fontSize);
  for (char32_t cp : codes) pen += font_->Draw(target_, cp, fontSize, pen, baseline, color);
}

}  // namespace engine
