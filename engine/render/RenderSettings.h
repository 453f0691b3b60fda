#pragma once

#include <memory>

#include "engine/math/Color.h"

namespace engine {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The scene's render settings: fog, ambient light and the sky. Values are
// kept as set and read back; Engine::Reset restores the defaults.
class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool on);
  static FogMode fogMode();
  static void SetFogMode(FogMode mode);
  static Color fogColor();
  static void SetFogColor(Color c);
  static float fogDensity();
  static void SetFogDensity(float d);
  static float fogStartDistance();
  static void SetFogStartDistance(float d);
  static float fogEndDistance();
  static void SetFogEndDistance(float d);

  static AmbientMode ambientMode();
  static void SetAmbientMode(AmbientMode mode);
  static Color ambientSkyColor();
  static void SetAmbientSkyColor(Color c);
  static Color ambientEquatorColor();
  static void SetAmbientEquatorColor(Color c);
  static Color ambientGroundColor();
  static void SetAmbientGroundColor(Color c);
  // The flat ambient colour is the sky colour.
  static Color ambientLight() { return ambientSkyColor(); }
  static void SetAmbientLight(Color c) { SetAmbientSkyColor(c); }
  static float ambientIntensity();
  static void SetAmbientIntensity(float i);

  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> material);
  static float reflectionIntensity();
  static void SetReflectionIntensity(float i);
};

}  // namespace engine
