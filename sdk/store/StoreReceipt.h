#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk::store {

// The stand-in store's receipt of a paid transaction: the transaction id,
// the product's store id and the buyer's account, signed by the store with
// HMAC-SHA256 under its receipt key. A game server checks a receipt with
// Verify before it grants anything; the client only passes it on. The key
// is a setting ("store/receiptKey") of the client's stand-in and of the
// development server alike; kDefaultKey is its default.
class StoreReceipt {
 public:
  static constexpr const char* kDefaultKey = "mirel-dev-store-receipt-key";

  struct Fields {
    std::string transactionId;
    std::string productId;
    std::string accountId;
  };

  static std::string Sign(const Fields& fields, std::string_view key);
  // The fields of a receipt signed under `key`; none for any other text.
  static std::optional<Fields> Verify(std::string_view receipt, std::string_view key);
};

}  // namespace sdk::store
