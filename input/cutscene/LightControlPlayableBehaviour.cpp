/*
 * Drives the main light from a cut-scene clip: the clip started last is kept in a static weak
 * pointer, and an older one that is fading out blends intensity and colour towards it.
 */
#include "input/cutscene/LightControlPlayableBehaviour.h"

#include <algorithm>
#include <cmath>

#include "services/WorldFace.h"

namespace {

constexpr int kStatusCutScene = 1;

}  // namespace

std::weak_ptr<LightControlPlayableBehaviour> LightControlPlayableBehaviour::_curLightControlPlayableBehaviour;

void LightControlPlayableBehaviour::OnClipStart(const Frame& /*frame*/) {
  _curLightControlPlayableBehaviour = weak_from_this();
}

void LightControlPlayableBehaviour::ProcessFrame(const Frame& frame) {
  WorldFace& world = WorldFace::Get();
  // Returns before _isSetLight is touched, so the cut-scene status is still claimed once a main
  // light setting exists.
  if (!world.HasMainLightSetting()) return;
  if (!_isSetLight) world.SetMainLightStatus(kStatusCutScene, false);
  const std::shared_ptr<LightControlPlayableBehaviour> newer = Current();
  if (frame.weight < 1.0f && newer && newer.get() != this) {
    // At weight 0.75, intensity 2 here and 1 in the newer clip give 1.75.
    const float t = std::clamp(frame.weight, 0.0f, 1.0f);
    world.SetMainLight(std::lerp(newer->lightIntensity, lightIntensity, t),
                       engine::Color::LerpUnclamped(newer->lightColor, lightColor, t), kStatusCutScene);
  } else if (frame.weight == 1.0f && !_isSetLight) {
    world.SetMainLight(lightIntensity, lightColor, kStatusCutScene);
  }
  _isSetLight = true;
}
