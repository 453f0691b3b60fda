// The market of the field server: a registration with its fee, the search
// by depth, category and page, one purchase of a listing and the refusals
// around it, the seller's lists, price edit, taking back and settlement.
#include <gtest/gtest.h>

#include <memory>

#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldExchange.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldExchange;
using devfield::DevFieldItems;
using Player = devfield::testing::DevFieldPlayer;

// Must be the id the peer gets on joining: Act names it as the seller in each action, and the
// first test compares it with a listing's owner.
constexpr std::int64_t kPeer = 1002;
// The fee, the purchase price and the payout are all in gold, so one balance shows each of them.
// The box is sold under category 2, not under kWeapons.
constexpr int kDevFieldExchangeTestGold = 101, kSword = 2101, kDevFieldExchangeTestBox = 6001, kWeapons = 1;
// The inventory numbers are written out instead of taken from DevFieldExchange, so a changed
// number there fails here.
constexpr int kBag = 2, kUser = 1, kSell = 10, kSettlement = 11, kRecord = 13;

// Two players in one field: the peer sells, the dev buys. Each helper sends one request and waits
// for its answer before it returns, so the steps of a test run strictly in order. Move and Act
// give back the result code, 0 for success and -1 when no answer came.
class DevFieldExchangeTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal failure inside the base SetUp returns only from that function, so without this check
    // the joins would run on a field that is not up.
    if (HasFatalFailure()) return;
    dev = &Join("dev");
    peer = &Join("peer");
  }

  // The id of the first entry with this key, or 0 when the inventory has none; callers check for 0
  // where a missing item would blur the result.
  static std::int64_t IdOf(Player& player, int inven, int key) {
    const KVNF::InvenItemQueryResult listed = player.Listed(inven);
    for (const KVNF::InvenItem& i : listed.item()) {
      if (i.item().key() == key) return i.item().id();
    }
    return 0;
  }
  // The id is an item's when something is put up for sale, but a listing's order id when it is
  // taken back or settled, as the market inventories list orders as items.
  static int Move(Player& player, int from, int to, std::int64_t id, std::int64_t amount, std::int64_t price) {
    KVNF::cs_management_item_change_req req;
    req.set_context(2);
    req.set_action(2);
    req.set_inven_type(from);
    req.set_value(to);
    KVNF::ItemIdAmountParam& entry = *req.add_itemidamounts();
    entry.set_itemids(id);
    entry.set_amount(amount);
    entry.set_price(price);
    player.Send(req);
    const auto res = player.Next<KVNF::sc_management_item_change_res>();
    EXPECT_TRUE(res);
    return res ? res->result() : -1;
  }
  // The start is the last index already seen, so 0 asks for the first page. The context differs by
  // depth (1003 for depth 3), which exposes an answer that belongs to a search of another depth.
  static KVNF::sc_exchange_item_list_res Search(Player& player, int step, int category, int itemKey = 0,
                                                std::int64_t start = 0, int view = 30) {
    KVNF::cs_exchange_item_list_req req;
    req.set_context(1000 + step);
    req.set_step(step);
    req.set_filter(category);
    req.set_item_key(itemKey);
    req.set_start_idx(start);
    req.set_view_count(view);
    player.Send(req);
    const auto res = player.Next<KVNF::sc_exchange_item_list_res>();
    EXPECT_TRUE(res);
    EXPECT_EQ(res ? res->context() : 0, 1000 + step);
    return res ? *res : KVNF::sc_exchange_item_list_res();
  }
  // Action 0 buys, 1 changes the price and 2 registers an expired listing again. Price, key and
  // count are what the player claims to have seen, which is how a test makes a purchase that does
  // not match the listing.
  static int Act(Player& player, int action, std::int64_t order, std::int64_t price, int key, std::int64_t count) {
    KVNF::cs_exchange_item_action_req req;
    req.set_context(5000);
    req.set_action(action);
    req.set_aid(kPeer);
    req.set_item_id(order);
    // Registering again takes a list of orders, so the order goes into the repeated field too.
    if (action == 2) req.add_item_ids(order);
    req.set_price(price);
    req.set_item_key(key);
    req.set_value(count);
    player.Send(req);
    const auto res = player.Next<KVNF::sc_exchange_item_action_res>();
    EXPECT_TRUE(res);
    return res ? res->result() : -1;
  }
  // The peer lists its sword for 300; the listing's order id.
  std::int64_t PeerSellsSword() {
    const std::int64_t sword = IdOf(*peer, kBag, kSword);
    EXPECT_NE(sword, 0);
    EXPECT_EQ(Move(*peer, kBag, kSell, sword, 1, 300), 0);
    // Move returns only a result code, so the order id is read from a depth 3 search. The sword
    // must be the only one on sale: with none or several the helper returns 0.
    const auto listings = Search(*dev, 3, kWeapons, kSword);
    return listings.result_size() == 1 ? listings.result(0).item().order_id() : 0;
  }

  Player* dev = nullptr;
  Player* peer = nullptr;
};

TEST_F(DevFieldExchangeTest, AListingIsSoldOnceAndItsSellerSettlesThePriceLessTheCommission) {
  const std::int64_t goldBefore = peer->Held(kUser, kDevFieldExchangeTestGold);
  const std::int64_t order = PeerSellsSword();
  // Fatal, because a 0 from the helper would make the later checks fail for reasons that have
  // nothing to do with the sale.
  ASSERT_GE(order, DevFieldExchange::kFirstOrder);
  EXPECT_EQ(peer->Held(kBag, kSword), 0);
  EXPECT_EQ(peer->Held(kUser, kDevFieldExchangeTestGold), goldBefore - 10);  // the fee
  const KVNF::InvenItemQueryResult selling = peer->Listed(kSell);
  ASSERT_EQ(selling.item_size(), 1);
  EXPECT_EQ(selling.item(0).item().id(), order);
  EXPECT_EQ(selling.item(0).price(), 300);
  // One listing is in it and the size is still 10: this is the inventory's room, not the number of
  // listings.
  EXPECT_EQ(selling.inven_size(), 10);

  // The search finds it by category at every depth; another category not.
  const auto items = Search(*dev, 1, kWeapons);
  ASSERT_EQ(items.result_size(), 1);
  EXPECT_EQ(items.result(0).item_key(), kSword);
  EXPECT_EQ(items.result(0).min_price(), 300);
  // Indexes start at 1, which leaves 0 free as the start that means "from the beginning".
  EXPECT_EQ(items.result(0).index(), 1);
  EXPECT_EQ(Search(*dev, 1, 2).result_size(), 0);
  EXPECT_EQ(Search(*dev, 2, kWeapons, kSword).result_size(), 1);
  const auto listings = Search(*dev, 3, kWeapons, kSword);
  ASSERT_EQ(listings.result_size(), 1);
  const KVNF::InvenItemExchangeQueryDetailResult listing = listings.result(0).item();
  EXPECT_EQ(listing.onwer_aid(), kPeer);
  EXPECT_EQ(listing.count(), 1);

  // Its seller cannot buy it, nor anyone at another price.
  EXPECT_EQ(Act(*peer, 0, order, 300, kSword, 1), DevFieldExchange::kRefused);
  EXPECT_EQ(Act(*dev, 0, order, 1, kSword, 1), DevFieldExchange::kRefused);
  // Read after the refusals, so that the differences below come from the one purchase alone.
  const std::int64_t devGold = dev->Held(kUser, kDevFieldExchangeTestGold);
  const std::int64_t devSwords = dev->Held(kBag, kSword);
  EXPECT_EQ(Act(*dev, 0, order, 300, kSword, 1), 0);
  EXPECT_EQ(dev->Held(kUser, kDevFieldExchangeTestGold), devGold - 300);
  EXPECT_EQ(dev->Held(kBag, kSword), devSwords + 1);
  // The same request as the one that succeeded, from the same buyer: only the listing's state has
  // changed, hence kGone and not kRefused.
  EXPECT_EQ(Act(*dev, 0, order, 300, kSword, 1), DevFieldExchange::kGone);
  EXPECT_EQ(Search(*dev, 1, kWeapons).result_size(), 0);

  // The sale waits for the seller: settled, the price less 5% arrives.
  EXPECT_EQ(peer->Listed(kSell).item_size(), 0);
  ASSERT_EQ(peer->Listed(kSettlement).item_size(), 1);
  EXPECT_EQ(Move(*peer, kSettlement, kRecord, order, 1, 300), 0);
  // 5% of 300 is 15, so 285 is paid out; with the fee of 10 gone before, the peer ends 275 above
  // its first balance.
  EXPECT_EQ(peer->Held(kUser, kDevFieldExchangeTestGold), goldBefore - 10 + 285);
  EXPECT_EQ(peer->Listed(kSettlement).item_size(), 0);
  EXPECT_EQ(peer->Listed(kRecord).item_size(), 1);
  EXPECT_EQ(Move(*peer, kSettlement, kRecord, order, 1, 300), DevFieldItems::kNotHeld);  // settled once
}

TEST_F(DevFieldExchangeTest, ARegistrationOutsideItsBoundsOrABuyerWithoutMoneyIsRefused) {
  const std::int64_t box = IdOf(*peer, kBag, kDevFieldExchangeTestBox);
  ASSERT_NE(box, 0);
  // Price 0, a price one above the maximum and a count of 0 each break one bound while the rest of
  // the request is valid.
  EXPECT_EQ(Move(*peer, kBag, kSell, box, 1, 0), DevFieldItems::kRefused);
  EXPECT_EQ(Move(*peer, kBag, kSell, box, 1, DevFieldExchange::kPriceMax + 1), DevFieldItems::kRefused);
  EXPECT_EQ(Move(*peer, kBag, kSell, box, 0, 10), DevFieldItems::kRefused);
  // The peer holds two boxes, so three is too many, which has a code of its own apart from an item
  // not held at all.
  EXPECT_EQ(Move(*peer, kBag, kSell, box, 3, 10), DevFieldItems::kTooMany);
  EXPECT_EQ(Move(*peer, kBag, kSell, 424242, 1, 10), DevFieldItems::kNotHeld);
  const std::int64_t gold = IdOf(*peer, kUser, kDevFieldExchangeTestGold);
  const std::int64_t purse = peer->Held(kUser, kDevFieldExchangeTestGold);
  ASSERT_NE(gold, 0);
  EXPECT_EQ(Move(*peer, kUser, kSell, gold, 10, 10), DevFieldItems::kRefused) << "a currency is not for sale";
  EXPECT_EQ(peer->Held(kUser, kDevFieldExchangeTestGold), purse);
  // Still two boxes after all the refusals: none of them took part of the stack.
  EXPECT_EQ(peer->Held(kBag, kDevFieldExchangeTestBox), 2);
  // Part of a stack goes up for sale, the rest stays.
  EXPECT_EQ(Move(*peer, kBag, kSell, box, 1, 999), 0);
  EXPECT_EQ(peer->Held(kBag, kDevFieldExchangeTestBox), 1);
  const auto found = Search(*dev, 3, 2, kDevFieldExchangeTestBox);
  ASSERT_EQ(found.result_size(), 1);
  // The dev can pay 300 in the first test but not 999 here, so the dev's starting gold has to stay
  // between 300 and 998 for both tests to hold.
  EXPECT_EQ(Act(*dev, 0, found.result(0).item().order_id(), 999, kDevFieldExchangeTestBox, 1), DevFieldExchange::kShort);
}

TEST_F(DevFieldExchangeTest, TheSellerChangesThePriceOrTakesTheListingBack) {
  const std::int64_t order = PeerSellsSword();
  // To anyone but its seller the listing does not exist for a price change, so the answer is
  // kGone; the seller's own bad price, next, is kRefused.
  EXPECT_EQ(Act(*dev, 1, order, 50, kSword, 1), DevFieldExchange::kGone);  // not the dev's
  EXPECT_EQ(Act(*peer, 1, order, 0, kSword, 1), DevFieldExchange::kRefused);
  EXPECT_EQ(Act(*peer, 1, order, 250, kSword, 1), 0);
  EXPECT_EQ(Search(*dev, 3, kWeapons, kSword).result(0).item().price(), 250);
  // Only an expired listing can be registered again.
  EXPECT_EQ(Act(*peer, 2, order, 0, kSword, 1), DevFieldExchange::kGone);  // still on sale
  EXPECT_EQ(Move(*dev, kSell, 0, order, 1, 250), DevFieldItems::kNotHeld);
  EXPECT_EQ(Move(*peer, kSell, 0, order, 1, 250), 0);
  // The move named inventory 0 as its target, yet the sword is back in the bag it came from.
  EXPECT_EQ(peer->Held(kBag, kSword), 1);
  EXPECT_EQ(Search(*dev, 1, kWeapons).result_size(), 0);
}

TEST_F(DevFieldExchangeTest, TheSearchPagesFromTheLastIndexItWasGiven) {
  // The dearer box goes up first, so the order found below can only come from sorting by price,
  // not from the order of registration.
  ASSERT_EQ(Move(*peer, kBag, kSell, IdOf(*peer, kBag, kDevFieldExchangeTestBox), 1, 11), 0);
  ASSERT_EQ(Move(*peer, kBag, kSell, IdOf(*peer, kBag, kDevFieldExchangeTestBox), 1, 10), 0);
  const auto first = Search(*dev, 3, 2, kDevFieldExchangeTestBox, 0, 1);
  ASSERT_EQ(first.result_size(), 1);
  EXPECT_EQ(first.result(0).item().price(), 10);  // the cheapest first
  // The index of the last result seen is the next start: after index 1 the page begins with the
  // second listing, and after the second there is nothing left.
  const auto second = Search(*dev, 3, 2, kDevFieldExchangeTestBox, first.result(0).index(), 1);
  ASSERT_EQ(second.result_size(), 1);
  EXPECT_EQ(second.result(0).item().price(), 11);
  EXPECT_EQ(Search(*dev, 3, 2, kDevFieldExchangeTestBox, second.result(0).index(), 1).result_size(), 0);
  const auto items = Search(*dev, 1, 2);
  ASSERT_EQ(items.result_size(), 1);
  // Depth 1 folds both listings into one row for the item, with their total and the lower of the
  // prices 10 and 11.
  EXPECT_EQ(items.result(0).total_count(), 2);
  EXPECT_EQ(items.result(0).min_price(), 10);
}

}  // namespace

namespace {

// The item information of a listing (by seller and order) or of a made item.
KVNF::sc_management_item_info_res Info(Player& player, const KVNF::InvenItemInfoQuery& query) {
  KVNF::cs_management_item_info_req req;
  req.set_context(88);
  *req.add_query() = query;
  player.Send(req);
  const auto res = player.NextWhere<KVNF::sc_management_item_info_res>([](const auto& r) { return r.context() == 88; });
  // One query gets one result even when nothing is found; the result then has no item, which is
  // why callers read result(0) and count its items.
  EXPECT_TRUE(res && res->result_size() == 1);
  return res ? *res : KVNF::sc_management_item_info_res();
}

TEST_F(DevFieldExchangeTest, TheItemInformationOfAListingIsItsItemWhileOnSaleAndAMadeItemIsTheCatalogs) {
  const std::int64_t order = PeerSellsSword();
  ASSERT_NE(order, 0);
  KVNF::InvenItemInfoQuery listing;
  listing.set_exhange_owner_aid(kPeer);
  listing.set_exhange_order_id(order);
  KVNF::sc_management_item_info_res res = Info(*dev, listing);
  ASSERT_EQ(res.result(0).item_size(), 1);
  EXPECT_EQ(res.result(0).item(0).item().key(), kSword);
  EXPECT_EQ(res.result(0).item(0).price(), 300);

  // Another seller named, or the listing sold: no item.
  listing.set_exhange_owner_aid(kPeer + 1);
  // Seller and order must both match; the right order under a wrong seller finds nothing.
  EXPECT_EQ(Info(*dev, listing).result(0).item_size(), 0);
  listing.set_exhange_owner_aid(kPeer);
  ASSERT_EQ(Act(*dev, 0, order, 300, kSword, 1), 0);
  EXPECT_EQ(Info(*dev, listing).result(0).item_size(), 0);

  // A made item needs no seller or order, and it is found although the sword's listing has just
  // been sold. A key the catalog lacks gives an empty result.
  KVNF::InvenItemInfoQuery made;
  made.mutable_make_info()->set_item_key(kSword);
  made.mutable_make_info()->set_elv(3);
  res = Info(*dev, made);
  ASSERT_EQ(res.result(0).item_size(), 1);
  EXPECT_EQ(res.result(0).item(0).item().key(), kSword);
  made.mutable_make_info()->set_item_key(999999);
  EXPECT_EQ(Info(*dev, made).result(0).item_size(), 0);
}

}  // namespace
