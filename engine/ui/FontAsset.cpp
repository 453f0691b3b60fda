/*
 * Keeps all fonts in one static registry that owns them and hands out plain pointers.
 */
#include "engine/ui/FontAsset.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<FontAsset>>& Fonts() {
  static std::vector<std::unique_ptr<FontAsset>> fonts;
  return fonts;
}

}  // namespace

FontAsset* FontAsset::Create(std::string name) {
  // Making the default font first keeps it at the front, which Default relies on when it returns
  // the first element.
  Default();
  Fonts().push_back(std::unique_ptr<FontAsset>(new FontAsset(std::move(name))));
  return Fonts().back().get();
}

FontAsset* FontAsset::Default() {
  auto& fonts = Fonts();
  if (fonts.empty()) fonts.push_back(std::unique_ptr<FontAsset>(new FontAsset("Default")));
  return fonts.front().get();
}

FontAsset* FontAsset::Find(std::string_view name) {
  Default();
  for (const auto& f : Fonts())
    if (f->name() == name) return f.get();
  return nullptr;
}

std::vector<FontAsset*> FontAsset::Loaded() {
  Default();
  std::vector<FontAsset*> out;
  for (const auto& f : Fonts()) out.push_back(f.get());
  return out;
}

// Pointers handed out earlier dangle after this; the next lookup or Create builds a new default
// font.
void FontAsset::ClearLoaded() { Fonts().clear(); }

}  // namespace engine
