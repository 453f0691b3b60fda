// Dyeing in the field server: the new colours of each dyed item, the dye
// items each changed part takes, and what it refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldDyeing.h"
#include "tools/devfield/DevFieldEnchant.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devgateway/DevGateway.h"

namespace {

using devfield::DevFieldDyeing;
using devfield::DevFieldEnchant;
using devfield::DevFieldScenario;

// The blade and armour are equipment the scenario already has; the dye and paint keys exist only
// because SetUp adds them to the scenario's items.
constexpr int kBlade = 2101, kArmour = 2201, kDevFieldDyeingTestPotion = 5001, kDye = 9101, kPaint = 9102;

// The main road with two dye items in the bag: three dyes and one paint;
// a table colour costs a dye, a palette colour two paints, taking a
// colour off is free.
class DevFieldDyeingTest : public ::testing::Test {
 protected:
  // Builds the scenario as JSON first and parses it afterwards, so the added items and prices go
  // through the same checks as a scenario file. The order matters: the gateway must be started
  // before the server attaches to it and before its port is handed to the player.
  void SetUp() override {
    std::ifstream file(DEVFIELD_SCENARIOS "/main_road.json");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json root = devfield::testing::DevFieldJson::Parsed(text.str());
    nlohmann::json& items = root["items"];
    items["kinds"].push_back({{"key", kDye}, {"filter", 4}, {"stackMax", 999}});
    items["kinds"].push_back({{"key", kPaint}, {"filter", 4}, {"stackMax", 999}});
    items["start"].push_back({{"key", kDye}, {"count", 3}});
    items["start"].push_back({{"key", kPaint}, {"count", 1}});
    // The bag starts with one paint and a palette colour costs two, so no palette colour can be
    // paid for in these tests, while up to three table colours can.
    root["dyeing"] = {{"table", {{"key", kDye}, {"count", 1}}}, {"palette", {{"key", kPaint}, {"count", 2}}}};
    std::string error;
    std::optional<DevFieldScenario> s = DevFieldScenario::Parse(root.dump(), &error);
    // Stops here on a parse error, since the move below would read an empty optional.
    ASSERT_TRUE(s) << error;
    ASSERT_TRUE(gw.Start());
    field = std::make_unique<devfield::DevFieldServer>(std::move(*s));
    field->Attach(gw);
    player = std::make_unique<devfield::testing::DevFieldPlayer>(gw.Port());
    ASSERT_TRUE(player->Open());
    KVNF::cs_channel_relaystart_req relay;
    // The bag has to be subscribed to on entry: the answer to this subscription is where the item
    // ids come from.
    KVNF::InvenItemQuery& q = *relay.add_subscribe();
    q.set_inven_type(2);
    q.set_subscribe_id(3);
    const KVNF::sc_channel_relaystart_res started = player->Enter("dev", relay);
    for (const KVNF::InvenItemQueryResult& r : started.subscribe()) {
      // Keeps one id for each item key; with several stacks of one key the last one listed wins.
      for (const KVNF::InvenItem& i : r.item()) ids[i.item().key()] = i.item().id();
    }
  }
  void TearDown() override {
    // Takes things down in the reverse order of SetUp: the player's connection first, then the
    // server's hold on the gateway, then the gateway.
    player.reset();
    field->Detach();
    gw.Stop();
  }
  struct Dyed {
    std::int64_t id;
    std::vector<std::uint32_t> colors;
  };
  // Sends one dye request for all the listed items and waits for its answer. When none comes it
  // returns an empty message, whose result reads 0 like a success.
  KVNF::sc_management_item_change_res Dye(const std::vector<Dyed>& list) {
    KVNF::cs_management_item_change_req req;
    req.set_context(9);
    req.set_action(DevFieldDyeing::kDye);
    req.set_inven_type(2);
    for (const Dyed& d : list) {
      KVNF::DyeParam& param = *req.add_dye_info();
      param.set_item_id(d.id);
      for (std::uint32_t c : d.colors) param.add_color(c);
    }
    player->Send(req);
    return player->Next<KVNF::sc_management_item_change_res>().value_or(KVNF::sc_management_item_change_res{});
  }
  // Asks the server for the bag anew and adds up the stacks of the key, so the tests see what is
  // really held and not what an answer claimed. A missing answer counts as 0.
  std::int64_t Held(int key) {
    KVNF::cs_management_item_list_req list;
    list.add_query()->set_inven_type(2);
    player->Send(list);
    const auto listed = player->Next<KVNF::sc_management_item_list_res>();
    std::int64_t count = 0;
    if (listed && listed->query_size() == 1) {
      for (const KVNF::InvenItem& i : listed->query(0).item()) {
        if (i.item().key() == key) count += i.item().count();
      }
    }
    return count;
  }

  // Declared first so that it is destroyed last, after the server and the player that use it.
  devgateway::DevGateway gw;
  std::unique_ptr<devfield::DevFieldServer> field;
  std::unique_ptr<devfield::testing::DevFieldPlayer> player;
  std::map<int, std::int64_t> ids;
};

TEST_F(DevFieldDyeingTest, DyedItemsCarryTheirColoursAndEachChangedPartCostsItsDye) {
  const auto res = Dye({{ids[kArmour], {0, 0xFF000001u}}, {ids[kBlade], {0x00FF0001u}}});
  EXPECT_EQ(res.result(), 0);
  // The context Dye sends; an empty message standing in for a missing answer would not carry it.
  EXPECT_EQ(res.context(), 9);
  ASSERT_EQ(res.update_items_size(), 2);
  ASSERT_EQ(res.update_items(0).item().color_size(), 2);
  EXPECT_EQ(res.update_items(0).item().color(1), 0xFF000001u);
  // Two parts changed to a table colour, one on each item, and the armour's first part stayed at
  // 0: 3 - 2 = 1 dye left.
  EXPECT_EQ(Held(kDye), 1);
  // The same colours again change nothing and cost nothing; taking one off
  // is free.
  EXPECT_EQ(Dye({{ids[kArmour], {0, 0xFF000001u}}}).result(), 0);
  EXPECT_EQ(Dye({{ids[kArmour], {}}}).result(), 0);
  EXPECT_EQ(Held(kDye), 1);
}

TEST_F(DevFieldDyeingTest, RefusalsChangeNothing) {
  // The short dye case asks for three dyes on the armour and one on the blade: either item alone
  // could be paid from the three held, but the request needs four and is refused as a whole.
  const struct {
    const char* what;
    std::vector<Dyed> list;
    int result;
  } cases[] = {
      {"no items", {}, devfield::DevFieldItems::kRefused},
      {"not held", {{999999, {0xFF000001u}}}, DevFieldEnchant::kNotHeld},
      {"no equipment", {{ids[kDevFieldDyeingTestPotion], {0xFF000001u}}}, devfield::DevFieldItems::kRefused},
      {"named twice", {{ids[kArmour], {0xFF000001u}}, {ids[kArmour], {0xFF000001u}}}, devfield::DevFieldItems::kRefused},
      {"four parts", {{ids[kArmour], {1, 1, 1, 1}}}, devfield::DevFieldItems::kRefused},
      {"unknown status", {{ids[kArmour], {0xFF000007u}}}, devfield::DevFieldItems::kRefused},
      {"short paint", {{ids[kArmour], {0xFF000002u}}}, DevFieldEnchant::kNotEnough},
      {"short dye", {{ids[kArmour], {0xFF000001u, 0xFF000001u, 0xFF000001u}}, {ids[kBlade], {0xFF000001u}}},
       DevFieldEnchant::kNotEnough},
  };
  for (const auto& c : cases) {
    const auto res = Dye(c.list);
    EXPECT_EQ(res.result(), c.result) << c.what;
    EXPECT_EQ(res.update_items_size(), 0) << c.what;
  }
  // The cases share one bag, so full counts here show that none of the refusals took anything.
  EXPECT_EQ(Held(kDye), 3);
  EXPECT_EQ(Held(kPaint), 1);
}

}  // namespace
