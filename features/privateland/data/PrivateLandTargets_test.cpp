/*
 * Runs server records through the private-land sources and checks what the targets and the Main
 * lookups show afterwards. A test fills a record, hands it to a source with Set and publishes it
 * with Update; the targets then hold the new state. Some of their flags, such as edit start, are
 * one-shot: they describe the latest pass that reached the target, so the order of the passes
 * within a test matters. Sources and targets are reached through shared Get accessors, and the bed
 * in the fixture is built anew for each test.
 */
#include <gtest/gtest.h>

#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePCControl.h"
#include "features/privateland/data/SourcePrivateLandCapsule.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/SourcePrivateLandObjectBookmark.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DataObserver.h"

using namespace Data::PrivateLand;
using Bed = PrivateLandTestBed;
using Core::DataObserver::DataObserver;

namespace {

// A state record with fixed values that the tests read back: level 3, housing_open 1, which means
// closed, and one "bp" cost at 4 of 10. An edit state other than 0 means the land is being edited.
KVNF::PCControlPrivateStage_State State(const std::string& owner, int editState, const std::string& name = "Ann") {
  KVNF::PCControlPrivateStage_State state;
  auto* info = state.mutable_default_info();
  info->set_friend_guid(owner);
  info->set_name(name);
  info->set_level(3);
  info->set_housing_open(1);
  auto* cost = info->add_cost_infos();
  cost->set_point_type("bp");
  cost->set_current(4);
  cost->set_max(10);
  state.set_state(editState);
  return state;
}

class PrivateLandTargetsTest : public ::testing::Test {
 protected:
  // A null state stands for being on no private land, which the target reports as an exit.
  void Inform(const KVNF::PCControlPrivateStage_State* state) {
    SourcePrivateLandInformation::Get().Set(state).Update();
  }
  void InformUpdates(const google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate>& updates) {
    SourcePrivateLandInformation::Get().Set(&updates).Update();
  }
  TargetInformation& Information() { return *TargetInformation::Get(); }
  TargetPrivateLandCapsules& Capsules() { return *TargetPrivateLandCapsules::Get(); }

  PrivateLandTestBed bed;
};

TEST_F(PrivateLandTargetsTest, AChannelEnterReplacesTheCapsuleAndFieldUpdatesChangeIt) {
  bed.EnterWith({Bed::Structure(5, Bed::kTable), Bed::Structure(6, Bed::kChair, 5)});
  auto current = Main::CurrentCapsule();
  ASSERT_TRUE(current);
  // The two structures and the root.
  EXPECT_EQ(current->Objects().size(), 3u);

  KVNF::FieldUpdate update;
  update.add_del_housing_structures(6);
  *update.add_update_housing_structures() = Bed::Structure(8, Bed::kChair);
  // One update both removes and adds: 6 is named for removal and 8 is new. Passing false marks the
  // entry as a change to the capsule, not a full set.
  SourcePrivateLandCapsule::Get().Set(&update, false).Update();
  EXPECT_FALSE(current->ExistsObjectByObjectId(6));
  EXPECT_TRUE(current->ExistsObjectByObjectId(8));

  // A field entry without structures leaves the root alone.
  bed.EnterWith({});
  // The pointer was taken before this second enter, so the count shows that the capsule already
  // held is emptied down to its root.
  EXPECT_EQ(current->Objects().size(), 1u);
}

TEST_F(PrivateLandTargetsTest, AnEmptyFieldUpdateMakesNoCapsuleRecord) {
  Bed::SetCurrentCapsule("elsewhere");
  // The source takes the capsule id from the control actor, so the actor has to be in the same
  // capsule that is set as current.
  bed.actors.spawned[7].info.inCapsule = "elsewhere";
  KVNF::FieldUpdate update;
  // The source does queue an entry for this update, with empty lists. It is the target that makes
  // no record from it.
  SourcePrivateLandCapsule::Get().Set(&update, false).Update();
  EXPECT_EQ(Capsules().GetCapsuleById("elsewhere"), nullptr);
  // Without a valid capsule of the local player nothing is taken.
  bed.actors.validationCapsule = false;
  *update.add_update_housing_structures() = Bed::Structure(5, Bed::kTable);
  // The update now has a structure to place, but the source stops at the validation check before
  // it queues an entry.
  SourcePrivateLandCapsule::Get().Set(&update, false).Update();
  EXPECT_EQ(Capsules().GetCapsuleById("elsewhere"), nullptr);
}

TEST_F(PrivateLandTargetsTest, EnteringTheOwnLandThenAFriendsRaisesEnterTwiceWithoutExit) {
  const auto mine = State(Bed::kPlayerGuid, 0);
  Inform(&mine);
  EXPECT_TRUE(Information().IsPrivateLandEnter);
  EXPECT_TRUE(Information().IsMinePrivateLand);
  EXPECT_EQ(Information().Basic.OwnerNickname, "Ann");
  EXPECT_FALSE(Information().Basic.IsHousingOpen);  // 1 means closed
  EXPECT_EQ(Information().MyLevel, 3);
  ASSERT_EQ(Information().PlacementCost.size(), 1u);
  EXPECT_EQ(Information().PlacementCost[0].Max, 10);

  const auto friends = State("friend", 0, "Bo");
  // No null state comes between the two lands, so the target has to notice the new owner by
  // itself: enter is raised again and exit is not.
  Inform(&friends);
  EXPECT_TRUE(Information().IsPrivateLandEnter);
  EXPECT_FALSE(Information().IsPrivateLandExit);
  EXPECT_FALSE(Information().IsMine);
  EXPECT_EQ(Main::OwnerNickname(), "Bo");

  Inform(nullptr);
  EXPECT_TRUE(Information().IsPrivateLandExit);
  EXPECT_FALSE(Information().IsPrivateLand);
}

TEST_F(PrivateLandTargetsTest, AnUpdateWithoutDefaultInfoKeepsTheBasicValuesAndChangesTheFlags) {
  const auto mine = State(Bed::kPlayerGuid, 0);
  Inform(&mine);
  google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate> updates;
  updates.Add()->mutable_update_private_stage_state()->set_state(1);
  // This entry must not undo the edit state set by the one before it.
  updates.Add();  // no private-stage part
  InformUpdates(updates);
  EXPECT_TRUE(Information().IsEditStart);
  EXPECT_TRUE(Information().IsEditing);
  EXPECT_EQ(Information().Basic.Level, 3);
  EXPECT_EQ(Information().PlacementCost.size(), 1u);
  // Only a private-stage part marks the source.
  google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate> none;
  none.Add();
  InformUpdates(none);
  // A pass that reached the target would have cleared this one-shot flag, so its staying up proves
  // that the unmarked source was not published.
  EXPECT_TRUE(Information().IsEditStart);  // no update reached the target
}

TEST_F(PrivateLandTargetsTest, TheEditStartBuildsTheOwnedItemsAndUpdatesFollowThem) {
  auto item = [](std::int64_t id, std::int32_t key) {
    auto record = std::make_shared<KVNF::InvenItem>();
    record->mutable_item()->set_id(id);
    record->mutable_item()->set_key(key);
    return record;
  };
  bed.items.invenLists[8] = {item(100, 1000), item(110, 1100)};
  auto start = State(Bed::kPlayerGuid, 1);
  start.set_temp_edit_count(2);
  // Object 5 on the land was placed from inventory item 100; data_id is the object and item_id the
  // item.
  auto* placed = start.add_items();
  placed->set_data_id(5);
  placed->set_item_id(100);
  Inform(&start);
  ASSERT_EQ(Information().OwnedPrivateLandObjectItems().size(), 2u);
  EXPECT_EQ(Main::GetOwnedObjectItemIdByObjectId(5), 100);
  EXPECT_EQ(Information().TempEditObjectCount, 2);

  google::protobuf::RepeatedPtrField<KVNF::PCControlUpdate> updates;
  // The same update record is edited and sent again below. State 1 therefore still holds when the
  // removal is sent, and the removal is still in the record when the state turns to 0.
  auto* part = updates.Add()->mutable_update_private_stage_state();
  part->set_state(1);
  auto* moved = part->add_update_items();
  moved->set_data_id(5);
  moved->set_item_id(110);  // object 5 now comes from the other item
  InformUpdates(updates);
  EXPECT_EQ(Main::GetOwnedObjectItemIdByObjectId(5), 110);
  // Moving object 5 to item 110 also has to release item 100, or two items would count as placed
  // for one object.
  EXPECT_FALSE(Main::GetOwnedObject(100)->IsPlacement());
  EXPECT_EQ(Information().TempEditObjectCount, 2);  // updates carry no count

  part->clear_update_items();
  part->add_del_items(5);
  InformUpdates(updates);
  // 0 means that no owned item stands behind the object.
  EXPECT_EQ(Main::GetOwnedObjectItemIdByObjectId(5), 0);

  part->set_state(0);
  InformUpdates(updates);
  EXPECT_TRUE(Information().IsEditEnd);
  // The count was 2 from the start of editing and through the updates; the end of editing sets it
  // to 0.
  EXPECT_EQ(Information().TempEditObjectCount, 0);
}

TEST_F(PrivateLandTargetsTest, BookmarksMarkOwnedItemsOnlyWhileEditing) {
  auto record = std::make_shared<KVNF::InvenItem>();
  record->mutable_item()->set_id(100);
  record->mutable_item()->set_key(1000);
  bed.items.invenLists[8] = {record};
  auto start = State(Bed::kPlayerGuid, 1);
  Inform(&start);
  KVNF::sc_pc_option_change_res res;
  res.set_type(SourcePrivateLandObjectBookmark::kOptionTypeBookmark);
  // The bookmark names an object's table key, not an item id. Item 100 is marked through the
  // object its item key leads to.
  res.add_data()->set_id(Bed::kTable);
  SourcePrivateLandObjectBookmark::Get().Set(res).Update();
  EXPECT_TRUE(Main::GetOwnedObject(100)->IsBookmark);
  EXPECT_FALSE(Information().IsEditStart);  // the bookmark pass clears the one-shot flags

  auto end = State(Bed::kPlayerGuid, 0);
  Inform(&end);
  // This clears the bookmark list but leaves the type, so the answer still counts as a bookmark
  // answer, now an empty one.
  res.clear_data();
  SourcePrivateLandObjectBookmark::Get().Set(res).Update();
  EXPECT_TRUE(Information().BookmarkKeys().empty());
  EXPECT_TRUE(Main::GetOwnedObject(100)->IsBookmark);  // kept outside edit mode
}

TEST_F(PrivateLandTargetsTest, ThePCControlStateSetsTheOwnLandAndTheObjectStates) {
  // The machine has to be in the capsule first, because the item and machine states sent below are
  // read back from that object.
  bed.EnterWith({Bed::Structure(9, Bed::kMachine)});
  KVNF::PCControl control;
  *control.mutable_private_stage_state() = State(Bed::kPlayerGuid, 1);
  auto* machine = control.mutable_private_stage_state()->add_items();
  machine->set_data_id(9);
  machine->set_item_id(300);
  machine->set_game_status(1);
  machine->set_game_money_count(40);
  // Publishes the control source, which carries the private-land state as its sub-source, so one
  // call brings both the land flags and the states of the objects.
  DataObserver::UpdateSources({&Data::PCControl::SourcePCControl::Get().Set(&control)});
  EXPECT_TRUE(Capsules().IsMine);
  EXPECT_TRUE(Capsules().IsEditStart);
  EXPECT_EQ(Capsules().MineLevel, 3);
  const auto object = Main::GetCurrentCapsuleObject(9);
  EXPECT_EQ(object->ItemId, 300);
  EXPECT_EQ(object->ViewGameMachineState, 1);
  EXPECT_EQ(object->ViewGameMachineCurrentCoin, 40);
}

}  // namespace
