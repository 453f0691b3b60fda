#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A font for UI text, by name, with its ordered fallback fonts (the fonts
// that glyphs missing from this one are taken from). Headless, glyph metrics
// are the UI's fixed advances; the font is identity and fallback order.
//
// Fonts live in a registry of loaded fonts in load order; the built-in
// default font comes first.
class FontAsset final : public Object {
 public:
  // A new loaded font, owned by the registry.
  static FontAsset* Create(std::string name);
  // The first loaded font with exactly that name (the default font
  // included), or null.
  static FontAsset* Find(std::string_view name);
  // The built-in font, named "Default".
  static FontAsset* Default();
  static std::vector<FontAsset*> Loaded();
  // Forgets every font (Engine::Reset does this).
  static void ClearLoaded();

  const std::string& name() const { return name_; }
  // The fallback order; callers reorder it in place.
  std::vector<Ref<FontAsset>>& fallbackFontTable() { return fallbacks_; }
  const std::vector<Ref<FontAsset>>& fallbackFontTable() const { return fallbacks_; }

 private:
  explicit FontAsset(std::string name) : name_(std::move(name)) {}

  std::string name_;
  std::vector<Ref<FontAsset>> fallbacks_;
};

}  // namespace engine
