#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// A 2D image for the UI. The engine draws nothing; a sprite keeps the size
// of its image so that layout code can ask for it.
class Sprite final : public Asset {
 public:
  static constexpr AssetType kAssetType = AssetType::Sprite;

  Sprite(std::string name, int width, int height)
      : Asset(std::move(name), kAssetType), width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

}  // namespace engine
