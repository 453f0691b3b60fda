// Items in the field server's state file and the scenario's item catalogue:
// what the character wears, holds and stores outliving a restart, a bad
// items part refusing the file, and the catalogue's checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldItemSteps.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldStateFileTest.h"
#include "tools/devgateway/DevGateway.h"

namespace {

namespace fs = std::filesystem;
using devfield::DevFieldItems;
using devfield::DevItemCatalog;
using devfield::DevFieldScenario;
using devfield::DevFieldServer;
using devfield::testing::DevFieldItemSteps;
using Player = devfield::testing::DevFieldPlayer;

// The same id is written into the hand-made state file of ABadItemsPartRefusesTheStateFile, so
// looking it up there shows whether that file's character was taken in.
constexpr std::int64_t kDevFieldItemsStateTestTester = 1001;
// Item keys, not item ids. An id is given per held item and has to be read from the bag's records,
// as the restart test does.
constexpr int kDevFieldItemsStateTestBlade = 2101, kDevFieldItemsStateTestBox = 6001;
// The bag's and the storage's subscriptions of the relay start.
constexpr int kDevFieldItemsStateTestBag = DevFieldItemSteps::kBagSubscription;
// Result() looks up a relay start answer by these subscription values, while item changes name the
// inventory itself: 2 for the bag, 3 for the storage.
constexpr int kDevFieldItemsStateTestStorage = DevFieldItemSteps::kStorageSubscription;

class DevFieldItemsStateTest : public devfield::testing::DevFieldStateFileTest,
                               public devfield::testing::DevFieldItemSteps {
 protected:
  // A server on the state file with a player in the field.
  struct Running {
    // The order matters: the gateway starts first because the player needs its port, and the state
    // file is read before the player enters, so the entry answer already shows the stored items.
    // The checks are EXPECT because gtest's ASSERT macros return from the function, which a
    // constructor does not allow; a failed step is reported and the following ones still run.
    explicit Running(const fs::path& file) {
      EXPECT_TRUE(gw.Start());
      std::string error;
      EXPECT_TRUE(field.UseStateFile(file, &error)) << error;
      field.Attach(gw);
      player = std::make_unique<Player>(gw.Port());
      EXPECT_TRUE(player->Open());
      entered = player->Enter("dev", Subscribing());
    }
    // The field lets go of the gateway before the gateway stops. The members are destroyed only
    // after this body, in reverse order: the player, then the field, then the gateway it was
    // attached to.
    ~Running() {
      field.Detach();
      gw.Stop();
    }
    devgateway::DevGateway gw;
    DevFieldServer field{MainRoad()};
    std::unique_ptr<Player> player;
    // The answer to the player's entry, kept so that tests can read the inventories and the
    // character's own record as they were at that moment.
    KVNF::sc_channel_relaystart_res entered;
  };
};

// What the character wears, holds and stores outlives the server.
TEST_F(DevFieldItemsStateTest, TheItemsSurviveARestart) {
  // Declared outside the inner block so that the ids seen before the restart can be compared with
  // those after it.
  std::map<int, std::int64_t> ids;
  {
    // The block's end destroys the first server, so the second one below opens the state file with
    // no other server running on it.
    Running first(file_);
    ASSERT_TRUE(Result(first.entered, kDevFieldItemsStateTestBag));
    for (const KVNF::InvenItem& i : Result(first.entered, kDevFieldItemsStateTestBag)->item()) ids[i.item().key()] = i.item().id();
    EXPECT_EQ(Change(*first.player, DevFieldItems::kEquip, ids[kDevFieldItemsStateTestBlade]).result(), 0);
    // Moves two boxes to inventory 3 out of inventory 2. That is the whole pile: afterwards the
    // bag shows no box and the storage holds a single record with count 2.
    EXPECT_EQ(Change(*first.player, DevFieldItems::kMove, ids[kDevFieldItemsStateTestBox], 3, 2, {{ids[kDevFieldItemsStateTestBox], 2}}).result(), 0);
  }
  Running again(file_);
  const KVNF::InvenItemQueryResult* bag = Result(again.entered, kDevFieldItemsStateTestBag);
  ASSERT_TRUE(bag);
  ASSERT_TRUE(ByKey(bag->item(), kDevFieldItemsStateTestBlade));
  EXPECT_TRUE(ByKey(bag->item(), kDevFieldItemsStateTestBlade)->equipped());
  // The id has to be the old one: a blade made anew from the start items under another id would
  // fail here.
  EXPECT_EQ(ByKey(bag->item(), kDevFieldItemsStateTestBlade)->item().id(), ids[kDevFieldItemsStateTestBlade]);
  EXPECT_FALSE(ByKey(bag->item(), kDevFieldItemsStateTestBox));
  ASSERT_EQ(Result(again.entered, kDevFieldItemsStateTestStorage)->item_size(), 1);
  EXPECT_EQ(Result(again.entered, kDevFieldItemsStateTestStorage)->item(0).item().count(), 2);
  ASSERT_GT(again.entered.pc_size(), 0);
  ASSERT_EQ(again.entered.pc(0).equipped_size(), 1) << "the character's own record wears it";
}

// The slots bought for the bag and the storage outlive the server.
TEST_F(DevFieldItemsStateTest, BoughtSlotsSurviveARestart) {
  {
    Running first(file_);
    // Buying slots concerns no item, so the id stays 0 and only the last argument, the inventory,
    // counts. One step each takes the bag and the storage to the 40 slots expected below.
    EXPECT_EQ(Change(*first.player, DevFieldItems::kIncreaseCapacity, 0, 0, 2).result(), 0);
    EXPECT_EQ(Change(*first.player, DevFieldItems::kIncreaseCapacity, 0, 0, 3).result(), 0);
  }
  Running again(file_);
  ASSERT_TRUE(Result(again.entered, kDevFieldItemsStateTestBag));
  EXPECT_EQ(Result(again.entered, kDevFieldItemsStateTestBag)->inven_size(), 40);
  EXPECT_EQ(Result(again.entered, kDevFieldItemsStateTestStorage)->inven_size(), 40);
}

TEST_F(DevFieldItemsStateTest, ABadItemsPartRefusesTheStateFile) {
  // Valid on its own, as the first case shows. The later cases break one rule around it: listed
  // two times its id repeats, and with "next" at 1 the next id to give out is not above id 1,
  // which is in use.
  const std::string item = R"({"id": 1, "key": 2101, "count": 1, "inven": 2, "equipped": false, "quickSlot": -1})";
  auto file = [](const std::string& items) {
    return R"({"version": 1, "characters": [{"id": 1001, "hp": 1, "hpMax": 1, "features": {"items": )" + items +
           "}}]}";
  };
  // Builds an item without a count, so that the member passed in supplies the count under test.
  auto with = [](const std::string& member) {
    return R"({"next": 2, "items": [{"id": 1, "key": 2101, "inven": 2, "equipped": false, "quickSlot": -1, )" +
           member + "}]}";
  };
  struct Case {
    std::string items;
    const char* says;  // empty: the part is good
  };
  const Case cases[] = {
      {R"({"next": 2, "items": [)" + item + "]}", ""},
      {R"({"next": 2, "items": [)" + item + ", " + item + "]}", "twice"},
      {R"({"next": 1, "items": [)" + item + "]}", "next"},
      {with(R"("count": 0)"), "count"},
      {with(R"("count": "one")"), "count"},
      {R"({"next": 2, "items": [{"id": 1, "key": 2101, "count": 1, "inven": 9, "equipped": false, "quickSlot": -1}]})",
       "inventory"},
      {R"({"next": 2, "items": [], "mystery": 1})", "mystery"},
      {R"({"next": 2, "items": [], "cooling": {"x": 1}})", "cool"},
      {R"({"next": 2, "items": [], "keyValues": [{"key": 5}]})", "key-value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the server reads it. Truncating drops the previous case's text.
    std::ofstream(file_, std::ios::trunc) << file(c.items);
    // A fresh server for each case, so nothing read from an earlier file can be mistaken for this
    // one's. Reading the state needs no gateway.
    DevFieldServer field(MainRoad());
    std::string error;
    const bool read = field.UseStateFile(file_, &error);
    EXPECT_EQ(read, std::string(c.says).empty()) << error;
    if (!read) {
      // The message has to name the part as well as the fault in it, so that a refused file can be
      // traced to its items.
      EXPECT_NE(error.find("items"), std::string::npos) << error;
      EXPECT_NE(error.find(c.says), std::string::npos) << error;
      EXPECT_FALSE(field.CharacterState(kDevFieldItemsStateTestTester)) << "nothing of the file is taken";
    }
  }
}

// A bad item entry refuses the scenario, saying what is wrong.
TEST(DevItemCatalogTest, ABadItemEntryRefusesTheScenario) {
  struct Case {
    const char* items;
    const char* says;
  };
  // Each entry breaks one rule, and the text beside it must occur in the error. The three
  // storageSteps cases belong together: 30 slots is refused as a size, 40 passes that check and
  // fails only on a coinType that is no listed kind, and a second step of 40 is refused because
  // each step must be larger than the one before.
  const Case cases[] = {
      {R"({"kinds": [{"key": 1, "stackMax": 0}]})", "stackMax"},
      {R"({"kinds": [{"key": 1}, {"key": 1}]})", "twice"},
      {R"({"kinds": [{"key": 1, "colour": 3}]})", "colour"},
      {R"({"kinds": [{"key": 1, "equipSlot": 14, "heal": 5}]})", "equipment"},
      {R"({"kinds": [{"key": 1, "box": [{"key": 2}]}]})", "no kind"},
      {R"({"kinds": [{"key": 1}], "start": [{"key": 2}]})", "no kind"},
      {R"({"kinds": [{"key": 1, "stackMax": 5}], "start": [{"key": 1, "count": 6}]})", "count"},
      {R"({"kinds": [{"key": 1}], "start": [{"key": 1, "quickSlot": 0}]})", "quick slot"},
      {R"({"kinds": [{"key": 1}], "start": [{"key": 1, "equipped": true}]})", "worn"},
      {R"({"kinds": [{"key": 1, "equipSlot": 14}], "start": [{"key": 1, "equipped": "yes"}]})", "true or false"},
      {R"({"kinds": [{"key": 1, "equipSlot": 14}], "start": [{"key": 1, "equipped": true}, {"key": 1, "equipped": true}]})",
       "its place"},
      {R"({"kinds": [{"key": 1}], "drops": [{"monster": 3001, "key": 1, "count": "many"}]})", "whole number"},
      {R"({"kinds": "none"})", "list"},
      {R"({"kinds": [{"key": 1}], "storageSteps": [{"slotCount": 30, "coinType": 1}]})", "slotCount"},
      {R"({"kinds": [{"key": 1}], "storageSteps": [{"slotCount": 40, "coinType": 2}]})", "no kind"},
      {R"({"kinds": [{"key": 1}], "storageSteps": [{"slotCount": 40, "coinType": 1}, {"slotCount": 40, "coinType": 1}]})",
       "slotCount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    std::string error;
    EXPECT_FALSE(DevFieldScenario::Parse(std::string(R"({"items": )") + c.items + "}", &error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  EXPECT_TRUE(DevFieldScenario::Parse("{}")) << "a scenario without items has none";
}

// Every item of the main road has its row in the sample static data.
TEST(DevItemCatalogTest, TheSampleDataHasARowOfEveryScenarioItem) {
  // The macro must be a string literal, since it is joined with the file name at compile time.
  const nlohmann::json rows = devfield::testing::DevFieldJson::Read(MIREL_TABLE_SAMPLE "/GameItemData.json");
  for (const auto& kind : DevFieldItemSteps::MainRoad().items.kinds) {
    SCOPED_TRACE(kind.key);
    bool found = false;
    // A row without "Key" reads as 0 and so matches no kind with a nonzero key.
    for (const nlohmann::json& row : rows) found |= row.value("Key", 0) == kind.key;
    EXPECT_TRUE(found);
  }
}

// The client offers the slot steps of the sample data; the main road sells
// the same: from the starting size, each step's size for its cost.
TEST(DevItemCatalogTest, TheSampleSlotStepsAreTheScenariosSteps) {
  const nlohmann::json rows = devfield::testing::DevFieldJson::Read(MIREL_TABLE_SAMPLE "/GameStorageSlotData.json");
  // A copy that lives as long as the test, because the entries below keep pointers to its step
  // lists.
  const DevItemCatalog items = DevFieldItemSteps::MainRoad().items;
  struct Inventory {
    int dataStoreLoc;
    int startSize;
    const std::vector<DevItemCatalog::StorageStep>* steps;
  };
  for (const Inventory& inv : {Inventory{2, items.bagSize, &items.bagSteps},
                               Inventory{3, items.storageSize, &items.storageSteps}}) {
    SCOPED_TRACE(inv.dataStoreLoc);
    std::vector<nlohmann::json> sample;
    for (const nlohmann::json& row : rows) {
      if (row.value("dataStoreLoc", 0) == inv.dataStoreLoc) sample.push_back(row);
    }
    // Sorting puts the starting size first and the steps after it, whatever order the rows have in
    // the file. Each row picked must have a slotCount, as operator[] on a const json object
    // requires the key to exist.
    std::sort(sample.begin(), sample.end(),
              [](const nlohmann::json& a, const nlohmann::json& b) { return a["slotCount"] < b["slotCount"]; });
    // One row more than there are steps, for the starting size: three steps need four rows. Being
    // an ASSERT, it also guards the indexing of sample below.
    ASSERT_EQ(sample.size(), inv.steps->size() + 1);
    EXPECT_EQ(sample[0].value("slotCount", 0), inv.startSize);
    for (std::size_t i = 0; i < inv.steps->size(); ++i) {
      const DevItemCatalog::StorageStep& step = (*inv.steps)[i];
      // Step i is compared with row i + 1, because row 0 is the starting size and costs no step.
      EXPECT_EQ(sample[i + 1].value("slotCount", 0), step.slotCount) << i;
      EXPECT_EQ(sample[i + 1].value("coinType", 0), step.coinType) << i;
      // The type of the default decides the type value() returns, so the 64-bit zero keeps a large
      // amount from being narrowed to int.
      EXPECT_EQ(sample[i + 1].value("coinAmount", std::int64_t{0}), step.coinAmount) << i;
    }
  }
}

}  // namespace
