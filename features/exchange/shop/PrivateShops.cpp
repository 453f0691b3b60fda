/*
 * Static entry points through which other code opens, queries and closes the private shop screens.
 * Opening goes through the top bar's content stack, while the queries and the closing work on the
 * current UIPrivateShop and do nothing or return false when there is none.
 */
#include "features/exchange/shop/PrivateShops.h"

#include <memory>

#include "features/exchange/shop/UIChangeChannelPrivateShop.h"
#include "features/exchange/shop/UIPrivateShop.h"
#include "features/exchange/shop/UIPrivateShopCashItemPopup.h"
#include "features/exchange/shop/UIPrivateShopNumpad.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

void PrivateShops::RegisterTemplates() {
  Core::UI::ViewTemplates::RegisterPanel<UIPrivateShop>();
  Core::UI::ViewTemplates::RegisterPanel<UIPrivateShopNumpad>();
  Core::UI::ViewTemplates::RegisterPanel<UIPrivateShopCashItemPopup>();
  Core::UI::ViewTemplates::RegisterPanel<UIChangeChannelPrivateShop>();
}

void PrivateShops::OpenPrivateShop() { UIContentsTopbar::PushContents<UIPrivateShop>(); }

void PrivateShops::OpenOtherPrivateShop(std::int64_t actorId) {
  // The id travels in a std::any as std::int64_t, so the receiver must cast to exactly that type.
  // Ids of 0 or below open nothing.
  if (actorId > 0) UIContentsTopbar::PushContents<UIPrivateShop>({std::any(actorId)});
}

bool PrivateShops::HasPrivateShop() { return UIPrivateShop::GetDefault() != nullptr; }

void PrivateShops::ClosePrivateShopOf(std::int64_t actorId) {
  UIPrivateShop* shop = UIPrivateShop::GetDefault();
  // The actor is compared so that another player's shop on screen stays open.
  if (shop && shop->GetOtherActor() == actorId) shop->ClosedPrivateShop();
}

bool PrivateShops::IsPrivateShopSellStatus() {
  const UIPrivateShop* shop = UIPrivateShop::GetDefault();
  return shop && shop->GetSellStatus() == UIPrivateShopSellPanel::SellStatus::Sell;
}

void PrivateShops::ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  UIPrivateShop* shop = UIPrivateShop::GetDefault();
  // Without a shop screen, onClose is dropped and never runs.
  if (!shop) return;
  // The window gets a newly made item filled from the record, so it does not hold on to the
  // caller's reference.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item.record());
  shop->ShowRegisterWnd(copy, UIPrivateShopNumpad::NumpadMode::Sell, std::move(onClose));
}

void PrivateShops::OpenChannelWindow(std::function<void()> onClose) {
  if (UIChangeChannelPrivateShop* window = UIChangeChannelPrivateShop::CreateOrGetDefault())
    window->DisplayChannelList(true, nullptr, std::move(onClose));
}
