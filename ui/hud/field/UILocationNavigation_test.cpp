#include "ui/hud/field/UILocationNavigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorldMap.h"
#include "ui/hud/field/MirelHudField.h"
#include "ui/hud/field/NaviItemOrder.h"
#include "ui/hud/field/UILocationItem.h"
#include "ui/hud/field/UIMinimapNpcTarget.h"
#include "ui/hud/field/testing/FieldHudTestBed.h"
#include "world/capsule/MirelCapsuleManager.h"

namespace {

using Kind = LocationNaviItemType;

// Opens the minimap view for each test and keeps a plain pointer to its compass, which the view
// owns.
class UILocationNavigationTest : public field_test::FieldHudTestBed {
 protected:
  // The string texts are the ones the tests later read back: the shop refusal and the channel
  // label. A failed ASSERT here stops the test body from running, so tests may use `compass`
  // without a null check. The closing Frame() lets the newly opened view run once before anything
  // is measured.
  void SetUp() override {
    FieldHudTestBed::SetUp();
    strings.texts = {{"privateStore_ch_err03", "The shop channel is full"}, {"privateStore_ui_70", "Ch"}};
    UIMinimapNpcTarget* view = UIMinimapNpcTarget::OpenAndGet();
    ASSERT_NE(view, nullptr);
    compass = view->LocationNavigation();
    ASSERT_NE(compass, nullptr);
    Frame();
  }
  // Distance from the compass centre in the compass plane; z plays no part.
  static float Radius(const UILocationItem& item) {
    const engine::Vector3 p = item.transform()->localPosition();
    return std::sqrt(p.x * p.x + p.y * p.y);
  }
  // A party record with an id, an index and a position of its own. The index becomes the marker's
  // label, so index 1 reads "P1".
  static KVNF::PartyMember Member(std::int64_t id, int index) {
    KVNF::PartyMember m;
    m.set_id(id);
    m.set_index(index);
    m.mutable_pos()->set_x(4);
    return m;
  }

  UILocationNavigation* compass = nullptr;
};

TEST_F(UILocationNavigationTest, APortalMarkerScalesByDistanceAndSitsAtMostOnTheRim) {
  struct Case {
    float distance;
    float scale;
  };
  const Case cases[] = {{19.9f, 1.0f}, {20.0f, 0.9f}, {49.9f, 0.9f}, {50.0f, 0.8f}, {80.0f, 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    UILocationItem* item = UILocationItem::Build(compass->_markerParent.Get());
    item->SetType(Kind::Portal, false);
    // The height of 3 must not count as distance. If it did, 19.9 would come to about 20.1 and
    // fall into the 0.9 step.
    item->itemPosition = engine::Vector3(0, 3, c.distance);
    item->UpdatePos(0.0f);
    EXPECT_FLOAT_EQ(item->transform()->localScale().x, c.scale);
    EXPECT_NEAR(Radius(*item), 2.36f * std::min(c.distance, 50.0f), 1e-3f);
  }
}

// A target at the player's own position has no direction, yet it must land at the centre whatever
// the camera angle. Ten units along z lie at 10 * 2.36 = 23.6 straight up; a quarter turn of the
// camera moves the marker onto the x axis at the same radius. The side is left open, as the check
// takes the absolute value.
TEST_F(UILocationNavigationTest, ATargetOnThePlayerSitsAtTheCentreAndTheCameraTurnsTheOthers) {
  UILocationItem* item = UILocationItem::Build(compass->_markerParent.Get());
  item->SetType(Kind::Quest_Accept, false);
  item->itemPosition = self->Position();
  item->UpdatePos(45.0f);
  EXPECT_NEAR(Radius(*item), 0.0f, 1e-5f);
  item->itemPosition = self->Position() + engine::Vector3(0, 0, 10);
  item->UpdatePos(0.0f);
  EXPECT_NEAR(item->transform()->localPosition().y, 23.6f, 1e-3f);
  item->UpdatePos(90.0f);
  EXPECT_NEAR(Radius(*item), 23.6f, 1e-3f);
  EXPECT_NEAR(std::abs(item->transform()->localPosition().x), 23.6f, 1e-3f);
}

// The heading is camera yaw less player yaw: 90 - 30 = 60. The north point circles the centre with
// the camera alone, so its resting height is its radius, and after a quarter turn all of that
// length lies along x.
TEST_F(UILocationNavigationTest, TheHeadingFollowsCameraAndPlayerYawAndTheNorthPointTheCamera) {
  self->transform()->SetLocalEulerAngles({0, 30, 0});
  // Read before the update, because UpdateNaviItem moves the north point.
  const engine::Vector3 rest = compass->_northPoint->localPosition();
  compass->UpdateNaviItem(90.0f);
  EXPECT_NEAR(compass->_centerImage->localEulerAngles().z, 60.0f, 1e-3f);
  const engine::Vector3 north = compass->_northPoint->localPosition();
  EXPECT_NEAR(std::sqrt(north.x * north.x + north.y * north.y), rest.y, 1e-3f);
  EXPECT_NEAR(std::abs(north.x), rest.y, 1e-3f);
}

// The camera state turns the open view's compass through the field HUD.
TEST_F(UILocationNavigationTest, TheFieldHudTurnsTheOpenCompassByTheCameraYaw) {
  // With the player at 30 and the camera at 100, the heading must come to 70.
  self->transform()->SetLocalEulerAngles({0, 30, 0});
  field.UpdateMinimapNaviItem(100.0f);
  EXPECT_NEAR(compass->_centerImage->localEulerAngles().z, 70.0f, 1e-3f);
}

// Degrees are brought into the range up to and including 180: 190 becomes -170, 540 becomes 180
// and not -180, and 360 becomes 0. The last case leaves `a` at 0, which the order checks below
// rely on, so a new case belongs before it.
TEST_F(UILocationNavigationTest, TheStripPositionWrapsDegreesIntoHalfTurns) {
  const std::pair<float, float> cases[] = {{-30, -30}, {190, -170}, {540, 180}, {360, 0}};
  UILocationItem* a = UILocationItem::Build(compass->_markerParent.Get());
  UILocationItem* b = UILocationItem::Build(compass->_markerParent.Get());
  a->SetType(Kind::Portal, false);
  for (const auto& [degree, x] : cases) {
    SCOPED_TRACE(degree);
    a->SetDgreeToPosition(degree);
    EXPECT_FLOAT_EQ(a->item_pos.x, x);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, x);
  }
  b->SetDgreeToPosition(10);
  // A null item sorts before a real one and two nulls are equal, so the comparison accepts lists
  // with empty entries.
  EXPECT_LT(NaviItemOrder::Compare(nullptr, a), 0);
  EXPECT_EQ(NaviItemOrder::Compare(nullptr, nullptr), 0);
  EXPECT_LT(NaviItemOrder::Compare(a, b), 0);  // 360 came to 0, below 10
  EXPECT_GT(NaviItemOrder::Compare(b, a), 0);
}

// Member 2 has a spawned actor and gets a marker; member 3 has none and gets nothing. Party
// changes are picked up as frames pass, hence the Frame(20) after each change of the member list.
TEST_F(UILocationNavigationTest, OnlyMembersInSightKeepAPartyMarkerThatFollowsThem) {
  MirelActor* near = SpawnOther(2, field_test::kScoutKey, field_test::kSearchPcType, 100, 100, "Ann", {3, 0, 0});
  party.membersWithoutMe = {Member(2, 1), Member(3, 2)};  // 3 stands in another capsule
  Frame(20);
  ASSERT_EQ(compass->PartyItems().size(), 1u);
  UILocationItem* marker = compass->PartyItems()[0];
  EXPECT_EQ(marker->party_id, 2);
  EXPECT_EQ(marker->Tower_Party->Label(), "P1");
  near->ActorTransform()->SetPosition({0, 0, 8}, 0, true);
  // The position follows the actor on a direct update call, without waiting for the party refresh.
  compass->UpdateNaviItem(0.0f);
  EXPECT_FLOAT_EQ(marker->itemPosition.z, 8.0f);
  party.membersWithoutMe.clear();
  Frame(20);
  EXPECT_TRUE(compass->PartyItems().empty());
  // The pointer can still be read here because a marker that leaves the list goes back to the pool
  // instead of being destroyed. Its party_id must be -1 by then, or the next user of the marker
  // would carry the old member.
  EXPECT_EQ(marker->party_id, -1) << "a returned marker forgets its member";
}

// Six calls leave three markers: the repeated 2 is not doubled, and the local player and an
// unknown id get none.
TEST_F(UILocationNavigationTest, SosMarkersComeForOtherPlayersAndAllGoAtOnce) {
  for (std::int64_t id : {2, 3, 4}) SpawnOther(id, field_test::kScoutKey, field_test::kSearchPcType, 0, 100, "Down");
  compass->AddSOSItem(2);
  compass->AddSOSItem(3);
  compass->AddSOSItem(4);
  compass->AddSOSItem(2);  // refreshed, not added again
  compass->AddSOSItem(self->InstanceID());
  compass->AddSOSItem(99);  // no such actor
  EXPECT_EQ(compass->SOSItems().size(), 3u);
  // The marker goes without a RemoveSOSItem call: the compass drops it when the actor itself is
  // removed.
  MirelActorManager::RemoveActor(3, 0.0f, 0, 0);
  EXPECT_EQ(compass->SOSItems().size(), 2u);
  compass->RemoveAllSOSItem();
  EXPECT_TRUE(compass->SOSItems().empty());
}

TEST_F(UILocationNavigationTest, EveryMarkerOfThePoolShowsThePicturesTheTemplateGaveItsLook) {
  engine::Sprite portal("portal", 8, 8);
  engine::Sprite quest("quest", 8, 8);
  ASSERT_NE(compass->_itemLook.Get(), nullptr);
  // The look must be dressed before the first marker is asked for, since a marker takes its
  // pictures when it comes out of the pool.
  compass->_itemLook->Tower_Portal->SetSprite(&portal);
  compass->_itemLook->Tower_Quest_Accept->SetSprite(&quest);
  compass->AddQuestItem(Kind::Quest_Accept, 500, {1, 0, 1});
  compass->AddQuestItem(Kind::Quest_Accept, 501, {2, 0, 2});
  ASSERT_EQ(compass->QuestItems().size(), 2u);
  for (UILocationItem* marker : compass->QuestItems()) {
    EXPECT_EQ(marker->Tower_Quest_Accept->sprite(), &quest);
    EXPECT_EQ(marker->Tower_Portal->sprite(), &portal);
    // A kind the look has no picture for stays without one.
    EXPECT_EQ(marker->Tower_SOS->sprite(), nullptr);
  }
  compass->ClearQuestItem();
}

// The actor key identifies a marker. Setting 500 again moves its marker from x 1 to x 2, while 501
// adds a second one.
TEST_F(UILocationNavigationTest, AQuestMarkerPerNpcMovesWhenSetAgain) {
  compass->AddQuestItem(Kind::Quest_Accept, 500, {1, 0, 1});
  compass->AddQuestItem(Kind::Quest_Accept, 500, {2, 0, 2});
  compass->AddQuestItem(Kind::Quest_Accept, 501, {3, 0, 3});
  ASSERT_EQ(compass->QuestItems().size(), 2u);
  EXPECT_FLOAT_EQ(compass->QuestItems()[0]->itemPosition.x, 2.0f);
  EXPECT_TRUE(compass->QuestItems()[0]->Tower_Quest_Accept->sceneObject()->activeSelf());
  compass->RemoveQuestItem(500);
  EXPECT_EQ(compass->QuestItems().size(), 1u);
  compass->ClearQuestItem();
  EXPECT_TRUE(compass->QuestItems().empty());
}

TEST_F(UILocationNavigationTest, APrivateShopRefusalNamesItsReasonButTheRandomChannelAnswerShowsNothing) {
  struct Case {
    int result;
    int action;
    int boxes;
  };
  // A box appears for result 14 with action 3 alone. The same result with action 10, a result of 0
  // and the unlisted result 99 stay silent, but the waiting indicator is stopped in all four
  // cases.
  const Case cases[] = {{14, 3, 1}, {14, 10, 0}, {0, 3, 0}, {99, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    // Cleared for each case, since the counts below are per answer.
    ui.calls.clear();
    ui.boxes.clear();
    KVNF::sc_privateshop_item_action_res res;
    res.set_result(c.result);
    res.set_action(c.action);
    compass->On_sc_privateshop_item_action_res(AGENTTYPE::FIELD, 0, res);
    EXPECT_EQ(ui.Count("StopIndicator"), 1);
    ASSERT_EQ(static_cast<int>(ui.boxes.size()), c.boxes);
    if (c.boxes) {
      EXPECT_EQ(ui.boxes[0].text, "The shop channel is full");
    }
  }
}

// While the cool time runs, a request to show the button is refused. The wait of 5.2 s goes just
// past the 5 s, and the button is then asked for again before it is expected back.
TEST_F(UILocationNavigationTest, TheChannelCoolTimeKeepsTheButtonHiddenUntilItEnds) {
  compass->ShowChangeChannelBtn(true);
  EXPECT_TRUE(compass->_buttonChannelchange->sceneObject()->activeSelf());
  EXPECT_EQ(compass->_richTextLabelChannelnumber->text(), "Ch");
  compass->ShowChangeChannelBtn(false);
  compass->StartChangeChannelExpireTime(5.0);
  EXPECT_TRUE(compass->IsChangeChannelCoolTime());
  compass->ShowChangeChannelBtn(true);
  EXPECT_FALSE(compass->_buttonChannelchange->sceneObject()->activeSelf());
  frames.StepSeconds(5.2);
  EXPECT_FALSE(compass->IsChangeChannelCoolTime());
  compass->ShowChangeChannelBtn(true);
  EXPECT_TRUE(compass->_buttonChannelchange->sceneObject()->activeSelf());
}

// The first click comes with the show conditions unmet and must leave no call behind; the second
// opens the map and also changes the view canvas. Disabling the world map makes the button
// unclickable but does not hide it.
TEST_F(UILocationNavigationTest, TheWorldMapButtonOpensTheMapOnlyWhenItMayOpen) {
  compass->OnClickMinimapButton();
  EXPECT_FALSE(worldMap.Has("ShowWorldmap(2)"));
  worldMap.showConditions = true;
  compass->OnClickMinimapButton();
  EXPECT_TRUE(worldMap.Has("ShowWorldmap(2)"));
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,false,0)"));
  compass->SetEnableWorldmap(false);
  EXPECT_FALSE(compass->_buttonBg->interactable());
}

// The stage data holds a string key, not the name itself; the compass shows the text found for
// that key.
TEST_F(UILocationNavigationTest, AnAreaEntryNamesTheStageOnTheCompass) {
  strings.texts["stage_a_name"] = "Stage A";
  MirelCapsuleManager::Instance()->currStageData.name = "stage_a_name";
  field.InitMinimapNavigation();
  EXPECT_EQ(compass->_richTextLabelCapsuleName->text(), "Stage A");
}

TEST_F(UILocationNavigationTest, TheFieldHudHidesTheOpenMinimapsPanelAndShowsItAgain) {
  // This local HUD hides the fixture's `field`. It still reaches the view opened in SetUp, so the
  // view is looked up rather than remembered by one HUD object.
  MirelHudField field;
  engine::SceneObject* root = UIMinimapNpcTarget::Get()->_root.Get();
  ASSERT_NE(root, nullptr);
  field.SetMinimapHudPanelShown(false);
  EXPECT_FALSE(root->activeSelf());
  field.SetMinimapHudPanelShown(true);
  EXPECT_TRUE(root->activeSelf());
}

// The field HUD hides the open compass's channel-change button (a shop the
// local player opens) and shows it again.
TEST_F(UILocationNavigationTest, TheFieldHudHidesAndShowsTheCompassChannelButton) {
  // A fresh HUD object again acts on the compass that is already open. No cool time is running
  // here, so the show request takes effect.
  MirelHudField field;
  engine::SceneObject* button = compass->_buttonChannelchange->sceneObject();
  field.ShowChangeChannelBtn(false);
  EXPECT_FALSE(button->activeSelf());
  field.ShowChangeChannelBtn(true);
  EXPECT_TRUE(button->activeSelf());
}

}  // namespace
