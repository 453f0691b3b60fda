#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A picture of width x height pixels, four bytes each (red, green, blue,
// alpha), rows from the top.
class RgbaImage {
 public:
  struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
  };

  RgbaImage() = default;
  // Sizes below 0 read as 0; every pixel starts as `fill` (transparent
  // black without one).
  RgbaImage(int width, int height);
  RgbaImage(int width, int height, Pixel fill);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  // The pixel at column x of row y (from the top); a point outside reads
  // as transparent black.
  Pixel At(int x, int y) const;
  // Outside the picture: nothing.
  void Set(int x, int y, Pixel p);
  // Mixes `p` over the pixel by its alpha (255 replaces it).
  void Blend(int x, int y, Pixel p);
  // The picture as three bytes a pixel (red, green, blue), its rows from the
  // bottom when `fromBottom` (as a texture holds them), else from the top.
  std::vector<std::uint8_t> RgbRows(bool fromBottom) const;
  // The rows from the top, four bytes a pixel.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
