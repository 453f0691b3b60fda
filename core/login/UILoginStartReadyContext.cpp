#include "core/login/UILoginStartReadyContext.h"

#include "core/DimensionData.h"
#include "core/MirelDimensionManager.h"
#include "core/login/UILoginStartReady.h"

void UILoginStartReadyContext::Initialize(UILoginStartReady* uiGameStartMenu) {
  _uiLoginStartMenu = uiGameStartMenu;
  MirelDimensionManager* manager = MirelDimensionManager::MakeInstance();
  if (manager->IsLoaded()) {
    SetCurrentDimension();
    return;
  }
  engine::Ref<UILoginStartReady> panel = _uiLoginStartMenu;
  manager->SendRefreshDimensionData(true, [this, panel] {
    // The panel (and this context with it) may have gone with its scene.
    if (!panel) return;
    MirelDimensionManager::MakeInstance()->SetOrderSort();
    SetCurrentDimension();
  });
}

void UILoginStartReadyContext::SetCurrentDimension() {
  if (!_uiLoginStartMenu) return;
  const DimensionData* dimension = MirelDimensionManager::MakeInstance()->GetSelectedDimensionData();
  // An empty answer leaves the panel as it was.
  if (!dimension) return;
  _uiLoginStartMenu->SetSelectedServerText(dimension->title);
  _uiLoginStartMenu->SetActiveButton(true);
}
