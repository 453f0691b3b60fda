/*
 * Ties a tab's two panels to its toggle once, on waking, so that each change shows one and hides
 * the other.
 */
#include "features/items/storage/UIViewEquipItemTab.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Toggle.h"

void UIViewEquipItemTab::Awake() {
  engine::Toggle* own = toggle.Get();
  if (!own) return;
  // The listener looks the tab up through a Ref at each change, so a change that finds no tab does
  // nothing.
  const engine::Ref<UIViewEquipItemTab> self(this);
  own->onValueChanged.Add([self](bool select) {
    if (UIViewEquipItemTab* tab = self.Get()) tab->SetSelectFrame(select);
  });
}

void UIViewEquipItemTab::SetSelectFrame(bool select) {
  if (engine::SceneObject* active = PanelActive.Get()) active->SetActive(select);
  if (engine::SceneObject* inactive = PanelInactive.Get()) inactive->SetActive(!select);
}
