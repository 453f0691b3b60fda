/*
 * Shows and hides the equip selection frame and connects its cells and buttons once, in Start. The
 * handlers hold a Ref to the panel and resolve it at each click, so a click that finds no panel
 * does nothing.
 */
#include "features/items/use/UISelectEquipItemPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/items/use/UISelectEquipItem.h"

void UISelectEquipItemPanel::Show() { sceneObject()->SetActive(true); }

void UISelectEquipItemPanel::Hide() {
  sceneObject()->SetActive(false);
  // Gives up the default instance as well, so GetDefault returns null after closing.
  ReleaseDefault();
}

bool UISelectEquipItemPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UISelectEquipItemPanel::Start() {
  engine::Ref<UISelectEquipItemPanel> self(this);
  for (const auto& ref : uiSelectEquipItemArray) {
    if (UISelectEquipItem* cell = ref.Get()) {
      cell->OnClickButton = [self](int index) {
        if (UISelectEquipItemPanel* panel = self.Get()) panel->OnClickButton(index);
      };
    }
  }
  if (engine::Button* ok = okBtn.Get()) ok->onClick.Add([self] {
      if (UISelectEquipItemPanel* panel = self.Get()) panel->OnClickOKBtn();
    });
  if (engine::Button* cancel = cancelBtn.Get()) cancel->onClick.Add([self] {
      if (UISelectEquipItemPanel* panel = self.Get()) panel->Hide();
    });
}
