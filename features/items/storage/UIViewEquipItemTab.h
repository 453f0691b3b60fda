#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Toggle;
}  // namespace engine

// A small tab of the item screens' tab rows: its toggle picks the look,
// the active panel while on and the inactive panel while off.
class UIViewEquipItemTab : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> PanelActive;
  engine::Ref<engine::SceneObject> PanelInactive;
  engine::Ref<engine::Toggle> toggle;

  void SetSelectFrame(bool select);

 protected:
  void Awake() override;
};
