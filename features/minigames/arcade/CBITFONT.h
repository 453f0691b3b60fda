#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/minigames/arcade/ArcadeColor32.h"
#include "features/minigames/arcade/ArcadeSprite.h"

class ArcadeResources;

// A fixed-size bitmap font cut from one glyph sheet; text pictures are built
// from the glyphs' pixel blocks and kept by their text.
class CBITFONT {
 public:
  CBITFONT(ArcadeResources& resources, const std::string& fontSprite, int width, int height, int startAsc, int endAsc,
           int index302, int padding);

  bool loaded() const { return !_fontSprite.empty(); }
  // The text's picture; none when the font did not load or the text is empty.
  std::shared_ptr<ArcadeSprite> CreateTextSprite(const std::string& text);
  std::shared_ptr<ArcadeSprite> GetCharSprite(int character) const;
  void DestroyTextures() { _createdSprites.clear(); }

  int _fontStartAsc = 0;
  int _fontEndAsc = 0;

 private:
  struct Cached {
    std::int32_t _ref = 1;
    std::shared_ptr<ArcadeSprite> _sprite;
  };
  int GlyphOf(std::uint16_t c) const;

  std::map<std::string, Cached> _createdSprites;
  std::pair<int, int> _fontSourcePixelSize{0, 0};
  std::vector<std::vector<ArcadeColor32>> _fontPixel;
  std::vector<std::shared_ptr<ArcadeSprite>> _fontSprite;
  std::string _fontName;
  int _fontMax = 0;
  int _font302Index = 0;
  int _fontWidth = 0;
  int _fontHeight = 0;
  int _fontPadding = 0;
};
