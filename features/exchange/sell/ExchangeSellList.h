#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/exchange/sell/SellItemInfo.h"

namespace KVNF {
class ItemIdAmountParam;
class sc_management_item_list_res;
}  // namespace KVNF

// The sell tab's listings as the list answers of its own context give
// them: expired listings first, then those on sale by time left, ties by
// id; the tick of a listing still listed survives a new list, new ones
// arrive unticked. An answer of another context changes nothing. It
// counts the ticked listings per state, sums the prices and makes the
// entries of the bulk actions.
class ExchangeSellList {
 public:
  static constexpr std::int64_t kSellContext = 12;
  using InfoPtr = std::shared_ptr<SellItemInfo>;

  // False for an answer of another context (nothing changes).
  bool Apply(const KVNF::sc_management_item_list_res& res, std::int64_t sellDuration);
  void SetAll(bool isOn);

  const std::vector<InfoPtr>& Items() const { return _items; }
  int SlotCount() const { return _slots; }
  int TickedOnSale() const;
  int TickedExpired() const;
  std::int64_t PriceSum() const;
  // The ticked listings of a state, as move entries (id, whole count,
  // listing price), and their ids.
  std::vector<KVNF::ItemIdAmountParam> Entries(SellItemInfo::SellItemState state) const;
  std::vector<std::int64_t> Ids(SellItemInfo::SellItemState state) const;

 private:
  std::vector<InfoPtr> Ticked(SellItemInfo::SellItemState state) const;

  std::vector<InfoPtr> _items;
  int _slots = 0;
};
