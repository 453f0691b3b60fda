/*
 * Passes each call on to the static functions of UIExchangePanel and PrivateShops or to the
 * manager it owns. The constructor registers the view templates, so they are known before a call
 * here can open a panel. Both ways of opening the exchange panel meet in PushPanel, which hands
 * over a positional list of std::any values. Calls about an open panel look it up anew through
 * GetDefault and keep no pointer, so they also have an answer when there is none.
 */
#include "features/exchange/MirelExchange.h"

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "features/exchange/exchange/panel/UIExchangePanel.h"
#include "features/exchange/exchange/search/UIExchangeFilterMainPopup.h"
#include "features/exchange/exchange/search/UIExchangeFilterSubStatPopup.h"
#include "features/exchange/exchange/search/UIExchangeSearch.h"
#include "features/exchange/exchange/search/UIExchangeTooltip.h"
#include "features/exchange/sell/UIExchangeNumpad.h"
#include "features/exchange/sell/UIExchangePurchasePopup.h"
#include "features/exchange/shop/PrivateShops.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

using Core::UI::ViewTemplates;

MirelExchange::MirelExchange() {
  ViewTemplates::Register<UIExchangePanel>();
  ViewTemplates::Register<UI::Exchange::UIExchangeFilterMainPopup>();
  ViewTemplates::Register<UI::Exchange::UIExchangeFilterSubStatPopup>();
  ViewTemplates::Register<UI::Exchange::UIExchangeTooltip>();
  UIExchangePanel::Register();
  PrivateShops::RegisterTemplates();
  Core::UI::ViewTemplates::RegisterPanel<UIExchangeNumpad>();
  ViewTemplates::Register<UIExchangePurchasePopup>();
  // Start runs here once and again at each start of the main scene, so it has to stand repeated
  // calls.
  manager_.Start();
  // Both callbacks capture this, so the object must stay at its address while they can fire. The
  // subscriptions are declared after manager_ and are therefore destroyed before it.
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] { manager_.Start(); }});
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.unload = [this] { manager_.Clear(); }});
}

int MirelExchange::GetTabIndexByTabString(const std::string& tabStr) {
  return UIExchangePanel::GetTabIndexByTabString(tabStr);
}

// The list holds only the tab index, stored as an int; std::any gives a value back only under its
// exact type.
void MirelExchange::OpenExchangePanel(int tabIndex) { PushPanel({std::any(tabIndex)}); }

void MirelExchange::OpenExchangeSearchForItem(const KVNFCopyClass::InvenItem& item) {
  // The panel gets an item of its own, filled from the caller's record, so the caller's reference
  // is not kept beyond this call. A shared_ptr fits because std::any accepts only copyable
  // contents.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item.record());
  // Slot 0 is tab 0, the search tab, and slot 1 the item. The pointer is turned into one to const
  // before it is wrapped, and a reader has to ask for exactly that type.
  PushPanel({std::any(0), std::any(std::shared_ptr<const KVNFCopyClass::InvenItem>(std::move(copy)))});
}

void MirelExchange::PushPanel(std::vector<std::any> paramArray) {
  UIContentsTopbar::PushContents<UIExchangePanel>(std::move(paramArray));
}

bool MirelExchange::HasExchangePanel() { return UIExchangePanel::GetDefault() != nullptr; }

bool MirelExchange::IsExchangeSellTab() {
  UIExchangePanel* panel = UIExchangePanel::GetDefault();
  // Without a panel the answer is false, and CurTabIndex is not called.
  return panel && panel->CurTabIndex() == static_cast<int>(UIExchangePanel::ExchangeTabType::Sell);
}

void MirelExchange::ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  if (UIExchangePanel* panel = UIExchangePanel::GetDefault()) {
    panel->ExchangeSellShowRegistPopup(item, std::move(onClose));
  } else if (onClose) {
    // With no panel to show the popup, onClose runs at once, so a caller waiting for it still goes
    // on. The test before it matters because calling an empty std::function throws.
    onClose();
  }
}

void MirelExchange::OpenPrivateShop() { PrivateShops::OpenPrivateShop(); }

void MirelExchange::OpenOtherPrivateShop(std::int64_t actorId) { PrivateShops::OpenOtherPrivateShop(actorId); }

bool MirelExchange::HasPrivateShop() { return PrivateShops::HasPrivateShop(); }

bool MirelExchange::IsPrivateShopSellStatus() { return PrivateShops::IsPrivateShopSellStatus(); }

void MirelExchange::ClosePrivateShopOf(std::int64_t actorId) { PrivateShops::ClosePrivateShopOf(actorId); }

void MirelExchange::ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) {
  PrivateShops::ShowPrivateShopRegisterWnd(item, std::move(onClose));
}

void MirelExchange::SendRequestCustomInvenItemInfo(
    std::int32_t itemKey, std::int32_t rarity, std::int32_t enchantLv,
    std::function<void(const KVNF::sc_management_item_info_res&)> onAnswer) {
  manager_.SendRequestCustomInvenItemInfo(itemKey, rarity, enchantLv, std::move(onAnswer));
}
