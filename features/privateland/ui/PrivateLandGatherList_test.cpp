// The land HUD's crop list: the owner's order by what ripens first, a
// visitor's order with the crops still open to help first, the user's order
// kept over updates of the same capsule, the ripe row, and the local push
// kept for when the list is hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/interaction/DataCrop.h"
#include "features/privateland/scene/interaction/SourcePC.h"
#include "features/privateland/scene/interaction/TargetCrop.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "features/privateland/ui/GatherObjectOrder.h"
#include "features/privateland/ui/UIHUDPrivateLandGatherObjectList.h"
#include "features/privateland/ui/UIViewGatherObjectItem.h"
#include "features/privateland/ui/testing/LandViewTest.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingSettings.h"
#include "ui/framework/ElementToggle.h"
#include "ui/widgets/itemicon/UIInvenItem.h"

namespace {

using Data::PC::DataCrop;
using Data::PrivateLand::Main;
using UI::PrivateLand::GatherObjectOrder;
using UI::PrivateLand::UIHUDPrivateLandGatherObjectList;

// `grown` and `total` are the elapsed and the full growing time, so what remains is total minus
// grown. Nobody has helped a new crop yet, which leaves it open to visitors.
GatherObjectOrder::Crop MakeCrop(std::int32_t object, std::int64_t actor, std::int64_t grown, std::int64_t total) {
  auto crop = std::make_shared<DataCrop>(object);
  crop->ActorId = actor;
  crop->CurrentGatherDuration = grown;
  crop->MaxGatherDuration = total;
  return crop;
}

std::vector<std::int32_t> Objects(const std::vector<GatherObjectOrder::Crop>& crops) {
  std::vector<std::int32_t> ids;
  for (const auto& c : crops) ids.push_back(c->ObjectId);
  return ids;
}

// All crops start ungrown, so the remaining time equals the total and both orders can be read from
// the last argument.
TEST(GatherObjectOrderTest, TheOwnerSeesWhatRipensFirstAndAVisitorWhatCanStillBeHelped) {
  std::vector<GatherObjectOrder::Crop> crops = {MakeCrop(1, 11, 0, 5000), MakeCrop(2, 12, 0, 9000),
                                                MakeCrop(3, 13, 0, 1000), MakeCrop(4, 14, 0, 7000)};
  // The rules are owner, actor 70 and a help limit of 1. Remaining times of 1000, 5000, 7000 and
  // 9000 give objects 3, 1, 4, 2.
  GatherObjectOrder::Sort(crops, {true, 70, 1});
  EXPECT_EQ(Objects(crops), (std::vector<std::int32_t>{3, 1, 4, 2}));

  // The index refers to the list as just sorted, where object 2 is last. It has the longest
  // growing time, so only being closed can keep it at the end for the visitor.
  crops[3]->HelpCount = 1;  // object 2: the help limit reached
  GatherObjectOrder::Sort(crops, {false, 70, 1});
  EXPECT_EQ(Objects(crops), (std::vector<std::int32_t>{4, 1, 3, 2})) << "open ones first, longest first";
}

TEST(GatherObjectOrderTest, AnUpdateOfTheSameCapsuleKeepsTheOrderAndAppendsNewCrops) {
  // The shown order 2, 1 differs on purpose from the capsule's 1, 2, 5, so a merge that took over
  // the capsule's order would fail the test.
  std::vector<GatherObjectOrder::Crop> shown = {MakeCrop(2, 12, 0, 10), MakeCrop(1, 11, 0, 10)};
  const auto replaced = MakeCrop(2, 12, 5, 10);
  GatherObjectOrder::Merge(shown, {1, 2, 5}, {MakeCrop(1, 11, 0, 10), replaced, MakeCrop(5, 15, 0, 10)});
  EXPECT_EQ(Objects(shown), (std::vector<std::int32_t>{2, 1, 5}));
  EXPECT_EQ(shown[0], replaced) << "replaced in place";
  // No crops are passed, only object ids: object 1 and object 5 stay because their objects still
  // exist, not because the update names their crops.
  GatherObjectOrder::Merge(shown, {1, 5}, {});
  EXPECT_EQ(Objects(shown), (std::vector<std::int32_t>{1, 5})) << "a crop whose object is gone leaves";
}

class PrivateLandGatherListTest : public LandViewTest {
 protected:
  // A fatal assertion in the helper returns only from the helper itself, so the failure has to be
  // checked before `bed` is used.
  void SetUp() override {
    SetUpGatherListView();
    if (HasFatalFailure()) return;
    bed->strings.texts = {{"create_sysmsg_19", "Ready"}, {"housing_gather_push_alert", "Ripe"}};
  }
  // Places two tables, 5 and 6, for crops to stand for, and names the local player as the owner,
  // so the list follows the owner's order.
  void EnterOwnLand() {
    bed->EnterWith({PrivateLandTestBed::Structure(5, PrivateLandTestBed::kTable, 1),
                    PrivateLandTestBed::Structure(6, PrivateLandTestBed::kTable, 1)});
    Owner(PrivateLandTestBed::kPlayerGuid);
  }
  // Spawns the crop's actor and reports its growth as the server would. The number after "@" in
  // the guid is the placed object's id, so "ho@5" belongs to structure 5. The actor is set up
  // before the update, which needs its guid to find that object. An update for one actor leaves
  // the crops of others in place.
  void Grow(std::int64_t actor, const std::string& guid, std::int64_t grown, std::int64_t total) {
    bed->actors.spawned[actor].guid = guid;
    bed->actors.spawned[actor].info.instanceId = actor;
    KVNF::PC pc;
    pc.set_id(actor);
    pc.mutable_gauge_state()->set_duration(grown);
    pc.mutable_gauge_state()->set_total_duration(total);
    google::protobuf::RepeatedPtrField<KVNF::PC> list;
    *list.Add() = pc;
    Data::PC::SourcePC::Get().Set(list).Update();
  }
};

TEST_F(PrivateLandGatherListTest, TheRipeCropIsClickableAndThePushWaitsForTheListToHide) {
  EnterOwnLand();
  // Durations are in milliseconds: this crop has 90.5 seconds left, while the next one has grown
  // its full 1000 and is ripe.
  Grow(505, "ho@5", 0, 90500);
  Grow(506, "ho@6", 1000, 1000);
  UIHUDPrivateLandGatherObjectList::OpenAndGet();
  // The list is looked up only after a frame has run, so that opening it and building its rows are
  // done.
  frames.Step();
  UIHUDPrivateLandGatherObjectList* list = UIHUDPrivateLandGatherObjectList::Get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GatherObjects().size(), 2u);
  EXPECT_EQ(list->GatherObjects()[0]->ObjectId, 6) << "the ripe one first";
  ASSERT_EQ(list->Rows().size(), 2u);
  // Rows follow the order of the crops, so the first row is the ripe crop of actor 506.
  UI::PrivateLand::UIViewGatherObjectItem* ripe = list->Rows()[0].Get();
  EXPECT_TRUE(ripe->IsClickable());
  EXPECT_EQ(ripe->_richTextLabelRemainTime->text(), "Ready");
  EXPECT_TRUE(ripe->_sceneObjectReddot->activeSelf());
  EXPECT_FALSE(list->Rows()[1]->IsClickable());
  EXPECT_EQ(list->PushDelaySeconds(), 150) << "90.5 s, truncated, and a minute";
  EXPECT_FALSE(bed->platform.IsReservePushNotification(1001)) << "nothing scheduled while the list shows";

  ASSERT_NE(list->_clickEffect.Get(), nullptr);
  EXPECT_FALSE(list->_clickEffect->activeSelf());
  // The click is called directly on the row; it should both send the player to actor 506 and move
  // the one click effect under this row.
  ripe->OnClick();
  EXPECT_TRUE(bed->actors.Has("DoMoveTargetActor(506,1,false)")) << "the player goes to gather it";
  EXPECT_TRUE(list->_clickEffect->activeSelf());
  EXPECT_EQ(list->_clickEffect->transform()->parent(), ripe->transform()) << "the click effect marks the row";

  // Hiding is the step that schedules the push: the reservation checked as absent above must exist
  // after this, with the same 150 seconds.
  UIHUDPrivateLandGatherObjectList::CloseAll(true);
  frames.Step();
  ASSERT_TRUE(bed->platform.IsReservePushNotification(1001));
  EXPECT_EQ(bed->platform.pushReservations.at(1001).delaySeconds, 150);
  EXPECT_EQ(bed->platform.pushReservations.at(1001).message, "Ripe");
  EXPECT_TRUE(bed->platform.Has("MenualExcutePushNotificationsByPushId(1001,150)")) << "handed to the device at hiding";
}

TEST_F(PrivateLandGatherListTest, TheListTakesTheHudLayoutOnShowingAndEmptiesWithTheCapsule) {
  EnterOwnLand();
  Grow(505, "ho@5", 0, 90500);
  // Set before opening, because the list reads the layout when it is shown.
  settings.layout = 1;
  UIHUDPrivateLandGatherObjectList::OpenAndGet();
  frames.Step();
  UIHUDPrivateLandGatherObjectList* list = UIHUDPrivateLandGatherObjectList::Get();
  ASSERT_NE(list, nullptr);
  // The sign of the anchored x tells on which side the toggle sits, so the test does not depend on
  // exact offsets.
  auto x = [](const engine::Component* part) { return engine::RectTransform::Of(part)->anchoredPosition().x; };
  EXPECT_GT(x(list->_elementToggleFold.Get()), 0) << "layout 1 puts the fold toggle on the other side";
  list->SetLayout(0);
  EXPECT_LT(x(list->_elementToggleFold.Get()), 0);
  // Layout 0 was applied just before, so an ignored value must leave x negative.
  list->SetLayout(7);
  EXPECT_LT(x(list->_elementToggleFold.Get()), 0) << "a layout it does not keep changes nothing";
  ASSERT_EQ(list->Rows().size(), 1u);
  ASSERT_NE(list->Rows()[0]->_uiViewItemIcon.Get(), nullptr);
  // The crop's placed object drawn by its item key, only shown.
  const UIInvenItem* icon = list->Rows()[0]->_uiViewItemIcon->GetComponent<UIInvenItem>();
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->gameItemData(), nullptr);
  // Traced from the guid: "ho@5" is structure 5, which uses table row 10, whose item key is 1000.
  EXPECT_EQ(icon->gameItemData()->Key, 1000);
  EXPECT_FALSE(icon->UseTooltip());
  EXPECT_TRUE(list->Rows()[0]->_uiViewItemIcon->activeSelf());

  // The crop's object is taken away: the list empties its rows.
  bed->EnterWith({PrivateLandTestBed::Structure(6, PrivateLandTestBed::kTable, 1)});
  // Only object 6 is left in the capsule and it never had a crop, so both the crops and the rows
  // must be gone after this frame.
  frames.Step();
  EXPECT_TRUE(list->GatherObjects().empty());
  EXPECT_TRUE(list->Rows().empty());
}

TEST_F(PrivateLandGatherListTest, LeavingTheLandClosesTheListAtTheNextUpdate) {
  EnterOwnLand();
  UIHUDPrivateLandGatherObjectList::OpenAndGet();
  frames.Step();
  ASSERT_NE(UIHUDPrivateLandGatherObjectList::Get(), nullptr);
  // Writing the flag does not tell the list anything, so the update is called by hand below.
  Main::Information()->IsPrivateLand = false;
  Data::PrivateLand::TargetPrivateLandCapsules* capsules = Main::Capsules();
  ASSERT_NE(capsules, nullptr);
  UIHUDPrivateLandGatherObjectList::Get()->UpdateGatherObject(*capsules);
  // Closing is not immediate; the frames let it finish before the check.
  frames.Step(2);
  EXPECT_FALSE(UIHUDPrivateLandGatherObjectList::IsOpened());
}

}  // namespace
