/*
 * Draws one reward item in an icon slot and makes the horizontal lists that bind such slots to a
 * vector of items.
 */
#include "features/cashshop/ui/UICashShopPageMissionItemReward.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

UICashShopPageMissionItemReward* UICashShopPageMissionItemReward::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "Reward", {56, 56}, {0, 0});
  auto* reward = root->AddComponent<UICashShopPageMissionItemReward>();
  reward->icon = UiParts::Rect(root->transform(), "Icon", {52, 52}, {0, 0});
  return reward;
}

void UICashShopPageMissionItemReward::SetReward(const KVNF::InvenItem& item, InvenItemIconPreset preset) {
  // Copied first because the icon is given the cell's own copy. Item() therefore reports the
  // reward even when the icon is gone.
  _item.CopyEx(item);
  if (engine::SceneObject* shown = icon.Get()) {
    ItemsFace::Get().SetInvenItemUseTooltip(*shown, true);
    ItemsFace::Get().SetInvenItemData(*shown, _item, preset, false, false);
  }
}

std::unique_ptr<UICashShopPageMissionItemReward::List> UICashShopPageMissionItemReward::MakeList(
    engine::ScrollRect* area, UICashShopPageMissionItemReward* cellTemplate,
    const std::vector<KVNFCopyClass::InvenItem>* items, InvenItemIconPreset preset, float spacing,
    std::function<bool(bool isOn)> onClick) {
  if (!area || !cellTemplate || !items) return nullptr;
  // The binder keeps the pointer, not the items. A vector refilled in place is read at the next
  // binding, once its owner has called MakeList on the view with the new count.
  return RecyclingRows::Horizontal<UICashShopPageMissionItemReward>(
      area, cellTemplate,
      [items, preset, onClick = std::move(onClick)](int index, UICashShopPageMissionItemReward* cell) {
        // With three items, indices 0 to 2 are bound and 3 leaves the cell untouched.
        if (!cell || index < 0 || index >= static_cast<int>(items->size())) return;
        cell->SetReward((*items)[static_cast<std::size_t>(index)].record(), preset);
        if (onClick && cell->icon) ItemsFace::Get().SetInvenItemClickListener(*cell->icon, onClick);
      },
      spacing);
}
