#include "features/enchant/fusion/UIFusionInventoryControl.h"

#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

using Define::Inventory::kCostumeInven;

UIFusionInventoryControl* UIFusionInventoryControl::BuildTemplate(engine::SceneObject& root) {
  auto* control = root.AddComponent<UIFusionInventoryControl>();
  control->listRoot = UiParts::Rect(root.transform(), "listRoot");
  return control;
}

void UIFusionInventoryControl::Show() {
  shown_ = true;
  sceneObject()->SetActive(true);
  ManualUpdateListItem();
}

void UIFusionInventoryControl::Hide() {
  shown_ = false;
  sceneObject()->SetActive(false);
}

void UIFusionInventoryControl::OnDestroy() {
  filter_ = nullptr;
  onTouch_ = nullptr;
}

void UIFusionInventoryControl::ManualUpdateListItem() {
  for (auto& icon : icons_) {
    if (engine::SceneObject* object = icon.Get()) engine::Lifecycle::Destroy(*object);
  }
  icons_.clear();
  listed_.clear();
  engine::SceneObject* root = listRoot.Get();
  ItemsFace& itemsFace = ItemsFace::Get();
  const std::vector<Item>* items = itemsFace.GetInvenItemList(kCostumeInven);
  if (!root || !items) return;
  const std::vector<Item> shown = filter_ ? filter_(*items) : *items;
  for (const Item& record : shown) {
    if (!record) continue;
    KVNFCopyClass::InvenItem item;
    item.CopyEx(*record);
    const std::int64_t id = item.Id();
    engine::SceneObject* icon =
        UiParts::Rect(root->transform(), "item" + std::to_string(id));
    itemsFace.SetInvenItemData(*icon, item, InvenItemIconPreset::InventoryNormal, false, false);
    engine::Ref<UIFusionInventoryControl> self(this);
    itemsFace.SetInvenItemClickListener(*icon, [self, id](bool /*isOn*/) {
      if (UIFusionInventoryControl* list = self.Get()) list->Touch(id);
      return false;
    });
    icons_.emplace_back(icon);
    listed_.push_back(id);
  }
}

bool UIFusionInventoryControl::Touch(std::int64_t itemId) {
  for (std::int64_t id : listed_) {
    if (id != itemId) continue;
    if (onTouch_) onTouch_(itemId);
    return true;
  }
  return false;
}
