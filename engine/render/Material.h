#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Shader;

// A material: a shader, its property values, keywords, tags and render
// queue. Materials are shared by the renderers that use them (hold a
// std::shared_ptr); a renderer's own copy comes from Renderer::material().
// Nothing is drawn: values round-trip and answer queries.
class Material : public Object {
 public:
  explicit Material(Shader* shader, std::string name = {});
  // A copy of every value, named "<source> (Instance)" unless a name is given.
  Material(const Material& source, std::string name);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Shader* shader() const { return shader_; }
  // Keeps every value set so far.
  void SetShader(Shader* shader) { shader_ = shader; }
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // Declared by the shader or set on this material.
  bool HasProperty(std::string_view name) const;
  ShaderProperties& properties() { return properties_; }
  const ShaderProperties& properties() const { return properties_; }
  void SetFloat(std::string_view name, float v) { properties_.SetFloat(name, v); }
  void SetInt(std::string_view name, int v) { properties_.SetInt(name, v); }
  void SetColor(std::string_view name, Color v) { properties_.SetColor(name, v); }
  void SetFloatArray(std::string_view name, std::span<const float> v) { properties_.SetFloatArray(name, v); }
  void SetVector(std::string_view name, Vector4 v) { properties_.SetVector(name, v); }
  void SetTexture(std::string_view name, Object* texture) { properties_.SetTexture(name, texture); }
  float GetFloat(std::string_view name) const { return properties_.GetFloat(name); }
  int GetInt(std::string_view name) const { return properties_.GetInt(name); }
  std::vector<float> GetFloatArray(std::string_view name) const { return properties_.GetFloatArray(name); }
  Color GetColor(std::string_view name) const { return properties_.GetColor(name); }
  Vector4 GetVector(std::string_view name) const { return properties_.GetVector(name); }
  Object* GetTexture(std::string_view name) const { return properties_.GetTexture(name); }
  // "_Color", "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  Object* mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Object* texture) { SetTexture("_MainTex", texture); }
  // Scale (x, y) and offset (z, w) live in "<name>_ST"; an unset scale reads 1.
  Vector2 GetTextureOffset(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  void SetTextureScale(std::string_view name, Vector2 scale);

  void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.count(std::string(keyword)) > 0; }
  // Empty when the tag is not set.
  std::string GetTag(std::string_view tag) const;
  void SetOverrideTag(std::string_view tag, std::string_view value) { tags_[std::string(tag)] = std::string(value); }
  // Every value, keyword and tag of another material (the shader too).
  void CopyPropertiesFromMaterial(const Material& other);

 private:
  Vector4 ScaleOffset(std::string_view name) const;

  Shader* shader_;
  std::string name_;
  int renderQueue_ = 2000;
  ShaderProperties properties_;
  std::set<std::string, std::less<>> keywords_;
  std::map<std::string, std::string, std::less<>> tags_;
};

}  // namespace engine
