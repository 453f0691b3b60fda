#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Material;
}

// The cabinets' built-in materials by name: the monitor's unlit screen,
// which shows a texture in its "_BaseMap", and the black screen of a
// cabinet that is off. Each call makes a new material; an unknown name
// gives none.
class GameCenterMaterials {
 public:
  static constexpr std::string_view kScreen = "GameCenter/screen_unlit";
  static constexpr std::string_view kScreenBlack = "GameCenter/screen_black";

  static std::shared_ptr<engine::Material> Create(const std::string& name);
};
