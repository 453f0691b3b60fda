#pragma once

#include <string>
#include <vector>

#include "core/login/SkyboxData.h"

namespace engine {
class SceneObject;
}

// What the login scene's environment uses of the world environment (the
// day control with its sky, light and fog) and of the renderer (quality
// level, the scene's fog distance, a camera's target texture). Those
// install their implementation; until then this base stands in: it
// records every call in `calls`, keeps the quality level and fog end it
// was given, and applying a sky record with fog sets the fog end to it.
// There is no day control by default.
class LoginEnvironmentServices {
 public:
  virtual ~LoginEnvironmentServices() = default;

  virtual bool HasDayControl() { return hasDayControl; }
  virtual void FillSkyMaterial() { Note("FillSkyMaterial"); }
  virtual void ResumeDayConrol() { Note("ResumeDayConrol"); }
  virtual void ApplyImmediate(const SkyboxData& sky, float delay, float speed);
  virtual void SetQualityLevel(int level) {
    Note("SetQualityLevel:" + std::to_string(level));
    qualityLevel = level;
  }
  virtual float FogEndDistance() { return fogEndDistance; }
  virtual void SetFogEndDistance(float distance) { fogEndDistance = distance; }
  // The camera stops rendering into a texture.
  virtual void ClearTargetTexture(engine::SceneObject* camera);

  std::vector<std::string> calls;
  bool hasDayControl = false;
  int qualityLevel = -1;
  float fogEndDistance = 0.0f;
  std::vector<SkyboxData> applied;

  int Count(const std::string& call) const;

  static LoginEnvironmentServices& Get();
  static void Install(LoginEnvironmentServices* services);

 protected:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};
