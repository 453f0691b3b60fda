#pragma once

#include <cstdint>
#include <functional>

namespace KVNFCopyClass {
class InvenItem;
}

// What the exchange's service offers of the private shops: their screen
// templates, opening the own shop or another player's, and what the item
// tooltips ask of the open shop screen.
class PrivateShops {
 public:
  // The shop screens' templates, known to the template registry (again
  // harmlessly).
  static void RegisterTemplates();
  static void OpenPrivateShop();
  // The shop of the actor (its instance id), as the field opens it when
  // the player reached the shop's sign.
  static void OpenOtherPrivateShop(std::int64_t actorId);
  static bool HasPrivateShop();
  static bool IsPrivateShopSellStatus();
  // The open shop screen closes when it shows that actor's shop.
  static void ClosePrivateShopOf(std::int64_t actorId);
  // The registration of the item into the own shop, with the action its
  // numpad's closing runs.
  static void ShowPrivateShopRegisterWnd(const KVNFCopyClass::InvenItem& item, std::function<void()> onClose);
  // The private shops' channel window, opened over the HUD.
  static void OpenChannelWindow(std::function<void()> onClose);
};
