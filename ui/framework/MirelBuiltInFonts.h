#pragma once

#include <string_view>

namespace engine {
class FontAsset;
}

// The fonts built into the client rather than shipped in a bundle: the UI's
// main font (GameStringData::kFontAssetName) with one fallback font for
// each language the client can play in, named "<language tag>00_..." so
// that the language change can put its own first. A built-in font joins the
// engine's loaded fonts the first time it is asked for.
class MirelBuiltInFonts {
 public:
  MirelBuiltInFonts() = delete;
  // The built-in font of that name, loaded when needed; null for any other
  // name.
  static engine::FontAsset* Load(std::string_view name);
};
