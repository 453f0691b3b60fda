#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "util/DateTime.h"

namespace KVNF {
class InvenItem;
}
namespace KVNFCopyClass {
class InvenItem;
}

// One sold listing of the settlement and record screens: the sold item's
// own copy, the price it sold for, what the seller receives after the
// commission and when it sold.
class SettlementItemInfo {
 public:
  // Throws std::invalid_argument for a missing record.
  explicit SettlementItemInfo(const KVNF::InvenItem* record);

  static std::int64_t GetSettlementPrice(std::int64_t price);
  // The sale time as local time: the short date, a space, "HH:mm:ss".
  std::string GetSellRecordTime() const;

  std::int64_t ID = 0;
  std::int32_t Slot = 0;
  std::int64_t Sell_Price = 0;
  std::int64_t Settlement_Price = 0;
  std::shared_ptr<KVNFCopyClass::InvenItem> InvenItem;
  DateTime SellRecordTimeUTC;
};
