#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/render/RenderSettings.h"
#include "util/Default.h"

// One fog context per status (normal play, cut scene, world map); only the
// context of the current status reaches the render settings, so that a cut
// scene or the world map can take the fog over and hand it back unchanged.
class MirelFogSetting : public Default<MirelFogSetting> {
 public:
  static constexpr int STATUS_DEFAULT = 0;
  static constexpr int STATUS_CUTSCENE = 1;
  static constexpr int STATUS_WORLDMAP = 2;
  static constexpr int STATUS_MAX = 3;

  struct FogContext {
    bool useFog = false;
    engine::FogMode fogMode = static_cast<engine::FogMode>(0);
    float fogDensity = 0.0f;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    engine::Color fogColor{0.0f, 0.0f, 0.0f, 0.0f};
  };

  // Stores the context of `status`; applies it when `status` is current.
  void Set(const FogContext& context, int status);
  // Leaving the default status first keeps the live fog as the default
  // context; with isApply the stored context of the new status is applied.
  void SetStatus(int status, bool isApply);
  // A copy of the stored context (a zero context for an unknown status).
  FogContext GetContext(int status) const;
  int CurrentStatus() const { return _currentStatus; }
  void OnDestroyPlayScene() { _currentStatus = STATUS_DEFAULT; }

 private:
  static bool Valid(int status) { return status >= 0 && status < STATUS_MAX; }
  static FogContext LiveFog();
  static void Apply(const FogContext& context);

  std::array<FogContext, STATUS_MAX> _fogContexts{};
  int _currentStatus = STATUS_DEFAULT;
};
