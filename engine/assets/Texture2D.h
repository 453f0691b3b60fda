#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A 2D texture: the size of its image (the engine draws nothing) and, when
// they were given, its pixels: 24-bit RGB, rows from the bottom (row 0 is
// the bottom row), as a picture read back from the screen holds them.
class Texture2D final : public Asset {
 public:
  static constexpr AssetType kAssetType = AssetType::Texture2D;

  Texture2D(std::string name, int width, int height)
      : Asset(std::move(name), kAssetType), width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Empty when the texture carries no pixels.
  const std::vector<std::uint8_t>& rgbPixels() const { return rgb_; }
  // Three bytes a pixel, width x height of them; other sizes are refused.
  bool SetRgbPixels(std::vector<std::uint8_t> rgb) {
    if (width_ <= 0 || height_ <= 0) return false;
    if (rgb.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3) return false;
    rgb_ = std::move(rgb);
    return true;
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgb_;
};

}  // namespace engine
