/*
 * Looks names up in one map per kind of value, so a single name can hold a float and a vector side
 * by side. The getters search without inserting, so reading a name never makes it count as set.
 */
#include "engine/render/ShaderProperties.h"

namespace engine {

float ShaderProperties::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

std::vector<float> ShaderProperties::GetFloatArray(std::string_view name) const {
  auto it = arrays_.find(name);
  return it == arrays_.end() ? std::vector<float>() : it->second;
}

Vector4 ShaderProperties::GetVector(std::string_view name) const {
  auto it = vectors_.find(name);
  return it == vectors_.end() ? Vector4() : it->second;
}

Object* ShaderProperties::GetTexture(std::string_view name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.Get();
}

bool operator==(const ShaderProperties& a, const ShaderProperties& b) {
  if (a.floats_ != b.floats_ || a.arrays_ != b.arrays_ || a.textures_.size() != b.textures_.size()) return false;
  if (a.vectors_.size() != b.vectors_.size()) return false;
  // Vectors match component by component with no tolerance.
  for (const auto& [name, v] : a.vectors_) {
    auto it = b.vectors_.find(name);
    if (it == b.vectors_.end() || it->second.x != v.x || it->second.y != v.y || it->second.z != v.z ||
        it->second.w != v.w)
      return false;
  }
  // Textures match by the object each slot gives now, so a cleared slot equals one whose texture
  // was destroyed.
  for (const auto& [name, t] : a.textures_) {
    auto it = b.textures_.find(name);
    if (it == b.textures_.end() || it->second.Get() != t.Get()) return false;
  }
  return true;
}

}  // namespace engine
