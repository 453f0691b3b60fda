/*
 * Gives a list cell one item icon, found or built on first use, and refills it from a single item
 * object that the component creates once and reuses for every item shown.
 */
#include "ui/widgets/itemicon/UIInvenItemForRecyclingListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

UIInvenItemForRecyclingListItem::UIInvenItemForRecyclingListItem()
    : _invenItem(std::make_shared<KVNFCopyClass::InvenItem>()) {}

UIInvenItemForRecyclingListItem* UIInvenItemForRecyclingListItem::GetOrBuild(engine::SceneObject& cell) {
  if (auto* existing = cell.GetComponent<UIInvenItemForRecyclingListItem>()) return existing;
  auto* component = cell.AddComponent<UIInvenItemForRecyclingListItem>();
  // An icon already inside the cell is adopted; only a cell without one gets a new child built
  // from the template.
  UIInvenItem* icon = cell.GetComponentInChildren<UIInvenItem>(true);
  if (!icon) {
    engine::SceneObject* object = UiParts::Rect(cell.transform(), "UIInvenItem");
    icon = UIInvenItemTemplate::BuildTemplate(*object);
  }
  component->_uiInvenItem = icon;
  return component;
}

void UIInvenItemForRecyclingListItem::SetInvenItem(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset) {
  SetInvenItem(item.record(), preset);
}

void UIInvenItemForRecyclingListItem::SetInvenItem(const KVNF::InvenItem& item, InvenItemIconPreset preset) {
  // Copying comes before the icon check, so CellItem() holds the new item even without an icon.
  // Holders of that pointer see it change with the cell.
  _invenItem->CopyEx(item);
  UIInvenItem* icon = _uiInvenItem.Get();
  if (!icon) return;
  icon->SetUseTooltip(true, nullptr, false);
  icon->SetData(_invenItem, preset, false, false);
}
