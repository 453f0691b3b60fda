/*
 * Checks a bundle's JSON text, then declares its properties on the shader found by name, to which
 * the asset keeps a plain, non-owning pointer.
 */
#include "engine/assets/ShaderAsset.h"

#include <nlohmann/json.hpp>

#include "engine/render/Shader.h"

namespace engine {

std::unique_ptr<ShaderAsset> ShaderAsset::Parse(std::string name, const std::string& text, std::string* error) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const auto fail = [&](const std::string& why) -> std::unique_ptr<ShaderAsset> {
    if (error) *error = why;
    return nullptr;
  };
  if (!doc.is_object()) return fail("not a JSON object");
  if (!doc.contains("name") || !doc["name"].is_string() || doc["name"].get<std::string>().empty()) {
    return fail("no shader name");
  }
  const nlohmann::json properties = doc.value("properties", nlohmann::json::array());
  if (!properties.is_array()) return fail("properties is not a list");
  // Every name is checked before the shader is looked up, so a list such as ["_A", 5] is refused
  // without _A having been declared on a shader that others may use.
  for (const nlohmann::json& p : properties) {
    if (!p.is_string()) return fail("a property name is not a text");
  }
  Shader* shader = Shader::Find(doc["name"].get<std::string>());
  for (const nlohmann::json& p : properties) shader->DeclareProperty(p.get<std::string>());
  return std::unique_ptr<ShaderAsset>(new ShaderAsset(std::move(name), shader));
}

}  // namespace engine
