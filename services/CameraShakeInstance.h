#pragma once

// One camera shake of the shake table: magnitude and roughness ranges, fade
// times (seconds), how strongly it moves and turns the camera on each axis,
// and who sees it. Reset puts it back to its start so that the shaker plays
// it from the beginning again.
struct CameraShakeInstance {
  enum class ViewType : int { me = 0, all = 1 };

  CameraShakeInstance() = default;
  CameraShakeInstance(float magnitudeMin, float magnitudeMax, float roughnessMin, float roughnessMax, float fadeIn,
                      float fadeOutMin, float fadeOutMax)
      : magnitudeMin(magnitudeMin),
        magnitudeMax(magnitudeMax),
        roughnessMin(roughnessMin),
        roughnessMax(roughnessMax),
        fadeIn(fadeIn),
        fadeOutMin(fadeOutMin),
        fadeOutMax(fadeOutMax) {}

  void Reset() {
    elapsed = 0.0f;
    ++resetCount;
  }

  float magnitudeMin = 0.0f;
  float magnitudeMax = 0.0f;
  float roughnessMin = 0.0f;
  float roughnessMax = 0.0f;
  float fadeIn = 0.0f;
  float fadeOutMin = 0.0f;
  float fadeOutMax = 0.0f;
  float positionInfluence[3] = {0.0f, 0.0f, 0.0f};
  float rotationInfluence[3] = {0.0f, 0.0f, 0.0f};
  ViewType viewType = ViewType::all;
  // Play state: seconds played since the last reset, and the resets so far.
  float elapsed = 0.0f;
  int resetCount = 0;
};
