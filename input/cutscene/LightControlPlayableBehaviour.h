#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that hands the main light to the cut scene, as the fog
// clip does the fog; a light clip applies its own light once per graph (a
// loop back into it applies nothing again).
class LightControlPlayableBehaviour : public engine::ClipBehaviour,
                                      public std::enable_shared_from_this<LightControlPlayableBehaviour> {
 public:
  static constexpr const char* kAssetType = "LightControlPlayableAsset";

  struct Asset {
    float lightIntensity = 1.0f;
    engine::Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
  };
  explicit LightControlPlayableBehaviour(const Asset& asset)
      : lightIntensity(asset.lightIntensity), lightColor(asset.lightColor) {}

  void OnClipStart(const Frame& frame) override;
  void ProcessFrame(const Frame& frame) override;

  // The light clip started last; empty once it has gone.
  static std::shared_ptr<LightControlPlayableBehaviour> Current() { return _curLightControlPlayableBehaviour.lock(); }

  float lightIntensity = 1.0f;
  engine::Color lightColor{1.0f, 1.0f, 1.0f, 1.0f};
  bool _isSetLight = false;

 private:
  static std::weak_ptr<LightControlPlayableBehaviour> _curLightControlPlayableBehaviour;
};
