#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

// One part mark of a costume set: its collected or missing look.
class UIItemTooltipPartsItem : public engine::Component {
 public:
  void Active(bool value);

  engine::Ref<engine::SceneObject> _active;
  engine::Ref<engine::SceneObject> _inactive;
};
