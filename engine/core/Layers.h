#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 layer names. Built in: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game names the others at
// start-up with SetLayerName.
class Layers {
 public:
  static constexpr int kCount = 32;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty when the layer has no name or is out of range.
  static const std::string& LayerToName(int layer);
  // False (and an error) when out of range.
  static bool SetLayerName(int layer, std::string name);
  // Bit mask of the named layers; unknown names are skipped.
  static unsigned GetMask(std::initializer_list<std::string_view> names);
  // Back to the built-in names only.
  static void Reset();
};

}  // namespace engine
