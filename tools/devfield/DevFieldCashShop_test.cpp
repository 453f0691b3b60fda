// The cash shop in the field server: the pages and their products, a
// purchase with in-game currency, its limit and what the server refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "net/connector/records/items.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shop.pb.h"
#include "sdk/store/StoreReceipt.h"
#include "tools/devfield/DevFieldCashShop.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldCashShop;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

// Gold and the gem are held in a different inventory type from the potion and the fang, which
// Owned has to know when it asks for them.
constexpr int kGold = 101, kCashShopTestGem = 143, kPotion = 5001, kCashShopTestFang = 1001;
// The main road's products: a limited potion pack for gold, a store-priced
// box, and on page 2 a fang bundle for gold and a daily free gift.
constexpr int kPack = 1001, kStoreBox = 1002, kDaily = 1003, kGift = 1004;
// On page 3 an attendance of three days for gold; on page 4 the weekend
// bundle, two per account.
constexpr int kAttendance = 1005;
// On page 7 the hunter's mission pack: the wolf quest's mission (three
// potions) and the settlement's (a fang).
constexpr int kMissionPack = 1701;

// Runs a real field server behind a gateway on the main road scenario, with one player already in
// the field. Tests speak to it only through records, so they see what a client would. A derived
// fixture changes the scenario through Shape.
class DevFieldCashShopTest : public ::testing::Test {
 protected:
  // Shape has to run before the scenario is moved into the server, and the gateway must be started
  // before the player can use its port. The account name "dev" matters later: the store tests sign
  // receipts for the store id built from it.
  void SetUp() override {
    std::string error;
    std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(s) << error;
    Shape(*s);
    ASSERT_TRUE(gw.Start());
    field = std::make_unique<devfield::DevFieldServer>(std::move(*s));
    field->Attach(gw);
    player = std::make_unique<Player>(gw.Port());
    ASSERT_TRUE(player->Open());
    player->EnterWithTheBags("dev");
  }
  // Changes the main road's scenario before the server starts.
  virtual void Shape(DevFieldScenario& /*scenario*/) {}
  // Goes down in the reverse order of SetUp: the player's connection closes while the server is
  // still attached, and the gateway stops last.
  void TearDown() override {
    player.reset();
    field->Detach();
    gw.Stop();
  }
  // Sends one purchase and waits for its answer. A missing answer fails the test here, but an
  // empty record is returned so that the test can go on; its result reads as 0, so look at this
  // failure first.
  KVNF::sc_common_shop_purchase_res Buy(int uid, int count, int shopType = 1, int purchaseType = 0,
                                        const std::string& ad = "False") {
    KVNF::cs_common_shop_purchase_req req;
    req.set_shop_type(shopType);
    req.set_uid(uid);
    req.set_count(count);
    req.set_purchase_type(purchaseType);
    req.set_ad_value(ad);
    player->Send(req);
    auto res = player->Next<KVNF::sc_common_shop_purchase_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_common_shop_purchase_res{});
  }
  KVNF::sc_common_shop_product_list_res List(int page) {
    KVNF::cs_common_shop_product_list_req req;
    req.set_shop_type(1);
    req.set_shop_page(page);
    // The season flag is set for every page, so a page without season information lacks it by the
    // server's choice and not because it was not asked for.
    req.set_show_seasonpass_info(true);
    player->Send(req);
    auto res = player->Next<KVNF::sc_common_shop_product_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_common_shop_product_list_res{});
  }
  // Asks the server for the character's items and adds up the stacks of one key, since an item may
  // lie in more than one. Any key other than gold and the gem is looked for in inventory type 2.
  // Without an answer the total is 0.
  std::int64_t Owned(int key) {
    KVNF::cs_management_item_list_req req;
    req.add_query()->set_inven_type(key == kGold || key == kCashShopTestGem ? 1 : 2);
    player->Send(req);
    auto res = player->Next<KVNF::sc_management_item_list_res>();
    std::int64_t total = 0;
    if (res && res->query_size() == 1) {
      for (const KVNF::InvenItem& i : res->query(0).item()) total += i.item().key() == key ? i.item().count() : 0;
    }
    return total;
  }

  // Members are destroyed in reverse order, so the gateway outlives the server and the player even
  // when SetUp stops halfway.
  devgateway::DevGateway gw;
  std::unique_ptr<devfield::DevFieldServer> field;
  std::unique_ptr<Player> player;
};

TEST_F(DevFieldCashShopTest, ThePagesAndTheirProductsComeFromTheScenario) {
  KVNF::cs_common_shop_page_info_list_req req;
  req.set_shop_type(1);
  player->Send(req);
  auto pages = player->Next<KVNF::sc_common_shop_page_info_list_res>();
  ASSERT_TRUE(pages);
  // Counts the distinct pages of the scenario's products, so adding a product on a new page to the
  // main road changes this number.
  ASSERT_EQ(pages->pages_size(), 7);
  EXPECT_EQ(pages->pages(0).shop_page(), 1);
  EXPECT_EQ(pages->pages(0).product_count(), 2);
  EXPECT_EQ(pages->pages(1).shop_page(), 2);

  const auto list = List(1);
  EXPECT_EQ(list.shop_page(), 1);
  ASSERT_EQ(list.products_size(), 2);
  EXPECT_EQ(list.products(0).uid(), kPack);
  EXPECT_EQ(list.products(0).limit_info().status(), DevFieldCashShop::kBuyableCount);
  EXPECT_EQ(list.products(0).limit_info().status_count(), 2);
  // The limit's text line tells what is left of it.
  ASSERT_EQ(list.products(0).limit_info().status_info_size(), 1);
  const KVNF::TextItem& line = list.products(0).limit_info().status_info(0);
  EXPECT_EQ(line.id(), DevFieldCashShop::kShopExtraInfo);
  EXPECT_EQ(line.value(), DevFieldCashShop::kLimitText);
  // The first argument is what is left and the second the limit. They are equal here because
  // nothing has been bought yet.
  EXPECT_EQ(std::vector<std::string>(line.string_args().begin(), line.string_args().end()),
            (std::vector<std::string>{"2", "2"}));
  ASSERT_EQ(list.products(0).reward_items_size(), 1);
  EXPECT_EQ(list.products(0).reward_items(0).item().key(), kPotion);
  // The store box has no limit in this scenario, so it is plainly buyable and carries no count,
  // even though it cannot be bought with gold.
  EXPECT_EQ(list.products(1).limit_info().status(), DevFieldCashShop::kBuyable);
  // A page without products is still answered, with an empty list.
  EXPECT_EQ(List(9).products_size(), 0);
}

// One pack costs 100 gold and gives two potions. The limit of two packs is approached in steps:
// one bought, two more refused as 1 + 2 is above 2, the second bought, and then nothing left.
TEST_F(DevFieldCashShopTest, APurchaseTakesThePriceOfEveryUnitAndGivesTheRewardsUpToTheLimit) {
  const std::int64_t gold = Owned(kGold), potions = Owned(kPotion);
  const auto bought = Buy(kPack, 1);
  EXPECT_EQ(bought.result(), 0);
  EXPECT_EQ(bought.uid(), kPack);
  EXPECT_EQ(bought.count(), 1);
  ASSERT_GE(bought.result_items_size(), 1);
  EXPECT_EQ(bought.result_items(0).item().key(), kPotion);
  EXPECT_EQ(Owned(kGold), gold - 100);
  EXPECT_EQ(Owned(kPotion), potions + 2);
  // One of two left: two more pass the limit and change nothing.
  EXPECT_EQ(Buy(kPack, 2).result(), DevFieldCashShop::kAccountLimit);
  // The refused purchase must not have taken the price, and the next line shows that it was not
  // counted either: one pack is still left.
  EXPECT_EQ(Owned(kGold), gold - 100);
  EXPECT_EQ(List(1).products(0).limit_info().status_count(), 1);
  EXPECT_EQ(Buy(kPack, 1).result(), 0);
  EXPECT_EQ(List(1).products(0).limit_info().status(), DevFieldCashShop::kSoldOut);
  EXPECT_EQ(Buy(kPack, 1).result(), DevFieldCashShop::kAccountLimit);
}

// The advert flag is accepted because the gift is a daily-free product without a price. The second
// claim leaves the flag out, which is also a valid request, so the limit is what refuses it.
TEST_F(DevFieldCashShopTest, TheDailyGiftIsGivenFreeOnceToItsClaimWithTheAdvertFlag) {
  const std::int64_t gold = Owned(kGold), fangs = Owned(1001);
  const auto given = Buy(kGift, 1, 1, 0, "True");
  EXPECT_EQ(given.result(), 0);
  EXPECT_EQ(given.type(), DevFieldCashShop::kDailyFree);
  EXPECT_EQ(Owned(1001), fangs + 1);
  EXPECT_EQ(Owned(kGold), gold);
  EXPECT_EQ(Buy(kGift, 1).result(), DevFieldCashShop::kAccountLimit);
  EXPECT_EQ(Owned(1001), fangs + 1);
}

TEST_F(DevFieldCashShopTest, AnAttendanceGivesTheDaysUpToTheCurrentOneEachOnceAfterItIsBought) {
  KVNF::cs_common_shop_receive_extra_reward_req claim;
  claim.set_shop_type(1);
  // Context 1 claims everything open, so the entry names the product and no day ids.
  claim.set_context(1);
  claim.add_rewards()->set_uid(kAttendance);
  const auto Claim = [&] {
    player->Send(claim);
    auto res = player->Next<KVNF::sc_common_shop_receive_extra_reward_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_common_shop_receive_extra_reward_res{});
  };
  // Claimed before the purchase, the attendance gives nothing. This refusal is told apart from the
  // later one for a day already collected.
  EXPECT_EQ(Claim().result(), DevFieldCashShop::kNotBought);
  auto before = List(3);
  ASSERT_EQ(before.products_size(), 1);
  EXPECT_EQ(before.products(0).limit_info().status(), DevFieldCashShop::kBuyable);
  ASSERT_EQ(before.products(0).condition_rewards_size(), 3);
  EXPECT_EQ(before.products(0).condition_rewards(0).status(), DevFieldCashShop::kDayNone);
  EXPECT_TRUE(before.products(0).condition_rewards(2).main_display());
  ASSERT_EQ(Buy(kAttendance, 1).result(), 0);
  const auto bought = List(3).products(0);
  EXPECT_EQ(bought.limit_info().status(), DevFieldCashShop::kRewardAvailable);
  EXPECT_EQ(bought.limit_info().status_daydiff(), 1);
  // The current day is fixed at 1 in the field, so after the purchase day 1 is open and day 2 is
  // not, however long the test runs.
  EXPECT_EQ(bought.condition_rewards(0).status(), DevFieldCashShop::kDayEnable);
  EXPECT_EQ(bought.condition_rewards(1).status(), DevFieldCashShop::kDayNone);
  const std::int64_t potions = Owned(kPotion);
  // Both entries alone would be valid. Each would find day 1 still open, because the claimed state
  // is written only at the end, so the server has to refuse the repeated product itself.
  KVNF::cs_common_shop_receive_extra_reward_req twice = claim;
  twice.add_rewards()->set_uid(kAttendance);
  player->Send(twice);
  const auto doubled = player->Next<KVNF::sc_common_shop_receive_extra_reward_res>();
  ASSERT_TRUE(doubled);
  EXPECT_EQ(doubled->result(), DevFieldCashShop::kBadRequest) << "one attendance named twice";
  EXPECT_EQ(Owned(kPotion), potions);
  // This claim succeeds only because the doubled one before it recorded nothing. It gives day 1
  // alone, worth one potion.
  const auto got = Claim();
  EXPECT_EQ(got.result(), 0);
  EXPECT_EQ(got.context(), 1);
  ASSERT_EQ(got.rewards_size(), 1);
  EXPECT_EQ(got.rewards(0).condition_rewards_size(), 1);
  EXPECT_EQ(Owned(kPotion), potions + 1);
  EXPECT_EQ(List(3).products(0).condition_rewards(0).status(), DevFieldCashShop::kDayCompleted);
  EXPECT_EQ(Claim().result(), DevFieldCashShop::kAlreadyReceived);
  EXPECT_EQ(Owned(kPotion), potions + 1);
}

// Uses context 0 with a named id, the other way to claim besides taking everything open. The
// mission opens through the quest's completion and not through a day number.
TEST_F(DevFieldCashShopTest, AMissionPacksMissionIsCollectedOnceAfterItsQuestIsHandedIn) {
  KVNF::cs_common_shop_receive_extra_reward_req claim;
  claim.set_shop_type(1);
  claim.set_context(0);
  KVNF::CommonShopExtraReward& entry = *claim.add_rewards();
  entry.set_uid(kMissionPack);
  entry.add_condition_rewards(1);
  const auto Claim = [&] {
    player->Send(claim);
    auto res = player->Next<KVNF::sc_common_shop_receive_extra_reward_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_common_shop_receive_extra_reward_res{});
  };
  // Sends one step of the wolf quest and expects it to be accepted. The test uses action 0 first
  // and action 3 to hand the quest in.
  const auto Quest = [&](int action) {
    KVNF::cs_quest_action_req req;
    req.set_quest_id("main_100_1_1");
    req.set_action(action);
    player->Send(req);
    auto res = player->Next<KVNF::sc_quest_action_res>();
    EXPECT_TRUE(res && res->result() == 0);
  };
  // Asks for the status of the two quests behind the missions and returns them by id. Quests in an
  // ignored status are left out of the answer, so a missing entry in the map has a meaning of its
  // own.
  const auto MissionQuests = [&] {
    KVNF::cs_quest_tab_list_req req;
    req.set_context(8);
    req.add_quest_list("main_100_1_1");
    req.add_quest_list("settle_100_1");
    for (int ignored : {0, 4, 6}) req.add_ignore_status(ignored);
    player->Send(req);
    auto res = player->Next<KVNF::sc_quest_tab_list_res>();
    EXPECT_TRUE(res);
    std::map<std::string, int> statuses;
    if (res && res->quests_size() > 0) {
      for (const KVNF::Quest& q : res->quests(0).quest()) statuses[q.id()] = q.status();
    }
    return statuses;
  };
  const auto list = List(7);
  ASSERT_EQ(list.products_size(), 2);
  ASSERT_EQ(list.products(0).condition_rewards_size(), 2);
  EXPECT_EQ(list.products(0).condition_rewards(0).condition_type(), DevFieldCashShop::kQuestCondition);
  EXPECT_EQ(list.products(0).condition_rewards(0).condition_value(), "main_100_1_1");
  EXPECT_EQ(list.products(0).condition_rewards(1).condition_value(), "settle_100_1");
  EXPECT_EQ(Claim().result(), DevFieldCashShop::kNotBought);
  ASSERT_EQ(Buy(kMissionPack, 1).result(), 0);
  // Bought, but the quest is not done: nothing to collect.
  EXPECT_EQ(List(7).products(0).condition_rewards(0).status(), DevFieldCashShop::kDayNone);
  // The pack is bought but its quest is open, so there is nothing to collect, and the server uses
  // the same result as for a reward already taken.
  EXPECT_EQ(Claim().result(), DevFieldCashShop::kAlreadyReceived);
  // Only the settlement quest is listed; the wolf quest is still in one of the ignored statuses.
  EXPECT_EQ(MissionQuests(), (std::map<std::string, int>{{"settle_100_1", 2}}));

  Quest(0);
  // The skill has to be used twice, and the wait between the two is needed because the second use
  // comes only once the skill is ready again.
  player->UseSkill(3001);
  ASSERT_TRUE(player->SkillReady());
  player->UseSkill(3001);
  Quest(3);
  // The kill also made the settlement completable; only handing in counts.
  EXPECT_EQ(MissionQuests(), (std::map<std::string, int>{{"main_100_1_1", 5}, {"settle_100_1", 3}}))
      << "the quest handed in is listed as completed";
  const auto done = List(7).products(0);
  EXPECT_EQ(done.condition_rewards(0).status(), DevFieldCashShop::kDayEnable);
  // The settlement quest is completable at this point but not handed in, so its mission stays
  // closed.
  EXPECT_EQ(done.condition_rewards(1).status(), DevFieldCashShop::kDayNone);
  const std::int64_t potions = Owned(kPotion);
  const auto got = Claim();
  EXPECT_EQ(got.result(), 0);
  ASSERT_EQ(got.rewards_size(), 1);
  ASSERT_EQ(got.rewards(0).condition_rewards_size(), 1);
  EXPECT_EQ(got.rewards(0).condition_rewards(0), 1);
  EXPECT_EQ(Owned(kPotion), potions + 3);
  EXPECT_EQ(List(7).products(0).condition_rewards(0).status(), DevFieldCashShop::kDayCompleted);
  EXPECT_EQ(Claim().result(), DevFieldCashShop::kAlreadyReceived);
  EXPECT_EQ(Owned(kPotion), potions + 3);
}

// Each row is one bad request with the result it should get. Rows that ask for several units use
// the fang bundle, which has no limit in the way, so the count or the price is what decides.
// Fifty-one bundles at 10 gold are 510, just above the 500 held.
TEST_F(DevFieldCashShopTest, WhatTheServerRefusesChangesNothing) {
  const std::int64_t gold = Owned(kGold);
  struct Case {
    const char* what;
    int uid, count, shopType, purchaseType;
    std::string ad;
    int result;
  };
  const Case cases[] = {
      {"another shop", kPack, 1, 4, 0, "False", DevFieldCashShop::kBadShopType},
      {"an unknown product", 4242, 1, 1, 0, "False", DevFieldCashShop::kBadUid},
      {"no units", kPack, 0, 1, 0, "False", DevFieldCashShop::kBadRequest},
      {"too many units", kDaily, DevFieldCashShop::kMaxCount + 1, 1, 0, "False", DevFieldCashShop::kBadRequest},
      {"a substitute the product has not", kPack, 1, 1, 1, "False", DevFieldCashShop::kBadRequest},
      {"another way to pay", kDaily, 1, 1, 2, "False", DevFieldCashShop::kBadRequest},
      {"an advert", kPack, 1, 1, 0, "True", DevFieldCashShop::kBadRequest},
      {"a store product", kStoreBox, 1, 1, 0, "False", DevFieldCashShop::kBadRequest},
      {"more than the gold pays", kDaily, 51, 1, 0, "False", DevFieldCashShop::kNoMoney},
  };
  // All rows run against the same character. That works only because no refusal changes anything,
  // so a row that wrongly succeeds can also upset the rows after it.
  for (const Case& c : cases) {
    EXPECT_EQ(Buy(c.uid, c.count, c.shopType, c.purchaseType, c.ad).result(), c.result) << c.what;
  }
  EXPECT_EQ(Owned(kGold), gold);
}


// The fang bundle names a substitute: two gems pay each gold the bundle's
// price falls short of.
TEST_F(DevFieldCashShopTest, ASubstitutePaysWhatTheGoldFallsShortOfAndIsRefusedWhenShortToo) {
  const std::int64_t gold = Owned(kGold), gems = Owned(kCashShopTestGem), fangs = Owned(kCashShopTestFang);
  // The figures below are worked out from these two amounts, so the test stops at once if the
  // scenario gives the player anything else.
  ASSERT_EQ(gold, 500);
  ASSERT_EQ(gems, 300);
  // Gold enough: the substitute is not touched.
  EXPECT_EQ(Buy(kDaily, 1, 1, DevFieldCashShop::kPurchaseSubstitute).result(), 0);
  EXPECT_EQ(Owned(kGold), 490);
  EXPECT_EQ(Owned(kCashShopTestGem), 300);
  // 50 bundles cost 500 gold of the 490 held: the 10 missing are 20 gems.
  const auto bought = Buy(kDaily, 50, 1, DevFieldCashShop::kPurchaseSubstitute);
  EXPECT_EQ(bought.result(), 0);
  EXPECT_EQ(bought.purchase_type(), DevFieldCashShop::kPurchaseSubstitute);
  EXPECT_EQ(Owned(kGold), 0);
  EXPECT_EQ(Owned(kCashShopTestGem), 280);
  // One fang per bundle: 1 from the first purchase and 50 from the second.
  EXPECT_EQ(Owned(kCashShopTestFang), fangs + 51);
  // Without the substitute the empty purse pays nothing.
  EXPECT_EQ(Buy(kDaily, 1).result(), DevFieldCashShop::kNoMoney);
  // 7 bundles with no gold left are 70 gold missing, 140 gems.
  EXPECT_EQ(Buy(kDaily, 7, 1, DevFieldCashShop::kPurchaseSubstitute).result(), 0);
  EXPECT_EQ(Owned(kCashShopTestGem), 140);
  // 8 bundles need 160 gems of the 140 held: refused, nothing taken.
  EXPECT_EQ(Buy(kDaily, 8, 1, DevFieldCashShop::kPurchaseSubstitute).result(), DevFieldCashShop::kNoMoney);
  EXPECT_EQ(Owned(kCashShopTestGem), 140);
  // Only the 7 bundles were added to the 51 fangs; the refused 8 gave none.
  EXPECT_EQ(Owned(kCashShopTestFang), fangs + 58);
  // Seven bundles need 70 x 2 = 140 gems, exactly what is left. A purse that covers the need to
  // the last gem is enough.
  EXPECT_EQ(Buy(kDaily, 7, 1, DevFieldCashShop::kPurchaseSubstitute).result(), 0);
  EXPECT_EQ(Owned(kCashShopTestGem), 0);
  EXPECT_EQ(Owned(kCashShopTestFang), fangs + 65);
}

// The advert request is not among those the cash shop registers, so this checks another part of
// the field server through the same fixture. Two different keys show that the key is copied from
// the request and not fixed.
TEST_F(DevFieldCashShopTest, TheAdvertInformationAnswersTheKindAskedWithNoAdFreeGroup) {
  for (int key : {1, 5}) {
    KVNF::cs_ad_info_req req;
    req.set_key(key);
    player->Send(req);
    auto res = player->Next<KVNF::sc_ad_info_res>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->key(), key);
    EXPECT_EQ(res->result(), 0);
    EXPECT_EQ(res->ad_free_group_size(), 0);
  }
}

}  // namespace

namespace {

// The player's store reports a purchase of a product (the box unless
// another is named) with its receipt.
KVNF::sc_market_action_res ReportBoxPurchase(Player& player, const std::string& receipt,
                                             const std::string& product = "mirel.box.1002") {
  // Plays the client's side after the store has charged: the order id names the product and the
  // token carries the receipt. Only the market action's answer is read here. After a grant the
  // purchase record follows, and the caller has to read that one itself.
  KVNF::cs_market_action_req req;
  req.set_market_login_type(1);
  req.set_action(0);
  req.set_orderid(product);
  req.set_purchasetoken(receipt);
  player.Send(req);
  auto res = player.Next<KVNF::sc_market_action_res>();
  EXPECT_TRUE(res);
  return res.value_or(KVNF::sc_market_action_res{});
}

// The store's purchase of the box: granted only on a receipt that checks,
// and once per transaction; a receipt seen again has its transaction pushed
// as consumed.
TEST_F(DevFieldCashShopTest, AStorePurchaseIsGrantedOnceOnAReceiptThatChecks) {
  const auto report = [&](const std::string& receipt) { return ReportBoxPurchase(*player, receipt); };
  using sdk::store::StoreReceipt;
  const std::string account = DevFieldCashShop::StoreAccount("dev");
  // Three receipts, each wrong in one way: signed with another key, made for another product, and
  // made out to another account. All use transaction T1, and the good receipt below uses it again,
  // so this also shows that a refused receipt does not use up its transaction.
  EXPECT_NE(report(StoreReceipt::Sign({"T1", "mirel.box.1002", account}, "another key")).result(), 0);
  EXPECT_NE(report(StoreReceipt::Sign({"T1", "mirel.gem", account}, StoreReceipt::kDefaultKey)).result(), 0);
  EXPECT_NE(report(StoreReceipt::Sign({"T1", "mirel.box.1002", "store-other"}, StoreReceipt::kDefaultKey)).result(), 0);

  const std::string receipt = StoreReceipt::Sign({"T1", "mirel.box.1002", account}, StoreReceipt::kDefaultKey);
  EXPECT_EQ(report(receipt).result(), 0);
  // The grant arrives as a second record after the market action's answer, carrying the
  // transaction id the client needs to finish with the store.
  auto granted = player->Next<KVNF::sc_common_shop_purchase_res>();
  ASSERT_TRUE(granted);
  EXPECT_EQ(granted->result(), 0);
  EXPECT_EQ(granted->uid(), kStoreBox);
  EXPECT_EQ(granted->tid(), "T1");
  EXPECT_EQ(granted->result_items_size(), 1);

  // The repeated receipt is answered with success, but what follows is a push naming the
  // transaction as consumed instead of a second purchase record.
  EXPECT_EQ(report(receipt).result(), 0);
  auto push = player->Next<KVNF::sc_common_shop_purchase_push>();
  ASSERT_TRUE(push);
  ASSERT_EQ(push->consume_tid_size(), 1);
  EXPECT_EQ(push->consume_tid(0), "T1");

  KVNF::cs_market_action_req confirm;
  confirm.set_action(2);
  // In a confirm the order id holds the transaction id, not the product's store id as in the
  // report. T1 is known from the grant; T2 was never granted and is refused.
  confirm.set_orderid("T1");
  player->Send(confirm);
  auto confirmed = player->Next<KVNF::sc_market_action_res>();
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(confirmed->result(), 0);
  confirm.set_orderid("T2");
  player->Send(confirm);
  auto unknown = player->Next<KVNF::sc_market_action_res>();
  ASSERT_TRUE(unknown);
  EXPECT_NE(unknown->result(), 0);
}

// The box sold once per account.
class DevFieldCashShopLimitedBoxTest : public DevFieldCashShopTest {
 protected:
  void Shape(DevFieldScenario& scenario) override;
};

// Edits the scenario's raw JSON, which the server parses when a request needs it. The other
// products keep their own limits.
void DevFieldCashShopLimitedBoxTest::Shape(DevFieldScenario& scenario) {
  for (nlohmann::json& product : scenario.cashShop["products"]) {
    if (product["uid"] == kStoreBox) product["limit"] = 1;
  }
}

// The store charged before the server saw the purchase: a second box past
// its limit is refused with the shop's limit result and grants nothing, and
// its transaction is not taken as granted (reported again, refused again).
TEST_F(DevFieldCashShopLimitedBoxTest, AStorePurchasePastTheLimitIsRefusedAndGrantsNothing) {
  using sdk::store::StoreReceipt;
  // The item the box contains, a different key from the fang of the bundle on page 2.
  constexpr int kFang = 6001;
  const std::string account = DevFieldCashShop::StoreAccount("dev");
  const std::int64_t before = Owned(kFang);
  ASSERT_EQ(ReportBoxPurchase(*player, StoreReceipt::Sign({"T1", "mirel.box.1002", account}, StoreReceipt::kDefaultKey))
                .result(),
            0);
  auto granted = player->Next<KVNF::sc_common_shop_purchase_res>();
  ASSERT_TRUE(granted);
  EXPECT_EQ(granted->tid(), "T1");
  EXPECT_EQ(Owned(kFang), before + 1);

  // A new transaction id is needed here. With T1 the server would answer as for a receipt granted
  // before and never come to the limit.
  const std::string second = StoreReceipt::Sign({"T2", "mirel.box.1002", account}, StoreReceipt::kDefaultKey);
  EXPECT_EQ(ReportBoxPurchase(*player, second).result(), DevFieldCashShop::kAccountLimit);
  // The second report gets the same refusal. Had the first one been recorded as granted, this
  // would be answered with success and a consumed push.
  EXPECT_EQ(ReportBoxPurchase(*player, second).result(), DevFieldCashShop::kAccountLimit);
  EXPECT_EQ(Owned(kFang), before + 1);
  KVNF::cs_market_action_req confirm;
  confirm.set_action(2);
  confirm.set_orderid("T2");
  player->Send(confirm);
  auto confirmed = player->Next<KVNF::sc_market_action_res>();
  ASSERT_TRUE(confirmed);
  EXPECT_NE(confirmed->result(), 0) << "a refused transaction is not one the server granted";
  const auto list = List(1);
  // The box is looked up by uid, so the check does not depend on its place on the page.
  const auto box = std::find_if(list.products().begin(), list.products().end(),
                                [](const auto& p) { return p.uid() == kStoreBox; });
  ASSERT_NE(box, list.products().end());
  EXPECT_EQ(box->limit_info().status(), DevFieldCashShop::kSoldOut);
}

}  // namespace

namespace {

// The main road's season: a free track, a standard and a premium pass for
// gold and a level product on page 90; the wolf quest's mission is worth 100.
constexpr int kSeasonFree = 1901, kSeasonPass = 1902, kSeasonLevel = 1905;

// Follows the season from level 1 to its last level, 5: one level through a quest's mission and
// the rest bought with gold. On the way it checks which level rewards open for the free track and
// which stay closed for a pass that was not bought.
TEST_F(DevFieldCashShopTest, TheSeasonsLevelRisesWithAMissionAndABoughtLevelAndItsRewardsFollowIt) {
  const auto season = [&] {
    const auto list = List(90);
    EXPECT_EQ(list.seasonpass_info_size(), 1);
    return list.seasonpass_info_size() == 1 ? list.seasonpass_info(0) : KVNF::Client_Common_Shop_SeasonPass{};
  };
  const auto start = season();
  EXPECT_EQ(start.groupkey(), 1);
  EXPECT_EQ(start.status(), 0);
  EXPECT_GT(start.status_duration(), 0);
  EXPECT_EQ(start.level(), 1);
  EXPECT_EQ(start.exp(), 0);
  // The season's information belongs to the season's page; the potion page is asked with the same
  // flag and gets none.
  EXPECT_EQ(List(1).seasonpass_info_size(), 0);

  // The wolf quest handed in: its mission counts once.
  KVNF::cs_quest_action_req quest;
  // The action is left unset, which is 0, the first step of the quest. The same record is sent
  // again later with action 3.
  quest.set_quest_id("main_100_1_1");
  player->Send(quest);
  EXPECT_TRUE(player->Next<KVNF::sc_quest_action_res>());
  player->UseSkill(3001);
  ASSERT_TRUE(player->SkillReady());
  player->UseSkill(3001);
  quest.set_action(3);
  player->Send(quest);
  EXPECT_TRUE(player->Next<KVNF::sc_quest_action_res>());
  EXPECT_EQ(season().level(), 2);
  // Asked twice on purpose: reading the list must not count the mission a second time.
  EXPECT_EQ(season().level(), 2);

  // Level rewards: the free track's are open up to the level, the pass's
  // only once it is bought.
  auto list = List(90);
  ASSERT_EQ(list.products_size(), 4);
  // At level 2 the free track's second reward is open and its third is not. The standard pass has
  // even its first closed, since its level is reached but the pass is not bought.
  EXPECT_EQ(list.products(0).condition_rewards(1).status(), DevFieldCashShop::kDayEnable);
  EXPECT_EQ(list.products(0).condition_rewards(2).status(), DevFieldCashShop::kDayNone);
  EXPECT_EQ(list.products(1).condition_rewards(0).status(), DevFieldCashShop::kDayNone);
  EXPECT_EQ(list.products(3).limit_info().status(), DevFieldCashShop::kBuyable);

  // Two levels for 2 x 20 gold; past the last level nothing is sold.
  const std::int64_t gold = Owned(kGold);
  const auto bought = Buy(kSeasonLevel, 2);
  EXPECT_EQ(bought.result(), 0);
  EXPECT_EQ(Owned(kGold), gold - 40);
  EXPECT_EQ(season().level(), 4);
  // The season is at level 4, so two more would pass level 5. The purchase is refused whole,
  // without selling the one level that would fit, and the gold stays.
  EXPECT_EQ(Buy(kSeasonLevel, 2).result(), DevFieldCashShop::kBadRequest);
  EXPECT_EQ(Owned(kGold), gold - 40);
  ASSERT_EQ(Buy(kSeasonLevel, 1).result(), 0);
  EXPECT_EQ(season().level(), 5);
  // Sold out here means that no further level fits in the season.
  EXPECT_EQ(List(90).products(3).limit_info().status(), DevFieldCashShop::kSoldOut);

  // Every free level reward at once; the pass's stay closed.
  KVNF::cs_common_shop_receive_extra_reward_req claim;
  claim.set_shop_type(1);
  claim.set_context(1);
  // The free track is claimed without ever being bought, which works for this product type alone.
  // All five levels are open, and their rewards hold six potions in total.
  claim.add_rewards()->set_uid(kSeasonFree);
  const std::int64_t potions = Owned(kPotion);
  player->Send(claim);
  auto got = player->Next<KVNF::sc_common_shop_receive_extra_reward_res>();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->result(), 0);
  EXPECT_EQ(Owned(kPotion), potions + 6);
  list = List(90);
  EXPECT_EQ(list.products(0).condition_rewards(4).status(), DevFieldCashShop::kDayCompleted);
  // The same claim for the standard pass. Reaching the levels is not enough; the pass itself has
  // to be bought.
  claim.mutable_rewards(0)->set_uid(kSeasonPass);
  player->Send(claim);
  got = player->Next<KVNF::sc_common_shop_receive_extra_reward_res>();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->result(), DevFieldCashShop::kNotBought);
}

// The limited packages the scenario opens reach the character in its
// select's answer, until it has bought one up to its limit.
TEST(DevFieldCashShopLimitedTest, TheSelectAnnouncesTheOpenLimitedPackagesUntilOneIsBoughtOut) {
  std::string error;
  std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  ASSERT_TRUE(s) << error;
  // Three entries, of which only the first should be announced: the second names a product the
  // shop does not have, and the third a known product with no time left. The list replaces
  // whatever the scenario held.
  s->cashShop["limitedPackages"] = devfield::testing::DevFieldJson::Parsed(R"([
    {"uid": 1006, "sub": "weekend", "seconds": 3600},
    {"uid": 9999, "sub": "unknown", "seconds": 3600},
    {"uid": 1001, "sub": "closed", "seconds": 0}])");
  devgateway::DevGateway gw;
  ASSERT_TRUE(gw.Start());
  devfield::DevFieldServer field(std::move(*s));
  field.Attach(gw);
  // Logs in and selects the character by hand, because the packages travel in the select's answer
  // and this test has to look into it. Other notices in the same answer are left out.
  const auto select = [&](Player& player) {
    KVNF::cs_login_req login;
    login.mutable_login()->set_login_id("dev");
    login.mutable_login()->set_session_key("1");
    player.Send(login);
    EXPECT_TRUE(player.Next<KVNF::sc_login_res>());
    KVNF::cs_login_select_pc_req req;
    req.set_slot_index(1);
    player.Send(req);
    const KVNF::sc_login_select_pc_res res =
        player.Next<KVNF::sc_login_select_pc_res>().value_or(KVNF::sc_login_select_pc_res{});
    EXPECT_EQ(res.result(), 0);
    std::vector<KVNF::LoginResult_PCControl_Notice> packages;
    for (const auto& n : res.login_result().control().notice()) {
      if (n.name() == "timeshop_notice") packages.push_back(n);
    }
    return packages;
  };
  {
    // The first player lives only in this block, so its connection is closed before the second one
    // logs in to the same account.
    Player player(gw.Port());
    ASSERT_TRUE(player.Open());
    const auto packages = select(player);
    ASSERT_EQ(packages.size(), 1u);
    ASSERT_EQ(packages[0].detail_infos_size(), 1);
    EXPECT_EQ(packages[0].detail_infos(0), 1006);
    EXPECT_EQ(packages[0].detail_key(0), "weekend");
    EXPECT_EQ(packages[0].detail_duration(0), 3600);
    EXPECT_EQ(packages[0].value(), 1);
    KVNF::cs_common_shop_purchase_req buy;
    buy.set_shop_type(1);
    buy.set_uid(1006);
    // Two is the whole limit of the weekend bundle, so a single purchase buys it out.
    buy.set_count(2);
    buy.set_ad_value("False");
    player.Send(buy);
    auto bought = player.Next<KVNF::sc_common_shop_purchase_res>();
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->result(), 0);
  }
  // A new connection selects the same character. The empty list shows that the bought count
  // belongs to the character and not to the connection.
  Player again(gw.Port());
  ASSERT_TRUE(again.Open());
  EXPECT_TRUE(select(again).empty()) << "a package bought up to its limit is not announced";
  field.Detach();
  gw.Stop();
}

// The season's level product sold by the store.
class DevFieldCashShopStoreLevelTest : public DevFieldCashShopTest {
 protected:
  void Shape(DevFieldScenario& scenario) override;
};

// Takes the price away and gives the product a store id, which turns it into one the store sells.
// The name must match the product id in the receipts the test signs.
void DevFieldCashShopStoreLevelTest::Shape(DevFieldScenario& scenario) {
  for (nlohmann::json& product : scenario.cashShop["products"]) {
    if (product["uid"] != kSeasonLevel) continue;
    product.erase("price");
    product["store"] = "mirel.level.1905";
  }
}

// Each level bought at the store raises the season by one, up to its last
// level; one past it is refused and grants nothing.
TEST_F(DevFieldCashShopStoreLevelTest, AStoreBoughtLevelRaisesTheSeasonUpToItsLastLevel) {
  using sdk::store::StoreReceipt;
  const std::string account = DevFieldCashShop::StoreAccount("dev");
  // Each purchase needs its own transaction id, L1, L2 and so on; a repeated one would be treated
  // as granted before and raise no level.
  const auto buy = [&](int n) {
    const std::string tid = "L" + std::to_string(n);
    return ReportBoxPurchase(*player, StoreReceipt::Sign({tid, "mirel.level.1905", account}, StoreReceipt::kDefaultKey),
                             "mirel.level.1905")
        .result();
  };
  const auto level = [&] {
    const auto list = List(90);
    return list.seasonpass_info_size() == 1 ? list.seasonpass_info(0).level() : 0;
  };
  ASSERT_EQ(level(), 1);
  for (int n = 1; n <= 4; ++n) {
    ASSERT_EQ(buy(n), 0) << n;
    // Reads the purchase record that follows each grant, so that it is not left waiting when the
    // next purchase is checked.
    ASSERT_TRUE(player->Next<KVNF::sc_common_shop_purchase_res>());
    EXPECT_EQ(level(), 1 + n);
  }
  // After four purchases the season stands at 1 + 4 = 5, its last level. The product has no count
  // limit to hit here, so the refusal is a bad request and not the account limit.
  EXPECT_EQ(buy(5), DevFieldCashShop::kBadRequest) << "past the season's last level";
  EXPECT_EQ(level(), 5);
}

}  // namespace
