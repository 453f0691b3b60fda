/*
 * Starts purchases and price lookups on the device store or the server shop, and carries the
 * store's reports to the buyer and to the server queue. The constructor hangs its handlers into
 * the shop and the queue. Store work passes through InitializePurchasing, which runs a callback at
 * once or keeps it until the store's start has ended. A store purchase opens in InternalBuyProduct
 * and comes back through ProcessPurchase or OnPurchaseFailed, where Report answers the one open
 * buyer. A paid order is then remembered, so that a refusal from the queue can end it.
 */
#include "features/cashshop/purchase/MirelIAPManager2.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "data/rows/GameCashShopData.h"
#include "data/rows/GameCashShopProductKeyData.h"
#include "engine/core/Log.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/purchase/ReturnMarketAction.h"
#include "features/cashshop/purchase/StorePriceFormat.h"
#include "net/connector/LocalInfo.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"

namespace {

constexpr const char* kTag = "IAP";
constexpr float kTopSeconds = 3.0f;
constexpr int kStoreMessageLayer = 6001;

using Store = sdk::store::ScriptedStore;

// ProductKey 1 becomes "1", the same form Catalogue gives its definitions. The two must agree, or
// WithID finds no product.
std::string CatalogueId(const GameCashShopData& row) { return std::to_string(row.ProductKey); }

}  // namespace

MirelIAPManager2::MirelIAPManager2(Store& store, ReturnMarketAction& queue, MirelCashShopManager& shop,
                                   TargetStoreType storeType, Platform platform)
    : store_(store), queue_(queue), shop_(shop), storeType_(storeType), platform_(platform) {
  shop_.SetStoreBuyer([this](const GameCashShopData& row, MirelCashShopManager::StoreResultCallback onStore) {
    // The caller's callback hears the outcome first. The clean-up after it is for a failure only,
    // because a paid purchase still waits for the server's answer.
    return BuyProduct(&row, [this, onStore = std::move(onStore)](const PurchaseResult& result) {
      if (onStore) onStore(result);
      if (result.IsSuccess()) return;
      // Not paid: nothing waits for the server any more.
      shop_.SetPurchasing(false);
      shop_.SetOnReceivedBuyProduct(nullptr);
      if (!onStore) {
        HudFace::Get().OpenTopMessage(StringsFace::Text("cash_ui_purchase_fail"), kTopSeconds, kStoreMessageLayer);
      }
    });
  });
  shop_.SetLocalizedPriceSource(
      [this](const GameCashShopData& row, PriceCallback price) { GetLocalizedProductInfoByKey(&row, std::move(price)); });
  shop_.SetConfirmPendingPurchase([this](const std::string& tid) { ConfirmPendingPurchase(tid); });
  queue_.SetOnRefused([this](const KVNF::cs_market_action_req& req) {
    // With "box.i" awaited, a refusal of "gem.i" changes nothing. The check for empty keeps a
    // request without an order id from matching when no buyer waits.
    if (awaitedOrder_.empty() || req.orderid() != awaitedOrder_) return;
    awaitedOrder_.clear();
    shop_.SetPurchasing(false);
    shop_.SetOnReceivedBuyProduct(nullptr);
  });
}

MirelIAPManager2::~MirelIAPManager2() {
  // The handlers capture this object, while the shop and the queue are only held by reference and
  // may live longer, so each handler is taken out here.
  shop_.SetStoreBuyer(nullptr);
  shop_.SetLocalizedPriceSource(nullptr);
  shop_.SetConfirmPendingPurchase(nullptr);
  queue_.SetOnRefused(nullptr);
}

// The two device stores give the store route whatever the platform is. None and Steam depend on
// the platform: a desktop gets the server shop, and on Android or iOS they leave no route.
MirelIAPManager2::Route MirelIAPManager2::RouteOf() const {
  switch (storeType_) {
    case TargetStoreType::GooglePlay:
    case TargetStoreType::AppleAppStore: return Route::Store;
    case TargetStoreType::None:
    case TargetStoreType::Steam: return platform_ == Platform::Desktop ? Route::ServerShop : Route::None;
    case TargetStoreType::OneStore: break;
  }
  return Route::None;
}

bool MirelIAPManager2::IsPurchasing() const { return shop_.IsPurchasing(); }

bool MirelIAPManager2::BuyProduct(const GameCashShopData* row, PurchaseCallback result) {
  if (!row) {
    engine::Log::Warning(kTag, "[IAP] Failed to call BuyProduct. Data is null.");
    return false;
  }
  const Route route = RouteOf();
  // This route needs neither the store account nor a started store, so it comes before both
  // checks. `result` is not called here: the reply callback taken from the shop goes with the
  // request instead.
  if (route == Route::ServerShop) {
    shop_.SetPurchasing(true);
    shop_.SendBuyProduct(row->uid, 1, false, false, shop_.TakeOnReceivedBuyProduct());
    return true;
  }
  if (route != Route::Store) return false;
  if (_userUuid.empty()) {
    engine::Log::Warning(kTag, "[IAP] BuyProduct before the store account is known");
    return false;
  }
  // Only the id goes into the callback, since the row pointer need not be valid any more when a
  // store that is still starting answers.
  const std::string id = CatalogueId(*row);
  // The flag is ignored because InternalBuyProduct checks IsInitialized itself and tells the buyer
  // of a failed start. The lambda is mutable so that it can move `result` out, which makes it good
  // for one call.
  InitializePurchasing([this, id, result = std::move(result)](bool) mutable { InternalBuyProduct(id, std::move(result)); });
  return true;
}

void MirelIAPManager2::InternalBuyProduct(const std::string& product_id, PurchaseCallback result) {
  // Refers to `result` itself, not to a copy. Once Wait has moved the callback away, this reaches
  // the buyer again only after Take has put it back.
  const auto fail = [&](const std::string& message) {
    if (result) result({product_id, message, Store::NameOf(Store::FailureReason::Unknown)});
  };
  if (!IsInitialized()) return fail("IAP not initialized. ProductID: " + product_id);
  const Store::Product* product = store_.WithID(product_id);
  if (!product || !product->availableToPurchase) {
    return fail("Product is invalid or not available for purchase. ProductID: " + product_id);
  }
  // The buyer and the product id are stored before InitiatePurchase, so that a report made during
  // that call would already find them.
  _onPurchase.Wait(std::move(result));
  openProductId_ = product_id;
  shop_.SetPurchasing(true);
  if (store_.InitiatePurchase(product_id)) return;
  // No purchase began, so the buyer is taken back and the open id cleared before the failure is
  // told. The purchasing flag is lowered by the callback the constructor hands to the shop, not
  // here.
  result = _onPurchase.Take();
  openProductId_.clear();
  fail("Product is invalid or not available for purchase. ProductID: " + product_id);
}

void MirelIAPManager2::GetLocalizedProductInfoByKey(const GameCashShopData* row, PriceCallback price_information) {
  if (!row) {
    engine::Log::Warning(kTag, "[IAP] GetLocalizedProductInfoByKey without a product row");
    return;
  }
  switch (RouteOf()) {
    case Route::Store: {
      const std::string id = CatalogueId(*row);
      // Runs after a failed start as well, because the lookup then falls back to the price table.
      InitializePurchasing([this, id, price_information = std::move(price_information)](bool) {
        InternalGetLocalizedProductInfo(id, price_information);
      });
      return;
    }
    case Route::ServerShop:
      Window_GetLocalizedProductInfoByKey(*row, price_information);
      return;
    case Route::None:
      break;
  }
  // OneStore returns without calling the callback, while the remaining builds without a route
  // answer "N/A". A caller must not count on an answer here.
  if (storeType_ == TargetStoreType::OneStore) {
    engine::Log::Info(kTag, "[IAP] No price on this store");
    return;
  }
  engine::Log::Warning(kTag, "[IAP] No store price on this platform");
  if (price_information) price_information(STR_EMPTY_PRICE);
}

void MirelIAPManager2::InternalGetLocalizedProductInfo(const std::string& product_id,
                                                       const PriceCallback& price_information) const {
  // Stays the answer when the store is up but does not list the product, or lists it without
  // metadata.
  std::string text = STR_EMPTY_PRICE;
  if (!IsInitialized()) {
    // Without the store the price list of the game's own tables stands in,
    // for the device's region and without a currency symbol.
    std::string symbol;
    MirelCashShopManager::GetInAppProductPriceById(product_id, LocalInfo::DeviceRegion().value_or(""), text, symbol);
  } else if (const Store::Product* product = store_.WithID(product_id)) {
    if (product->metadata) text = StorePriceFormat::Currency(product->metadata->localizedPrice, product->metadata->isoCurrencyCode);
  } else {
    engine::Log::Warning(kTag, "[IAP] No store price of {}", product_id);
  }
  if (price_information) price_information(text);
}

void MirelIAPManager2::Window_GetLocalizedProductInfoByKey(const GameCashShopData& row,
                                                           const PriceCallback& price_information) const {
  MirelCashShopManager::CashShopItem item;
  std::string text = STR_EMPTY_PRICE;
  if (shop_.GetCashShopItemByUid(row.uid, item) && item.marketInfo.IsValidInfo()) {
    // The amount is in millionths of the currency: 12000000 * 0.000001 = 12, shown for USD as
    // "$12.00".
    text = StorePriceFormat::Currency(static_cast<double>(item.marketInfo.amount) * 0.000001,
                                      item.marketInfo.currencyCode);
  }
  if (price_information) price_information(text);
}

void MirelIAPManager2::ConfirmPendingPurchase(const std::string& transaction_id) {
  if (platform_ != Platform::IOS || transaction_id.empty()) return;
  InitializePurchasing([this, transaction_id](bool initialized) {
    if (initialized) {
      // The store finishes a purchase by product id, so the transaction id is first traced back to
      // the product that holds it.
      for (const Store::Product& product : store_.All()) {
        if (product.transactionID != transaction_id) continue;
        store_.ConfirmPendingPurchase(product.id);
        break;
      }
    }
    // Queued even when the store failed to start or holds no such transaction, so the server gets
    // its confirmation either way.
    queue_.AddSendConfirmProcess(transaction_id);
  });
}

void MirelIAPManager2::SetUserUuid(const std::string& uuid) {
  // Compared before the assignment below, after which the old id is gone.
  const bool changed = uuid != _userUuid;
  _userUuid = uuid;
  if (platform_ == Platform::IOS && changed) RequestRestoreTransactionsForiOS();
  RefreshUserId();
  // The store starts with the account, so that transactions an earlier run
  // left open reach the server without waiting for the shop.
  if (RouteOf() == Route::Store && !uuid.empty() && !initialized_) InitializePurchasing([](bool) {});
}

// Called both when the account is set and when the store comes up, so the account reaches the
// store whichever happens first.
void MirelIAPManager2::RefreshUserId() {
  if (!IsInitialized() || (platform_ != Platform::Android && platform_ != Platform::IOS)) return;
  std::string id = _userUuid;
  // remove moves the kept characters forward and erase cuts off the rest, so null characters go
  // wherever they stand: 'a', 'b', '\0', '\0' becomes "ab".
  id.erase(std::remove(id.begin(), id.end(), '\0'), id.end());
  store_.SetAccountId(id);
}

void MirelIAPManager2::RequestRestoreTransactionsForiOS() {
  // SetUserUuid may call this before the store is up, and OnInitialized calls it on every
  // platform; both cases end here.
  if (!IsInitialized() || platform_ != Platform::IOS) return;
  store_.RestoreTransactions();
  engine::Log::Info(kTag, "[IAP] Restore of the store's transactions asked for");
}

std::vector<Store::ProductDefinition> MirelIAPManager2::Catalogue() {
  std::vector<Store::ProductDefinition> catalogue;
  for (const auto& row : GameCashShopProductKeyData::FindAll()) {
    Store::ProductDefinition definition{std::to_string(row->key), {}};
    const auto add = [&](const char* store, const std::string& id) {
      // A blank id is left out, so the definition has no entry for that store instead of an empty
      // one.
      if (!id.empty()) definition.storeIds[store] = id;
    };
    add("GooglePlay", row->ProductID_android.str());
    add("AppleAppStore", row->ProductID_ios.str());
    add("WinRT", row->ProductID_pc.str());
    add("MacAppStore", row->ProductID_ios.str());
    catalogue.push_back(std::move(definition));
  }
  return catalogue;
}

// The callback may run inside this call or much later, so callers capture what they need by value.
// It gets true once the store is up and false when the start failed.
void MirelIAPManager2::InitializePurchasing(std::function<void(bool)> on_result) {
  if (IsInitialized()) {
    on_result(true);
    return;
  }
  _onInitialized.push_back(std::move(on_result));
  // A further request joins the running start: two price lookups in a row cause one Initialize,
  // and its outcome answers both.
  if (_isInitializing) {
    engine::Log::Warning(kTag, "[IAP] The store is initialising already");
    return;
  }
  // Raised before the call. If the store reported back during Initialize, raising it afterwards
  // would leave it set and block each later start.
  _isInitializing = true;
  store_.Initialize(*this, Catalogue());
}

void MirelIAPManager2::InternalOnInitializationFailed(const std::string& error_message) {
  engine::Log::Warning(kTag, "[IAP] {}", error_message);
  _isInitializing = false;
  // The list is emptied before the callbacks run, so one that asks for the store again adds to the
  // new list, not to the one being walked. With the flag already down, such a request starts the
  // store anew.
  std::vector<std::function<void(bool)>> waiting = std::exchange(_onInitialized, {});
  for (auto& callback : waiting) callback(false);
}

void MirelIAPManager2::OnInitialized() {
  _isInitializing = false;
  // Must come before the two calls below, which return early without it. The account is set before
  // the waiting callbacks run, so that a waiting purchase is made under it.
  initialized_ = true;
  RefreshUserId();
  // Each start of the connection asks the store for the transactions it
  // holds (iOS); each reaches the server once.
  RequestRestoreTransactionsForiOS();
  std::vector<std::function<void(bool)>> waiting = std::exchange(_onInitialized, {});
  for (auto& callback : waiting) callback(true);
}

void MirelIAPManager2::OnInitializeFailed(Store::FailureReason reason, const std::string& message) {
  InternalOnInitializationFailed(std::string("Initialization failed: ") + Store::NameOf(reason) + " " + message);
}

void MirelIAPManager2::Report(const std::string& productId, PurchaseResult result) {
  // While product "2" is being bought, a report of "1" stops here and leaves the buyer waiting.
  if (!_onPurchase.IsWaiting() || productId != openProductId_) return;
  PurchaseCallback callback = _onPurchase.Take();
  openProductId_.clear();
  const Store::Product* product = store_.WithID(productId);
  // A paid purchase keeps the product's store id, such as "box.i"; a failure clears it. This is
  // set before the callback runs, because the callback may already begin another purchase.
  awaitedOrder_ = result.IsSuccess() && product ? product->storeSpecificId : std::string();
  callback(result);
}

void MirelIAPManager2::ProcessPurchase(const Store::Product& product) {
  if (store_.WithID(product.id)) {
    const Store::Metadata meta = product.metadata.value_or(Store::Metadata{});
    std::ostringstream amount;
    // Without metadata the price in the message stays blank instead of showing a number the store
    // never gave.
    if (product.metadata) amount << meta.localizedPrice;
    Report(product.id, {product.id,
                        "Purchase successful => ProductID: " + product.id + ", localizedPriceString: " +
                            meta.localizedPriceString + ", localizedTitle: " + meta.localizedTitle +
                            ", localizedDescription: " + meta.localizedDescription +
                            ", isoCurrencyCode: " + meta.isoCurrencyCode + ", localizedPrice: " + amount.str(),
                        ""});
    // The revenue event of the attribution service, once per transaction.
    if (product.transactionID.empty() || attributedTransactions_.insert(product.transactionID).second) {
      PlatformFace::Get().WriteKeyRegistered(PlatformFace::WRITE_TYPE_BUY_PRODUCT, product.storeSpecificId,
                                             meta.localizedPrice, meta.isoCurrencyCode);
    }
  } else {
    engine::Log::Warning(kTag, "[IAP] Purchase of a product the store does not list: {}", product.id);
    Report(product.id, {product.id, "Purchase failed: Product ID mismatch.", Store::NameOf(Store::FailureReason::Unknown)});
  }
  // Reached for listed and unlisted products alike. It follows Report, which sets awaitedOrder_,
  // so a refusal finds the order already noted.
  QueueForServer(product);
}

int MirelIAPManager2::MarketLoginType(Platform platform, TargetStoreType storeType) {
  if (platform == Platform::IOS) return 1;
  if (platform != Platform::Android) return 0;
  // Any Android store type other than OneStore gives 2, None and Steam included.
  return storeType == TargetStoreType::OneStore ? 4 : 2;
}

void MirelIAPManager2::QueueForServer(const Store::Product& product) {
  const int marketLoginType = MarketLoginType(platform_, storeType_);
  if (marketLoginType == 0) return;
  if (marketLoginType == 4) engine::Log::Info(kTag, "[IAP] OneStore purchase process.");
  if (marketLoginType == 2) engine::Log::Info(kTag, "[IAP] Google Play Store purchase process.");
  KVNF::cs_market_action_req req;
  req.set_market_login_type(marketLoginType);
  req.set_action(ReturnMarketAction::kActionPurchase);
  // This is the product's store id, not the transaction id, which travels in the receipt. Report
  // keeps the same field in awaitedOrder_, and the two must stay alike for a refusal to match.
  req.set_orderid(product.storeSpecificId);
  // The store's signed receipt, which names the transaction: the server
  // grants on its own check of it.
  req.set_purchasetoken(product.receipt);
  queue_.AddSendPurchaseProcess(req);
}

void MirelIAPManager2::OnPurchaseFailed(const Store::Product& product, Store::FailureReason reason) {
  engine::Log::Warning(kTag, "[IAP] Purchase of {} failed: {}", product.id, Store::NameOf(reason));
  // Only the buyer is told; no request is queued, since there is no payment to report.
  Report(product.id, {product.id, Store::NameOf(reason), Store::NameOf(reason)});
}
