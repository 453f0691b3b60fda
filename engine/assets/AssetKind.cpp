#include "engine/assets/AssetKind.h"

namespace engine {

std::string_view AssetTypeName(AssetType type) {
  switch (type) {
    case AssetType::Any: return "Object";
    case AssetType::Template: return "Template";
    case AssetType::Sprite: return "Sprite";
    case AssetType::Texture2D: return "Texture2D";
    case AssetType::Text: return "TextAsset";
  }
  return "Object";
}

std::optional<AssetKind> AssetKinds::Parse(std::string_view text) {
  if (text == "template") return AssetKind::Template;
  if (text == "sprite") return AssetKind::Sprite;
  if (text == "texture") return AssetKind::Texture;
  if (text == "text") return AssetKind::Text;
  return std::nullopt;
}

std::string_view AssetKinds::Name(AssetKind kind) {
  switch (kind) {
    case AssetKind::Template: return "template";
    case AssetKind::Sprite: return "sprite";
    case AssetKind::Texture: return "texture";
    case AssetKind::Text: return "text";
  }
  return "text";
}

bool AssetKinds::Answers(AssetKind kind, AssetType type) {
  switch (type) {
    case AssetType::Any: return true;
    case AssetType::Template: return kind == AssetKind::Template;
    case AssetType::Sprite: return kind == AssetKind::Sprite;
    case AssetType::Texture2D: return kind == AssetKind::Sprite || kind == AssetKind::Texture;
    case AssetType::Text: return kind == AssetKind::Text;
  }
  return false;
}

}  // namespace engine
