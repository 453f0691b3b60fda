#pragma once

#include <cstdint>

namespace KVNF {
class InvenItemExchangeQueryDetailResult;
}

// One listing of the exchange: its order, seller, remaining sale time in
// minutes, the price of the whole listing and its unit count.
class ExchangeItemDetailInfo {
 public:
  ExchangeItemDetailInfo() = default;
  explicit ExchangeItemDetailInfo(const ExchangeItemDetailInfo* other) { Copy(other); }
  explicit ExchangeItemDetailInfo(const KVNF::InvenItemExchangeQueryDetailResult* result) { Copy(result); }

  // All zero without a source.
  void Copy(const ExchangeItemDetailInfo* other);
  void Copy(const KVNF::InvenItemExchangeQueryDetailResult* result);

  std::int64_t _orderID = 0;
  std::int64_t _ownerAid = 0;
  std::int64_t _remainTime = 0;
  std::int64_t _price = 0;
  std::int64_t _count = 0;
};
