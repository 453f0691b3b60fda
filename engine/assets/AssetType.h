#pragma once

#include <string_view>

namespace engine {

class Object;
class SceneObject;

// What a caller asks a bundle for. A stored asset answers the requests its
// kind allows: a template as Template, a sprite image as Sprite or
// Texture2D, a texture image as Texture2D, a text file as Text, a material
// as Material, a shader as Shader; Any takes whatever is stored under the
// name.
enum class AssetType { Any, Template, Sprite, Texture2D, Text, Material, Shader };

std::string_view AssetTypeName(AssetType type);

// The request type of a C++ type: each asset class names its own
// (kAssetType); a scene object stands for a template (what clones come
// from) and a plain engine object for any asset.
template <class M>
struct AssetTypeFor {
  static constexpr AssetType value = M::kAssetType;
};
template <>
struct AssetTypeFor<SceneObject> {
  static constexpr AssetType value = AssetType::Template;
};
template <>
struct AssetTypeFor<Object> {
  static constexpr AssetType value = AssetType::Any;
};

template <class M>
constexpr AssetType AssetTypeOf() {
  return AssetTypeFor<M>::value;
}

}  // namespace engine
