#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Shader;

// A shader stored in a bundle: a JSON object with its name ("name",
// required) and the properties it declares ("properties", a list of
// names). Loading it gives the engine's shader of that name with those
// properties declared.
class ShaderAsset final : public Asset {
 public:
  static constexpr AssetType kAssetType = AssetType::Shader;

  // None, with the reason in `error`, for text that is not such an object.
  static std::unique_ptr<ShaderAsset> Parse(std::string name, const std::string& text, std::string* error);

  Shader* shader() const { return shader_; }

 private:
  ShaderAsset(std::string name, Shader* shader) : Asset(std::move(name), kAssetType), shader_(shader) {}

  Shader* shader_;
};

}  // namespace engine
