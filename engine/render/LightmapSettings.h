#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

// One baked lightmap: its colour, direction and shadow-mask textures.
struct LightmapData {
  Ref<Object> lightmapColor;
  Ref<Object> lightmapDir;
  Ref<Object> shadowMask;
};

enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

// The scene's lightmaps (renderers point into the list by lightmapIndex)
// and their mode. Kept as set; Engine::Reset empties the list and restores
// the directional mode.
class LightmapSettings {
 public:
  static const std::vector<LightmapData>& lightmaps();
  static void SetLightmaps(std::vector<LightmapData> lightmaps);
  static LightmapsMode lightmapsMode();
  static void SetLightmapsMode(LightmapsMode mode);
};

}  // namespace engine
