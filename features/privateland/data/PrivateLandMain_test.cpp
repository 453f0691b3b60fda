/*
 * Tests the housing data entry point against a test bed that records sent requests and HUD calls.
 * A typical test edits placed objects through Main or a source, inspects the recorded request,
 * delivers a server answer and then checks messages, marks and counts. Actions and results are
 * mostly written as plain numbers, so the tests also pin the values on the wire. Recorded requests
 * add up within a test, which is why some checks look at the last one and loops clear the HUD
 * calls between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/PrivateLandAction.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/PrivateLandResult.h"
#include "features/privateland/data/SourcePrivateLandObjectCreate.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shared_items.pb.h"

using namespace Data::PrivateLand;
using Bed = PrivateLandTestBed;

namespace {

// Every test starts with the same land: table 5 holds chair 6, chair 6 holds chairs 7 and 8, and
// machine 9 stands apart. The expected id lists below follow from this tree.
class PrivateLandMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.EnterWith({Bed::Structure(5, Bed::kTable), Bed::Structure(6, Bed::kChair, 5), Bed::Structure(7, Bed::kChair, 6),
                   Bed::Structure(8, Bed::kChair, 6), Bed::Structure(9, Bed::kMachine)});
  }

  std::vector<const KVNF::cs_housing_action_req*> Requests() const {
    return bed.connector.SentOf<KVNF::cs_housing_action_req>();
  }

  // Plays the server's side by delivering an answer through the bed. It does not check that a
  // matching request was sent, so a test may also answer out of the blue.
  void Answer(int action, int result, std::int64_t context = 0) {
    KVNF::sc_housing_action_res res;
    res.set_action(action);
    res.set_result(result);
    res.set_context(context);
    bed.Deliver(res);
  }

  // Reads the shown angle, not the stored one. The id must exist in the current capsule, since the
  // result is used without a null check.
  static int Rotation(std::int32_t id) { return Main::GetCurrentCapsuleObject(id)->ViewRotate.y; }

  PrivateLandTestBed bed;
};

TEST_F(PrivateLandMainTest, TurnsKeepTheAngleWithinAFullTurnAndTurnTheContents) {
  struct Case {
    int delta;
    int expected;
  };
  // 270 + 90 stays 360, one more quarter gives 90, -90 on 0 gives 270.
  Main::SetChangePlacement(5, std::nullopt, 270, std::nullopt, std::nullopt);
  // The cases build on each other and cannot be reordered: each delta is applied to the angle the
  // previous case left, starting from 270.
  for (const Case& c : {Case{90, 360}, Case{90, 90}, Case{-90, 0}, Case{-90, 270}}) {
    Main::SetChangePlacement(5, std::nullopt, c.delta, std::nullopt, std::nullopt);
    EXPECT_EQ(Rotation(5), c.expected) << c.delta;
    // Object 7 sits two levels below 5, so this covers the whole subtree and not just direct
    // children.
    EXPECT_EQ(Rotation(7), c.expected) << "a descendant turns with its parent";
  }
  // Unlike a turn, a move is not passed down: 7 keeps its own local tile while its parent 6 goes
  // to (2, 0, 1).
  Main::SetChangePlacement(6, engine::Vector3Int(2, 0, 1), std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(Main::GetCurrentCapsuleObject(6)->ViewLocalTilePosition, engine::Vector3Int(2, 0, 1));
  EXPECT_EQ(Main::GetCurrentCapsuleObject(7)->ViewLocalTilePosition, engine::Vector3Int());  // a move is its own
}

TEST_F(PrivateLandMainTest, SelectionChangesThroughTheSourceAndAClearResetsTheObject) {
  SourcePrivateLandObjectSelect::Get().Set(5).Update();
  ASSERT_TRUE(Main::SelectPlacement());
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, 5);
  SourcePlacementObjecChange::Get().Set(5, engine::Vector3Int(4, 0, 4), std::nullopt).Update();
  EXPECT_TRUE(Main::SelectPlacement()->IsChange());
  // Clearing the selection also drops the unsaved move, so object 5 no longer counts as changed.
  Main::SelectDissolve();
  EXPECT_FALSE(Main::SelectPlacement());
  EXPECT_FALSE(Main::GetCurrentCapsuleObject(5)->IsChange());

  // A locally created object leaves the capsule when it is let go unsaved.
  SourcePrivateLandObjectCreate::Get()
      .Set(-40, 110, Bed::kChair, 1, 0, {}, engine::Vector3Int(1, 0, 1), 0, 0, "OnTileAttach")
      .Update();
  ASSERT_TRUE(Main::GetCurrentCapsuleObject(-40));
  SourcePrivateLandObjectSelect::Get().Set(-40).Update();
  // Id 0 resets the selected object. Since -40 was created locally and never saved, the reset
  // removes it altogether.
  Main::SetSelectPlacement(0);
  EXPECT_FALSE(Main::GetCurrentCapsuleObject(-40));
}

TEST_F(PrivateLandMainTest, ATemporarySaveSendsNewAndChangedObjectsOnce) {
  // With nothing changed the call returns false and sends nothing, so the single request counted
  // further down comes from the second call.
  EXPECT_FALSE(Main::SendTempApply(false, nullptr));
  EXPECT_TRUE(Requests().empty());

  SourcePrivateLandObjectCreate::Get()
      .Set(-40, 110, Bed::kMachine, 1, 0, {}, engine::Vector3Int(1, 0, 1), 0, 0, "OnTileAttach")
      .Update();
  // Object 6 brings its contents 7 and 8 into the save, and 7 is also changed on its own. That
  // makes 8 part of the updates although it was not touched, and tests that 7 is not doubled.
  Main::SetChangePlacement(6, engine::Vector3Int(3, 0, 0), std::nullopt, std::nullopt, std::nullopt);
  Main::SetChangePlacement(7, engine::Vector3Int(1, 0, 0), std::nullopt, std::nullopt, std::nullopt);
  int answered = 0;
  ASSERT_TRUE(Main::SendTempApply(true, [&](const KVNF::sc_housing_action_res&) { ++answered; }));
  ASSERT_EQ(Requests().size(), 1u);
  const KVNF::cs_housing_action_req& req = *Requests()[0];
  EXPECT_EQ(req.action(), 4);
  // Passing true for isSelectDissolve shows up as context 1.
  EXPECT_EQ(req.context(), 1);
  ASSERT_EQ(req.add_housing_data_size(), 1);
  EXPECT_EQ(req.add_housing_data(0).item_id(), 110);
  EXPECT_TRUE(req.add_housing_data(0).has_game());  // a machine carries its shown state
  std::vector<int> updated;
  for (const auto& u : req.update_housing_data()) updated.push_back(u.data().uniqueid());
  EXPECT_EQ(updated, (std::vector<int>{6, 7, 8}));  // the changed child 7 is listed once

  Answer(4, 0, 1);
  EXPECT_EQ(answered, 1);
  // One added object plus the three updates 6, 7 and 8 gives 4.
  EXPECT_EQ(TargetInformation::Get()->TempEditObjectCount, 4);
  EXPECT_TRUE(Main::IsTempSave());
}

TEST_F(PrivateLandMainTest, ARefusedTemporarySaveShowsWhyAndClearsTheMarks) {
  Main::SetChangePlacement(5, std::nullopt, 90, std::nullopt, std::nullopt);
  int answered = 0;
  ASSERT_TRUE(Main::SendTempApply(false, [&](const KVNF::sc_housing_action_res&) { ++answered; }));
  EXPECT_TRUE(Main::GetCurrentCapsuleObject(5)->IsTempSave);
  Answer(4, 21);
  // The save's own callback opens no message on refusal, so this one comes from the general
  // handling of housing answers.
  EXPECT_EQ(bed.TopMessageKeys(), (std::vector<std::string>{"housing_sysmsg_6"}));
  EXPECT_FALSE(Main::GetCurrentCapsuleObject(5)->IsTempSave);
  // The caller's callback runs only for an accepted save.
  EXPECT_EQ(answered, 0);
}

TEST_F(PrivateLandMainTest, RemovalSendsObjectsWithTheirContentsOnceAndNeverTheLand) {
  // The land's own id is filtered out, which leaves nothing to remove and therefore no request.
  std::vector<std::int32_t> land{1};
  Main::SendRemoveAll(&land);
  EXPECT_TRUE(Requests().empty());

  // The second 6 is a duplicate, 0 is skipped and 404 matches no object, so only 6 and its
  // contents 7 and 8 remain.
  std::vector<std::int32_t> ids{6, 6, 0, 404};
  Main::SendRemoveAll(&ids);
  ASSERT_EQ(Requests().size(), 1u);
  const auto& removed = Requests()[0]->del_housing_data();
  EXPECT_EQ(std::vector<int>(removed.begin(), removed.end()), (std::vector<int>{6, 7, 8}));
  Answer(4, 0, 1);
  // One message per removed object, contents included; the edit count below grows by the same 3.
  EXPECT_EQ(bed.hud.Count("OpenTopMessage("), 3);
  EXPECT_EQ(TargetInformation::Get()->TempEditObjectCount, 3);

  // Null takes the separate remove-all action, 6, instead of a temporary save with a delete list.
  Main::SendRemoveAll(nullptr);
  EXPECT_EQ(Requests().back()->action(), 6);
  Answer(6, 0, 1);
  EXPECT_EQ(Main::CurrentCapsule()->Objects().size(), 1u);  // only the land is left
}

TEST_F(PrivateLandMainTest, SaveAndExitAndBookmarkRequests) {
  Main::SendEditStart();
  Main::SendEditSave();
  // Both requests are already out when the answers arrive. The accepted start opens no message, so
  // the only key expected is that of the save.
  Answer(1, 0, 1);
  Answer(2, 0, 1);
  EXPECT_EQ(bed.TopMessageKeys(), (std::vector<std::string>{"housing_sysmsg_30"}));
  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_EQ(Requests()[0]->action(), 1);
  EXPECT_EQ(Requests()[1]->action(), 2);

  Main::SendObjectBookmarkAdditive(Bed::kTable);
  Main::SendObjectBookmarkRemove(Bed::kChair);
  const auto options = bed.connector.SentOf<KVNF::cs_pc_option_change_req>();
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0]->type(), 5);
  EXPECT_EQ(options[0]->update_list(0).id(), Bed::kTable);
  EXPECT_EQ(options[1]->del_list(0), Bed::kChair);
}

TEST_F(PrivateLandMainTest, PlacedObjectListsPutObjectsOfTheEditingPlaceFirst) {
  // Editing the land: objects not meant for a house's inside come first.
  std::vector<std::int32_t> ids;
  for (const auto& o : Main::GetPlacementObjectByType({})) ids.push_back(o->ObjectId);
  // The chairs belong to a house's inside, so the table and the machine come before them here, and
  // the order flips in the last part of the test.
  EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 9, 6, 7, 8}));
  ids.clear();
  for (const auto& o : Main::GetPlacementObjectByType({"chair"})) ids.push_back(o->ObjectId);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{6, 7, 8}));

  // Editing a house's inside: the objects meant for it come first.
  Main::SetEditingForObjectTest([] { return true; });
  ids.clear();
  for (const auto& o : Main::GetPlacementObjectByType({})) ids.push_back(o->ObjectId);
  // The hook is static, so it is taken back before the check to keep it from reaching later tests.
  Main::SetEditingForObjectTest(nullptr);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{6, 7, 8, 5, 9}));
}

}  // namespace

#include "features/privateland/data/ExtensionPrivateLandObject.h"
#include "features/privateland/data/ReturnPrivateLandInformation.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"

namespace {

// Reuses the same land for the machine tests, with object 9 as the machine.
class PrivateLandMachineTest : public PrivateLandMainTest {
 protected:
  // Sets the stored and the shown state alike, so the machine starts out closed without a pending
  // difference between the two. State 1 is closed and 0 is open.
  Main::ObjectPtr ClosedMachine() {
    auto machine = Main::GetCurrentCapsuleObject(9);
    machine->GameMachineState = 1;
    machine->ViewGameMachineState = 1;
    return machine;
  }
};

// IsEditing is not set here, so the switch goes out as its own action, 9, instead of as an edit. A
// null machine must add no request.
TEST_F(PrivateLandMachineTest, OutsideEditModeTheServerSwitchesTheMachine) {
  auto machine = ClosedMachine();
  ExtensionPrivateLandObject::GameMachineOnOff(machine);
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0]->action(), 9);
  EXPECT_EQ(Requests()[0]->target_unique_id(), 9);
  Answer(9, 0);
  EXPECT_EQ(bed.TopMessageKeys(), (std::vector<std::string>{"housing_minigame_exit"}));
  ExtensionPrivateLandObject::GameMachineOnOff(nullptr);
  EXPECT_EQ(Requests().size(), 1u);
}

// With 50 coins the machine opens with no chips and an extra message comes first; with 500 it
// opens with 100 chips and only the start message.
TEST_F(PrivateLandMachineTest, InEditModeAClosedMachineOpensWithItsDefaultChipsWhenThePlayerHasThem) {
  TargetPrivateLandCapsules::Get()->IsEditing = true;
  struct Case {
    std::int64_t playerCoins;
    std::int64_t shownCoins;
    std::vector<std::string> messages;
  };
  for (const Case& c : {Case{50, 0, {"roulette_ui_msg09", "housing_minigame_start"}},
                        Case{500, 100, {"housing_minigame_start"}}}) {
    // The bed is shared by both cases, so earlier messages would otherwise show up in the second
    // comparison.
    bed.hud.calls.clear();
    auto machine = ClosedMachine();
    machine->ViewGameMachineCurrentCoin = 0;
    Main::UserGameMachineCoin = c.playerCoins;
    ExtensionPrivateLandObject::GameMachineOnOff(machine);
    EXPECT_EQ(machine->ViewGameMachineState, 0) << "opened either way";
    EXPECT_EQ(machine->ViewGameMachineCurrentCoin, c.shownCoins);
    ASSERT_FALSE(Requests().empty());
    EXPECT_EQ(Requests().back()->action(), 4) << "sent as a temporary save";
    Answer(4, 0);
    EXPECT_EQ(bed.TopMessageKeys(), c.messages);
    // Drops the shown state left by this case so that the next one starts from a reset machine.
    machine->Reset();
  }
}

TEST_F(PrivateLandMachineTest, InformationAndManagementAnswers) {
  int answered = 0;
  ASSERT_TRUE(Network::PrivateLand::ReturnPrivateLandInformation::Send(Data::PrivateLand::PrivateLandInformation::Machine, [&](const KVNF::sc_housing_info_res&) {
    ++answered;
  }));
  const auto asked = bed.connector.SentOf<KVNF::cs_housing_info_req>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->info_tab_type(), 2);
  bed.Deliver(KVNF::sc_housing_info_res{});
  EXPECT_EQ(answered, 1);

  // The two answers, with results 2 and 0, must together open exactly one message.
  KVNF::sc_housing_info_change_res change;
  change.set_result(2);
  bed.Deliver(change);
  change.set_result(0);
  bed.Deliver(change);
  EXPECT_EQ(bed.TopMessageKeys(), (std::vector<std::string>{"housing_sysmsg_13"}));
}

}  // namespace

namespace {

KVNF::InvenItem SkinOf(std::int32_t key) {
  KVNF::InvenItem item;
  item.mutable_item()->set_id(70);
  item.mutable_item()->set_key(key);
  return item;
}

// An empty size list still caches settings for the model, just without panels, which is a
// different case from having no settings at all.
void PutPanels(const std::string& model, const std::vector<std::pair<int, int>>& sizes) {
  auto settings = std::make_shared<PrivateLand::ObjectViewSettingData>();
  for (const auto& [x, y] : sizes) {
    PrivateLand::TilePanelRecord panel;
    panel.Size.x = x;
    panel.Size.y = y;
    settings->TilePanels.push_back(panel);
  }
  ObjectToolDataCache::Put(model, settings);
}


TEST_F(PrivateLandMainTest, ASkinsSizeIsItsModelsFirstTilePanel) {
  // The second panel differs from the first, so taking the last one would fail the test.
  PutPanels("land_a", {{8, 6}, {2, 2}});
  const engine::Vector2Int size = Main::GetSkinSize(SkinOf(9000));
  EXPECT_EQ(size.x, 8);
  EXPECT_EQ(size.y, 6);
}

TEST_F(PrivateLandMainTest, ASkinWithoutPanelsOrItemRowHasNoSize) {
  PutPanels("land_a", {});
  // Two different reasons for a zero size: 9000 has a model whose settings hold no panels, while
  // 424242 has no item row.
  for (const std::int32_t key : {9000, 424242}) {
    const engine::Vector2Int size = Main::GetSkinSize(SkinOf(key));
    EXPECT_EQ(size.x, 0) << key;
    EXPECT_EQ(size.y, 0) << key;
  }
}

TEST_F(PrivateLandMainTest, AStructuresSettingsAreThoseOfItsItemsModel) {
  Bed::PutBoxSettings("table_a", 2);
  const ObjectToolDataCache::Data byPath = Main::GetObjectToolData(std::string("table_a"));
  ASSERT_NE(byPath, nullptr);
  // The lookup by structure key must end at the same settings as the lookup by model path.
  EXPECT_EQ(Main::GetObjectToolData(Bed::kTable), byPath);
  EXPECT_EQ(Main::GetObjectToolData(424242), nullptr) << "no structure row";
  EXPECT_EQ(Main::GetObjectToolData(std::string()), nullptr) << "no path";
}

// Answers are delivered without any request before them, so the messages depend on the result
// alone. A status error is refused silently, and success opens nothing either.
TEST_F(PrivateLandMainTest, ARefusedHousingActionShowsItsResultsMessage) {
  using Network::PrivateLand::PrivateLandResult;
  const struct {
    PrivateLandResult result;
    std::vector<std::string> keys;
  } cases[] = {
      {PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_FAVORITE_COUNT_OVER, {"housing_sysmsg_33"}},
      {PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_CHECK_COST_VALUE_OVER, {"housing_sysmsg_6"}},
      {PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_CHECK_INVEN_OVER, {"chStorage_overslot_inven"}},
      {PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_INSUFFICIENT_CONDITIONS, {"comn_equip_not_condition"}},
      {PrivateLandResult::PROTO_HOUSING_RESULT_ERROR_STATUS, {}},
      {PrivateLandResult::PROTO_HOUSING_RESULT_SUCCESS, {}},
  };
  for (const auto& c : cases) {
    bed.hud.calls.clear();
    Answer(static_cast<int>(PrivateLandAction::EditModeTemporarySave), static_cast<int>(c.result));
    EXPECT_EQ(bed.TopMessageKeys(), c.keys) << static_cast<int>(c.result);
  }
}

}  // namespace
