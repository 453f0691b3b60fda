/*
 * Stores the pixels in one packed byte array and guards the access to it. At, Set and Blend check
 * the point first and only then compute its offset, so drawing code may pass points outside the
 * picture. Sizes are clamped in the constructor, which keeps the array at width x height x 4
 * bytes.
 */
#include "engine/render/soft/RgbaImage.h"

#include <algorithm>

namespace engine {

RgbaImage::RgbaImage(int width, int height) : RgbaImage(width, height, Pixel{}) {}

RgbaImage::RgbaImage(int width, int height, Pixel fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  bytes_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  for (std::size_t i = 0; i < bytes_.size(); i += 4) {
    bytes_[i] = fill.r;
    bytes_[i + 1] = fill.g;
    bytes_[i + 2] = fill.b;
    bytes_[i + 3] = fill.a;
  }
}

std::vector<std::uint8_t> RgbaImage::RgbRows(bool fromBottom) const {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
  std::size_t i = 0;
  for (int row = 0; row < height_; ++row) {
    // Only the order of rows changes, not the pixels within a row: with height 3 and `fromBottom`,
    // the first row out is row 2.
    const std::size_t from = Offset(0, fromBottom ? height_ - 1 - row : row);
    for (int x = 0; x < width_; ++x) {
      rgb[i++] = bytes_[from + static_cast<std::size_t>(x) * 4];
      rgb[i++] = bytes_[from + static_cast<std::size_t>(x) * 4 + 1];
      rgb[i++] = bytes_[from + static_cast<std::size_t>(x) * 4 + 2];
    }
  }
  return rgb;
}

RgbaImage::Pixel RgbaImage::At(int x, int y) const {
  if (!Inside(x, y)) return {};
  const std::size_t o = Offset(x, y);
  return {bytes_[o], bytes_[o + 1], bytes_[o + 2], bytes_[o + 3]};
}

void RgbaImage::Set(int x, int y, Pixel p) {
  if (!Inside(x, y)) return;
  const std::size_t o = Offset(x, y);
  bytes_[o] = p.r;
  bytes_[o + 1] = p.g;
  bytes_[o + 2] = p.b;
  bytes_[o + 3] = p.a;
}

void RgbaImage::Blend(int x, int y, Pixel p) {
  if (!Inside(x, y) || p.a == 0) return;
  if (p.a == 255) return Set(x, y, p);
  const std::size_t o = Offset(x, y);
  const int a = p.a;
  auto mix = [a](std::uint8_t under, std::uint8_t over) {
    // Adding 127 before the division rounds to the nearest value. 200 over 100 at alpha 128 gives
    // 38427 / 255, which is 150.
    return static_cast<std::uint8_t>((over * a + under * (255 - a) + 127) / 255);
  };
  bytes_[o] = mix(bytes_[o], p.r);
  bytes_[o + 1] = mix(bytes_[o + 1], p.g);
  bytes_[o + 2] = mix(bytes_[o + 2], p.b);
  // The new alpha covers a share of what was still see-through: 128 over 128 gives 128 + 63 = 191.
  // An opaque pixel stays at 255.
  bytes_[o + 3] = static_cast<std::uint8_t>(std::min(255, bytes_[o + 3] + a * (255 - bytes_[o + 3]) / 255));
}

}  // namespace engine
