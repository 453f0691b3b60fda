#pragma once

#include <string>

namespace engine {
class SceneObject;
}

// What the login scene's environment sets of the renderer: the quality
// level, the scene's fog distance and a camera's target texture (the day
// control with its sky goes through the world's face). The renderer
// installs its implementation; until then this base stands in and keeps
// the values it was given: the quality level, the fog end and the cameras
// whose target texture was cleared, counted.
class LoginEnvironmentServices {
 public:
  virtual ~LoginEnvironmentServices() = default;

  virtual void SetQualityLevel(int level) { qualityLevel = level; }
  virtual float FogEndDistance() { return fogEndDistance; }
  virtual void SetFogEndDistance(float distance) { fogEndDistance = distance; }
  // The camera stops rendering into a texture.
  virtual void ClearTargetTexture(engine::SceneObject* camera);

  int qualityLevel = -1;
  float fogEndDistance = 0.0f;
  // The last camera whose target texture was cleared, and how many clears.
  std::string clearedTargetCamera;
  int targetTextureClears = 0;

  static LoginEnvironmentServices& Get();
  static void Install(LoginEnvironmentServices* services);
};
