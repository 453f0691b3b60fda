#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace KVNF {
class sc_shop_purchase_res;
}
class GameShopItemData;

// The purchase of an in-game shop good, shared by the shop's rows and the
// exchange popup: the request to the field server (shop type 4, the good's
// uid, its shop key and tab, the target and the count) under the busy
// indicator, and how an answer's result is told to the player. The server
// decides every purchase; nothing here changes what the player holds.
// Main thread only.
class InGameShopPurchase {
 public:
  static constexpr int kShopType = 4;
  static constexpr int kResultBase = 0x70000;
  static constexpr int kNoMoney = 0x70002;
  static constexpr int kExceed = 0x70004;
  static constexpr float kMessageSeconds = 3.0f;
  static constexpr int kMessageLayer = 100;

  using Answer = std::function<void(const KVNF::sc_shop_purchase_res&)>;

  // The good's shop key: its shop type, "_" and its tab number.
  static std::string ShopKey(const GameShopItemData& row);
  // Sends the purchase of count units; the answer stops the busy
  // indicator and reaches onAnswer once.
  static void Send(std::int64_t targetAid, const GameShopItemData& row, std::int64_t count, Answer onAnswer);
  // Plays the coin sound for result 0 and shows a refusal's message.
  // True for result 0.
  static bool ShowResult(int result);
  // The message of a refused result.
  static std::string FailureText(int result);
};
