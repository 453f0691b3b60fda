/*
 * Puts an item icon and its slot component on one new object, and on each fill gives the icon a
 * fresh copy of the record.
 */
#include "ui/widgets/itemicon/UIInvenItemPopupSlot.h"

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"

UIInvenItemPopupSlot* UIInvenItemPopupSlot::Create(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UIInvenItem");
  UIInvenItem* icon = UIInvenItemTemplate::BuildTemplate(*object);
  auto* slot = object->AddComponent<UIInvenItemPopupSlot>();
  slot->icon_ = icon;
  return slot;
}

void UIInvenItemPopupSlot::SetItemData(const KVNF::InvenItem& item, std::int32_t preset, bool useTooltip,
                                       bool viewOnly, std::int64_t count) {
  UIInvenItem* icon = icon_.Get();
  if (!icon) return;
  // A new object for each call leaves an item handed over earlier unchanged for whoever still
  // holds it.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item);
  icon->SetUseTooltip(useTooltip, nullptr, false);
  icon->SetData(std::move(copy), static_cast<InvenItemIconPreset>(preset), false, false);
  icon->SetOnlyViewIcon(viewOnly);
  // With a count of 0 or 1 no call is made, so the number is left to the preset; a count of 5 is
  // passed on as 5.
  if (count > 1) icon->SetInvenItemCount(count, false);
}

void UIInvenItemPopupSlot::SetSlotActive(bool active) { sceneObject()->SetActive(active); }
