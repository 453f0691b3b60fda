#pragma once

#include "engine/ui/Dropdown.h"

namespace engine {

// The dropdown of rich-text labels: the default items show their option
// text in a RichTextLabel.
class RichTextDropdown : public Dropdown {
 protected:
  TextBase* CreateItemLabel(SceneObject& item) override;
};

}  // namespace engine
