#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class RgbaImage;

// A TrueType font file rasterised glyph by glyph (stb_truetype), for the
// text of screen captures. Glyphs are kept by code point and pixel height.
// A file that is missing or not a font is said once in the log, and the
// font then draws nothing. Code points the font lacks (Hangul, kana and
// CJK ideographs in DejaVu Sans) come from the first fallback file that has
// them; a missing fallback only leaves those out.
class GlyphFont {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Korean, with the Latin letters and the common CJK ideographs (fonts-nanum).
  static constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

  // Coverage of one glyph: `width` x `height` bytes (0 to 255), rows from
  // the top; its top-left corner lies `left` right of the pen and `top`
  // below the baseline (negative: above); the pen then moves `advance`.
  struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    float advance = 0.0f;
    std::vector<std::uint8_t> coverage;
  };

  explicit GlyphFont(std::string path = kDefaultPath, std::vector<std::string> fallbacks = {kFallbackPath});
  ~GlyphFont();
  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;

  bool loaded() const { return loaded_; }
  const std::string& path() const { return path_; }
  // The glyph for a line `pixelHeight` high (ascent to descent); null
  // without a font or for heights below 1.
  const Glyph* Get(char32_t codePoint, int pixelHeight);
  // From the top of such a line to its baseline.
  float Ascent(int pixelHeight) const;
  // Mixes the glyph into the picture with its pen at (penX, baseline), in
  // `color` (its alpha times the glyph's coverage); returns the advance
  // (0 without a font).
  float Draw(RgbaImage& target, char32_t codePoint, int pixelHeight, float penX, float baseline, const Color& color);

 private:
  struct Face;
  // The face that draws the code point: the first with a glyph for it, the
  // main one when none has.
  const Face& FaceFor(char32_t codePoint) const;

  std::string path_;
  // The main face first, then the fallbacks that loaded.
  std::vector<std::unique_ptr<Face>> faces_;
  bool loaded_ = false;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace engine
