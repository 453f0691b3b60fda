#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Material;

// A material stored in a bundle: a JSON object naming its shader
// ("shader", required) and giving its render queue ("renderQueue"), float
// values ("floats": name to number) and colours ("colors": name to four
// numbers from 0 to 1). The material is shared by everyone who loads it.
class MaterialAsset final : public Asset {
 public:
  static constexpr AssetType kAssetType = AssetType::Material;

  // None, with the reason in `error`, for text that is not such an object.
  static std::unique_ptr<MaterialAsset> Parse(std::string name, const std::string& text, std::string* error);

  const std::shared_ptr<Material>& material() const { return material_; }

 private:
  MaterialAsset(std::string name, std::shared_ptr<Material> material);

  std::shared_ptr<Material> material_;
};

}  // namespace engine
