#include "features/enchant/fusion/UIServantInventoryControl.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "services/ServantsFace.h"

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

void UIServantInventoryControl::RequestServerDataAndUpdate() {
  engine::Ref<UIServantInventoryControl> self(this);
  ServantsFace::Get().SendServantListOwned([self] {
    if (UIServantInventoryControl* control = self.Get()) control->UpdateServantList();
  });
}

void UIServantInventoryControl::UpdateServantList() {
  _viewServantList.clear();
  for (const ServantsFace::OwnedServant& owned : ServantsFace::Get().OwnedServants()) {
    Servant servant;
    // A servant is known by the key of its kind, which is its actor row.
    servant.actorKey = owned.actorKey;
    servant.actorDataKey = owned.actorKey;
    servant.rank = owned.rank;
    servant.level = owned.level;
    servant.rarity = owned.rarity;
    servant.soulStoneItemKey = owned.soulStoneItemKey;
    _viewServantList.push_back(std::move(servant));
  }
  if (IsUpdateSelectedItem && !_selectServant && !_viewServantList.empty()) OnSelect(_viewServantList.front());
}

void UIServantInventoryControl::UpdateServantEquipments() {
  if (_selectServant) OnSelect(*_selectServant);
}

void UIServantInventoryControl::OnSelect(const Servant& servant) {
  _selectServant = servant;
  if (OnSelectServantItem) OnSelectServantItem(servant);
}
