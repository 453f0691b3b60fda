#include "features/exchange/MirelExchange.h"

#include "features/exchange/sell/UIExchangeNumpad.h"
#include "features/exchange/sell/UIExchangePurchasePopup.h"
#include "features/exchange/shop/PrivateShops.h"
#include "features/exchange/shop/ShopUiParts.h"

MirelExchange::MirelExchange() {
  PrivateShops::RegisterTemplates();
  ShopUiParts::RegisterTemplate<UIExchangeNumpad>();
  ShopUiParts::RegisterTemplate<UIExchangePurchasePopup>();
  manager_.Start();
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { manager_.Start(); }});
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.unload = [this] { manager_.Clear(); }});
}

void MirelExchange::OpenExchangePanel(int /*tabIndex*/) {}

bool MirelExchange::HasExchangePanel() { return false; }

bool MirelExchange::IsExchangeSellTab() { return false; }

void MirelExchange::ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& /*item*/,
                                                std::function<void()> /*onClose*/) {}

void MirelExchange::OpenPrivateShop() { PrivateShops::OpenPrivateShop(); }

void MirelExchange::OpenOtherPrivateShop(std::int64_t actorId) { PrivateShops::OpenOtherPrivateShop(actorId); }

bool MirelExchange::HasPrivateShop() { return PrivateShops::HasPrivateShop(); }

bool MirelExchange::IsPrivateShopSellStatus() { return PrivateShops::IsPrivateShopSellStatus(); }

void MirelExchange::ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  PrivateShops::ShowPrivateShopRegisterWnd(item, std::move(onClose));
}
