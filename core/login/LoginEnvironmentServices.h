#pragma once

#include <string>
#include <vector>


namespace engine {
class SceneObject;
}

// What the login scene's environment sets of the renderer: the quality
// level, the scene's fog distance and a camera's target texture (the day
// control with its sky goes through the world's face). The renderer
// installs its implementation; until then this base stands in: it records
// every call in `calls` and keeps the quality level and fog end it was
// given.
class LoginEnvironmentServices {
 public:
  virtual ~LoginEnvironmentServices() = default;

  virtual void SetQualityLevel(int level) {
    Note("SetQualityLevel:" + std::to_string(level));
    qualityLevel = level;
  }
  virtual float FogEndDistance() { return fogEndDistance; }
  virtual void SetFogEndDistance(float distance) { fogEndDistance = distance; }
  // The camera stops rendering into a texture.
  virtual void ClearTargetTexture(engine::SceneObject* camera);

  std::vector<std::string> calls;
  int qualityLevel = -1;
  float fogEndDistance = 0.0f;

  int Count(const std::string& call) const;

  static LoginEnvironmentServices& Get();
  static void Install(LoginEnvironmentServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
