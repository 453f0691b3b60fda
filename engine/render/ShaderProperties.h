#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

// Named shader values as a material, a property block or the global set
// keeps them: floats (ints are floats), float arrays, vectors (colours are
// vectors) and textures. What is set reads back as it was set; what was never set reads
// 0, a zero vector or no texture.
class ShaderProperties {
 public:
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetVector(std::string_view name, Vector4 value) { vectors_[std::string(name)] = value; }
  void SetColor(std::string_view name, Color c) { SetVector(name, Vector4(c.r, c.g, c.b, c.a)); }
  void SetFloatArray(std::string_view name, std::span<const float> values) {
    arrays_[std::string(name)].assign(values.begin(), values.end());
  }
  // Null clears the slot but keeps the property.
  void SetTexture(std::string_view name, Object* texture) { textures_[std::string(name)] = Ref<Object>(texture); }

  float GetFloat(std::string_view name) const;
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  Vector4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const {
    const Vector4 v = GetVector(name);
    return Color(v.x, v.y, v.z, v.w);
  }
  // Empty when never set.
  std::vector<float> GetFloatArray(std::string_view name) const;
  // Null once the texture is destroyed.
  Object* GetTexture(std::string_view name) const;

  bool HasFloat(std::string_view name) const { return floats_.count(std::string(name)) > 0; }
  bool HasVector(std::string_view name) const { return vectors_.count(std::string(name)) > 0; }
  bool HasColor(std::string_view name) const { return HasVector(name); }
  bool HasTexture(std::string_view name) const { return textures_.count(std::string(name)) > 0; }
  bool HasFloatArray(std::string_view name) const { return arrays_.count(std::string(name)) > 0; }
  bool Has(std::string_view name) const {
    return HasFloat(name) || HasVector(name) || HasTexture(name) || HasFloatArray(name);
  }

  bool empty() const { return floats_.empty() && vectors_.empty() && textures_.empty() && arrays_.empty(); }
  void Clear() {
    floats_.clear();
    arrays_.clear();
    vectors_.clear();
    textures_.clear();
  }

  friend bool operator==(const ShaderProperties& a, const ShaderProperties& b);

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::vector<float>, std::less<>> arrays_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, Ref<Object>, std::less<>> textures_;
};

}  // namespace engine
