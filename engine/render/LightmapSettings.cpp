/*
 * Keeps the lightmap list and the mode together in one resettable state.
 */
#include "engine/render/LightmapSettings.h"

#include "engine/core/ResettingState.h"

namespace engine {
namespace {

struct State {
  std::vector<LightmapData> lightmaps;
  LightmapsMode mode = LightmapsMode::CombinedDirectional;
};

State& S() { return ResettingState<State>(); }

}  // namespace

// The reference is to the live list, so a later SetLightmaps changes what it shows; copy it to
// keep the old entries.
const std::vector<LightmapData>& LightmapSettings::lightmaps() { return S().lightmaps; }
void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) { S().lightmaps = std::move(lightmaps); }
LightmapsMode LightmapSettings::lightmapsMode() { return S().mode; }
void LightmapSettings::SetLightmapsMode(LightmapsMode mode) { S().mode = mode; }

}  // namespace engine
