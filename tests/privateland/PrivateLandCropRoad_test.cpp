// A crop of the assembled client's own land against the local servers, on
// the manual clock over loopback: planted in edit mode and saved, it stands
// as an actor whose growth the server's clock fills, listed by the HUD's
// crop list; once ripe a finger
// touches it on the screen, the player walks there and gathers it, and the
// harvest lands in the bag while the crop grows anew.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/play/PilotServerWalk.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "features/privateland/ui/UIViewGatherObjectItem.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "services/PrivateLandFace.h"
#include "tests/privateland/LandRoadTest.h"
#include "tools/devfield/DevFieldPrivateLandCrops.h"
#include "tools/devfield/DevFieldServer.h"

namespace {


constexpr int kPrivateLandCropRoadTestCropObject = 9;
constexpr int kHarvest = 1001;
constexpr std::int64_t kCropActor = devfield::DevFieldPrivateLandCrops::kActorBase + kPrivateLandCropRoadTestCropObject;

constexpr const char* kPrivateLandCropRoadTestLand = R"({
  "capsule": "cap2", "skin": 801, "level": 3, "tileOrigin": [2, 0, 2],
  "crops": [{"key": 805, "actor": 30101, "type": 6, "growMs": 6000, "drop": 3,
             "harvest": [{"key": 1001, "count": 2}]}],
  "objects": []})";

class PrivateLandCropRoadTest : public LandRoadTest {
 protected:
  PrivateLandCropRoadTest() : LandRoadTest(kPrivateLandCropRoadTestLand) {}

  static Data::PC::TargetCrop::Crop Crop() {
    Data::PC::TargetCrop* crops = Data::PC::TargetCrop::Get();
    return crops ? crops->GetByObjectId(kPrivateLandCropRoadTestCropObject) : nullptr;
  }
};

TEST_F(PrivateLandCropRoadTest, APlantedCropRipensOnTheServersClockAndATouchGathersItIntoTheBag) {
  // The crop grows on the field's timers, driven by the frames: six seconds
  // of them, so that the gathered crop is seen growing anew before it ripens
  // again however long the gather's round trips take.
  road_.DriveTheFieldsTimers(servers_.field());
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t player = actors.ControlActorId();
  PilotServerWalk walk;  // to cap1's portal to the land, as the server has the player
  ASSERT_TRUE(Pump([&] { return walk.To("cap2"); }));
  actors.SetNaviPosition(player, {18, 0, 10}, true);
  ASSERT_TRUE(Pump([] { return PrivateLandFace::Get().IsPrivateLandEnter(); })) << "the land was not entered";

  // Planted on tile (4, 0, 6) of the land's floor in edit mode, and saved.
  missed = PlaceOnTheFloorAndSave(kPrivateLandCropRoadTestCropObject, HeldHousingItem(8105), 805,
                                  engine::Vector3Int(4, 0, 6));
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Crop() != nullptr; })) << "the crop's actor did not come";
  EXPECT_EQ(Crop()->ActorId, kCropActor);
  EXPECT_EQ(Crop()->DropId, 3);
  EXPECT_GT(Crop()->MaxGatherDuration, 0);

  // The server's clock ripens it and says so.
  ASSERT_TRUE(Pump([] { return Crop()->CurrentGatherDuration == Crop()->MaxGatherDuration; }, 10000))
      << "the crop did not ripen";
  EXPECT_TRUE(Crop()->IsRipe());
  ASSERT_TRUE(PrivateLandFace::Get().GetCropByActorId(kCropActor));
  EXPECT_EQ(PrivateLandFace::Get().GetCropByActorId(kCropActor)->RemainGatherDuration, 0);

  ASSERT_TRUE(Pump([] {
    UI::PrivateLand::UIHUDPrivateLandGatherObjectList* list = UI::PrivateLand::UIHUDPrivateLandGatherObjectList::Get();
    return list && list->Rows().size() == 1u && list->Rows()[0]->IsClickable();
  })) << "the HUD's crop list does not offer the ripe crop";

  ItemsFace& items = ItemsFace::Get();
  const std::int64_t before = items.GetHaveInvenItemTotalCount(kHarvest);
  TapTheScreenOver(actors.Position(kCropActor));
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemTotalCount(kHarvest) == before + 2; }, 30000))
      << "the harvest did not reach the bag";
  ASSERT_TRUE(Pump([] { return !Crop()->IsRipe(); })) << "the crop did not grow anew";
}

}  // namespace
