/*
 * Keeps a top bar item's count and charge button current and handles clicks on it. OnEnable
 * subscribes to item updates and OnDisable unsubscribes, with the handle telling whether a
 * subscription stands. What the data says about the button is stored, so that the bar's permission
 * can be combined with it later.
 */
#include "ui/widgets/topbar/UIViewResource.h"

#include "data/rows/GameUIResourceBar_buyBtn_LinkData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/CashShopFace.h"
#include "services/ItemsFace.h"

namespace UI::Common::TopBar {

void UIViewResource::BuildTemplate(engine::SceneObject& root) { BuildInto<UIViewResource>(root); }

void UIViewResource::ApplyChargeButton(bool allowed) {
  _isGotoShopButtonActive = allowed;
  UIResourceBar::ApplyChargeButton(allowed);
}

UIViewResource* UIViewResource::SetGotoShopActive(bool is_active) {
  // Calls the base directly, because the override in this class would overwrite the stored flag
  // with the combined value.
  UIResourceBar::ApplyChargeButton(_isGotoShopButtonActive && is_active);
  return this;
}

void UIViewResource::OnEnable() {
  // Zero means no subscription, so enabling twice without a disable between adds no second one.
  if (_resourceItemsHandle != 0) return;
  engine::Ref<UIViewResource> self(this);
  _resourceItemsHandle = ItemsFace::Get().AddUpdateResourceItemsEvent([self](int key, std::int64_t count) {
    if (UIViewResource* item = self.Get()) item->RefreshResourceCount(key, count);
  });
}

void UIViewResource::OnDisable() {
  ItemsFace::Get().RemoveUpdateResourceItemsEvent(_resourceItemsHandle);
  _resourceItemsHandle = 0;
}

void UIViewResource::RefreshResourceCount(int key, std::int64_t /*count*/) {
  if (key == ItemKey()) UIResourceBar::RefreshResourceCount();
}

void UIViewResource::OnClickChangeResource() {
  auto link = GameUIResourceBar_buyBtn_LinkData::Find_Single(static_cast<MoneyType>(ItemKey()));
  if (!link) return;
  if (link->IsStorePage()) {
    CashShopFace::Get().ShowCashShopPage(link->store_page_key);
    // The callback may close the views this item belongs to.
    std::function<void()> onClick = OnClickGotoShop();
    if (onClick) onClick();
  } else if (link->IsShop()) {
    CashShopFace::Get().ShowInGameShopExchangePopup(link->store_page_key);
  }
}

}  // namespace UI::Common::TopBar
