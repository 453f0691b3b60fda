#pragma once

#include <cstdint>
#include <memory>

namespace KVNF {
class InvenItem;
}
namespace KVNFCopyClass {
class InvenItem;
}

// One of the player's exchange listings: the listed item's own copy, its
// slot, whether it is ticked for a bulk action, and the seconds of sale
// left when its list arrived (below 1: the sale period ran out).
class SellItemInfo {
 public:
  enum class SellItemState : int { InProgress = 0, Failed = 1 };

  // Throws std::invalid_argument for a missing record. A copy without a
  // registration time has no time left.
  SellItemInfo(const KVNF::InvenItem* record, std::int64_t serverUnixTime, std::int64_t sellDuration);

  void SetCheckBoxValue(bool value) { IsOn = value; }
  SellItemState State() const { return SellRemainTime < 1 ? SellItemState::Failed : SellItemState::InProgress; }

  std::int64_t ID = 0;
  std::int32_t Slot = 0;
  bool IsOn = false;
  std::shared_ptr<KVNFCopyClass::InvenItem> InvenItem;
  std::int64_t SellRemainTime = 0;
  std::int64_t ServerUnixTime = 0;
};
