/*
 * Turns a list of item ids into short-lived ability rows, made from the main-ability and beauty
 * entries of the matching housing inventory items. Pop reuses a row from the free list or builds
 * one, the row fills itself and starts its fade, and when that ends the row hands itself back
 * through Push. Pooled rows stay children of the view, so the active flag is what tells a shown
 * row from a free one.
 */
#include "features/privateland/edit/UIViewAbility.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/edit/UIViewAbilityItem.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

using Define::Inventory::kHousingInven;

namespace UI::PrivateLand::Editing {

UIViewAbility* UIViewAbility::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiViewIncreaseOrDecreaseAbility", {320, 200}, {440, 120});
  return root->AddComponent<UIViewAbility>();
}

UIViewAbilityItem* UIViewAbility::Pop() {
  UIViewAbilityItem* row = nullptr;
  // An entry whose Ref gives null is dropped and the search goes on, so a new row is built only
  // when no usable one is left.
  while (!_free.empty() && row == nullptr) {
    row = _free.back().Get();
    _free.pop_back();
  }
  if (row == nullptr) {
    row = MakeRow();
    row->SetOwner(this);
  }
  row->sceneObject()->SetActive(true);
  row->transform()->SetAsFirstSibling();
  return row;
}

UIViewAbilityItem* UIViewAbility::MakeRow() { return UIViewAbilityItem::Build(transform()); }

void UIViewAbility::Push(UIViewAbilityItem* row) {
  if (row == nullptr) return;
  row->sceneObject()->SetActive(false);
  // A row pushed twice must stand in the list once, or two later Pops would hand out the same row
  // for two entries.
  for (const auto& free : _free) {
    if (free.Get() == row) return;
  }
  _free.emplace_back(row);
}

std::vector<UIViewAbilityItem*> UIViewAbility::ShownRows() const {
  std::vector<UIViewAbilityItem*> rows;
  for (int i = 0; i < transform()->childCount(); ++i) {
    engine::SceneObject* child = transform()->GetChild(i)->sceneObject();
    auto* row = child->GetComponent<UIViewAbilityItem>();
    if (row != nullptr && child->activeSelf()) rows.push_back(row);
  }
  return rows;
}

void UIViewAbility::Set(bool isIncrease, const std::vector<std::int64_t>& itemIds) {
  const auto* items = ItemsFace::Get().GetInvenItemList(kHousingInven);
  if (items == nullptr) return;
  // The walk goes over the inventory and not over the ids: an id given twice adds no second set of
  // rows, and an id that is not in the housing inventory adds none.
  for (const auto& item : *items) {
    if (!item || std::find(itemIds.begin(), itemIds.end(), item->item().id()) == itemIds.end()) continue;
    if (item->property_size() == 0) continue;
    for (const KVNF::TextItem* entry : DEZExtensions::FindAll(&item->property(), {kMainAbility, kBeautyPoint})) {
      if (entry != nullptr) Pop()->Set(*entry, isIncrease);
    }
  }
}

void UIViewAbility::Set(bool isIncrease, const std::vector<std::int32_t>* objectIds) {
  std::vector<std::int64_t> itemIds;
  if (objectIds != nullptr) {
    for (std::int32_t id : *objectIds) itemIds.push_back(Data::PrivateLand::Main::GetOwnedObjectItemIdByObjectId(id));
  }
  Set(isIncrease, itemIds);
}

}  // namespace UI::PrivateLand::Editing
