/*
 * Finds icon sprites through one shared cache and loads them by address on a miss. The public
 * getters differ only in how they build the cache name and the address; Load does the lookup, the
 * loading and the storing for them.
 */
#include "ui/framework/UIIcon.h"

#include "assets/MirelAddressables.h"
#include "engine/core/Engine.h"

namespace UI {
namespace {

const char* TypeName(UIIcon::Type type) {
  switch (type) {
    case UIIcon::Type::Item: return "Item";
    case UIIcon::Type::PrivateLandObjectFilter: return "PrivateLandObjectFilter";
    case UIIcon::Type::PrivateLandObjectAttach: return "PrivateLandObjectAttach";
  }
  return "";
}

}  // namespace

// The type prefix keeps equal names of different kinds apart: an item icon "a" is stored as
// "Item:a".
std::string UIIcon::Icon::Key(Type type, const std::string& name) { return std::string(TypeName(type)) + ":" + name; }

engine::Sprite* UIIcon::Icon::Get(Type type, const std::string& name) const {
  auto it = _sprites.find(Key(type, name));
  // An entry whose reference has become empty also gives null, so TryGetValue reports a miss and
  // Load replaces it.
  return it == _sprites.end() ? nullptr : it->second.Get();
}

bool UIIcon::Icon::TryGetValue(Type type, const std::string& name, engine::Sprite*& sprite) const {
  sprite = Get(type, name);
  return sprite != nullptr;
}

void UIIcon::Icon::Set(Type type, const std::string& name, engine::Sprite* sprite) {
  if (sprite) _sprites[Key(type, name)] = sprite;
}

UIIcon::Icon& UIIcon::Cache() {
  static Icon icon;
  static const int reset = engine::Engine::AddResetHandler([] { icon = Icon(); });
  (void)reset;
  return icon;
}

engine::Sprite* UIIcon::Load(Type type, const std::string& name, const std::string& address) {
  engine::Sprite* sprite = nullptr;
  if (Cache().TryGetValue(type, name, sprite)) return sprite;
  sprite = MirelAddressables::LoadAsset<engine::Sprite>(address);
  Cache().Set(type, name, sprite);
  return sprite;
}

engine::Sprite* UIIcon::GetItem(const std::string& iconName) { return Load(Type::Item, iconName, iconName + ".png"); }

engine::Sprite* UIIcon::GetPrivateLandObjectFilter(const std::string& address) {
  return Load(Type::PrivateLandObjectFilter, address, address);
}

engine::Sprite* UIIcon::GetPrivateLandObjectAttach(const std::string& itemType) {
  // Only two addresses are possible and the address is also the cache name, so all item types
  // share at most two entries.
  const std::string address = itemType == "walldeco" || itemType == "wallpaper"
                                  ? "UI/Mirel/Housing/housing_edit_slot_icon_02.png"
                                  : "UI/Mirel/Housing/housing_edit_slot_icon_01.png";
  return Load(Type::PrivateLandObjectAttach, address, address);
}

}  // namespace UI
