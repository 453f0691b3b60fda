#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// A 2D texture: the size of its image (the engine draws nothing).
class Texture2D final : public Asset {
 public:
  static constexpr AssetType kAssetType = AssetType::Texture2D;

  Texture2D(std::string name, int width, int height)
      : Asset(std::move(name), kAssetType), width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

}  // namespace engine
