#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

// A 2D image for the UI: the size of its image, so that layout code can ask
// for it, and, when they were given, its pixels (RGBA rows from the top),
// which screen captures draw.
class Sprite final : public Asset {
 public:
  static constexpr AssetType kAssetType = AssetType::Sprite;

  Sprite(std::string name, int width, int height)
      : Asset(std::move(name), kAssetType), width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Empty when the sprite carries no pixels.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Four bytes a pixel, width x height of them; other sizes are refused.
  bool SetPixels(std::vector<std::uint8_t> rgba) {
    if (width_ <= 0 || height_ <= 0) return false;
    if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) return false;
    pixels_ = std::move(rgba);
    return true;
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
