#pragma once

#include "engine/render/VolumeComponent.h"

namespace engine {

// The effects a post-processing profile can carry, with the settings the
// client tunes; each keeps what is set.

enum class DepthOfFieldMode { Off, Gaussian, Bokeh };
struct DepthOfField : VolumeComponent {
  DepthOfFieldMode mode = DepthOfFieldMode::Off;
  float focusDistance = 10.0f;
  float aperture = 5.6f;
  float focalLength = 50.0f;
};

struct Vignette : VolumeComponent {
  float intensity = 0.0f;
  float smoothness = 0.2f;
};

struct Bloom : VolumeComponent {
  float threshold = 0.9f;
  float intensity = 0.0f;
  float scatter = 0.7f;
};

struct ColorLookup : VolumeComponent {
  float contribution = 0.0f;
};

enum class TonemappingMode { None, Neutral, ACES };
struct Tonemapping : VolumeComponent {
  TonemappingMode mode = TonemappingMode::None;
};

}  // namespace engine
