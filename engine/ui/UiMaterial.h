#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

// A material of UI graphics, as a recorder: a name, a shader name and named
// properties (floats, integers, colours, vectors, textures) that code sets
// and reads back, with a log of the writes. Nothing renders with it.
//
// Materials are owned by whoever creates them (Create and Copy hand out the
// ownership); graphics only refer to them.
class UiMaterial final : public Object {
 public:
  struct Write {
    std::string property;
    float value = 0.0f;  // floats and integers; 0 for the other kinds
  };

  static std::unique_ptr<UiMaterial> Create(std::string name, std::string shader = {});
  // A new material with the same shader and values (an instance of it).
  std::unique_ptr<UiMaterial> Copy() const;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  // Names the shader's properties, so that HasProperty answers for values
  // that were never set.
  void DeclareProperty(std::string name);
  bool HasProperty(std::string_view name) const;

  // Unset values read as 0, clear, zero or null.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value);
  Object* GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Object* texture);

  // Every Set* call in order (Copy does not copy the log).
  const std::vector<Write>& writes() const { return writes_; }
  int WriteCount(std::string_view property) const;
  void ClearWrites() { writes_.clear(); }

 private:
  UiMaterial(std::string name, std::string shader) : name_(std::move(name)), shader_(std::move(shader)) {}
  void Note(std::string_view name, float value);

  std::string name_;
  std::string shader_;
  std::set<std::string, std::less<>> declared_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, Ref<Object>, std::less<>> textures_;
  std::vector<Write> writes_;
};

}  // namespace engine
