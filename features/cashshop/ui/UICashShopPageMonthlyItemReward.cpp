#include "features/cashshop/ui/UICashShopPageMonthlyItemReward.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopUiParts.h"
#include "services/ItemsFace.h"

namespace {
using P = CashShopUiParts;
}  // namespace

UICashShopPageMonthlyItemReward* UICashShopPageMonthlyItemReward::Build(engine::Transform* parent, const char* name,
                                                                        engine::Vector2 position) {
  engine::SceneObject* root = P::Rect(parent, name, {230, 50}, position);
  auto* reward = root->AddComponent<UICashShopPageMonthlyItemReward>();
  reward->icon = P::Rect(root->transform(), "Icon", {44, 44}, {-90, 0});
  reward->descLabel = P::Label(root->transform(), "Desc", {170, 44}, {25, 0}, 14);
  return reward;
}

void UICashShopPageMonthlyItemReward::SetReward(const KVNFCopyClass::InvenItem& item, const std::string& desc) {
  _item = item;
  if (engine::SceneObject* shown = icon.Get()) {
    ItemsFace::Get().SetInvenItemData(*shown, _item, InvenItemIconPreset::CashShop, false, false);
    ItemsFace::Get().SetInvenItemUseTooltip(*shown, true);
  }
  P::SetText(descLabel.Get(), desc);
}
