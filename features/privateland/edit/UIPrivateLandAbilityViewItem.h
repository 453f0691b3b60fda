#pragma once

#include "engine/core/Ref.h"
#include "features/privateland/edit/UIViewAbilityItem.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace UI::PrivateLand::Editing {

// A row of the second ability change view: as the edit panel's row, but a
// row filled from an item's text entry takes the newer arrow pictures too.
class UIPrivateLandAbilityViewItem : public UIViewAbilityItem {
 public:
  static UIPrivateLandAbilityViewItem* Build(engine::Transform* parent);

  // The row's alpha group, by this row's name for it.
  engine::Ref<engine::CanvasGroup>& _canvasGroupAbility = _canvasGroupAbilityItem;

 protected:
  const char* EntryArrow(bool isIncrease) const override { return isIncrease ? kUpIconByTitle : kDownIconByTitle; }
};

}  // namespace UI::PrivateLand::Editing
