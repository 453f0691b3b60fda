/*
 * Turns the "icons" of a bundle into sprite assets: each kind's shape, colour and size are checked
 * first, then a PNG is drawn for every path and added to the bundle. The first fault ends the
 * reading with false and a message, but icons added before it stay in the bundle, so a caller
 * should drop the bundle on failure.
 */
#include "tools/bundlepacker/IconSetReader.h"

#include <nlohmann/json.hpp>

#include "engine/render/soft/GlyphFont.h"
#include "tools/bundlepacker/IconSprite.h"

namespace {

// The longest side allowed, inclusive: 1024 passes and 1025 is refused.
constexpr int kMaxSide = 1024;

bool IconSetReaderFail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Takes one whole number for a square or a pair as width and height: 64 gives 64 by 64, [128, 32]
// a wide bar. A missing size means 64 by 64.
bool ReadSize(const nlohmann::json& kind, IconSprite::Look& look) {
  const nlohmann::json size = kind.value("size", nlohmann::json::array({64, 64}));
  if (size.is_number_integer()) {
    look.width = look.height = size.get<int>();
  } else if (size.is_array() && size.size() == 2 && size[0].is_number_integer() && size[1].is_number_integer()) {
    look.width = size[0].get<int>();
    look.height = size[1].get<int>();
  } else {
    return false;
  }
  return look.width > 0 && look.height > 0 && look.width <= kMaxSide && look.height <= kMaxSide;
}

}  // namespace

bool IconSetReader::Read(const nlohmann::json& icons, BundlePacker::BundleContent& into, std::string* error) {
  if (icons.is_null()) return true;
  if (!icons.is_array()) return IconSetReaderFail(error, "\"icons\" of " + into.name + " is not an array");
  engine::GlyphFont font;
  for (const nlohmann::json& kind : icons) {
    if (!kind.is_object()) return IconSetReaderFail(error, "an icon kind of " + into.name + " is not an object");
    IconSprite::Look look;
    const auto shape = IconSprite::ParseShape(kind.value("shape", std::string("square")));
    const auto color = IconSprite::ParseColor(kind.value("color", std::string("#808080")));
    if (!shape || !color) return IconSetReaderFail(error, "an icon kind of " + into.name + " has an unknown shape or colour");
    if (!ReadSize(kind, look)) return IconSetReaderFail(error, "an icon kind of " + into.name + " has a bad size");
    look.shape = *shape;
    look.color = *color;
    const std::string kindLabel = kind.value("label", std::string());
    const nlohmann::json paths = kind.value("paths", nlohmann::json::object());
    if (!paths.is_object()) return IconSetReaderFail(error, "the icon paths of " + into.name + " are not an object");
    for (const auto& [path, label] : paths.items()) {
      if (!label.is_string()) return IconSetReaderFail(error, "the label of icon " + path + " is not a text");
      // The look is reused for all paths of a kind, so the label is set anew each time. With the
      // kind's label "Sl", a path's "" is drawn as "Sl" and "Ot" as "Ot".
      look.label = label.get<std::string>().empty() ? kindLabel : label.get<std::string>();
      std::string why;
      std::optional<std::string> png = IconSprite::Png(look, font, why);
      if (!png) return IconSetReaderFail(error, "icon " + path + ": " + why);
      into.Asset(path, engine::AssetKind::Sprite, std::move(*png));
    }
  }
  return true;
}
