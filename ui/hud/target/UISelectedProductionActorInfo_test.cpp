/*
 * Tests the production panel from the outside: ShowCrop spawns an actor and selects it, the
 * recording private land supplies its remaining time and drop group by actor id, and the recording
 * connector keeps the requests the panel sends. The tests build the server's answers by hand,
 * copying the context from the recorded request, and pass them to the panel's handler. Time moves
 * only through Frame, so countdowns and holds are measured in frames, 30 to a second. A derived
 * fixture adds item rows and a picture for the icon loads.
 */
#include "ui/hud/target/UISelectedProductionActorInfo.h"

#include <gtest/gtest.h>

#include "engine/testing/PngBytes.h"

#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/hud/target/MirelSelectActorInfo.h"
#include "ui/hud/target/testing/TargetTestBed.h"

namespace target_test {
namespace {

using Kind = MirelSelectActorInfo::ShowType;

// A crop (production) and a seed of the player's land, their gathering
// times and drop groups kept by the private land.
class UISelectedProductionActorInfoTest : public TargetTestBed {
 protected:
  // The test bed calls this before it packs its assets. An override has to call this version too,
  // or the production panel has no template.
  void AddTemplates() override {
    AddTemplate(UISelectedProductionActorInfo::kTemplatePath, "UISelectedProductionActorInfo",
                [](engine::SceneObject& root) { UISelectedProductionActorInfo::BuildTemplate(root); });
  }
  void SetUp() override {
    TargetTestBed::SetUp();
    // The three texts differ in form, so a check on a label also tells which string the panel
    // chose.
    strings.texts = {{"select_actor_desc0", "{0}h {1}m {2}s"},
                     {"select_actor_desc1", "Ready"},
                     {"select_actor_desc2", "Gain x{0}"}};
  }
  // Gives null when the spawn fails or the view on show is of another kind, so callers assert on
  // the result before using it.
  UISelectedProductionActorInfo* ShowCrop(std::int64_t id, int type, const std::string& name) {
    MirelActor* crop = SpawnOther(id, kMonsterKey, type, 100, 100, name);
    if (!crop) return nullptr;
    Info().Show(crop);
    return dynamic_cast<UISelectedProductionActorInfo*>(View());
  }
  static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text() : "(none)"; }
  // Looks at the label's own switch, the one SetInfo flips, and not at its parents.
  static bool Shown(const engine::Ref<engine::Text>& label) {
    return label && label->sceneObject()->activeSelf();
  }

  // Each double is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes before the object it refers to.
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
};

TEST_F(UISelectedProductionActorInfoTest, ACropCountsItsGatheringTimeDownAndAsksWhatItGives) {
  // Crop 70 has 5300 milliseconds left and drop group 44.
  privateLand.crops[70] = {5300, 44};
  UISelectedProductionActorInfo* view = ShowCrop(70, kCropType, "Wheat");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Info()._showType(), Kind::PRODUCTION);
  EXPECT_EQ(Text(view->_titleText), "Wheat");
  EXPECT_EQ(view->DropId(), 44);
  const auto sent = connector.SentOf<KVNF::cs_drop_info_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 1);
  EXPECT_EQ(sent[0]->dropgroup_key_simple(), 44);
  EXPECT_GT(sent[0]->context(), 0);
  // The request has gone out but no answer has come, so the gain is still hidden.
  EXPECT_FALSE(Shown(view->_gainText));
  Frame();
  // 5.3 seconds left: 0 hours, 0 minutes and 6 whole seconds.
  EXPECT_EQ(Text(view->_remainTimeText), "0h 0m 6s");
  KVNF::sc_drop_info_res res;
  // The answer is routed by this field; the 0 given as the handler's own context argument below is
  // not used.
  res.set_context(sent[0]->context());
  KVNF::ItemList* item = res.add_items_simple();
  item->set_itemkey(123);
  item->set_itemcount(3);
  view->On_sc_drop_info_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(ui.Has("StopIndicator()"));
  EXPECT_TRUE(Shown(view->_gainText));
  EXPECT_EQ(Text(view->_gainText), "Gain x3");
  // Six seconds of frames, about 180, runs past the 5.3 seconds and lets the timer finish.
  Frame(static_cast<int>(6.0 / frames.frameDelta()));
  EXPECT_EQ(Text(view->_remainTimeText), "Ready");
}

TEST_F(UISelectedProductionActorInfoTest, ASeedOrACropWithoutRecordShowsNoGainAndSendsNothing) {
  // One frame into 60 seconds a little less than 60 is left; its floor is 59, plus one makes 60,
  // shown as one minute and no seconds.
  privateLand.crops[71] = {60000, 45};
  UISelectedProductionActorInfo* seed = ShowCrop(71, kSeedType, "Seed");
  ASSERT_NE(seed, nullptr);
  EXPECT_EQ(Info()._showType(), Kind::SEED);
  Frame();
  EXPECT_EQ(Text(seed->_remainTimeText), "0h 1m 0s");
  EXPECT_FALSE(Shown(seed->_gainText));
  // Actor 72 has no entry in the private land. Its text is checked without a frame in between,
  // because the final text is set directly when no time is left.
  UISelectedProductionActorInfo* bare = ShowCrop(72, kCropType, "Barley");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(Text(bare->_remainTimeText), "Ready");
  EXPECT_FALSE(Shown(bare->_gainText));
  // Covers both actors: the seed sends nothing although its entry names drop group 45.
  EXPECT_TRUE(connector.SentOf<KVNF::cs_drop_info_req>().empty());
}

// An answer for a view that has gone, or one without items, changes nothing.
TEST_F(UISelectedProductionActorInfoTest, ALateOrEmptyDropAnswerIsDropped) {
  privateLand.crops[70] = {5300, 44};
  UISelectedProductionActorInfo* view = ShowCrop(70, kCropType, "Wheat");
  ASSERT_NE(view, nullptr);
  const auto sent = connector.SentOf<KVNF::cs_drop_info_req>();
  ASSERT_EQ(sent.size(), 1u);
  KVNF::sc_drop_info_res empty;
  empty.set_context(sent[0]->context());
  view->On_sc_drop_info_res(AGENTTYPE::FIELD, 0, empty);
  EXPECT_FALSE(Shown(view->_gainText));
  // A second crop makes a fresh request, and the panel is released while that request is still
  // unanswered.
  privateLand.crops[73] = {5300, 46};
  ASSERT_NE(ShowCrop(73, kCropType, "Oat"), nullptr);
  Info().Release();
  Frame();
  KVNF::sc_drop_info_res late;
  late.set_context(connector.SentOf<KVNF::cs_drop_info_req>().back()->context());
  late.add_items_simple()->set_itemkey(123);
  // The waiting reply is found and runs without its view.
  EXPECT_TRUE(MirelNetowrkEventReceiver::ApplyEvent(late.context(), late));
}

// The panel moved on to a crop of another drop group before the first
// crop's answer came: that answer does not show as the second crop's gain.
TEST_F(UISelectedProductionActorInfoTest, AnAnswerForTheCropShownBeforeLeavesTheCurrentCropsGain) {
  // The drop groups must differ, since the callback tells the crops apart by drop group and not by
  // actor.
  privateLand.crops[70] = {5300, 44};
  privateLand.crops[73] = {5300, 46};
  ASSERT_NE(ShowCrop(70, kCropType, "Wheat"), nullptr);
  UISelectedProductionActorInfo* view = ShowCrop(73, kCropType, "Oat");
  ASSERT_NE(view, nullptr);
  const auto sent = connector.SentOf<KVNF::cs_drop_info_req>();
  ASSERT_EQ(sent.size(), 2u);
  const auto answer = [](std::int64_t context, int itemKey, int count) {
    KVNF::sc_drop_info_res res;
    res.set_context(context);
    KVNF::ItemList* item = res.add_items_simple();
    item->set_itemkey(itemKey);
    item->set_itemcount(count);
    return res;
  };
  // The first answer's callback captured 44 while the panel now holds 46, so it changes nothing;
  // the second matches and shows its count of 5.
  view->On_sc_drop_info_res(AGENTTYPE::FIELD, 0, answer(sent[0]->context(), 123, 3));
  EXPECT_FALSE(Shown(view->_gainText));
  view->On_sc_drop_info_res(AGENTTYPE::FIELD, 0, answer(sent[1]->context(), 123, 5));
  EXPECT_TRUE(Shown(view->_gainText));
  EXPECT_EQ(Text(view->_gainText), "Gain x5");
}

// The gain icon follows the item asked for last: an earlier item's icon that
// lands after it does not take its place.
class UISelectedProductionGainIconTest : public UISelectedProductionActorInfoTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameItemData", R"([{"Key": 123, "icon": "UI/Item/wheat"}, {"Key": 124, "icon": "UI/Item/no_picture"}])");
  }
  void AddTemplates() override {
    UISelectedProductionActorInfoTest::AddTemplates();
    // Only the wheat picture is added, so the load for item 124 ends with a null sprite. It is
    // added here because this step runs before packing.
    AddAsset("UI/Item/wheat.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
  }
};

TEST_F(UISelectedProductionGainIconTest, TheGainIconFollowsTheItemAskedForLast) {
  privateLand.crops[70] = {5300, 44};
  UISelectedProductionActorInfo* view = ShowCrop(70, kCropType, "Wheat");
  ASSERT_NE(view, nullptr);
  view->SetInfo(123, 3);
  Frame(3);
  ASSERT_NE(view->_gainItemIcon->sprite(), nullptr) << "the wheat's icon lands";
  EXPECT_TRUE(view->_gainItemIcon->enabled());
  // No frame passes between these two calls, so the second wheat load is overtaken while waiting
  // and its sprite is given back. Item 124's null result then replaces the wheat sprite already on
  // the image.
  view->SetInfo(123, 3);
  view->SetInfo(124, 1);
  Frame(3);
  EXPECT_EQ(Text(view->_gainText), "Gain x1");
  EXPECT_EQ(view->_gainItemIcon->sprite(), nullptr);
  EXPECT_FALSE(view->_gainItemIcon->enabled()) << "no picture, no blank box";
}

// A production object the server removes keeps its panel for two seconds:
// its re-created actor (same guid, new instance id) takes the panel over,
// else the panel gives way (no target: it closes).
TEST_F(UISelectedProductionActorInfoTest, ARemovedCropKeepsItsPanelTwoSecondsForItsReCreatedActor) {
  SpawnSelf();
  ASSERT_NE(ShowCrop(70, kCropType, "Wheat"), nullptr);
  MirelActor* crop = MirelActorManager::GetActor(70);
  ASSERT_NE(crop, nullptr);
  // Raises the removal event by hand; the actor object itself remains, and its guid is read again
  // below.
  MirelActorManager::OnRemoveActorEvent()(*crop, 0);
  Frame(30);  // a second
  EXPECT_TRUE(Info().IsShow());
  EXPECT_EQ(Info().ActorID(), 70);

  // A new id with the old crop's guid is what makes this the same object re-created; Record alone
  // would have given it "g71".
  KVNF::PC record = Record(71, kMonsterKey, kCropType);
  record.set_guid(crop->Guid());
  MirelActor* again =
      MirelActorSpawnManager::SpawnActor(record, engine::Vector3(), engine::Vector3(), 0.0f, 0.0f, kCapsule, "", 0, -1, 0);
  ASSERT_NE(again, nullptr);
  engine::SceneObject::Create(MirelActorHeadInfo::kObjectName, again->transform())->AddComponent<MirelActorHeadInfo>();
  Info().CheckGuid(*again);
  EXPECT_EQ(Info().ActorID(), 71);
  // Three seconds in all, longer than the two-second hold, so a switch still pending would have
  // closed the panel by now.
  Frame(90);
  EXPECT_TRUE(Info().IsShow()) << "the rebind stopped the switch";

  MirelActorManager::OnRemoveActorEvent()(*again, 0);
  Frame(30);
  EXPECT_TRUE(Info().IsShow());
  // With the 30 frames before, 75 frames or 2.5 seconds have passed, which is beyond the hold.
  Frame(45);
  EXPECT_FALSE(Info().IsShow());
}

}  // namespace
}  // namespace target_test
