/*
 * Shows one weather icon: SetIcon turns a weather id and an active flag into an asset path, loads
 * the sprite and tints the image.
 */
#include "ui/hud/notice/UIWeatherSlot.h"

#include <fmt/format.h>

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

namespace {

// Id 0 and ids above 8 end in the default, so an unknown weather still gets a valid name.
const char* IconName(int id) {
  switch (id) {
    case 1: return "qb_ingame_world_map_n_weather_rain";
    case 2: return "qb_ingame_world_map_n_weather_snow";
    case 3: return "qb_ingame_world_map_n_weather_sand_wind";
    case 4: return "qb_ingame_world_map_n_weather_flower";
    case 5: return "qb_ingame_world_map_n_weather_volcanic_ash";
    case 6: return "qb_ingame_world_map_n_weather_leaf";
    case 7: return "qb_ingame_world_map_n_weather_darkness";
    case 8: return "qb_ingame_world_map_n_weather_storm";
    default: return "qb_ingame_world_map_n_weather_nothing";
  }
}

}  // namespace

UIWeatherSlot* UIWeatherSlot::BuildTemplate(engine::SceneObject& root) {
  auto* slot = root.AddComponent<UIWeatherSlot>();
  slot->_iconImage = UiParts::Rect(root.transform(), "Icon")
                         ->AddComponent<engine::Image>();
  return slot;
}

std::string UIWeatherSlot::GetWeatherIconPath(int id, bool isActive) {
  std::string name = IconName(id);
  // The "nothing" icon has no disabled form, so only the other names get the suffix: id 1 inactive
  // ends in "weather_rain_disable.png".
  if (!isActive && name.find("_nothing") == std::string::npos) name += "_disable";
  return fmt::format(fmt::runtime(DEFAULT_PATH), name);
}

void UIWeatherSlot::SetIcon(int id, bool isActive) {
  // Stored before the image check, so the getters report the request even without an image.
  _id = id;
  _isActive = isActive;
  engine::Image* image = _iconImage.Get();
  if (!image) return;
  // The new sprite is loaded before the old one is released. If the load fails the old sprite
  // stays, though the tint still changes.
  if (engine::Sprite* sprite = MirelAddressables::LoadAsset<engine::Sprite>(GetWeatherIconPath(id, isActive))) {
    if (engine::Sprite* previous = image->sprite(); previous && previous != sprite) MirelAddressables::ReleaseAsset(previous);
    image->SetSprite(sprite);
  }
  image->SetColor(isActive ? kActiveColor : kInactiveColor);
}
