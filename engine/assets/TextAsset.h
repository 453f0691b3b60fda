#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// A text or data file from a bundle, byte for byte.
class TextAsset final : public Asset {
 public:
  static constexpr AssetType kAssetType = AssetType::Text;

  TextAsset(std::string name, std::string bytes) : Asset(std::move(name), kAssetType), bytes_(std::move(bytes)) {}

  const std::string& text() const { return bytes_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace engine
