#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The quality levels of the build and the settings of the one in force.
// Kept as set (nothing is drawn); Engine::Reset restores the defaults.
// Choosing a level keeps the settings set since.
class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  // Replaces the levels; the current level is clamped into the new list.
  static void SetNames(std::vector<std::string> names);
  static int GetQualityLevel();
  // Out-of-range levels are refused.
  static void SetQualityLevel(int level);

  static int pixelLightCount();
  static void SetPixelLightCount(int count);
  static float lodBias();
  static void SetLodBias(float bias);
  static int globalTextureMipmapLimit();
  static void SetGlobalTextureMipmapLimit(int limit);
  static int vSyncCount();
  static void SetVSyncCount(int count);
  static float shadowDistance();
  static void SetShadowDistance(float distance);
  // How far the shadow casters' near plane is pulled towards the light.
  static float shadowNearPlaneOffset();
  static void SetShadowNearPlaneOffset(float offset);
  // The pipeline asset of a level (by name); empty when none.
  static std::string GetRenderPipelineAssetAt(int level);
  static void SetRenderPipelineAssetAt(int level, std::string asset);
};

}  // namespace engine
