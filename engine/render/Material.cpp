/*
 * Implements copying of materials and their lookups by name. Texture scale and offset share one
 * vector property, so each setter reads the pair through ScaleOffset and writes both halves back.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

Material::Material(Shader* shader, std::string name) : shader_(shader), name_(std::move(name)) {}

Material::Material(const Material& source, std::string name)
    : shader_(source.shader_),
      name_(name.empty() ? source.name_ + " (Instance)" : std::move(name)),
      renderQueue_(source.renderQueue_),
      properties_(source.properties_),
      keywords_(source.keywords_),
      tags_(source.tags_) {}

// A null shader is allowed and declares nothing.
bool Material::HasProperty(std::string_view name) const {
  return properties_.Has(name) || (shader_ && shader_->HasProperty(name));
}

// Unset reads (1, 1, 0, 0), so setting only an offset of (0.5, 0) stores (1, 1, 0.5, 0) and the
// scale stays 1.
Vector4 Material::ScaleOffset(std::string_view name) const {
  const std::string key = std::string(name) + "_ST";
  return properties_.HasVector(key) ? properties_.GetVector(key) : Vector4(1, 1, 0, 0);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const Vector4 st = ScaleOffset(name);
  return {st.z, st.w};
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const Vector4 st = ScaleOffset(name);
  return {st.x, st.y};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  const Vector4 st = ScaleOffset(name);
  properties_.SetVector(std::string(name) + "_ST", Vector4(st.x, st.y, offset.x, offset.y));
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  const Vector4 st = ScaleOffset(name);
  properties_.SetVector(std::string(name) + "_ST", Vector4(scale.x, scale.y, st.z, st.w));
}

void Material::DisableKeyword(std::string_view keyword) {
  // The find takes the string_view directly through std::less<>; an unknown keyword changes
  // nothing.
  auto it = keywords_.find(keyword);
  if (it != keywords_.end()) keywords_.erase(it);
}

std::string Material::GetTag(std::string_view tag) const {
  auto it = tags_.find(tag);
  return it == tags_.end() ? std::string() : it->second;
}

// Values are replaced, not merged, so those set only on this material are lost. Its name stays.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  shader_ = other.shader_;
  renderQueue_ = other.renderQueue_;
  properties_ = other.properties_;
  keywords_ = other.keywords_;
  tags_ = other.tags_;
}

}  // namespace engine
