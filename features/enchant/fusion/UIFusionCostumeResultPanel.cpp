#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "features/enchant/fusion/FusionCostumeControlContext.h"
#include "services/ItemsFace.h"

namespace {

engine::SceneObject* UIFusionCostumeResultPanelPart(engine::SceneObject& parent, const std::string& name) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent.transform());
}

}  // namespace

void UIFusionCostumeResultPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1280, 720});
  auto* view = root.AddComponent<UIFusionCostumeResultPanel>();
  UIFusionCostumeResultPanelPart(root, "Background")->AddComponent<engine::Image>();
  for (int row = 0; row < 2; ++row) {
    engine::SceneObject* effects = UIFusionCostumeResultPanelPart(root, "ResultEffects" + std::to_string(row));
    auto& list = row == 0 ? view->_result0Effects : view->_result1Effects;
    for (int g = 0; g < kGrades; ++g) list.emplace_back(UIFusionCostumeResultPanelPart(*effects, "grade" + std::to_string(g + 2)));
  }
  view->_itemIcon = UIFusionCostumeResultPanelPart(root, "ItemIcon");
  view->_itemNameText = UIFusionCostumeResultPanelPart(root, "ItemNameText")->AddComponent<engine::Text>();
  engine::SceneObject* close = UIFusionCostumeResultPanelPart(root, "CloseButton");
  close->AddComponent<engine::Image>();
  view->_closeBtn = close->AddComponent<engine::Button>();
  view->HideEffects();
}

void UIFusionCostumeResultPanel::Start() {
  engine::Ref<UIFusionCostumeResultPanel> self(this);
  if (engine::Button* close = _closeBtn.Get()) {
    close->onClick.Add([self] {
      if (UIFusionCostumeResultPanel* view = self.Get()) view->Close();
    });
  }
}

void UIFusionCostumeResultPanel::SetItemTooltip(const KVNF::InvenItem& item) {
  ShowEffect(FusionCostumeControlContext::ItemRarity(std::make_shared<KVNF::InvenItem>(item)) - 2);
  _shownKey = item.item().key();
  if (engine::SceneObject* icon = _itemIcon.Get()) {
    KVNFCopyClass::InvenItem copy;
    copy.CopyEx(item);
    ItemsFace::Get().SetInvenItemData(*icon, copy, InvenItemIconPreset::InventoryNormal, false, false);
  }
  if (engine::Text* name = _itemNameText.Get()) {
    std::shared_ptr<const GameItemData> row = GameItemData::Find(item.item().key());
    name->SetText(row ? row->GetItemName() : std::string());
  }
}

void UIFusionCostumeResultPanel::ShowEffect(int index) {
  for (auto* list : {&_result0Effects, &_result1Effects}) {
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
      if (engine::SceneObject* effect = (*list)[i].Get()) effect->SetActive(i == index);
    }
  }
}

void UIFusionCostumeResultPanel::HideEffects() { ShowEffect(-1); }
