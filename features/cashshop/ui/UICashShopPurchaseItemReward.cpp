#include "features/cashshop/ui/UICashShopPurchaseItemReward.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

namespace {
constexpr float kIconSize = 64.0f;
constexpr float kIconGap = 8.0f;
}  // namespace

UICashShopPurchaseItemReward* UICashShopPurchaseItemReward::Build(engine::Transform* parent, const char* name,
                                                                  engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {360, 100}, position);
  auto* view = root->AddComponent<UICashShopPurchaseItemReward>();
  view->titleLabel = UiParts::RichLabel(root->transform(), "Title", {360, 24}, {0, 36}, 16);
  view->iconHolder = UiParts::Rect(root->transform(), "Icons", {360, kIconSize}, {0, -10})->transform();
  return view;
}

void UICashShopPurchaseItemReward::SetReward(const std::string& title,
                                             const std::vector<KVNFCopyClass::InvenItem>& rewards,
                                             ClickListener callback) {
  UiParts::SetText(titleLabel.Get(), title);
  rewardList = rewards;
  ClickInvenItemEvent = std::move(callback);
  engine::Transform* holder = iconHolder ? iconHolder.Get() : transform();
  while (icons_.size() < rewardList.size()) {
    const float x = -150.0f + static_cast<float>(icons_.size()) * (kIconSize + kIconGap);
    icons_.emplace_back(UiParts::Rect(holder, "Icon", {kIconSize, kIconSize}, {x, 0}));
  }
  for (std::size_t i = 0; i < icons_.size(); ++i) {
    engine::SceneObject* icon = icons_[i].Get();
    if (!icon) continue;
    icon->SetActive(i < rewardList.size());
    if (i >= rewardList.size()) continue;
    ItemsFace& items = ItemsFace::Get();
    items.SetInvenItemData(*icon, rewardList[i], InvenItemIconPreset::CashShop, false, false);
    items.SetInvenItemClickListener(*icon, ClickInvenItemEvent);
    items.SetInvenItemUseTooltip(*icon, true);
  }
}

std::vector<engine::SceneObject*> UICashShopPurchaseItemReward::Icons() const {
  std::vector<engine::SceneObject*> shown;
  for (std::size_t i = 0; i < icons_.size() && i < rewardList.size(); ++i) shown.push_back(icons_[i].Get());
  return shown;
}
