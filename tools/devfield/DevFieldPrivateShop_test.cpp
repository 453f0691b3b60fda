// Private shops in the field server: stocking and opening a shop, what the
// others see of it, buying from it, selling out, collecting the proceeds,
// and what the server refuses.
#include <gtest/gtest.h>

#include <map>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateShop.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldItems;
using devfield::DevFieldPrivateShop;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;
using Player = devfield::testing::DevFieldPlayer;

// The characters that the accounts "dev" and "peer" play; the second keeps the shop in these
// tests.
constexpr std::int64_t kTester = 1001, kDevFieldPrivateShopTestPeer = 1002;
constexpr int kGold = 101, kBox = 6001;
// Inventory numbers as the requests carry them. Gold is counted in inventory 1, written out where
// it is used.
constexpr int kBag = 2, kShop = 5, kSales = 6;

DevFieldScenario MainRoad() {
  std::string error;
  std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  // ASSERT_TRUE can't be used in a function that returns a value, so a failed load is recorded
  // here and the test goes on with an empty scenario.
  EXPECT_TRUE(s) << error;
  return s.value_or(DevFieldScenario{});
}

// Each test gets its own gateway and a server with a freshly loaded scenario, so gold, items and
// shops don't carry over. Players connect through the gateway's port and see only what is sent to
// them.
class DevFieldPrivateShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gw.Start());
    field = std::make_unique<DevFieldServer>(MainRoad());
    field->Attach(gw);
  }
  void TearDown() override {
    // Takes SetUp apart in reverse: the server lets go of the gateway before that stops, and is
    // destroyed last. The players are locals of the test body and are gone by now.
    field->Detach();
    gw.Stop();
    field.reset();
  }
  std::unique_ptr<Player> Enter(const std::string& account) {
    auto p = std::make_unique<Player>(gw.Port());
    EXPECT_TRUE(p->Open());
    p->Enter(account);
    return p;
  }
  static KVNF::InvenItemQueryResult Listed(Player& p, int inven) {
    KVNF::cs_management_item_list_req req;
    req.set_context(9);
    // Also makes the server add the shop's status to the answer, so OnItemListAnswer runs on each
    // listing.
    req.set_privatestore(true);
    req.add_query()->set_inven_type(inven);
    p.Send(req);
    const auto res = p.Next<KVNF::sc_management_item_list_res>();
    // A missing or unexpected answer comes back as an empty inventory.
    return res && res->query_size() == 1 ? res->query(0) : KVNF::InvenItemQueryResult{};
  }
  static std::int64_t IdOf(Player& p, int inven, int key) {
    // Kept in a named local because the loop walks a reference into it; a temporary would be
    // destroyed before the first step. Count does the same.
    const KVNF::InvenItemQueryResult listed = Listed(p, inven);
    for (const KVNF::InvenItem& i : listed.item())
      if (i.item().key() == key) return i.item().id();
    return 0;
  }
  static std::int64_t Count(Player& p, int inven, int key) {
    std::int64_t n = 0;
    const KVNF::InvenItemQueryResult listed = Listed(p, inven);
    for (const KVNF::InvenItem& i : listed.item()) n += i.item().key() == key ? i.item().count() : 0;
    return n;
  }
  // Moves part of a stack, by default from the bag into a shop slot at a unit price. With from and
  // to swapped it takes goods back, and price and slot are then passed as 0. Returns -1 if no
  // answer came.
  static int Stock(Player& p, std::int64_t id, std::int64_t amount, std::int64_t price, int slot, int from = kBag,
                   int to = kShop) {
    KVNF::cs_management_item_change_req req;
    req.set_context(42);
    req.set_action(DevFieldItems::kMove);
    req.set_inven_type(from);
    req.set_value(to);
    KVNF::ItemIdAmountParam& a = *req.add_itemidamounts();
    a.set_itemids(id);
    a.set_amount(amount);
    a.set_price(price);
    a.set_slot(slot);
    p.Send(req);
    // The context set above picks this request's own answer out of the stream.
    const auto res = p.NextWhere<KVNF::sc_management_item_change_res>(
        [](const KVNF::sc_management_item_change_res& r) { return r.context() == 42; });
    return res ? res->result() : -1;
  }
  // Sends one shop action and waits for the answer with the same action code. Each argument left
  // out is sent as zero or empty, so a call names just the fields its action reads.
  static KVNF::sc_privateshop_item_action_res Act(Player& p, int action, std::int64_t aid = 0, std::int64_t item = 0,
                                                 std::int64_t value = 0, std::int64_t price = 0,
                                                 const std::string& msg = {}, std::vector<std::int64_t> ids = {}) {
    KVNF::cs_privateshop_item_action_req req;
    req.set_action(action);
    req.set_aid(aid);
    req.set_item_id(item);
    req.set_value(value);
    req.set_price(price);
    req.set_msg(msg);
    for (std::int64_t id : ids) req.add_item_ids(id);
    p.Send(req);
    return p.NextWhere<KVNF::sc_privateshop_item_action_res>(
                [action](const KVNF::sc_privateshop_item_action_res& r) { return r.action() == action; })
        .value_or(KVNF::sc_privateshop_item_action_res{});
  }

  devgateway::DevGateway gw;
  std::unique_ptr<DevFieldServer> field;
};

TEST_F(DevFieldPrivateShopTest, AStockedShopOpensIsSeenBoughtFromSoldOutAndPaysItsOwner) {
  auto tester = Enter("dev");
  auto peer = Enter("peer");
  const std::int64_t box = IdOf(*peer, kBag, kBox);
  ASSERT_NE(box, 0);
  // Nothing is stocked yet, so opening fails on the missing goods.
  EXPECT_EQ(Act(*peer, DevFieldPrivateShop::kOpen, 0, 0, 0, 0, "x").result(), DevFieldPrivateShop::kNoGoods);
  // Stocks both of the peer's boxes at 100 each, enough for the two single purchases that will
  // empty the shop.
  EXPECT_EQ(Stock(*peer, box, 2, 100, 1), 0);
  const KVNF::InvenItemQueryResult stocked = Listed(*peer, kShop);
  ASSERT_EQ(stocked.item_size(), 1);
  EXPECT_EQ(stocked.item(0).price(), 100);
  EXPECT_EQ(stocked.item(0).slot(), 1);

  const auto opened = Act(*peer, DevFieldPrivateShop::kOpen, 0, 0, 0, 0, " Cheap boxes ");
  ASSERT_EQ(opened.result(), 0);
  ASSERT_EQ(opened.remain_list_size(), 1);
  // Waits for an update of the peer that carries a state, passing over updates of others and those
  // without one.
  const auto seen = tester->NextWhere<KVNF::sc_channel_command_push>([](const KVNF::sc_channel_command_push& p) {
    return p.pcupdate_size() > 0 && p.pcupdate(0).id() == kDevFieldPrivateShopTestPeer && p.pcupdate(0).state_size() > 0;
  });
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->pcupdate(0).state(0), DevFieldPrivateShop::kStatePrivateShop);
  // The inner space is gone as well as the outer ones.
  EXPECT_EQ(seen->pcupdate(0).update_display().display_info(0).context(), "Cheapboxes");
  EXPECT_EQ(Stock(*peer, box, 1, 0, 0, kShop, kBag), DevFieldItems::kRefused);  // goods stay while open
  EXPECT_TRUE(Listed(*peer, kShop).item_size() == 1);

  KVNF::cs_privateshop_item_list_req ask;
  ask.set_aid(kDevFieldPrivateShopTestPeer);
  tester->Send(ask);
  const auto goods = tester->Next<KVNF::sc_privateshop_item_list_res>();
  ASSERT_TRUE(goods);
  ASSERT_EQ(goods->items_size(), 1);
  const std::int64_t good = goods->items(0).item().id();
  EXPECT_EQ(Act(*tester, DevFieldPrivateShop::kLookUp, kDevFieldPrivateShopTestPeer, good).price(), 100);
  // Three refusals, each with one thing wrong: a price of 1 instead of 100, a count of 3 where 2
  // are left, and the owner as buyer. The gold and box counts further down would show if one of
  // them had gone through.
  EXPECT_EQ(Act(*tester, DevFieldPrivateShop::kBuy, kDevFieldPrivateShopTestPeer, good, 1, 1).result(), DevFieldPrivateShop::kWrongPrice);
  EXPECT_EQ(Act(*tester, DevFieldPrivateShop::kBuy, kDevFieldPrivateShopTestPeer, good, 3, 100).result(), DevFieldPrivateShop::kGoodGone);
  EXPECT_EQ(Act(*peer, DevFieldPrivateShop::kBuy, kDevFieldPrivateShopTestPeer, good, 1, 100).result(), DevFieldPrivateShop::kOwnShop);
  const std::int64_t boxes = Count(*tester, kBag, kBox);
  EXPECT_EQ(Act(*tester, DevFieldPrivateShop::kBuy, kDevFieldPrivateShopTestPeer, good, 1, 100).result(), 0);
  // Sent by hand because Act waits for the answer, while the closing push goes out before it: Buy
  // closes the shop before OnAction answers.
  KVNF::cs_privateshop_item_action_req last;
  last.set_action(DevFieldPrivateShop::kBuy);
  last.set_aid(kDevFieldPrivateShopTestPeer);
  last.set_item_id(good);
  last.set_value(1);
  last.set_price(100);
  tester->Send(last);  // the last good: the shop sells out
  const auto soldOut = tester->NextWhere<KVNF::sc_privateshop_item_update_push>(
      [](const KVNF::sc_privateshop_item_update_push& p) { return p.owner_aid() == kDevFieldPrivateShopTestPeer; });
  ASSERT_TRUE(soldOut);
  // Selling out sets this flag; a shop its owner stops would send 0 here with is_closed still 1.
  EXPECT_EQ(soldOut->is_sold_out(), 1);
  EXPECT_EQ(soldOut->is_closed(), 1);
  EXPECT_EQ(Count(*tester, kBag, kBox), boxes + 2);
  // Two boxes at 100 took 200 from the 500 the tester started with.
  EXPECT_EQ(Count(*tester, 1, kGold), 300);
  // The closed shop is noticed before the good is looked for, hence no shop and not a missing
  // good.
  EXPECT_EQ(Act(*tester, DevFieldPrivateShop::kBuy, kDevFieldPrivateShopTestPeer, good, 1, 100).result(), DevFieldPrivateShop::kNoShop);

  const KVNF::InvenItemQueryResult sales = Listed(*peer, kSales);
  // Allows one sale record or two, since the proceeds agree: 95 twice, or 200 less 10.
  ASSERT_GE(sales.item_size(), 1);
  std::vector<std::int64_t> ids;
  for (const KVNF::InvenItem& s : sales.item()) ids.push_back(s.item().id());
  // Passing the tester's id shows that the aid has no effect on collecting: the peer's own sales
  // are searched, and 999 is not among them.
  EXPECT_EQ(Act(*peer, DevFieldPrivateShop::kCollect, kTester, 0, 0, 0, "", {999}).result(), DevFieldPrivateShop::kGoodGone);
  EXPECT_EQ(Act(*peer, DevFieldPrivateShop::kCollect, kTester, 0, 0, 0, "", ids).result(), 0);
  // The peer's 500 plus 95 for each box, the price of 100 less 5 percent.
  EXPECT_EQ(Count(*peer, 1, kGold), 500 + 2 * 95);
  EXPECT_EQ(Listed(*peer, kSales).item_size(), 0);
}

TEST_F(DevFieldPrivateShopTest, StockingRefusesTakenSlotsBadPricesAndTooMuch) {
  auto peer = Enter("peer");
  const std::int64_t box = IdOf(*peer, kBag, kBox);
  // The price must lie from 1 to kMaxShopPrice; these two calls try the values just outside.
  EXPECT_EQ(Stock(*peer, box, 1, 0, 1), DevFieldItems::kRefused);
  EXPECT_EQ(Stock(*peer, box, 1, DevFieldItems::kMaxShopPrice + 1, 1), DevFieldItems::kRefused);
  EXPECT_EQ(Stock(*peer, box, 1, 10, 4), DevFieldItems::kRefused);  // three slots
  // The peer holds 2 boxes, so 3 is more than the stack has.
  EXPECT_EQ(Stock(*peer, box, 3, 10, 1), DevFieldItems::kTooMany);
  EXPECT_EQ(Stock(*peer, box, 1, 10, 1), 0);
  EXPECT_EQ(Stock(*peer, box, 1, 10, 1), DevFieldItems::kRefused);  // slot 1 is taken
  // Goods are addressed by the id listed in the shop inventory, so it is looked up again after the
  // move.
  const std::int64_t inShop = IdOf(*peer, kShop, kBox);
  // Taking goods back works here because the shop was never opened; while one is open the same
  // move is refused.
  EXPECT_EQ(Stock(*peer, inShop, 1, 0, 0, kShop, kBag), 0);
  EXPECT_EQ(Count(*peer, kBag, kBox), 2);
  EXPECT_EQ(Listed(*peer, kShop).item_size(), 0);
}

// No ticket is sold, so no item the client names opens a shop as one: a
// stocked shop asked open with the box or the gold as its ticket stays
// closed, and nothing is taken.
TEST_F(DevFieldPrivateShopTest, AnItemThatIsNoTicketOpensNoShop) {
  auto peer = Enter("peer");
  const std::int64_t box = IdOf(*peer, kBag, kBox);
  // With goods in a slot, a refusal below can't come from an empty shop.
  ASSERT_EQ(Stock(*peer, box, 1, 10, 1), 0);
  // Both counts are taken after stocking, so the box now in the shop is not mistaken for one taken
  // as a ticket.
  const std::int64_t gold = Count(*peer, 1, kGold);
  const std::int64_t boxes = Count(*peer, kBag, kBox);
  for (const int ticket : {kBox, kGold}) {
    KVNF::cs_privateshop_item_action_req req;
    req.set_action(DevFieldPrivateShop::kOpenWithTicket);
    req.set_item_key(ticket);
    req.set_msg("shop");
    peer->Send(req);
    const auto res = peer->Next<KVNF::sc_privateshop_item_action_res>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->result(), DevFieldPrivateShop::kGoodGone) << ticket;
  }
  EXPECT_EQ(Count(*peer, 1, kGold), gold);
  EXPECT_EQ(Count(*peer, kBag, kBox), boxes);
  auto dev = Enter("dev");
  // Count and price match the stocked good, which leaves the closed shop as the only ground for
  // refusal.
  EXPECT_EQ(Act(*dev, DevFieldPrivateShop::kBuy, kDevFieldPrivateShopTestPeer, IdOf(*peer, kShop, kBox), 1, 10).result(),
            DevFieldPrivateShop::kNoShop)
      << "the shop stays closed";
}

TEST_F(DevFieldPrivateShopTest, TitlesLoseTheirSpacesAndStopAtTwentyCharacters) {
  // These checks call the two public helpers directly and send no request.
  EXPECT_EQ(DevFieldPrivateShop::CleanTitle(" a b\tc "), "abc");
  EXPECT_EQ(DevFieldPrivateShop::CleanTitle(std::string(30, 'x')), std::string(20, 'x'));
  // The gross is 999 and the fee 49.95; rounding the fee up instead of down would give 949.
  EXPECT_EQ(DevFieldPrivateShop::Proceeds(333, 3), 950);
}

}  // namespace
