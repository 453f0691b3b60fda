#pragma once

#include "features/privateland/edit/UIViewAbility.h"

namespace engine {
class Transform;
}

namespace UI::PrivateLand::Editing {

// A second ability change view with the same rows and operations as the
// edit panel's, its rows drawing the newer arrow pictures throughout. The
// edit panel uses its own view; a panel template may hold this one.
class UIPrivateLandAbilityView : public UIViewAbility {
 public:
  static UIPrivateLandAbilityView* Build(engine::Transform* parent);

 protected:
  UIViewAbilityItem* MakeRow() override;
};

}  // namespace UI::PrivateLand::Editing
