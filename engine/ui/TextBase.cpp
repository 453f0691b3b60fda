/*
 * Holds a text's settings and turns them into a mesh and into sizes for the layout. The setters
 * store a value and mark the vertices, and the layout as well where the measured size can change.
 * Drawing, the line count and the overflow check read one cached TextGenerator, refilled on demand
 * when the text or settings differ from those of its last fill. Preferred sizes use a throwaway
 * generator, so measuring leaves that cache alone. The generator works in pixels, and sizes are
 * divided by pixelsPerUnit to return to rect units.
 */
#include "engine/ui/TextBase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

TextBase::TextBase(float fontSize, bool keepMarkupCharacters, bool sprites)
    : fontSize_(fontSize), keepMarkup_(keepMarkupCharacters), sprites_(sprites) {}

void TextBase::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextBase::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  SetVerticesDirty();
  SetLayoutDirty();
}

// Once this has run, fontSet_ keeps a null font from falling back to the default one.
void TextBase::SetFont(FontAsset* font) {
  fontSet_ = true;
  font_ = font;
  SetAllDirty();
}

void TextBase::SetFontStyle(FontStyle style) {
  fontStyle_ = style;
  SetVerticesDirty();
}

// Marks the vertices only: alignment shifts lines inside the rect but changes neither advances nor
// line heights, so the preferred sizes hold.
void TextBase::SetAlignment(TextAnchor alignment) {
  alignment_ = alignment;
  SetVerticesDirty();
}

void TextBase::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextBase::SetSupportRichText(bool value) {
  richText_ = value;
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextBase::SetHorizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode;
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextBase::SetVerticalOverflow(VerticalWrapMode mode) {
  verticalOverflow_ = mode;
  SetVerticesDirty();
  SetLayoutDirty();
}

// A world-space canvas, or none at all, counts one pixel to the unit. The render mode is read from
// the root canvas, the scale factor from the text's own.
float TextBase::pixelsPerUnit() const {
  const Canvas* c = canvas();
  if (!c || c->rootCanvas()->renderMode() == Canvas::RenderMode::WorldSpace) return 1.0f;
  return c->scaleFactor();
}

TextGenerationSettings TextBase::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings s;
  s.font = font();
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.sprites = sprites_;
  s.keepMarkupCharacters = keepMarkup_;
  s.textAnchor = alignment_;
  s.horizontalOverflow = horizontalOverflow_;
  s.verticalOverflow = verticalOverflow_;
  s.generationExtents = extents;
  const RectTransform* rt = rectTransform();
  s.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
  s.scaleFactor = pixelsPerUnit();
  s.color = color();
  s.resizeTextForBestFit = bestFit_;
  return s;
}

// Tells whether the cached layout still stands; floats are compared exactly, so the smallest
// change refills it. sprites and keepMarkupCharacters are left out because they are fixed at
// construction.
bool TextBase::SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) const {
  return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.lineSpacing == b.lineSpacing &&
         a.richText == b.richText && a.textAnchor == b.textAnchor && a.horizontalOverflow == b.horizontalOverflow &&
         a.verticalOverflow == b.verticalOverflow && a.generationExtents.x == b.generationExtents.x &&
         a.generationExtents.y == b.generationExtents.y && a.pivot.x == b.pivot.x && a.pivot.y == b.pivot.y &&
         a.scaleFactor == b.scaleFactor && a.color == b.color;
}

// The reference is to the one member generator, so a later call may refill it in place while a
// caller still holds it.
const TextGenerator& TextBase::cachedTextGenerator() const {
  const RectTransform* rt = rectTransform();
  const Vector2 size = rt ? rt->rect().size() : Vector2::Zero();
  const TextGenerationSettings s = GetGenerationSettings(size * pixelsPerUnit());
  if (!generated_ || generatedText_ != text_ || !SameSettings(s, generatedSettings_)) {
    generator_.Populate(text_, s);
    generated_ = true;
    generatedText_ = text_;
    generatedSettings_ = s;
  }
  return generator_;
}

float TextBase::GetPreferredWidth(std::string_view text) const {
  TextGenerator g;
  const float ppu = pixelsPerUnit();
  return g.GetPreferredWidth(text, GetGenerationSettings(Vector2::Zero())) / ppu;
}

float TextBase::GetPreferredHeight(std::string_view text, float width) const {
  TextGenerator g;
  const float ppu = pixelsPerUnit();
  const RectTransform* rt = rectTransform();
  // Without a rect the width becomes 0, which the generator takes as unbounded, so the text is not
  // wrapped.
  if (width < 0.0f) width = rt ? rt->rect().width : 0.0f;
  return g.GetPreferredHeight(text, GetGenerationSettings(Vector2(width * ppu, 0.0f))) / ppu;
}

float TextBase::preferredWidth() const { return GetPreferredWidth(text_); }

float TextBase::preferredHeight() const { return GetPreferredHeight(text_); }

int TextBase::lineCount() const { return cachedTextGenerator().lineCount(); }

std::vector<TextRun> TextBase::runs() const { return RichText::Parse(text_, richText_, sprites_).runs; }

std::string TextBase::GetParsedText() const { return richText_ ? RichText::Strip(text_, sprites_) : text_; }

bool TextBase::isTextOverflowing() const {
  const TextGenerator& g = cachedTextGenerator();
  const RectTransform* rt = rectTransform();
  // After truncation totalHeight covers the kept lines only and may well fit the rect, so the flag
  // has to decide first.
  if (g.truncated()) return true;
  if (!rt) return false;
  const float ppu = pixelsPerUnit();
  const Rect r = rt->rect();
  return g.maxLineWidth() / ppu > r.width + 1e-3f || g.totalHeight() / ppu > r.height + 1e-3f;
}

void TextBase::OnPopulateMesh(VertexHelper& vh) {
  if (!font()) return;
  const TextGenerator& g = cachedTextGenerator();
  const float unit = 1.0f / pixelsPerUnit();
  const std::vector<UIVertex>& verts = g.verts();
  const std::size_t quads = verts.size() / 4;
  // The last quad is the cursor's and is skipped. Written as q + 1 < quads, the test is also false
  // at zero quads, where quads - 1 would wrap around.
  for (std::size_t q = 0; q + 1 < quads; ++q) {
    std::array<UIVertex, 4> quad;
    for (int k = 0; k < 4; ++k) {
      quad[static_cast<std::size_t>(k)] = verts[q * 4 + static_cast<std::size_t>(k)];
      quad[static_cast<std::size_t>(k)].position = quad[static_cast<std::size_t>(k)].position * unit;
    }
    vh.AddUIVertexQuad(quad);
  }
}

}  // namespace engine
