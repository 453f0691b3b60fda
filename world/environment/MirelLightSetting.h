#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"

// The main directional light with one context per status (normal play, cut
// scene); only the context of the current status reaches the light.
class MirelLightSetting : public engine::Behaviour {
 public:
  static constexpr int STATUS_DEFAULT = 0;
  static constexpr int STATUS_CUTSCENE = 1;
  static constexpr int STATUS_MAX = 2;

  struct LightContext {
    float intensity = 0.0f;
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
  };

  // Stores the context; sets the light's intensity and colour when `status`
  // is current.
  void Set(const LightContext& context, int status);
  // Makes `status` current; with isApply its stored context reaches the light.
  void SetStatus(int status, bool isApply);
  LightContext GetContext(int status) const;
  int CurrentStatus() const { return _currentStatus; }
  engine::Light* Light() const { return mainLight.Get(); }
  // Shows or hides the main light's object.
  void SetActiveLight(bool value);
  void OnDestroyPlayScene() { _currentStatus = STATUS_DEFAULT; }

  // Set with the scene.
  engine::Ref<engine::Light> mainLight;

 private:
  static bool Valid(int status) { return status >= 0 && status < STATUS_MAX; }

  std::array<LightContext, STATUS_MAX> _lightContexts{};
  int _currentStatus = STATUS_DEFAULT;
};
