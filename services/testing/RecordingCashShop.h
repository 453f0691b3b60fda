#pragma once

#include <string>
#include <vector>

#include "services/CashShopFace.h"
#include "services/testing/RecordingDouble.h"

// Records the cash shop calls; `ClearPurchasing` ends `isPurchasing` (provide it with ScopedFace).
class RecordingCashShop : public CashShopFace, public RecordingDouble {
 public:
  void EnsureCashShopManager() override { Note("EnsureCashShopManager"); }
  bool IsPurchasing() override { return isPurchasing; }
  void ClearPurchasing() override {
    Note("ClearPurchasing");
    isPurchasing = false;
  }
  void SendAdCompleted() override { Note("SendAdCompleted"); }
  void SendAdCancelled() override { Note("SendAdCancelled"); }
  void ShowCashShopPage(int pageKey) override { Note("ShowCashShopPage", pageKey); }
  void ShowInGameShopExchangePopup(int shopKey) override { Note("ShowInGameShopExchangePopup", shopKey); }
  void SetUserUuid(const std::string& uuid) override { userUuid = uuid; }

  // The store user id set, and the answers of the queries.
  std::string userUuid;
  bool isPurchasing = false;
};
