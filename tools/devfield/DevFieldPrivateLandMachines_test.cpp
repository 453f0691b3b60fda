// The game machines and mannequins of the private land in the field
// server: the owner fills and empties a machine from its own chips and
// switches it, a temporary save charges the chips it sets, chips come back
// when a machine leaves the land, and a mannequin takes the owner's worn
// set and gives it back; all of it only in the owner's land.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateLand.h"
#include "tools/devfield/DevFieldPrivateLandMachines.h"
#include "tools/devfield/DevFieldPrivateLandMannequins.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldItemSteps.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldPlayer.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldPrivateLand;
using devfield::DevFieldPrivateLandMachines;
using devfield::DevFieldPrivateLandMannequins;
using devfield::DevFieldScenario;
using devfield::DevItemCatalog;
using Player = devfield::testing::DevFieldPlayer;
using Steps = devfield::testing::DevFieldItemSteps;

constexpr int kMachine = 5;
constexpr int kMannequin = 6;
constexpr int kChip = 143;
constexpr int kWornBlade = 2103;
// The chips the character is expected to own before a test moves any. Adjust adds none, so they
// come from the base scenario.
constexpr std::int64_t kStartChips = 300;

// The character's land is the capsule it stands in: a machine needing 100
// chips and a mannequin, each placed from the character's items, with a
// second machine item to place in an edit.
class DevFieldLandMachinesTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // Builds the scenario's land from `land_`, which a derived fixture can set in its constructor
  // because gtest constructs the fixture before it runs SetUp.
  void Adjust(DevFieldScenario& s) override {
    s.privateLand = devfield::testing::DevFieldJson::Parsed(std::string(R"({"capsule": ")") + land_ + R"(",
        "skin": 801, "chipKey": 143, "machines": {"806": {"requireChip": 100, "maxBet": 10}}, "mannequins": [807],
        "mannequinActor": {"actor": 30201, "type": 7}, "tileOrigin": [10, 0, 20],
        "objects": [{"id": 5, "key": 806, "itemKey": 8106, "tile": [2, 0, 3]},
                    {"id": 6, "key": 807, "itemKey": 8107, "tile": [6, 0, 3]}]})");
    // Each housing item needs a catalogue entry as well as a start item. Together with the two
    // entries added after the loop, the character holds two of each: one for the object already
    // standing and one to place in an edit.
    for (int key : {8106, 8107}) {
      DevItemCatalog::Kind kind;
      kind.key = key;
      kind.inven = DevItemCatalog::kHousing;
      s.items.kinds.push_back(kind);
      s.items.start.push_back({key, 1, DevItemCatalog::kHousing});
    }
    s.items.start.push_back({8106, 1, DevItemCatalog::kHousing});
    s.items.start.push_back({8107, 1, DevItemCatalog::kHousing});
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be checked
    // here before a player joins.
    if (HasFatalFailure()) return;
    // The answer to the relay start lands in `started`, where the tests read the land as it was on
    // arrival.
    dev = &Join("dev", KVNF::cs_channel_relaystart_req(), &started);
  }

  // Hands back the whole answer, for tests that look at the pieces a mannequin wears and not just
  // at the result.
  KVNF::sc_housing_action_res Act(const KVNF::cs_housing_action_req& req) {
    dev->Send(req);
    const auto res = dev->Next<KVNF::sc_housing_action_res>();
    return res ? *res : KVNF::sc_housing_action_res();
  }
  // A missing answer gives -1, which cannot be mistaken for the 0 of an accepted request.
  int Result(const KVNF::cs_housing_action_req& req) {
    dev->Send(req);
    const auto res = dev->Next<KVNF::sc_housing_action_res>();
    return res ? res->result() : -1;
  }
  // The target is also sent as context, so a test can check that the answer carries it back. An
  // edit is opened with action 1 and left with action 3, both with target 0.
  static KVNF::cs_housing_action_req On(int action, int target, std::int64_t count = 0) {
    KVNF::cs_housing_action_req req;
    req.set_action(action);
    req.set_context(target);
    req.set_target_unique_id(target);
    req.set_item_count(count);
    return req;
  }
  // The next private-stage update of the land that changes objects (an
  // edit start's comes beside them).
  std::optional<KVNF::PCControlPrivateStage_State_Update> StateUpdate(KVNF::sc_channel_update_push* whole = nullptr) {
    // Pushes that update no land objects are passed over, so unrelated traffic between the request
    // and its update does not fail a test.
    const auto push = dev->NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
      for (const KVNF::PCControlUpdate& c : p.controlupdate()) {
        if (c.update_private_stage_state().update_items_size() > 0) return true;
      }
      return false;
    });
    if (!push) return std::nullopt;
    // The full push is copied out so that the caller can also check what else it carried.
    if (whole) *whole = *push;
    for (const KVNF::PCControlUpdate& c : push->controlupdate()) {
      if (c.update_private_stage_state().update_items_size() > 0) return c.update_private_stage_state();
    }
    return std::nullopt;
  }
  std::int64_t Chips() { return dev->Held(DevItemCatalog::kUserInven, kChip); }
  // The machine's state as the server keeps it; null while it keeps none.
  std::optional<nlohmann::json> Kept(int id) const {
    // Reads what the server holds for character 1001 instead of what the client was sent, so a
    // test can tell a dropped entry from one that is kept with 0 coins.
    const auto state = field->CharacterState(1001);
    if (!state || !state->features.contains(DevFieldPrivateLandMachines::kFeature)) return std::nullopt;
    const nlohmann::json& part = state->features.at(DevFieldPrivateLandMachines::kFeature);
    if (!part.contains(std::to_string(id))) return std::nullopt;
    return part.at(std::to_string(id));
  }
  // A save that sets a machine's state: a new one of item `item` or the standing one.
  static KVNF::cs_housing_action_req Saving(int id, int status, std::int64_t coins, std::int64_t item = 0) {
    // A non-zero `item` makes the request place a new machine 806 built from that item; 0 makes it
    // an update of the machine that already stands under `id`.
    KVNF::cs_housing_action_req req;
    req.set_action(4);
    KVNF::Housing_Structure_Data_Game game;
    game.set_status(status);
    game.set_money_count(coins);
    if (item != 0) {
      auto* add = req.add_add_housing_data();
      add->mutable_data()->set_uniqueid(id);
      add->mutable_data()->set_structure(806);
      // Tile x 10 keeps the new machine away from the objects standing at x 2 and x 6.
      add->mutable_data()->mutable_localtileindex()->set_x(10);
      add->set_item_id(item);
      *add->mutable_game() = game;
    } else {
      auto* update = req.add_update_housing_data();
      update->mutable_data()->set_uniqueid(id);
      update->mutable_data()->set_structure(806);
      // The same tile the land gives object 5, so the update changes the machine's game state and
      // not its place.
      update->mutable_data()->mutable_localtileindex()->set_x(2);
      update->mutable_data()->mutable_localtileindex()->set_z(3);
      *update->add_game() = game;
    }
    return req;
  }

  const char* land_ = "cap1";
  Player* dev = nullptr;
  KVNF::sc_channel_relaystart_res started;
};

TEST_F(DevFieldLandMachinesTest, TheOwnerFillsSwitchesAndEmptiesAMachineFromItsOwnChips) {
  const auto& items = started.control().private_stage_state().items();
  // Looked up in the join answer, before any request, so it shows what Fill reports for a machine
  // that has no entry yet.
  const auto machine = std::find_if(items.begin(), items.end(), [](const auto& i) { return i.data_id() == kMachine; });
  ASSERT_NE(machine, items.end());
  EXPECT_EQ(machine->game_status(), DevFieldPrivateLandMachines::kClosed) << "a machine never filled stands closed";
  EXPECT_EQ(machine->game_money_count(), 0);

  // `status` and `coins` are compared only for accepted steps and are placeholders in refused
  // ones, while `chips` is compared after every step.
  struct Step {
    KVNF::cs_housing_action_req req;
    int result;
    int status;  // as pushed after an accepted step
    std::int64_t coins, chips;
    const char* why;
  };
  constexpr int kOn = DevFieldPrivateLandMachines::kActionOn, kOff = DevFieldPrivateLandMachines::kActionOff,
                kMove = DevFieldPrivateLandMachines::kActionChips;
  // The steps run in order on one machine and each starts from the state the last one left. Of 300
  // chips, 150 go in, 50 come back while it runs (leaving exactly the required 100), and the last
  // 100 come back once it is closed, so the owner ends with 300 again.
  const std::vector<Step> steps = {
      {On(kOn, kMachine), DevFieldPrivateLandMachines::kResultRequireChip, 0, 0, 300, "empty machines do not run"},
      {On(kMove, kMachine, 0), DevFieldPrivateLandMachines::kResultInvalidMoney, 0, 0, 300, "no chips moved"},
      {On(kMove, kMachine, -1), DevFieldPrivateLandMachines::kResultInvalidMoney, 0, 0, 300, "more than inside"},
      {On(kMove, kMachine, 400), DevFieldPrivateLandMachines::kResultInvalidMoney, 0, 0, 300, "more than owned"},
      {On(kMove, kMachine, 150), 0, 1, 150, 150, "filled from the owner's chips"},
      {On(kOff, kMachine), DevFieldPrivateLand::kResultStatus, 0, 0, 150, "closed already"},
      {On(kOn, kMachine), 0, 0, 150, 150, "it holds its required chips"},
      {On(kOn, kMachine), DevFieldPrivateLand::kResultStatus, 0, 0, 150, "running already"},
      {On(kMove, kMachine, -60), DevFieldPrivateLandMachines::kResultRequireChip, 0, 0, 150,
       "a running machine keeps its required chips"},
      {On(kMove, kMachine, -50), 0, 0, 100, 200, "the surplus comes back"},
      {On(kOff, kMachine), 0, 1, 100, 200, "switched off"},
      {On(kMove, kMachine, -100), 0, 1, 0, 300, "emptied while closed"},
      {On(kOn, kMannequin), DevFieldPrivateLandMachines::kResultInvalidItem, 0, 0, 300, "no machine"},
      {On(kMove, 404, 10), DevFieldPrivateLandMachines::kResultInvalidItem, 0, 0, 300, "nothing stands there"},
  };
  for (const Step& s : steps) {
    // Fatal on a mismatch, because the following steps would start from the wrong state.
    ASSERT_EQ(Result(s.req), s.result) << s.why;
    if (s.result == 0) {
      KVNF::sc_channel_update_push push;
      const auto update = StateUpdate(&push);
      ASSERT_TRUE(update) << s.why;
      // Chip moves and switches change no placement, so the push must not carry a field update.
      EXPECT_EQ(push.fieldupdate_size(), 0) << "only the machine's state changed: " << s.why;
      ASSERT_EQ(update->update_items_size(), 1) << s.why;
      EXPECT_EQ(update->update_items(0).data_id(), kMachine) << s.why;
      EXPECT_EQ(update->update_items(0).game_status(), s.status) << s.why;
      EXPECT_EQ(update->update_items(0).game_money_count(), s.coins) << s.why;
    }
    // Checked after refusals too: a refused step must not cost the owner any chips.
    EXPECT_EQ(Chips(), s.chips) << s.why;
  }
}

// Follows the chips through saves, an exit without saving and a removal; at each point the owner's
// chips and those inside the machines add up to 300.
TEST_F(DevFieldLandMachinesTest, ASaveChargesTheChipsItSetsAndChipsComeBackWithTheMachine) {
  ASSERT_EQ(Result(On(1, 0)), 0);
  const std::vector<std::int64_t> machines = dev->IdsOf(DevItemCatalog::kHousing, 8106);
  ASSERT_EQ(machines.size(), 2u);
  // Two items of this kind are held, one of them for the machine that already stands, and the last
  // id is the one used for placing.
  const std::int64_t spare = machines.back();

  // Each of the three saves breaks one rule: 1000 chips exceed the 300 owned, 10 are below the 100
  // needed to run, and -5 is no valid amount even for a closed machine.
  EXPECT_EQ(Result(Saving(kMachine, 0, 1000)), DevFieldPrivateLandMachines::kResultInvalidMoney) << "more than owned";
  EXPECT_EQ(Result(Saving(kMachine, 0, 10)), DevFieldPrivateLandMachines::kResultRequireChip) << "too few to run";
  EXPECT_EQ(Result(Saving(9, 1, -5, spare)), DevFieldPrivateLandMachines::kResultInvalidMoney) << "below none";
  EXPECT_EQ(Chips(), kStartChips) << "a refused save charges nothing";
  EXPECT_FALSE(Kept(9)) << "nor places the machine";

  // The machine held nothing, so the save charges the full 100 and leaves the owner 200.
  ASSERT_EQ(Result(Saving(kMachine, 0, 100)), 0);
  const auto opened = StateUpdate();
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->update_items_size(), 1);
  EXPECT_EQ(opened->update_items(0).game_status(), DevFieldPrivateLandMachines::kRunning);
  EXPECT_EQ(opened->update_items(0).game_money_count(), 100);
  EXPECT_EQ(Chips(), 200);
  // A closed machine may hold fewer chips than it needs to run, so 50 are accepted and the owner
  // drops to 150.
  ASSERT_EQ(Result(Saving(9, 1, 50, spare)), 0);
  EXPECT_EQ(Chips(), 150);

  // Object 9 existed only in the edit, so its 50 chips return (150 + 50 = 200). Object 5 is still
  // on the land afterwards and keeps its 100.
  ASSERT_EQ(Result(On(3, 0)), 0) << "left without saving";
  EXPECT_EQ(Chips(), 200) << "the machine placed in the edit gives its chips back";
  EXPECT_FALSE(Kept(9));
  ASSERT_TRUE(Kept(kMachine));
  EXPECT_EQ(Kept(kMachine)->value("coins", 0), 100) << "the standing machine keeps what went in";

  ASSERT_EQ(Result(On(1, 0)), 0);
  KVNF::cs_housing_action_req remove;
  remove.set_action(4);
  // Removal names the object id, not the item the machine was built from.
  remove.add_del_housing_data(kMachine);
  ASSERT_EQ(Result(remove), 0);
  // The 100 chips inside are refunded on top of the 200 owned.
  EXPECT_EQ(Chips(), kStartChips) << "a machine taken off the land is emptied into the owner's chips";
  EXPECT_FALSE(Kept(kMachine));
  // The exit restores the object but not its old entry. Had the 100 chips come back with it, they
  // would exist twice, since the removal already refunded them.
  ASSERT_EQ(Result(On(3, 0)), 0);
  EXPECT_EQ(Chips(), kStartChips) << "brought back by the exit, it stands empty";
  EXPECT_FALSE(Kept(kMachine));
}

TEST_F(DevFieldLandMachinesTest, AMannequinTakesTheWornSetAndGivesItBack) {
  // The id is taken while the blade is still worn, so the later comparisons prove that the very
  // same item moves to the mannequin and back.
  const std::vector<std::int64_t> blades = dev->IdsOf(DevItemCatalog::kCharInven, kWornBlade);
  ASSERT_EQ(blades.size(), 1u);
  const auto pieces = [](const KVNF::sc_housing_action_res& res) {
    std::vector<std::int64_t> ids;
    for (const KVNF::InvenItem& i : res.equipped_item_detail()) ids.push_back(i.item().id());
    return ids;
  };

  // Inform only reads, so it can be asked before and after a change without affecting what the
  // mannequin wears.
  KVNF::sc_housing_action_res res = Act(On(DevFieldPrivateLandMannequins::kActionInform, kMannequin));
  EXPECT_EQ(res.result(), 0);
  EXPECT_EQ(res.context(), kMannequin);
  EXPECT_TRUE(pieces(res).empty()) << "a new mannequin wears nothing";
  EXPECT_EQ(Act(On(DevFieldPrivateLandMannequins::kActionInform, kMachine)).result(),
            DevFieldPrivateLandMannequins::kResultNotFound);

  res = Act(On(DevFieldPrivateLandMannequins::kActionChange, kMannequin));
  ASSERT_EQ(res.result(), 0);
  EXPECT_EQ(pieces(res), blades) << "the owner's worn blade";
  const auto update = StateUpdate();
  ASSERT_TRUE(update);
  ASSERT_EQ(update->update_items_size(), 1);
  EXPECT_EQ(update->update_items(0).data_id(), kMannequin);
  EXPECT_EQ(update->update_items(0).equipped_items_size(), 1);
  // The blade is still in the owner's possession but is bound to the mannequin, so equipping it
  // must fail until it is detached.
  EXPECT_EQ(Steps::Change(*dev, devfield::DevFieldItems::kEquip, blades[0]).result(),
            devfield::DevFieldItems::kRefused)
      << "what the mannequin wears is not the owner's to put on";
  EXPECT_EQ(Act(On(DevFieldPrivateLandMannequins::kActionChange, kMannequin)).result(),
            DevFieldPrivateLandMannequins::kResultConditions)
      << "the owner wears nothing now";
  // The refused change must not have replaced the stored set with an empty one.
  EXPECT_EQ(pieces(Act(On(DevFieldPrivateLandMannequins::kActionInform, kMannequin))), blades);

  res = Act(On(DevFieldPrivateLandMannequins::kActionDetachAll, kMannequin));
  ASSERT_EQ(res.result(), 0);
  EXPECT_TRUE(pieces(res).empty());
  EXPECT_EQ(Steps::Change(*dev, devfield::DevFieldItems::kEquip, blades[0]).result(), 0) << "free again";
}

TEST_F(DevFieldLandMachinesTest, AMannequinStandsInItsLandAsAnActor) {
  const auto mannequin = std::find_if(started.pc().begin(), started.pc().end(),
                                      [](const KVNF::PC& pc) { return pc.guid() == "ho@6"; });
  ASSERT_NE(mannequin, started.pc().end()) << "the relay start in the land brings the mannequin";
  EXPECT_EQ(mannequin->key(), 30201);
  EXPECT_EQ(mannequin->type(), 7);
  // Tile 6 has its middle at 6.5, and half a unit per tile from origin 10 gives 13.25; for z, 3.5
  // tiles from origin 20 give 21.75.
  EXPECT_FLOAT_EQ(mannequin->pos().current_pos().x(), 10 + 6.5f * 0.5f) << "on the middle of its tile";
  EXPECT_FLOAT_EQ(mannequin->pos().current_pos().z(), 20 + 3.5f * 0.5f);
  EXPECT_TRUE(std::none_of(started.pc().begin(), started.pc().end(),
                           [](const KVNF::PC& pc) { return pc.guid() == "ho@5"; }))
      << "a machine is no mannequin";

  ASSERT_EQ(Result(On(1, 0)), 0);
  const std::vector<std::int64_t> mannequins = dev->IdsOf(DevItemCatalog::kHousing, 8107);
  ASSERT_EQ(mannequins.size(), 2u);
  // Places a second mannequin as object 12 with the spare item; the save has to be accepted before
  // its actor is announced.
  KVNF::cs_housing_action_req place;
  place.set_action(4);
  auto* add = place.add_add_housing_data();
  add->mutable_data()->set_uniqueid(12);
  add->mutable_data()->set_structure(807);
  add->mutable_data()->mutable_localtileindex()->set_x(1);
  add->set_item_id(mannequins.back());
  ASSERT_EQ(Result(place), 0);
  // Waits for the push that names the new object, so other actors added in the meantime do not
  // satisfy the test.
  const auto added = dev->NextWhere<KVNF::sc_channel_add_push>(
      [](const KVNF::sc_channel_add_push& p) { return p.pc_size() > 0 && p.pc(0).guid() == "ho@12"; });
  ASSERT_TRUE(added) << "a placed mannequin is set up";
  EXPECT_EQ(added->pc(0).key(), 30201);
}

// A land the character does not stand in: nothing on it answers.
class DevFieldLandAwayTest : public DevFieldLandMachinesTest {
 protected:
  // Changes only the capsule the land is tied to; the objects on it and the character's items stay
  // the same as in the parent fixture.
  DevFieldLandAwayTest() { land_ = "cap2"; }
};

TEST_F(DevFieldLandAwayTest, NothingOnTheLandAnswersFromElsewhere) {
  // One request for each kind of object, both otherwise valid, so the refusal can only come from
  // where the character stands.
  for (const auto& req : {On(DevFieldPrivateLandMachines::kActionChips, kMachine, 10),
                          On(DevFieldPrivateLandMannequins::kActionInform, kMannequin)}) {
    EXPECT_EQ(Result(req), DevFieldPrivateLand::kResultRoomType) << req.action();
  }
  EXPECT_EQ(Chips(), kStartChips);
}

}  // namespace
