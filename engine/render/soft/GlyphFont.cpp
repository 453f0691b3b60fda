/*
 * Reads TrueType fonts with stb_truetype, turns each glyph into a coverage bitmap once per code
 * point and height, and blends it in a colour into a picture. The first face is the main font and
 * sets the ascent; fallbacks serve code points the faces before them lack. If the main font cannot
 * be read, Get gives null while Draw and Ascent give 0.
 */
#include "engine/render/soft/GlyphFont.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/soft/Rasterizer.h"
#include "engine/render/soft/RgbaImage.h"

namespace engine {
namespace {
constexpr const char* kTag = "GlyphFont";
// Taller lines are drawn at this height.
constexpr int kMaxPixelHeight = 512;
}  // namespace

struct GlyphFont::Face {
  // stb_truetype reads from these bytes for as long as `info` is used and makes no copy, so they
  // must outlive it unchanged.
  std::vector<std::uint8_t> bytes;
  stbtt_fontinfo info{};
  int ascent = 0;
  int descent = 0;

  // False when the file is missing or not a font.
  bool Load(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> read = Files::ReadBytes(path);
    if (!read || read->empty()) return false;
    bytes = std::move(*read);
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info, bytes.data(), offset) == 0) return false;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, nullptr);
    return true;
  }
};

GlyphFont::GlyphFont(std::string path, std::vector<std::string> fallbacks) : path_(std::move(path)) {
  auto main = std::make_unique<Face>();
  if (!main->Load(path_)) {
    Log::Warning(kTag, "no font that can be read at {}: screen captures draw no text (the fonts-dejavu-core package has it)",
                 path_);
    // Fallbacks are not tried without a main font, since Ascent and FaceFor rely on
    // faces_.front().
    return;
  }
  faces_.push_back(std::move(main));
  for (const std::string& file : fallbacks) {
    auto face = std::make_unique<Face>();
    if (face->Load(file)) {
      faces_.push_back(std::move(face));
    } else {
      Log::Debug(kTag, "no fallback font at {}", file);
    }
  }
  loaded_ = true;
}

// Defined here because destroying the faces needs the complete Face type.
GlyphFont::~GlyphFont() = default;

const GlyphFont::Face& GlyphFont::FaceFor(char32_t codePoint) const {
  for (const auto& face : faces_) {
    if (stbtt_FindGlyphIndex(&face->info, static_cast<int>(codePoint)) != 0) return *face;
  }
  // Index 0 means a missing glyph; when every face lacks it, the main font's missing-glyph shape
  // is used.
  return *faces_.front();
}

float GlyphFont::Ascent(int pixelHeight) const {
  if (!loaded_) return 0.0f;
  // The main face sets the baseline even for fallback glyphs, so a mixed line stays level.
  const Face& face = *faces_.front();
  return static_cast<float>(face.ascent) * stbtt_ScaleForPixelHeight(&face.info, static_cast<float>(pixelHeight));
}

const GlyphFont::Glyph* GlyphFont::Get(char32_t codePoint, int pixelHeight) {
  if (!loaded_ || pixelHeight < 1) return nullptr;
  // Limited before the key is made, so heights 600 and 512 share one entry.
  pixelHeight = std::min(pixelHeight, kMaxPixelHeight);
  const auto key = std::make_pair(codePoint, pixelHeight);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  Glyph& g = glyphs_[key];
  const Face& face = FaceFor(codePoint);
  const stbtt_fontinfo* info = &face.info;
  const float scale = stbtt_ScaleForPixelHeight(info, static_cast<float>(pixelHeight));
  const int index = stbtt_FindGlyphIndex(info, static_cast<int>(codePoint));
  int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphHMetrics(info, index, &advance, &bearing);
  stbtt_GetGlyphBitmapBox(info, index, scale, scale, &x0, &y0, &x1, &y1);
  g.advance = static_cast<float>(advance) * scale;
  g.left = x0;
  g.top = y0;
  g.width = std::max(0, x1 - x0);
  g.height = std::max(0, y1 - y0);
  g.coverage.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), 0);
  // A blank such as a space has no bitmap but keeps its advance.
  if (!g.coverage.empty()) {
    stbtt_MakeGlyphBitmap(info, g.coverage.data(), g.width, g.height, g.width, scale, scale, index);
  }
  return &g;
}

float GlyphFont::Draw(RgbaImage& target, char32_t codePoint, int pixelHeight, float penX, float baseline,
                     const Color& color) {
  const Glyph* g = Get(codePoint, pixelHeight);
  if (!g) return 0.0f;
  // Only the placing is rounded. The returned advance stays fractional, so rounding errors do not
  // add up along a line.
  const int left = static_cast<int>(std::lround(penX)) + g->left;
  // The glyph's top is measured downward from the baseline: -12 at baseline 100 starts on row 88.
  const int top = static_cast<int>(std::lround(baseline)) + g->top;
  RgbaImage::Pixel pixel = Rasterizer::ToPixel(color);
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  for (int y = 0; y < g->height; ++y) {
    for (int x = 0; x < g->width; ++x) {
      const std::uint8_t c = g->coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(g->width) + x];
      if (c == 0) continue;
      // Coverage 128 at alpha 0.5 gives 64; the clamp above keeps the result within a byte.
      pixel.a = static_cast<std::uint8_t>(std::lround(c * alpha));
      target.Blend(left + x, top + y, pixel);
    }
  }
  return g->advance;
}

}  // namespace engine
