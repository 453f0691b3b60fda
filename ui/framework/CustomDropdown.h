#pragma once

#include "engine/ui/Dropdown.h"

// A dropdown whose open list is drawn above other canvases (its list's
// canvas sorts at 1000).
class CustomDropdown : public engine::Dropdown {
 protected:
  engine::SceneObject* CreateDropdownList(engine::Transform*& content) override;
};
