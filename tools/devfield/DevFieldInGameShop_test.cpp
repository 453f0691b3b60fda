// The NPC shops in the field server: the goods of a shop tab and what a
// purchase takes, gives and refuses.
#include <gtest/gtest.h>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/shop.pb.h"
#include "tools/devfield/DevFieldInGameShop.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldInGameShop;
using devfield::DevFieldScenario;
using Player = devfield::testing::DevFieldPlayer;

// The gold and potion keys match the "price" and "rewards" keys of the goods these tests buy, so
// Owned can follow both sides of a purchase.
constexpr int kDevFieldInGameShopTestGold = 101, kDevFieldInGameShopTestPotion = 5001;
// The main road's potion shop: a potion for 10 gold, at most 5, and a fang
// for 25 gold on its first tab; the start holds 500 gold.
constexpr int kPotionGood = 3001, kFangGood = 3002;

// Each test gets its own gateway, field server and entered player, so counts bought and gold spent
// in one test never reach the next.
class DevFieldInGameShopTest : public ::testing::Test {
 protected:
  // The order matters: the gateway must run before the player can connect to its port, and the
  // field must be attached before the player enters.
  void SetUp() override {
    std::string error;
    std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(s) << error;
    ASSERT_TRUE(gw.Start());
    field = std::make_unique<devfield::DevFieldServer>(std::move(*s));
    field->Attach(gw);
    player = std::make_unique<Player>(gw.Port());
    ASSERT_TRUE(player->Open());
    KVNF::cs_channel_relaystart_req relay;
    player->Enter("dev", relay);
  }
  // Takes things down in the reverse order of SetUp: the player lets go first, then the field
  // leaves the gateway, and only then does the gateway stop.
  void TearDown() override {
    player.reset();
    field->Detach();
    gw.Stop();
  }
  // Sends one list request and waits for its answer. A missing answer fails the test but yields an
  // empty message, so the caller's checks go on without reading an empty optional.
  KVNF::sc_shop_check_item_list_res List(const std::string& key, int includeInfo = 0) {
    KVNF::cs_shop_check_item_list_req req;
    req.set_context(5);
    req.set_shoptype(4);
    req.set_shopkey(key);
    req.set_include_info(includeInfo);
    player->Send(req);
    auto res = player->Next<KVNF::sc_shop_check_item_list_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_shop_check_item_list_res{});
  }
  // Buys under the first tab's shop key unless told otherwise; a test passes another key to ask
  // for a good under the wrong tab.
  KVNF::sc_shop_purchase_res Buy(int uid, std::int64_t count, const std::string& key = "shop_potion_01_1") {
    KVNF::cs_shop_purchase_req req;
    req.set_context(9);
    req.set_shoptype(4);
    req.set_itemkey(uid);
    req.set_shopkey(key);
    req.set_target_aid(77);
    req.set_count(count);
    player->Send(req);
    auto res = player->Next<KVNF::sc_shop_purchase_res>();
    EXPECT_TRUE(res);
    return res.value_or(KVNF::sc_shop_purchase_res{});
  }
  // Held is asked with 1 for gold and with 2 for any other key, so a new currency in these tests
  // would need a case of its own here.
  std::int64_t Owned(int key) { return player->Held(key == kDevFieldInGameShopTestGold ? 1 : 2, key); }

  devgateway::DevGateway gw;
  std::unique_ptr<devfield::DevFieldServer> field;
  std::unique_ptr<Player> player;
};

TEST_F(DevFieldInGameShopTest, AShopTabListsItsGoodsWithWhatTheCharacterBought) {
  KVNF::sc_shop_check_item_list_res list = List("shop_potion_01_1");
  EXPECT_EQ(list.context(), 5);
  EXPECT_EQ(list.shopkey(), "shop_potion_01_1");
  ASSERT_EQ(list.item_list_size(), 2);
  EXPECT_EQ(list.item_list(0).uid(), kPotionGood);
  EXPECT_EQ(list.item_list(0).cur_buy_num(), 0);
  // Without include_info the goods come with no reward items, which the request with 1 further
  // down does bring.
  EXPECT_EQ(list.item_list(0).item_size(), 0);
  EXPECT_EQ(List("shop_potion_01_2").item_list_size(), 1);
  // A shop key that matches no good is answered with an empty list, not with silence.
  EXPECT_EQ(List("shop_nothing_1").item_list_size(), 0);
  list = List("shop_potion_01_1", 1);
  ASSERT_EQ(list.item_list(0).item_size(), 1);
  EXPECT_EQ(list.item_list(0).item(0).item().key(), kDevFieldInGameShopTestPotion);
}

TEST_F(DevFieldInGameShopTest, APurchaseTakesThePriceOfEveryUnitAndGivesTheRewards) {
  const std::int64_t gold = Owned(kDevFieldInGameShopTestGold), potions = Owned(kDevFieldInGameShopTestPotion);
  KVNF::sc_shop_purchase_res res = Buy(kPotionGood, 3);
  EXPECT_EQ(res.result(), 0);
  EXPECT_EQ(res.context(), 9);
  ASSERT_EQ(res.update_check_item_size(), 1);
  EXPECT_EQ(res.update_check_item(0).cur_buy_num(), 3);
  ASSERT_GT(res.update_list_size(), 0);
  // The reward is expected as the last item change, after whatever changes the price caused.
  EXPECT_EQ(res.update_list(res.update_list_size() - 1).item().key(), kDevFieldInGameShopTestPotion);
  // Three potions at 10 gold each cost 30.
  EXPECT_EQ(Owned(kDevFieldInGameShopTestGold), gold - 30);
  EXPECT_EQ(Owned(kDevFieldInGameShopTestPotion), potions + 3);
  // Asking again shows that the count was stored with the character and not just echoed in the
  // purchase's answer.
  EXPECT_EQ(List("shop_potion_01_1").item_list(0).cur_buy_num(), 3);
}

TEST_F(DevFieldInGameShopTest, RefusedPurchasesChangeNothing) {
  const std::int64_t gold = Owned(kDevFieldInGameShopTestGold);
  struct Case {
    int uid;
    std::int64_t count;
    std::string key;
    int result;
  };
  // Each case breaks one rule: 6 potions cost an affordable 60 gold but pass the limit of 5; 21
  // fangs cost 525 of the 500 gold; good 3001 is not on tab 2; 4040 is no good at all; 0 and 2^40
  // lie outside 1 to kMaxCount.
  for (const Case& c : {Case{kPotionGood, 6, "shop_potion_01_1", DevFieldInGameShop::kExceed},
                        Case{kFangGood, 21, "shop_potion_01_1", DevFieldInGameShop::kNoMoney},
                        Case{kPotionGood, 1, "shop_potion_01_2", DevFieldInGameShop::kUnknownGood},
                        Case{4040, 1, "shop_potion_01_1", DevFieldInGameShop::kUnknownGood},
                        Case{kPotionGood, 0, "shop_potion_01_1", DevFieldInGameShop::kBadRequest},
                        Case{kFangGood, std::int64_t{1} << 40, "shop_potion_01_1", DevFieldInGameShop::kBadRequest}}) {
    EXPECT_EQ(Buy(c.uid, c.count, c.key).result(), c.result) << c.uid << " x" << c.count << " " << c.key;
  }
  EXPECT_EQ(Owned(kDevFieldInGameShopTestGold), gold);
  // Buying the full limit of 5 still works, so the refused 6 were not counted as bought; one more
  // would make 6 and is refused.
  EXPECT_EQ(Buy(kPotionGood, 5).result(), 0);
  EXPECT_EQ(Buy(kPotionGood, 1).result(), DevFieldInGameShop::kExceed);
}

}  // namespace
