// The land's working-object actors and their crops from the actor records
// of a pass: which guids name a placed object, which actor serves which
// object, and how a crop's growth counts down on the client's clock.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "engine/testing/FrameDriver.h"
#include "features/privateland/data/TargetPlacementControl.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/interaction/CropClasses.h"
#include "features/privateland/scene/interaction/PrivateLandActorGuid.h"
#include "features/privateland/scene/interaction/SourcePC.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/scene/interaction/TargetPrivateLandActor.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/data/TargetPlacementControl.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"

namespace {

using Data::PC::PrivateLandActorGuid;
using Data::PC::SourcePC;
using Data::PC::TargetCrop;
using Data::PC::TargetPrivateLandActor;

// Covers the parser alone, with no scene or records.
TEST(PrivateLandActorGuidTest, OnlyThePrefixAndPlainDigitsNameAnObject) {
  // "ho@0012" reads as decimal 12 despite its zeros. The minus sign in "ho@-3" and the space in
  // "ho@ 4" fail the digit check, 99999999999 is all digits but does not fit 32 bits, and "xho@5"
  // has the prefix in the wrong place.
  const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
      {"ho@7", 7},   {"ho@0012", 12},     {"ho@", std::nullopt}, {"ho@1ho@2", std::nullopt}, {"pc-1001", std::nullopt},
      {"ho@-3", std::nullopt}, {"ho@ 4", std::nullopt}, {"ho@99999999999", std::nullopt}, {"xho@5", std::nullopt}};
  for (const auto& [guid, id] : cases) EXPECT_EQ(PrivateLandActorGuid::ObjectId(guid), id) << guid;
}

// Feeds actor records through SourcePC, as a pass would, and reads the results from the targets.
class PrivateLandCropsTest : public engine::testing::EngineTest {
 protected:
  KVNF::PC Crop(std::int64_t actor, const std::string& guid, std::int64_t grown, std::int64_t total) {
    // The guid is set on the spawned actor and not on the record. The two meet through the actor
    // id, so both have to carry the same one.
    bed_.actors.spawned[actor].guid = guid;
    KVNF::PC pc;
    pc.set_id(actor);
    // Growth is given as the part done and the whole: 400 of 1000 leaves 600 to go.
    pc.mutable_gauge_state()->set_duration(grown);
    pc.mutable_gauge_state()->set_total_duration(total);
    auto* crop = pc.mutable_interaction_state()->mutable_housing_crops();
    crop->set_drop_id(3);
    crop->set_help_count(1);
    auto* help = pc.mutable_interaction_state()->add_action_remain_times();
    help->set_target_aid(70);
    return pc;
  }
  // A delivery adds to what is known and is no full list: actors that it leaves out stay, which
  // the replacement test relies on.
  void Deliver(const std::vector<KVNF::PC>& records) {
    google::protobuf::RepeatedPtrField<KVNF::PC> list(records.begin(), records.end());
    SourcePC::Get().Set(list).Update();
  }

  engine::testing::FrameDriver frames_;
  // The bed gets the crop classes' registration, so that their targets are there to receive the
  // records.
  PrivateLandTestBed bed_{&Data::PC::CropClasses::AddDataObserverClasses};
};

TEST_F(PrivateLandCropsTest, ANewerActorOfAnObjectOrANewerObjectOfAnActorReplacesTheOlder) {
  // Leaves actor 500 on object 7 and actor 501 on object 8. Actor 502's guid lacks the prefix, so
  // it is left out and the count is 2.
  Deliver({Crop(500, "ho@7", 0, 1000), Crop(501, "ho@8", 0, 1000), Crop(502, "pc-1002", 0, 1000)});
  TargetPrivateLandActor& actors = *TargetPrivateLandActor::Get();
  ASSERT_EQ(actors.GetPrivateLandActor().size(), 2u) << "the player is no working object";
  // A new actor for object 7 pushes out 500, leaving 510 on 7 and 501 on 8.
  Deliver({Crop(510, "ho@7", 0, 1000)});
  // The known actor 501 changes its object, so its entry for 8 must go, or the count would be 3.
  Deliver({Crop(501, "ho@9", 0, 1000)});
  ASSERT_EQ(actors.GetPrivateLandActor().size(), 2u);
  EXPECT_EQ(actors.GetByObjectId(7)->ActorId, 510);
  EXPECT_EQ(actors.GetByObjectId(8), nullptr) << "actor 501 serves object 9 now";
  EXPECT_EQ(actors.GetByObjectId(9)->CapsuleId, PrivateLandTestBed::kCapsule);

  // Look-ups by object id depend on the current capsule. The entries are hidden and not deleted,
  // which the return to the first capsule proves.
  PrivateLandTestBed::SetCurrentCapsule("elsewhere");
  EXPECT_EQ(actors.GetByObjectId(7), nullptr) << "answers for the capsule entered last";
  PrivateLandTestBed::SetCurrentCapsule(PrivateLandTestBed::kCapsule);
  EXPECT_NE(actors.GetByObjectId(7), nullptr) << "kept for a later visit";
}

TEST_F(PrivateLandCropsTest, ACropRipensOnTheClientsClockAndChangesFollowIt) {
  frames_.Step();
  Deliver({Crop(500, "ho@7", 400, 1000)});
  TargetCrop& crops = *TargetCrop::Get();
  TargetCrop::Crop crop = crops.GetByActorId(500);
  ASSERT_TRUE(crop);
  EXPECT_EQ(crop->ObjectId, 7);
  EXPECT_EQ(crop->DropId, 3);
  EXPECT_EQ(crop->HelpCount, 1);
  ASSERT_EQ(crop->CropHelpRemainTime().size(), 1u);
  EXPECT_EQ(crop->CropHelpRemainTime()[0].TargetAid, 70);
  // 1000 in all less the 400 already grown.
  EXPECT_EQ(crop->RemainGatherDuration(), 600);
  // 0.3 seconds take 300 off the 600, so durations count in milliseconds. The margin of 2 allows
  // for rounding in the frame times.
  frames_.StepSeconds(0.3);
  EXPECT_NEAR(static_cast<double>(crop->RemainGatherDuration()), 300.0, 2.0);
  // 1.3 seconds have now passed against 600 milliseconds of growth, so the plain difference would
  // be negative.
  frames_.StepSeconds(1.0);
  EXPECT_EQ(crop->RemainGatherDuration(), 0) << "never below 0";
  EXPECT_TRUE(crop->IsRipe());

  // A change push: the crop was gathered and grows again.
  KVNF::PCUpdate update;
  // An update names only the actor; the crop behind it is found through the earlier full record.
  update.set_id(500);
  update.mutable_gauge_state()->set_duration(0);
  update.mutable_gauge_state()->set_total_duration(1000);
  update.mutable_update_interaction_state()->add_update_housing_crops()->set_drop_id(4);
  google::protobuf::RepeatedPtrField<KVNF::PCUpdate> updates;
  *updates.Add() = update;
  SourcePC::Get().Set(updates).Update();
  // The pointer taken before the update is compared, so whoever holds the crop sees the new values
  // without asking again.
  EXPECT_EQ(crops.GetByObjectId(7), crop) << "the same crop record";
  // Growth of 0 out of 1000 starts the countdown over, although the old one had already run out.
  EXPECT_EQ(crop->RemainGatherDuration(), 1000);
  EXPECT_EQ(crop->DropId, 4);

  // The copy starts with only the object id in common with the crop, so equality has to look at
  // more than the id. After Set it matches, and comparing with null is false, not an error.
  Data::PC::DataCrop copy(7);
  EXPECT_FALSE(copy.IsEquals(crop.get()));
  copy.Set(crop.get());
  EXPECT_TRUE(copy.IsEquals(crop.get()));
  EXPECT_FALSE(copy.IsEquals(nullptr));
}

TEST_F(PrivateLandCropsTest, APlacedObjectLearnsItsActorAndItsGameMachine) {
  // The machine is placed before its actor's record arrives, so the record finds an object to be
  // joined to.
  bed_.EnterWith({PrivateLandTestBed::Structure(8, PrivateLandTestBed::kMachine, 1)});
  // Ties actor 808 to placed object 8; the record below carries only the actor id.
  bed_.actors.spawned[808].guid = "ho@8";
  KVNF::PC pc;
  pc.set_id(808);
  auto* game = pc.mutable_interaction_state()->mutable_housing_game();
  game->set_status(1);
  game->set_value(40);
  google::protobuf::RepeatedPtrField<KVNF::PC> list;
  *list.Add() = pc;
  int capsuleViews = 0;
  int controller = 0;
  const auto capsuleToken =
      Data::PrivateLand::TargetPrivateLandCapsules::Subscribe([&](auto&) { ++capsuleViews; }, false);
  const auto controllerToken =
      Data::PrivateLand::TargetPlacementControl::Subscribe([&](auto&) { ++controller; }, false);
  // One update has to reach each subscriber exactly once, which the two counters check.
  SourcePC::Get().Set(list).Update();
  // The callbacks refer to local counters, so they are removed before the assertions, one of which
  // can leave the test early.
  Data::PrivateLand::TargetPrivateLandCapsules::Unsubscribe(capsuleToken);
  Data::PrivateLand::TargetPlacementControl::Unsubscribe(controllerToken);
  EXPECT_EQ(capsuleViews, 1) << "the capsules' views hear of the machine";
  EXPECT_EQ(controller, 1) << "so does the placement controller";
  const auto machine = Data::PrivateLand::Main::GetCurrentCapsuleObject(8);
  ASSERT_TRUE(machine);
  EXPECT_EQ(machine->ActorId, 808);
  // The status and value of the record arrive unchanged as the machine's state and coin count.
  // State 1 is not the 0 that InteractionRules takes for running.
  EXPECT_EQ(machine->ViewGameMachineState, 1);
  EXPECT_EQ(machine->ViewGameMachineCurrentCoin, 40);
  // The capsule must also find the object the other way round, from the actor's id.
  ASSERT_TRUE(Data::PrivateLand::Main::CurrentCapsule()->GetObjectByActorId(808));
}

}  // namespace
