#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/TargetStoreType.h"
#include "features/cashshop/purchase/PurchaseResult.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"
#include "sdk/store/ScriptedStore.h"

class GameCashShopData;
class MirelCashShopManager;
class ReturnMarketAction;

// The store purchase service: buys real-money products and tells their
// price texts. The route follows the build's store type and platform:
// through the device store (Google Play on Android, the App Store on iOS),
// through the server shop (desktop builds without a device store), or none
// (the second Android store and other platforms).
//
// On the store route a purchase the store reports as paid is not finished
// here: it is reported to the server (the market-action queue) with the
// store's receipt and stays pending at the store, so nothing paid is lost
// when the app stops; the server checks the receipt and grants, and its
// purchase answer names the transaction, which is then finished with the
// store (iOS) and its confirmation queued. Receipts are never logged.
//
// A store report reaches the waiting buyer only when it is of the product
// being bought; a leftover transaction of another product (one of an
// earlier run) is reported to the server without calling the buyer. The
// store connection is shared with the pushed-transaction confirmations.
// When the server refuses the report of the purchase a buyer waits on, the
// purchase ends there (the server's refusal shows in the play scene).
// The single instance (Get) is the newest from its construction until it
// goes; it answers no messages. Main thread only.
class MirelIAPManager2 final : public SessionManager<MirelIAPManager2>, public sdk::store::ScriptedStore::Listener {
 public:
  using TargetStoreType = ::TargetStoreType;
  enum class Platform { Android, IOS, Desktop, Other };
  static constexpr const char* STR_EMPTY_PRICE = "N/A";
  using PurchaseCallback = std::function<void(const PurchaseResult&)>;
  using PriceCallback = std::function<void(const std::string&)>;

  MirelIAPManager2(sdk::store::ScriptedStore& store, ReturnMarketAction& queue, MirelCashShopManager& shop,
                   TargetStoreType storeType, Platform platform);
  ~MirelIAPManager2() override;
  // Buys one unit; false when no purchase started (no route, no row, no
  // store account yet). The store's outcome reaches `result`.
  bool BuyProduct(const GameCashShopData* row, PurchaseCallback result);
  void GetLocalizedProductInfoByKey(const GameCashShopData* row, PriceCallback price_information);
  // Finishes the transaction with the store (iOS) and queues its
  // confirmation for the server.
  void ConfirmPendingPurchase(const std::string& transaction_id);

  const std::string& UserUuid() const { return _userUuid; }
  void SetUserUuid(const std::string& uuid);
  bool IsInitialized() const { return initialized_; }
  bool IsPurchasing() const;
  TargetStoreType StoreType() const { return storeType_; }
  // The store a purchase report names to the server: 1 the App Store, 2
  // Google Play, 4 the second Android store; 0 on other platforms.
  static int MarketLoginType(Platform platform, TargetStoreType storeType);
  // The build's store type and the platform the purchases run as, once the
  // build version is known.
  void SetRoute(TargetStoreType storeType, Platform platform) {
    storeType_ = storeType;
    platform_ = platform;
  }

  // ---- the store's reports ----
  void OnInitialized() override;
  void OnInitializeFailed(sdk::store::ScriptedStore::FailureReason reason, const std::string& message) override;
  void ProcessPurchase(const sdk::store::ScriptedStore::Product& product) override;
  void OnPurchaseFailed(const sdk::store::ScriptedStore::Product& product,
                        sdk::store::ScriptedStore::FailureReason reason) override;

 private:
  enum class Route { Store, ServerShop, None };
  Route RouteOf() const;
  void InitializePurchasing(std::function<void(bool)> on_result);
  void InternalOnInitializationFailed(const std::string& error_message);
  void InternalBuyProduct(const std::string& product_id, PurchaseCallback result);
  void InternalGetLocalizedProductInfo(const std::string& product_id, const PriceCallback& price_information) const;
  void Window_GetLocalizedProductInfoByKey(const GameCashShopData& row, const PriceCallback& price_information) const;
  void RefreshUserId();
  void RequestRestoreTransactionsForiOS();
  void QueueForServer(const sdk::store::ScriptedStore::Product& product);
  void Report(const std::string& productId, PurchaseResult result);
  static std::vector<sdk::store::ScriptedStore::ProductDefinition> Catalogue();

  sdk::store::ScriptedStore& store_;
  ReturnMarketAction& queue_;
  MirelCashShopManager& shop_;
  TargetStoreType storeType_;
  Platform platform_;
  std::string _userUuid;
  bool initialized_ = false;
  bool _isInitializing = false;
  std::vector<std::function<void(bool)>> _onInitialized;
  ReplySlot<const PurchaseResult&> _onPurchase;
  std::string openProductId_;
  // The store id of the paid purchase whose buyer waits for the server.
  std::string awaitedOrder_;
  // The transactions written as revenue: the store reports an open
  // transaction again (at its start, on a restore), and each is counted once.
  std::set<std::string> attributedTransactions_;
};
