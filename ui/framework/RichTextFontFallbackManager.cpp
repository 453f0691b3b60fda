/*
 * Reorders a font asset's fallback table in place so that the font matching a language code
 * becomes its first entry. The entry point by name resolves the asset and hands it on to the
 * other, which searches the table with the name test at the end and moves the match. A false
 * result means that the table was left as it was.
 */
#include "ui/framework/RichTextFontFallbackManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "ui/framework/MirelBuiltInFonts.h"
#include "util/StringHelpers.h"

namespace {

constexpr const char* kTag = "FontFallback";

}  // namespace

bool RichTextFontFallbackManager::SetFallbackPriorityByName(const std::string& fontAssetName,
                                                            const std::string& languageCode) {
  // The client's own fonts first, then those loaded from elsewhere.
  engine::FontAsset* font = MirelBuiltInFonts::Load(fontAssetName);
  if (!font) font = engine::FontAsset::Find(fontAssetName);
  if (!font) {
    engine::Log::Error(kTag, "Font asset '{}' not found", fontAssetName);
    return false;
  }
  return SetFallbackPriority(font, languageCode);
}

bool RichTextFontFallbackManager::SetFallbackPriority(engine::FontAsset* fontAsset, const std::string& languageCode) {
  if (!fontAsset || languageCode.empty()) {
    engine::Log::Error(kTag, "FontAsset or languageCode is null/empty");
    return false;
  }
  auto& table = fontAsset->fallbackFontTable();
  if (table.empty()) {
    engine::Log::Warning(kTag, "No fallback fonts found in {}", fontAsset->name());
    return false;
  }
  // An entry can be an empty reference, hence the null test before its name is read.
  auto it = std::find_if(table.begin(), table.end(), [&](const engine::Ref<engine::FontAsset>& f) {
    return f && IsLanguageMatch(f->name(), languageCode);
  });
  if (it == table.end()) {
    engine::Log::Warning(kTag, "No fallback font found for language code: {}", languageCode);
    return false;
  }
  if (it == table.begin()) {
    engine::Log::Info(kTag, "Font for {} is already at the top", languageCode);
    return true;
  }
  // Copied first, because the erase invalidates the iterator. Erase and insert, unlike a swap,
  // keep the other fonts in order.
  engine::Ref<engine::FontAsset> chosen = *it;
  table.erase(it);
  table.insert(table.begin(), chosen);
  engine::Log::Info(kTag, "Successfully moved {} to the top of fallback list", chosen->name());
  return true;
}

bool RichTextFontFallbackManager::IsLanguageMatch(const std::string& fontName, const std::string& languageCode) {
  const std::string name = StringHelpers::Lower(fontName);
  const std::string code = StringHelpers::Lower(languageCode);
  // Searching back from position 0 can match only at the start.
  return name.rfind(code + "0_", 0) == 0 || name.rfind(code + "00_", 0) == 0;
}
