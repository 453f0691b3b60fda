#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

enum class WindZoneMode { Directional, Spherical };

// A wind zone: what is set is kept and answered (nothing is blown). Its
// direction is its transform's forward axis.
class WindZone : public Behaviour {
 public:
  WindZoneMode mode = WindZoneMode::Directional;
  float windMain = 1.0f;
  float windTurbulence = 1.0f;
  float windPulseFrequency = 0.5f;
  float windPulseMagnitude = 0.5f;
  float radius = 20.0f;
};

}  // namespace engine
