#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/timeline/ClipBehaviour.h"

// A cut-scene clip that hands the scene's fog to the cut scene: at its
// first frame of full weight it applies its own fog; while a later fog
// clip takes over, this one (fading out) blends from its values to the
// newer clip's. The cut-scene player returns the scene's own fog at the
// stop.
class FogControlPlayableBehaviour : public engine::ClipBehaviour,
                                    public std::enable_shared_from_this<FogControlPlayableBehaviour> {
 public:
  static constexpr const char* kAssetType = "FogControlPlayableAsset";
  static constexpr int kFogModeLinear = 1;

  struct Asset {
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    int fogMode = kFogModeLinear;
    float fogDensity = 0.01f;
    float fogStartDistance = 10.0f;
    float fogEndDistance = 100.0f;
  };
  explicit FogControlPlayableBehaviour(const Asset& asset);

  void OnClipStart(const Frame& frame) override;
  void ProcessFrame(const Frame& frame) override;

  // The fog clip started last; empty once it has gone.
  static std::shared_ptr<FogControlPlayableBehaviour> Current() { return _curFogControlPlayableBehaviour.lock(); }

  engine::Color _fogColor;
  int _fogMode = kFogModeLinear;
  float _fogDensity = 0.01f;
  float _fogStartDistance = 10.0f;
  float _fogEndDistance = 100.0f;
  bool _isSetFog = false;

 private:
  void BlendTowards(const FogControlPlayableBehaviour& newer, float weight) const;
  void ApplyOwn() const;

  static std::weak_ptr<FogControlPlayableBehaviour> _curFogControlPlayableBehaviour;
};
