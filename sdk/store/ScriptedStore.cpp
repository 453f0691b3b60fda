#include "sdk/store/ScriptedStore.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace sdk::store {

const char* ScriptedStore::NameOf(FailureReason reason) {
  switch (reason) {
    case FailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case FailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case FailureReason::ProductUnavailable: return "ProductUnavailable";
    case FailureReason::SignatureInvalid: return "SignatureInvalid";
    case FailureReason::UserCancelled: return "UserCancelled";
    case FailureReason::PaymentDeclined: return "PaymentDeclined";
    case FailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case FailureReason::Unknown: break;
  }
  return "Unknown";
}

void ScriptedStore::Post(std::function<void(Listener&)> report) {
  engine::MainThread::Post([this, alive = std::weak_ptr<int>(alive_), report = std::move(report)] {
    if (alive.expired() || !listener_) return;
    report(*listener_);
  });
}

void ScriptedStore::Initialize(Listener& listener, std::vector<ProductDefinition> catalogue) {
  listener_ = &listener;
  if (script.initFailure) {
    const FailureReason reason = *script.initFailure;
    Post([reason](Listener& l) { l.OnInitializeFailed(reason, "the store could not be reached"); });
    return;
  }
  products_.clear();
  for (ProductDefinition& definition : catalogue) {
    Product product;
    product.id = definition.id;
    const auto storeId = definition.storeIds.find(script.storeName);
    product.storeSpecificId = storeId != definition.storeIds.end() ? storeId->second : definition.id;
    const auto listed = script.listed.find(definition.id);
    if (listed != script.listed.end()) {
      product.metadata = listed->second;
      product.availableToPurchase = true;
    }
    products_.push_back(std::move(product));
  }
  Post([this](Listener& l) {
    initialized_ = true;
    l.OnInitialized();
  });
}

ScriptedStore::Product* ScriptedStore::Find(const std::string& id) {
  for (Product& p : products_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

const ScriptedStore::Product* ScriptedStore::WithID(const std::string& id) const {
  for (const Product& p : products_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

bool ScriptedStore::InitiatePurchase(const std::string& id) {
  Product* product = initialized_ ? Find(id) : nullptr;
  if (!product || !product->availableToPurchase) return false;
  const auto refused = script.refuse.find(id);
  if (refused != script.refuse.end()) {
    const FailureReason reason = refused->second;
    Post([this, id, reason](Listener& l) {
      if (const Product* p = WithID(id)) l.OnPurchaseFailed(*p, reason);
    });
    return true;
  }
  product->transactionID = "T" + std::to_string(++transactions_);
  pending_.push_back({product->transactionID, id});
  Post([this, id](Listener& l) {
    if (const Product* p = WithID(id)) l.ProcessPurchase(*p);
  });
  return true;
}

bool ScriptedStore::ConfirmPendingPurchase(const std::string& id) {
  const Product* product = WithID(id);
  if (!product) return false;
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->productId == id && it->transactionID == product->transactionID) {
      pending_.erase(it);
      return true;
    }
  }
  return false;
}

std::vector<std::string> ScriptedStore::PendingTransactions() const {
  std::vector<std::string> out;
  for (const Pending& p : pending_) out.push_back(p.transactionID);
  return out;
}

void ScriptedStore::RestoreTransactions() {
  if (!initialized_) return;
  for (const Pending& pending : pending_) {
    Post([this, pending](Listener& l) {
      Product* product = Find(pending.productId);
      if (!product) return;
      // A restored transaction is reported as its product's purchase.
      product->transactionID = pending.transactionID;
      l.ProcessPurchase(*product);
    });
  }
}

}  // namespace sdk::store
