/*
 * Assembles one reward row, an icon beside a text, and fills it. Build creates the parts once, and
 * SetReward can then run again on the same widget, each call replacing the stored item, the icon's
 * picture and the text.
 */
#include "features/cashshop/ui/UICashShopPageMonthlyItemReward.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

namespace {}  // namespace

UICashShopPageMonthlyItemReward* UICashShopPageMonthlyItemReward::Build(engine::Transform* parent, const char* name,
                                                                        engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {230, 50}, position);
  auto* reward = root->AddComponent<UICashShopPageMonthlyItemReward>();
  reward->icon = UiParts::Rect(root->transform(), "Icon", {44, 44}, {-90, 0});
  reward->descLabel = UiParts::RichLabel(root->transform(), "Desc", {170, 44}, {25, 0}, 14);
  return reward;
}

void UICashShopPageMonthlyItemReward::SetReward(const KVNFCopyClass::InvenItem& item, const std::string& desc) {
  // The copy is stored before the icon is looked at, so Item() returns the latest reward even when
  // the icon reference is empty.
  _item = item;
  if (engine::SceneObject* shown = icon.Get()) {
    ItemsFace::Get().SetInvenItemData(*shown, _item, InvenItemIconPreset::CashShop, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*shown, true);
  }
  UiParts::SetText(descLabel.Get(), desc);
}
