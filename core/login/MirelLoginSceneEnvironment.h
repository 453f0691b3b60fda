#pragma once

#include <vector>

#include "core/login/SkyboxData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

// The look and title music of the login scene: the quality level and post
// effect, one fixed fine-day sky on the day control, the title music, and
// a per-frame guard that keeps the fog as far out as the sky says.
class MirelLoginSceneEnvironment : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> MainPostEffect;
  std::vector<SkyboxData> lstSkyboxData;
  int CurrentSkyboxIndex = 0;

  // The fixed sky of the login scene.
  static SkyboxData FineDay();
  void SetupEnvironmentData();

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine StartUp();
};
