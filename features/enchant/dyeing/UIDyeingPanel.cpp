#include "features/enchant/dyeing/UIDyeingPanel.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "features/enchant/dyeing/MirelDyeingPanel.h"
#include "features/enchant/dyeing/UIDyeingColorPickPanel.h"
#include "features/enchant/dyeing/UIDyeingSelectPartsPanel.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

}  // namespace

void UIDyeingPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* panel = root.AddComponent<UIDyeingPanel>();
  engine::Transform* t = root.transform();
  panel->equipItemContainer = UiParts::Rect(t, "equipItemContainer");
  panel->colorPickContainer = UiParts::Rect(t, "colorPickContainer");
  panel->modelViewContainer = UiParts::Rect(t, "modelViewContainer");
  panel->selectPartsContainer = UiParts::Rect(t, "selectPartsContainer");
  engine::SceneObject* colors = UiParts::Rect(panel->colorPickContainer->transform(), "UIDyeingColorPickPanel");
  UIDyeingColorPickPanel::BuildTemplate(*colors);
  panel->colorPickPanel = colors->GetComponent<UIDyeingColorPickPanel>();
  engine::SceneObject* parts = UiParts::Rect(panel->selectPartsContainer->transform(), "UIDyeingSelectPartsPanel");
  UIDyeingSelectPartsPanel::BuildTemplate(*parts);
  panel->selectPartsPanel = parts->GetComponent<UIDyeingSelectPartsPanel>();
  engine::SceneObject* model = UiParts::Rect(panel->modelViewContainer->transform(), "UIActorModelViewPanel");
  UIActorModelViewPanel::BuildTemplate(*model);
  model->SetActive(true);
  panel->modelViewPanel = model->GetComponent<UIActorModelViewPanel>();
  engine::SceneObject* modes = UiParts::Rect(panel->equipItemContainer->transform(), "modes");
  auto* modeGroup = modes->AddComponent<engine::ToggleGroup>();
  for (const char* name : {"normal", "look"}) {
    auto* toggle = UiParts::Rect(modes->transform(), name)->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(panel->_modeToggles.empty());
    toggle->SetGroup(modeGroup);
    panel->_modeToggles.emplace_back(toggle);
  }
  engine::SceneObject* slots = UiParts::Rect(panel->equipItemContainer->transform(), "slots");
  panel->_equipSlotGroup = slots->AddComponent<engine::ToggleGroup>();
  panel->_equipSlotGroup->SetAllowSwitchOff(true);
}

void UIDyeingPanel::Start() {
  for (int mode = 0; mode < static_cast<int>(_modeToggles.size()); ++mode) {
    if (engine::Toggle* toggle = _modeToggles[mode].Get()) {
      toggle->onValueChanged.Add([this, mode](bool isOn) { OnModeToggle(mode, isOn); });
    }
  }
}

void UIDyeingPanel::OnModeToggle(int mode, bool isOn) {
  if (!isOn) return;
  engine::Ref<UIDyeingPanel> self(this);
  OnChangeLookToggle(mode, [self](bool result) {
    UIDyeingPanel* screen = self.Get();
    if (!screen || result) return;
    // Refused: the switch shows the view that stays.
    for (int i = 0; i < static_cast<int>(screen->_modeToggles.size()); ++i) {
      if (engine::Toggle* toggle = screen->_modeToggles[i].Get()) toggle->SetIsOnWithoutNotify(i == screen->_equipMode);
    }
  });
}

void UIDyeingPanel::ShowEquipItems(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items) {
  engine::ToggleGroup* group = _equipSlotGroup.Get();
  if (!group) return;
  _equipItems = items;
  while (_equipSlots.size() < _equipItems.size()) {
    const int position = static_cast<int>(_equipSlots.size());
    engine::SceneObject* slot = UiParts::Rect(group->transform(), "slot" + std::to_string(position));
    UiParts::MarkupLabel(slot->transform(), "name");
    auto* toggle = slot->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
    toggle->onValueChanged.Add([this, position](bool isOn) {
      if (position < static_cast<int>(_equipItems.size()) && onClickEquipItem) onClickEquipItem(isOn, _equipItems[position]);
    });
    _equipSlots.emplace_back(toggle);
  }
  for (std::size_t i = 0; i < _equipSlots.size(); ++i) {
    engine::Toggle* toggle = _equipSlots[i].Get();
    if (!toggle) continue;
    toggle->SetIsOnWithoutNotify(false);
    toggle->sceneObject()->SetActive(i < _equipItems.size());
    if (i >= _equipItems.size() || !_equipItems[i]) continue;
    const auto row = GameItemData::Find(_equipItems[i]->Key());
    if (auto* name = toggle->transform()->Find("name")) {
      if (auto* text = name->sceneObject()->GetComponent<engine::Text>()) text->SetText(row ? row->GetItemName() : "");
    }
  }
}

engine::Toggle* UIDyeingPanel::EquipSlot(int position) const {
  if (position < 0 || position >= static_cast<int>(_equipSlots.size())) return nullptr;
  return _equipSlots[position].Get();
}

engine::Toggle* UIDyeingPanel::ModeToggle(int mode) const {
  if (mode < 0 || mode >= static_cast<int>(_modeToggles.size())) return nullptr;
  return _modeToggles[mode].Get();
}

UIDyeingColorPickPanel* UIDyeingPanel::DyeingColorPickPanel() const { return colorPickPanel.Get(); }

UIDyeingSelectPartsPanel* UIDyeingPanel::DyeingSelectPartsPanel() const { return selectPartsPanel.Get(); }

UIActorModelViewPanel* UIDyeingPanel::ModelViewPanel() const { return modelViewPanel.Get(); }

void UIDyeingPanel::OnChangeLookToggle(int mode, std::function<void(bool)> answer) {
  if (mode == _equipMode) {
    if (answer) answer(true);
    return;
  }
  if (!_loadPartsHandler) {
    if (answer) answer(false);
    return;
  }
  engine::Ref<UIDyeingPanel> self(this);
  _loadPartsHandler(mode, [self, mode, answer](bool result) {
    if (UIDyeingPanel* screen = self.Get(); screen && result) screen->_equipMode = mode;
    if (answer) answer(result);
  });
}

void UIDyeingPanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& paramArray) {
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("dye_title"));
  sceneObject()->SetActive(true);
  if (UIDyeingSelectPartsPanel* parts = DyeingSelectPartsPanel()) parts->Hide();
  std::shared_ptr<MirelDyeingPanel> controller;
  if (!paramArray.empty()) {
    if (const auto* weak = std::any_cast<std::weak_ptr<MirelDyeingPanel>>(&paramArray.front())) controller = weak->lock();
  }
  // The panels are part of this screen's template, so they are in at once.
  if (controller) controller->OnFinishPrepareEvent();
}

void UIDyeingPanel::OnHide(ShowUIContentsParam* /*param*/) {
  sceneObject()->SetActive(false);
  ReleaseDefault();
}
