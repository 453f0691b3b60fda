#pragma once

#include "engine/core/Behaviour.h"

// Registers the object it sits on with the scene-object hide registry when
// it starts (hidden while a status of its flag holds) and removes it when
// it is destroyed. The flag comes with the template or scene.
class MirelSceneObjectHideComponent : public engine::Behaviour {
 public:
  int _hideFlag = 0;  // SceneObjectShowStatusFlag bits

 protected:
  void Start() override;
  void OnDestroy() override;
};
