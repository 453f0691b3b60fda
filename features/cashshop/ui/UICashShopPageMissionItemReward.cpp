#include "features/cashshop/ui/UICashShopPageMissionItemReward.h"

#include "engine/core/SceneObject.h"
#include "features/cashshop/ui/CashShopUiParts.h"

UICashShopPageMissionItemReward* UICashShopPageMissionItemReward::Build(engine::Transform* parent) {
  engine::SceneObject* root = CashShopUiParts::Rect(parent, "Reward", {56, 56}, {0, 0});
  auto* reward = root->AddComponent<UICashShopPageMissionItemReward>();
  reward->icon = CashShopUiParts::Rect(root->transform(), "Icon", {52, 52}, {0, 0});
  return reward;
}

void UICashShopPageMissionItemReward::SetReward(const KVNF::InvenItem& item, InvenItemIconPreset preset) {
  _item.CopyEx(item);
  if (engine::SceneObject* shown = icon.Get()) {
    ItemsFace::Get().SetInvenItemUseTooltip(*shown, true);
    ItemsFace::Get().SetInvenItemData(*shown, _item, preset, false, false);
  }
}
