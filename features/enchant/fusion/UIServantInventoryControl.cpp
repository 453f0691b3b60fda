#include "features/enchant/fusion/UIServantInventoryControl.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

UIServantInventoryControl* UIServantInventoryControl::BuildTemplate(engine::SceneObject& root) {
  auto* control = root.AddComponent<UIServantInventoryControl>();
  control->listRoot = engine::SceneObject::CreateWith<engine::RectTransform>("listRoot", root.transform());
  return control;
}

void UIServantInventoryControl::InitControl() {
  if (isInit) return;
  isInit = true;
}

void UIServantInventoryControl::Show() {
  InitControl();
  _selectServant.reset();
  UpdateServantList();
  sceneObject()->SetActive(true);
}

void UIServantInventoryControl::Hide() { sceneObject()->SetActive(false); }

void UIServantInventoryControl::RequestServerDataAndUpdate() { UpdateServantList(); }

void UIServantInventoryControl::UpdateServantList() {
  _viewServantList.clear();
  engine::Log::Info("Fusion", "[FUSION] servant list: the servants give no owned servants; the list is empty");
  if (IsUpdateSelectedItem && !_selectServant && !_viewServantList.empty()) OnSelect(_viewServantList.front());
}

void UIServantInventoryControl::UpdateServantEquipments() {
  if (_selectServant) OnSelect(*_selectServant);
}

void UIServantInventoryControl::OnSelect(const Servant& servant) {
  _selectServant = servant;
  if (OnSelectServantItem) OnSelectServantItem(servant);
}
