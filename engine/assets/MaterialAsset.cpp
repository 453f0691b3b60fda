/*
 * Turns a bundle's JSON text into a material ready to share. Parse checks and applies the fields
 * in one pass, so a failed check late in the text returns null and drops the half-filled material.
 * Nothing is cached here: parsing the same text twice makes two materials.
 */
#include "engine/assets/MaterialAsset.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetNames.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

MaterialAsset::MaterialAsset(std::string name, std::shared_ptr<Material> material)
    : Asset(std::move(name), kAssetType), material_(std::move(material)) {}

std::unique_ptr<MaterialAsset> MaterialAsset::Parse(std::string name, const std::string& text, std::string* error) {
  // The false turns exceptions off: malformed text gives a discarded value, which is_object below
  // refuses.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  const auto fail = [&](const std::string& why) -> std::unique_ptr<MaterialAsset> {
    if (error) *error = why;
    return nullptr;
  };
  if (!doc.is_object()) return fail("not a JSON object");
  // The contains test comes first because operator[] on a const object must not be given a missing
  // key.
  if (!doc.contains("shader") || !doc["shader"].is_string() || doc["shader"].get<std::string>().empty()) {
    return fail("no shader name");
  }
  auto material =
      std::make_shared<Material>(Shader::Find(doc["shader"].get<std::string>()), std::string(AssetNames::Stem(name)));
  if (doc.contains("renderQueue")) {
    // Whole means written as an integer: 2000 passes, 2000.0 is refused.
    if (!doc["renderQueue"].is_number_integer()) return fail("renderQueue is not a whole number");
    material->SetRenderQueue(doc["renderQueue"].get<int>());
  }
  // A missing key becomes an empty object and sets nothing; a key that is present but null is
  // refused below.
  const nlohmann::json floats = doc.value("floats", nlohmann::json::object());
  const nlohmann::json colors = doc.value("colors", nlohmann::json::object());
  if (!floats.is_object() || !colors.is_object()) return fail("floats and colors must be objects");
  for (const auto& [key, value] : floats.items()) {
    if (!value.is_number()) return fail("float " + key + " is not a number");
    material->SetFloat(key, value.get<float>());
  }
  for (const auto& [key, value] : colors.items()) {
    if (!value.is_array() || value.size() != 4) return fail("colour " + key + " is not four numbers");
    float c[4];
    for (std::size_t i = 0; i < 4; ++i) {
      if (!value[i].is_number()) return fail("colour " + key + " is not four numbers");
      c[i] = value[i].get<float>();
    }
    material->SetColor(key, Color(c[0], c[1], c[2], c[3]));
  }
  // The constructor is private, so make_unique could not call it.
  return std::unique_ptr<MaterialAsset>(new MaterialAsset(std::move(name), std::move(material)));
}

}  // namespace engine
