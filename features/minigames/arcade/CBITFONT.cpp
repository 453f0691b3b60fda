/*
 * Cuts a glyph sheet into equal pixel blocks once, at construction, and later pastes those blocks
 * side by side into one texture per text. Finished pictures are cached under their text, so a
 * repeated text returns the same sprite until the cache is cleared. When no usable glyph was
 * loaded, text requests log a warning and give null.
 */
#include "features/minigames/arcade/CBITFONT.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "features/minigames/arcade/ArcadeResources.h"
#include "features/minigames/arcade/ArcadeUtf16.h"

CBITFONT::CBITFONT(ArcadeResources& resources, const std::string& fontSprite, int width, int height, int startAsc,
                   int endAsc, int index302, int padding)
    : _fontName(fontSprite), _fontWidth(std::max(width, 0)), _fontHeight(std::max(height, 0)) {
  _fontSprite = resources.LoadAllPictures("GameCenter/" + fontSprite);
  std::erase_if(_fontSprite, [](const auto& s) { return !s || !s->texture; });
  if (_fontSprite.empty()) return;
  _fontStartAsc = startAsc;
  _fontEndAsc = endAsc;
  _fontMax = static_cast<int>(_fontSprite.size());
  _font302Index = index302;
  _fontPadding = std::max(padding, 0);
  const ArcadeTexture& sheet = *_fontSprite.front()->texture;
  _fontSourcePixelSize = {sheet.width(), sheet.height()};
  for (const auto& glyph : _fontSprite) {
    std::vector<ArcadeColor32> block(static_cast<std::size_t>(_fontWidth) * _fontHeight);
    // A glyph larger than the cell is cropped to it; a smaller one leaves the rest of its block at
    // the default colour.
    const int w = std::min(glyph->rectW, _fontWidth), h = std::min(glyph->rectH, _fontHeight);
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) block[_fontWidth * r + c] = glyph->texture->GetAppliedPixel(glyph->rectX + c, glyph->rectY + r);
    }
    _fontPixel.push_back(std::move(block));
  }
}

// With a range of 32 to 126, 'A' (65) gives 33 and a tab (9) gives the fallback index. The result
// is -1 when that index has no loaded glyph, and the caller then leaves the cell blank.
int CBITFONT::GlyphOf(std::uint16_t c) const {
  int glyph = (c >= _fontStartAsc && c <= _fontEndAsc) ? c - _fontStartAsc : _font302Index;
  return (glyph >= 0 && glyph < _fontMax) ? glyph : -1;
}

std::shared_ptr<ArcadeSprite> CBITFONT::CreateTextSprite(const std::string& text) {
  if (!loaded()) {
    engine::Log::Warning("arcade", "BitFont not loaded. fontName:{0} , width:{1} , height:{2}", _fontName, _fontWidth,
                         _fontHeight);
    return nullptr;
  }
  if (text.empty()) return nullptr;
  auto it = _createdSprites.find(text);
  if (it != _createdSprites.end()) return it->second._sprite;
  const auto units = ArcadeUtf16Units(text);
  const int n = static_cast<int>(units.size());
  // Padding goes only between cells: two 8-pixel cells with padding 2 make 18 columns, the second
  // starting at 10.
  auto texture = std::make_shared<ArcadeTexture>(n * _fontWidth + _fontPadding * (n - 1), _fontHeight);
  for (int i = 0; i < n; ++i) {
    const int glyph = GlyphOf(units[i]);
    if (glyph < 0) continue;
    const int x0 = i * (_fontPadding + _fontWidth);
    for (int r = 0; r < _fontHeight; ++r) {
      for (int c = 0; c < _fontWidth; ++c) texture->SetPixel(x0 + c, r, _fontPixel[glyph][_fontWidth * r + c]);
    }
  }
  texture->Apply();
  auto sprite = ArcadeSprite::WholeTopLeft(std::move(texture));
  _createdSprites[text] = Cached{1, sprite};
  return sprite;
}

// Unlike GlyphOf this has no fallback: a character without its own glyph gives null.
std::shared_ptr<ArcadeSprite> CBITFONT::GetCharSprite(int character) const {
  const int i = character - _fontStartAsc;
  return (i >= 0 && i < _fontMax) ? _fontSprite[i] : nullptr;
}
