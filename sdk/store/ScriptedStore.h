#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/store/StoreReceipt.h"

namespace sdk::store {

// A phone's store purchase platform, as a stand-in: it is initialised
// with a catalogue of consumable products (a catalogue id and the product's
// id at each store), lists them with the metadata the script gives (price
// text, title, description, currency code, price) and whether each can be
// bought, and sells them as the script says: a paid purchase gets a
// transaction id of its own and stays pending until it is confirmed, a
// refused one reports the script's reason. Restore reports every pending
// transaction again. Reports reach the listener later, on the main thread,
// like the real platform's; those still queued when the store goes are
// dropped.
//
// Each paid transaction carries the store's signed receipt (StoreReceipt)
// for the game server to check. With a state file the store remembers its
// pending transactions across runs of the app, as a phone's store does, and
// reports them again once it is initialised.
class ScriptedStore {
 public:
  enum class FailureReason {
    PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid, UserCancelled,
    PaymentDeclined, DuplicateTransaction, Unknown
  };
  static const char* NameOf(FailureReason reason);

  struct Metadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
  };
  // One entry of the catalogue handed to Initialize.
  struct ProductDefinition {
    std::string id;
    std::map<std::string, std::string> storeIds;  // store name, the product's id there
  };
  struct Product {
    std::string id;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    std::optional<Metadata> metadata;
    std::string transactionID;  // of its last purchase; empty before one
    std::string receipt;        // the signed receipt of that purchase
  };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(FailureReason reason, const std::string& message) = 0;
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, FailureReason reason) = 0;
  };

  // What the store answers: per catalogue id the metadata and whether it
  // sells (a product left out is listed without metadata and does not
  // sell), a refusal per catalogue id, and an initialisation failure.
  struct Script {
    std::string storeName = "GooglePlay";
    std::map<std::string, Metadata> listed;
    std::map<std::string, FailureReason> refuse;
    std::optional<FailureReason> initFailure;
  };

  Script script;

  // Reads a script file: {"store": name, "products": {id: {"price": text,
  // "title": text, "description": text, "currency": code, "amount": number}},
  // "refuse": {id: reason name}, "receiptKey": the receipts' signing key}. False (script unchanged) when unreadable.
  bool ReadScript(const std::filesystem::path& file, std::string* error = nullptr);
  // Where the pending transactions are kept; loads what the file holds.
  void SetStateFile(std::filesystem::path file);
  void SetReceiptKey(std::string key) { receiptKey_ = std::move(key); }

  ScriptedStore() = default;
  ScriptedStore(const ScriptedStore&) = delete;
  ScriptedStore& operator=(const ScriptedStore&) = delete;

  // The listener must outlive the store's reports.
  void Initialize(Listener& listener, std::vector<ProductDefinition> catalogue);
  bool IsInitialized() const { return initialized_; }
  const std::vector<Product>& All() const { return products_; }
  const Product* WithID(const std::string& id) const;
  // Starts the purchase of a listed, buyable product; false (no report) for
  // another or before initialisation.
  bool InitiatePurchase(const std::string& id);
  // Ends the pending purchase of the product's last transaction; false when
  // it has none pending.
  bool ConfirmPendingPurchase(const std::string& id);
  // The transactions paid and not confirmed, oldest first.
  std::vector<std::string> PendingTransactions() const;
  // Reports each pending transaction to the listener again.
  void RestoreTransactions();
  // The account id handed with purchases.
  void SetAccountId(const std::string& id) { accountId_ = id; }
  const std::string& AccountId() const { return accountId_; }

 private:
  struct Pending {
    std::string transactionID;
    std::string productId;
    std::string receipt;
  };
  // Reads the state file: its pending transactions and the count of
  // transactions handed out; a file of the wrong shape changes nothing and
  // is not used (it stays as it is).
  void LoadState();
  bool ReadState(std::string* why);
  void SaveState() const;
  void ReportPending();
  Product* Find(const std::string& id);
  void Post(std::function<void(Listener&)> report);

  Listener* listener_ = nullptr;
  bool initialized_ = false;
  std::vector<Product> products_;
  std::vector<Pending> pending_;
  std::string accountId_;
  // Transaction ids are "T1", "T2"...: the count stops here.
  static constexpr std::int64_t kMaxTransactions = 1'000'000'000'000;
  std::int64_t transactions_ = 0;
  std::filesystem::path stateFile_;
  std::string receiptKey_ = StoreReceipt::kDefaultKey;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk::store
