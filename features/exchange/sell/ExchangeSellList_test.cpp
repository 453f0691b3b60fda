// The sell tab's listings: times left, order, ticks kept across lists,
// other contexts ignored, the bulk actions' entries.
#include "features/exchange/sell/ExchangeSellList.h"

#include <gtest/gtest.h>

#include "net/connector/records/items.pb.h"
#include "services/InvenType.h"

namespace {

using State = SellItemInfo::SellItemState;
constexpr std::int64_t kNow = 1000000, kDuration = 86400;
constexpr int kSellTimeProperty = 23;

KVNF::sc_management_item_list_res List(std::int64_t context, const std::vector<std::pair<std::int64_t, std::int64_t>>& listings) {
  KVNF::sc_management_item_list_res res;
  res.set_context(context);
  res.set_timestamp_unix(kNow);
  KVNF::InvenItemQueryResult& query = *res.add_query();
  query.set_inven_type(Define::Inventory::kSellInven);
  query.set_inven_size(10);
  for (auto [id, listedAt] : listings) {
    KVNF::InvenItem& item = *query.add_item();
    item.mutable_item()->set_id(id);
    item.mutable_item()->set_key(500);
    item.mutable_item()->set_count(2);
    item.set_price(id * 10);
    if (listedAt != 0) {
      KVNF::TextItem& time = *item.add_property();
      time.set_id(kSellTimeProperty);
      time.set_lvalue(listedAt);
    }
  }
  return res;
}

TEST(ExchangeSellList, ListingsAreOrderedTickedAndCountedByTheirTimeLeft) {
  ExchangeSellList list;
  // 3: one second left; 4: expired exactly; 5: no registration time; 6: 30 s left.
  ASSERT_TRUE(list.Apply(List(12, {{6, kNow - kDuration + 30}, {3, kNow - kDuration + 1}, {5, 0}, {4, kNow - kDuration}}), kDuration));
  ASSERT_EQ(list.Items().size(), 4u);
  EXPECT_EQ(list.SlotCount(), 10);
  std::vector<std::int64_t> order;
  for (const auto& info : list.Items()) order.push_back(info->ID);
  EXPECT_EQ(order, (std::vector<std::int64_t>{4, 5, 3, 6}));
  EXPECT_EQ(list.Items()[2]->State(), State::InProgress);
  EXPECT_EQ(list.Items()[2]->SellRemainTime, 1);
  EXPECT_EQ(list.PriceSum(), 180);

  list.Items()[0]->SetCheckBoxValue(true);  // expired 4
  list.Items()[3]->SetCheckBoxValue(true);  // on sale 6
  EXPECT_EQ(list.TickedExpired(), 1);
  EXPECT_EQ(list.TickedOnSale(), 1);
  const auto entries = list.Entries(State::Failed);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].itemids(), 4);
  EXPECT_EQ(entries[0].amount(), 2);
  EXPECT_EQ(entries[0].price(), 40);

  // A late answer of another screen changes nothing; a new own list keeps
  // the ticks of the listings still there.
  EXPECT_FALSE(list.Apply(List(13, {}), kDuration));
  EXPECT_EQ(list.Items().size(), 4u);
  ASSERT_TRUE(list.Apply(List(12, {{6, kNow - kDuration + 30}, {7, kNow}}), kDuration));
  EXPECT_EQ(list.Ids(State::InProgress), (std::vector<std::int64_t>{6}));
  list.SetAll(true);
  EXPECT_EQ(list.TickedOnSale(), 2);
  list.SetAll(false);
  EXPECT_EQ(list.TickedOnSale(), 0);
}

}  // namespace
