/*
 * Fixed tables tie the kind text of a manifest to a stored kind, and a stored kind to the requests
 * it can serve. Parse and Name are inverses over the six kinds, so a kind survives being written
 * and read back only while both list it with the same text.
 */
#include "engine/assets/AssetKind.h"

namespace engine {

std::string_view AssetTypeName(AssetType type) {
  switch (type) {
    case AssetType::Any: return "Object";
    case AssetType::Template: return "Template";
    case AssetType::Sprite: return "Sprite";
    case AssetType::Texture2D: return "Texture2D";
    case AssetType::Text: return "TextAsset";
    case AssetType::Material: return "Material";
    case AssetType::Shader: return "Shader";
  }
  return "Object";
}

std::optional<AssetKind> AssetKinds::Parse(std::string_view text) {
  // The match is exact, case included: "Sprite" gives nothing, although asset names compare
  // without case.
  if (text == "template") return AssetKind::Template;
  if (text == "sprite") return AssetKind::Sprite;
  if (text == "texture") return AssetKind::Texture;
  if (text == "text") return AssetKind::Text;
  if (text == "material") return AssetKind::Material;
  if (text == "shader") return AssetKind::Shader;
  return std::nullopt;
}

std::string_view AssetKinds::Name(AssetKind kind) {
  switch (kind) {
    case AssetKind::Template: return "template";
    case AssetKind::Sprite: return "sprite";
    case AssetKind::Texture: return "texture";
    case AssetKind::Text: return "text";
    case AssetKind::Material: return "material";
    case AssetKind::Shader: return "shader";
  }
  return "text";
}

bool AssetKinds::Answers(AssetKind kind, AssetType type) {
  switch (type) {
    case AssetType::Any: return true;
    case AssetType::Template: return kind == AssetKind::Template;
    case AssetType::Sprite: return kind == AssetKind::Sprite;
    // The one request two kinds can serve. It does not work in reverse: a stored texture does not
    // answer a Sprite request.
    case AssetType::Texture2D: return kind == AssetKind::Sprite || kind == AssetKind::Texture;
    case AssetType::Text: return kind == AssetKind::Text;
    case AssetType::Material: return kind == AssetKind::Material;
    case AssetType::Shader: return kind == AssetKind::Shader;
  }
  return false;
}

}  // namespace engine
