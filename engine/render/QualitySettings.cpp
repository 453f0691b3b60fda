/*
 * Holds the quality level list, the level in force and the quality values in one shared state
 * object that the static methods read and write. Setters that have a valid range force the value
 * into it or ignore the call, so readers need no checks of their own. The values are not stored
 * per level; only the pipeline asset names are.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <map>

#include "engine/core/ResettingState.h"

namespace engine {
namespace {

struct Quality {
  std::vector<std::string> names{"Low", "Medium", "High"};
  int level = 2;
  int pixelLights = 4;
  float lodBias = 1.0f;
  int mipmapLimit = 0;
  int vSync = 1;
  float shadowDistance = 50.0f;
  float shadowNearPlaneOffset = 3.0f;
  std::map<int, std::string> pipelines;
};

Quality& Q() { return ResettingState<Quality>(); }

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return Q().names; }

// The size is cast to int before 1 is subtracted, as an unsigned zero would wrap. Level 4 with a
// single new name becomes 0; an empty list also gives 0, though no name stands there. Pipeline
// names keep their level numbers.
void QualitySettings::SetNames(std::vector<std::string> names) {
  Q().names = std::move(names);
  Q().level = std::clamp(Q().level, 0, std::max(0, static_cast<int>(Q().names.size()) - 1));
}

int QualitySettings::GetQualityLevel() { return Q().level; }

void QualitySettings::SetQualityLevel(int level) {
  if (level >= 0 && level < static_cast<int>(Q().names.size())) Q().level = level;
}

int QualitySettings::pixelLightCount() { return Q().pixelLights; }
void QualitySettings::SetPixelLightCount(int count) { Q().pixelLights = std::max(0, count); }
float QualitySettings::lodBias() { return Q().lodBias; }
void QualitySettings::SetLodBias(float bias) { Q().lodBias = bias; }
int QualitySettings::globalTextureMipmapLimit() { return Q().mipmapLimit; }
void QualitySettings::SetGlobalTextureMipmapLimit(int limit) { Q().mipmapLimit = std::max(0, limit); }
int QualitySettings::vSyncCount() { return Q().vSync; }
void QualitySettings::SetVSyncCount(int count) { Q().vSync = std::clamp(count, 0, 4); }
float QualitySettings::shadowDistance() { return Q().shadowDistance; }
void QualitySettings::SetShadowDistance(float distance) { Q().shadowDistance = std::max(0.0f, distance); }
float QualitySettings::shadowNearPlaneOffset() { return Q().shadowNearPlaneOffset; }
void QualitySettings::SetShadowNearPlaneOffset(float offset) { Q().shadowNearPlaneOffset = offset; }

// Looks up with find, since operator[] would add an empty entry for each level asked about.
std::string QualitySettings::GetRenderPipelineAssetAt(int level) {
  auto it = Q().pipelines.find(level);
  return it == Q().pipelines.end() ? std::string() : it->second;
}

void QualitySettings::SetRenderPipelineAssetAt(int level, std::string asset) { Q().pipelines[level] = std::move(asset); }

}  // namespace engine
