/*
 * Puts the toggles of the item icons below this object into the toggle group on the same object,
 * and does nothing without that group.
 */
#include "ui/widgets/itemicon/UIInvenItemToggleGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

void UIInvenItemToggleGroup::SetToogleGroupInChildItem() {
  if (!_controlGroup.Get()) _controlGroup = sceneObject()->GetComponent<engine::ToggleGroup>();
  engine::ToggleGroup* group = _controlGroup.Get();
  if (!group) return;
  group->SetAllowSwitchOff(true);
  // The true includes inactive icons.
  for (UIInvenItem* icon : sceneObject()->GetComponentsInChildren<UIInvenItem>(true))
    if (engine::Toggle* toggle = icon->Toggle()) toggle->SetGroup(group);
}
