#pragma once

#include <string>

#include "engine/ui/FontAsset.h"

// Puts the current language's fallback font first, so that its glyphs win.
class RichTextFontFallbackManager {
 public:
  RichTextFontFallbackManager() = delete;
  static bool SetFallbackPriorityByName(const std::string& fontAssetName, const std::string& languageCode);
  static bool SetFallbackPriority(engine::FontAsset* fontAsset, const std::string& languageCode);
  // The font name starts with code + "0_" or code + "00_" (any case).
  static bool IsLanguageMatch(const std::string& fontName, const std::string& languageCode);
};
