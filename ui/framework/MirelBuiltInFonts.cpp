#include "ui/framework/MirelBuiltInFonts.h"

#include <string>

#include "data/strings/GameStringData.h"
#include "engine/ui/FontAsset.h"

namespace {

// The fallback fonts of the main font, one per language tag of the
// language setting, in this order until a language change reorders them.
constexpr std::string_view kFallbacks[] = {
    "en00_mirelfont_latin", "ko00_mirelfont_hangul", "ja00_mirelfont_kana",
    "zh-CN00_mirelfont_hans", "zh-TW00_mirelfont_hant", "pt00_mirelfont_latin",
};

}  // namespace

engine::FontAsset* MirelBuiltInFonts::Load(std::string_view name) {
  if (name != GameStringData::kFontAssetName) return nullptr;
  if (engine::FontAsset* loaded = engine::FontAsset::Find(name)) return loaded;
  engine::FontAsset* main = engine::FontAsset::Create(std::string(name));
  for (std::string_view fallback : kFallbacks)
    main->fallbackFontTable().emplace_back(engine::FontAsset::Create(std::string(fallback)));
  return main;
}
