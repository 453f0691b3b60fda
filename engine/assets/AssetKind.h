#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/AssetType.h"

namespace engine {

// How an asset is stored in a bundle (the "kind" of a manifest entry). The
// set is closed: a bundle holds data only, and every kind is read by code
// compiled into the client.
enum class AssetKind { Template, Sprite, Texture, Text, Material, Shader };

class AssetKinds {
 public:
  // "template", "sprite", "texture", "text", "material", "shader"; nothing
  // for any other text.
  static std::optional<AssetKind> Parse(std::string_view text);
  static std::string_view Name(AssetKind kind);
  // Whether an asset stored as `kind` answers a request for `type`.
  static bool Answers(AssetKind kind, AssetType type);
};

}  // namespace engine
