#pragma once

#include "core/NetworkSetting.h"
#include "engine/core/Behaviour.h"

// The root scene's behaviour: names the project's layers, checks what the
// device can render, sets the log switches, hands its endpoints to
// MirelHelper (when the client was not started through the launcher) and
// loads the persistent main scene.
class Root : public engine::Behaviour {
 public:
  // Scene data.
  ::NetworkSetting NetworkSetting{};
  int LogLevel = 0;
  bool EnableLogWrite = false;

  // Whether the device can render into a half-float RGBA target; the
  // desktop renderer can.
  static inline bool SupportsHalfFloatRenderTarget = true;
  // The quality level chosen from it (1 or 2) and selected in the engine.
  static inline int QualityLevel = 0;

 protected:
  void Awake() override;
  void Start() override;
};
