/*
 * Declares the null object that ExchangeFace::Null() hands out as a plain ExchangeFace.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/ExchangeFace.h"

// No exchange: no panel opens.
class NullExchange final : public ExchangeFace {
 public:
  void OpenExchangePanel(int tabIndex) override;
  void OpenPrivateShop() override;
  bool HasExchangePanel() override;
  bool IsExchangeSellTab() override;
  void ExchangeSellShowRegistPopup(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) override;
  bool HasPrivateShop() override;
  bool IsPrivateShopSellStatus() override;
  void ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose) override;

 private:
  // Initialised in place, so the implicit default constructor is enough for the static instance
  // inside Null().
  AbsentSubsystem absent_{kFaceName};
};
