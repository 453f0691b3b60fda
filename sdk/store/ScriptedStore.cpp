/*
 * Runs a scripted store whose products, pending transactions and transaction counter live in
 * memory, with the last two also kept in an optional state file. Initialize builds the product
 * list, and a queued report then opens the store for purchases. A paid purchase takes the next
 * number, signs a receipt, joins the pending list and is saved before its report is queued;
 * confirming removes it and saves again. Reports go through Post, which drops them once the store
 * is gone. Set the script and the state file before Initialize, which reads the script at the call
 * and reports the loaded transactions afterwards.
 */
#include "sdk/store/ScriptedStore.h"

#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/io/Json.h"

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

namespace {

std::optional<ScriptedStore::FailureReason> ReasonNamed(const std::string& name) {
  // Walks the enum by number, which relies on Unknown staying the last enumerator and the values
  // having no gaps.
  for (int i = 0; i <= static_cast<int>(ScriptedStore::FailureReason::Unknown); ++i) {
    const auto reason = static_cast<ScriptedStore::FailureReason>(i);
    if (name == ScriptedStore::NameOf(reason)) return reason;
  }
  return std::nullopt;
}

}  // namespace

bool ScriptedStore::ReadScript(const std::filesystem::path& file, std::string* error) {
  nlohmann::json json;
  if (!engine::Json::ReadFile(file, json, error)) return false;
  if (!json.is_object()) {
    if (error) *error = file.string() + " is not an object";
    return false;
  }
  // The file is read into copies that replace the members only at the end, so an error halfway
  // leaves script and key unchanged. Starting from the current script also means that ids the file
  // does not mention keep their entries.
  Script next = script;
  std::string key = receiptKey_;
  try {
    next.storeName = json.value("store", next.storeName);
    if (json.contains("receiptKey")) key = json.at("receiptKey").get<std::string>();
    // Held in named locals because items() only refers to the object it walks; a temporary would
    // be gone before the loop body ran.
    const nlohmann::json products = json.value("products", nlohmann::json::object());
    const nlohmann::json refusals = json.value("refuse", nlohmann::json::object());
    for (const auto& [id, p] : products.items()) {
      next.listed[id] = {p.value("price", std::string()), p.value("title", std::string()),
                         p.value("description", std::string()), p.value("currency", std::string()),
                         p.value("amount", 0.0)};
    }
    for (const auto& [id, name] : refusals.items()) {
      const auto reason = ReasonNamed(name.get<std::string>());
      // A refusal with an unrecognised name still refuses the product, with Unknown as its reason.
      next.refuse[id] = reason.value_or(FailureReason::Unknown);
    }
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = file.string() + ": " + e.what();
    return false;
  }
  script = std::move(next);
  receiptKey_ = std::move(key);
  return true;
}

void ScriptedStore::SetStateFile(std::filesystem::path file) {
  stateFile_ = std::move(file);
  LoadState();
}

// Leaves stateFile_ set only when the file is absent or was read in full. SaveState does nothing
// on an empty path, so clearing it switches saving off for this store.
void ScriptedStore::LoadState() {
  if (stateFile_.empty()) return;
  // The non-throwing form: a path that cannot be looked at (a loop of
  // links, a folder without rights) is a reason not to use the file, never
  // a stop of the client.
  std::error_code ec;
  const bool present = std::filesystem::exists(stateFile_, ec);
  if (ec) {
    engine::Log::Error("store", "{}: not used, it cannot be looked at: {}", stateFile_.string(), ec.message());
    stateFile_.clear();
    return;
  }
  // No file yet is the normal first run: the path is kept and the first paid purchase writes it.
  if (!present) return;
  std::string why;
  if (!ReadState(&why)) {
    // The file stays as it is, and is not written over: what it holds is
    // not lost to the next purchase.
    engine::Log::Warning("store", "{}: not used: {}", stateFile_.string(), why);
    stateFile_.clear();
  }
}

namespace {

// Throws on a missing or non-text member; ReadState catches that and turns it into its error text.
std::string Text(const nlohmann::json& p, const char* name) {
  const auto it = p.find(name);
  if (it == p.end() || !it->is_string()) throw std::runtime_error(std::string("\"") + name + "\" is not text");
  return it->get<std::string>();
}

// The number n of a transaction id "T<n>"; 0 when it is not one.
std::int64_t TransactionNumber(const std::string& id) {
  // At most 19 characters means T and 18 digits, which fits a 64-bit integer, so stoll cannot
  // overflow. A leading zero is refused because "T01" would be a second spelling of T1.
  if (id.size() < 2 || id.size() > 19 || id[0] != 'T' || id[1] == '0' ||
      id.find_first_not_of("0123456789", 1) != std::string::npos) {
    return 0;
  }
  return std::stoll(id.substr(1));
}

}  // namespace

// Collects everything in locals and assigns the members last, so a bad entry late in the list
// leaves the store as it was.
bool ScriptedStore::ReadState(std::string* why) {
  nlohmann::json json;
  if (!engine::Json::ReadFile(stateFile_, json, why)) return false;
  std::vector<Pending> pending;
  std::int64_t transactions = 0;
  try {
    if (!json.is_object()) throw std::runtime_error("not an object");
    transactions = engine::Json::IntegerMember(json, "transactions", 0, 0, kMaxTransactions);
    const nlohmann::json list = json.value("pending", nlohmann::json::array());
    if (!list.is_array()) throw std::runtime_error("\"pending\" is not a list");
    std::set<std::string> seen;
    for (const nlohmann::json& p : list) {
      if (!p.is_object()) throw std::runtime_error("a pending transaction is not an object");
      Pending next{Text(p, "transaction"), Text(p, "product"), Text(p, "receipt")};
      const std::int64_t n = TransactionNumber(next.transactionID);
      // An id past the counter would be handed out again.
      if (n < 1 || n > transactions || !seen.insert(next.transactionID).second) {
        throw std::runtime_error("pending transaction \"" + next.transactionID.substr(0, 20) +
                                 "\" is not one of T1 to T" + std::to_string(transactions) + " or is listed twice");
      }
      pending.push_back(std::move(next));
    }
  } catch (const std::exception& e) {
    if (why) *why = e.what();
    return false;
  }
  pending_ = std::move(pending);
  transactions_ = transactions;
  return true;
}

// Writes the whole state anew after each paid or confirmed purchase. A failed write is only
// logged: the purchase goes on in memory.
void ScriptedStore::SaveState() const {
  if (stateFile_.empty()) return;
  nlohmann::json json = {{"transactions", transactions_}, {"pending", nlohmann::json::array()}};
  for (const Pending& p : pending_) {
    json["pending"].push_back({{"transaction", p.transactionID}, {"product", p.productId}, {"receipt", p.receipt}});
  }
  std::string error;
  if (!engine::Json::WriteFile(stateFile_, json, &error)) engine::Log::Warning("store", "{}", error);
}

void ScriptedStore::Post(std::function<void(Listener&)> report) {
  engine::MainThread::Post([this, alive = std::weak_ptr<int>(alive_), report = std::move(report)] {
    // The alive check must come first, since listener_ is a member of the store that may be gone.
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
  // Rebuilding the list invalidates Product pointers handed out earlier by WithID and All.
  products_.clear();
  for (ProductDefinition& definition : catalogue) {
    Product product;
    product.id = definition.id;
    const auto storeId = definition.storeIds.find(script.storeName);
    // A product without an id for the script's store falls back to its catalogue id.
    product.storeSpecificId = storeId != definition.storeIds.end() ? storeId->second : definition.id;
    // Script entries are looked up by catalogue id, not by the store's own id.
    const auto listed = script.listed.find(definition.id);
    if (listed != script.listed.end()) {
      product.metadata = listed->second;
      product.availableToPurchase = true;
    }
    products_.push_back(std::move(product));
  }
  Post([this](Listener& l) {
    // Set before the listener is told, so it can start a purchase from within OnInitialized.
    initialized_ = true;
    l.OnInitialized();
    // Transactions left open by an earlier run are reported again.
    ReportPending();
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

// True means that a report will follow, not that the purchase succeeded: a refusal also returns
// true and reports its reason later. Refused purchases use up no transaction number.
bool ScriptedStore::InitiatePurchase(const std::string& id) {
  Product* product = initialized_ ? Find(id) : nullptr;
  if (!product || !product->availableToPurchase) return false;
  const auto refused = script.refuse.find(id);
  if (refused != script.refuse.end()) {
    const FailureReason reason = refused->second;
    Post([this, id, reason](Listener& l) {
      // The product is looked up again by id, because the list may have been rebuilt since the
      // report was queued.
      if (const Product* p = WithID(id)) l.OnPurchaseFailed(*p, reason);
    });
    return true;
  }
  // The last id is T1000000000000; once the counter stands there, further purchases are reported
  // as failed.
  if (transactions_ >= kMaxTransactions) {
    Post([this, id](Listener& l) {
      if (const Product* p = WithID(id)) l.OnPurchaseFailed(*p, FailureReason::PurchasingUnavailable);
    });
    return true;
  }
  product->transactionID = "T" + std::to_string(++transactions_);
  // The receipt carries the store's product id and the account set at this moment; a later
  // SetAccountId does not change it.
  product->receipt = StoreReceipt::Sign({product->transactionID, product->storeSpecificId, accountId_}, receiptKey_);
  pending_.push_back({product->transactionID, id, product->receipt});
  // Saved before the report is queued, so a run that ends before the purchase is handled still
  // finds it pending next time.
  SaveState();
  Post([this, id](Listener& l) {
    if (const Product* p = WithID(id)) l.ProcessPurchase(*p);
  });
  return true;
}

bool ScriptedStore::ConfirmPendingPurchase(const std::string& id) {
  const Product* product = WithID(id);
  if (!product) return false;
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    // Both must match: an older pending transaction of the same product stays in the list until a
    // restore makes it the product's current one.
    if (it->productId == id && it->transactionID == product->transactionID) {
      pending_.erase(it);
      SaveState();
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
  if (initialized_) ReportPending();
}

void ScriptedStore::ReportPending() {
  for (const Pending& pending : pending_) {
    // Each report holds its own copy of the entry, since the listener may confirm a purchase and
    // so change pending_ before the later reports run.
    Post([this, pending](Listener& l) {
      Product* product = Find(pending.productId);
      // A product no longer in the catalogue is not reported, but its transaction stays pending.
      if (!product) return;
      // A restored transaction is reported as its product's purchase.
      product->transactionID = pending.transactionID;
      // Id and receipt are put on the product before the report, so a confirm inside
      // ProcessPurchase ends exactly this transaction.
      product->receipt = pending.receipt;
      l.ProcessPurchase(*product);
    });
  }
}

}  // namespace sdk::store
