#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class ToggleGroup;
}

// Makes the item icons below it one choice: a toggle group on its own
// object that every icon's toggle joins; the group may have none on.
class UIInvenItemToggleGroup : public engine::Behaviour {
 public:
  // Called by the template or the screen once the icons exist.
  void SetToogleGroupInChildItem();

 private:
  engine::Ref<engine::ToggleGroup> _controlGroup;
};
