/*
 * Checks the reward tab together with a real WorldmapManager and the real world map cache, while
 * the connector, HUD, strings and widgets are recorders. CacheFloor puts a floor of tower 101 in
 * the cache, Show reads it, a click on the button makes the manager send a claim, and Answer plays
 * the server's reply. The tests then look at the tab, the cached status and the notices the host
 * recorded.
 */
#include "features/worldmap/floorinfo/UIFloorRewardInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/floorinfo/testing/InfoHostRecorder.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "net/connector/records/tower_map.pb.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The world map cache is static, so it is cleared both before and after a test; floors left behind
// would make the missing-floor case pass or fail by test order.
class UIFloorRewardInfoTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    MirelWorldmapData::ClearVariables();
    Pack();
    manager.Start();
    tab = UIFloorRewardInfo::Build(canvas->transform());
    tab->Bind(&manager);
    // The recorder sits on the canvas, a parent of the tab, because the tab finds its host by
    // searching upwards.
    host = canvas->sceneObject()->AddComponent<InfoHostRecorder>();
    frames.Step();
  }
  void TearDown() override {
    MirelNoticeManager::ReleaseDefault();
    MirelWorldmapData::ClearVariables();
    WidgetsTestBed::TearDown();
  }
  // The floor is cached under tower 101. Reward i gets key 1000 + i and count i + 1, so the second
  // reward, at index 1, has the count 2.
  static void CacheFloor(int floor, int rewardCount, int rewardStatus) {
    KVNF::TTowerInfo info;
    info.set_floor_suid("ttower_field_101_" + std::to_string(floor));
    info.set_floor(floor);
    info.set_reward_status(rewardStatus);
    for (int i = 0; i < rewardCount; ++i) {
      KVNF::Item& item = *info.add_reward_items()->mutable_item();
      item.set_key(1000 + i);
      item.set_count(i + 1);
    }
    MirelWorldmapData::UpdateData(info, 0);
  }
  int Filled() const {
    int n = 0;
    for (const auto& item : tab->ClearRewardItems()) n += item ? 1 : 0;
    return n;
  }
  bool ButtonOn() const { return tab->_receiveBtn->interactable(); }
  // Hands the reply straight to the manager. It is fixed to tower 101, floor 3 and action 1, so a
  // test that uses it has to claim on floor 3.
  void Answer(int result) {
    KVNF::sc_ttowermap_action_res res;
    res.set_ttowerkey(101);
    res.set_floor(3);
    res.set_action(1);
    res.set_result(result);
    manager.On_sc_ttowermap_action_res(AGENTTYPE::FIELD, 0, res);
  }

  // Showing a floor that is not cached logs an error, which the Fatal level keeps out of the test
  // output.
  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  // A granted claim shows its reward.
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
  WorldmapManager manager;
  UIFloorRewardInfo* tab = nullptr;
  InfoHostRecorder* host = nullptr;
};

TEST_F(UIFloorRewardInfoTest, TheGridHoldsTheRewardsFilledUpToSixteenSlotsAndNeverCut) {
  const struct {
    int floor;
    int rewards;
    std::size_t slots;
  } cases[] = {{3, 3, 16}, {4, 20, 20}, {5, 0, 16}};
  for (const auto& c : cases) {
    CacheFloor(c.floor, c.rewards, 1);
    tab->Show(101, c.floor);
    EXPECT_EQ(tab->ClearRewardItems().size(), c.slots) << c.rewards << " rewards";
    EXPECT_EQ(tab->SlotCount(), static_cast<int>(c.slots));
    EXPECT_EQ(Filled(), c.rewards);
  }
  // The last case had no rewards, so even the first slot must be empty now, though the floor
  // before it filled all 20.
  ASSERT_TRUE(tab->ClearRewardItems()[0] == nullptr);
  // Drops the icons recorded for the earlier floors, so that the count of 2 below belongs to floor
  // 6 alone.
  items_.icons.clear();
  CacheFloor(6, 2, 1);
  tab->Show(101, 6);
  EXPECT_EQ(tab->ClearRewardItems()[1]->Count(), 2);
  EXPECT_EQ(items_.icons.size(), 2u) << "only filled slots show an item icon";
  for (const auto& [icon, data] : items_.icons) EXPECT_TRUE(data.useTooltip);
  ASSERT_NE(tab->SlotToggleGroup(), nullptr);
  for (const auto& [icon, data] : items_.icons)
    EXPECT_EQ(data.toggleGroup, tab->SlotToggleGroup()) << "one slot of the grid is on at a time";
}

TEST_F(UIFloorRewardInfoTest, ALongRewardListScrollsThroughTheSlotsInView) {
  CacheFloor(7, 60, 1);
  tab->Show(101, 7);
  frames.Step();
  WorldmapItemSlots::Cells* list = tab->SlotList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(tab->SlotCount(), 60);
  EXPECT_EQ(list->ItemCountInLine(), 4);
  EXPECT_LT(list->GetPhysicsArray().size(), 60u) << "only the slots in view are made";
  EXPECT_NE(list->Get(0), nullptr);
  // 60 rewards at 4 to a line make 15 lines. Entry 56 opens the last one (14 * 4), which also
  // holds entry 59.
  list->SetContentsPosition(56);
  engine::RectTransform* last = list->Get(59);
  ASSERT_NE(last, nullptr) << "scrolled down, the last reward has a slot";
  ASSERT_NE(last->Find("icon"), nullptr);
  EXPECT_TRUE(last->Find("icon")->sceneObject()->activeSelf());

  // The list is still scrolled down here and its slots have shown items. With a single reward,
  // entry 1 is padding, so it shows whether old content is cleared when a slot is bound again.
  CacheFloor(8, 1, 1);
  tab->Show(101, 8);
  EXPECT_EQ(list->FirstLine(), 0) << "a new floor starts from the first line";
  ASSERT_NE(list->Get(1), nullptr);
  const engine::Transform* empty = list->Get(1)->Find("icon");
  EXPECT_TRUE(empty == nullptr || !empty->sceneObject()->activeSelf()) << "a re-bound empty slot shows no icon";
}

TEST_F(UIFloorRewardInfoTest, AGrantedClaimClosesTheTowerRewardsActionCentreEntryWhenItIsThere) {
  // Runs once without the notice and once with it, as the tab must ask for the closing just when
  // the notice is there.
  for (const bool lit : {false, true}) {
    hud.calls.clear();
    hud.noticeStates[UIFloorRewardInfo::kTowerNoticeKey] = lit;
    // The first pass ends with the reward taken, so the floor is cached again with status 1 for
    // the second.
    CacheFloor(3, 1, 1);
    tab->Show(101, 3);
    tab->_receiveBtn->onClick.Invoke();
    // Any result other than 0 counts as a refusal; the second click then repeats the claim and is
    // granted.
    Answer(4);
    EXPECT_FALSE(hud.Has("CloseNoticeAtLastTime(ttower_notice)")) << "a refused claim closes nothing";
    tab->_receiveBtn->onClick.Invoke();
    Answer(0);
    EXPECT_EQ(hud.Has("CloseNoticeAtLastTime(ttower_notice)"), lit);
  }
}

TEST_F(UIFloorRewardInfoTest, AFloorWithoutTowerInfoHidesTheTab) {
  tab->Show(101, 9);
  EXPECT_FALSE(tab->IsShow());
  // Status 2 means already taken. The same floor that was missing before now brings the tab back,
  // but with the button and its mark off.
  CacheFloor(9, 1, 2);
  tab->Show(101, 9);
  EXPECT_TRUE(tab->IsShow());
  EXPECT_FALSE(ButtonOn()) << "a claimed reward cannot be claimed again";
  EXPECT_FALSE(tab->_receiveBtnNotice->activeSelf());
}

TEST_F(UIFloorRewardInfoTest, AClaimTakesTheRewardOnlyWhenTheServerAgrees) {
  CacheFloor(3, 3, 1);
  tab->Show(101, 3);
  EXPECT_TRUE(ButtonOn());
  EXPECT_TRUE(tab->_receiveBtnNotice->activeSelf());
  tab->_receiveBtn->onClick.Invoke();
  const auto sent = connector.SentOf<KVNF::cs_ttowermap_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->ttowerkey(), 101);
  EXPECT_EQ(sent[0]->floor(), 3);
  EXPECT_EQ(sent[0]->action(), 1);
  EXPECT_EQ(sent[0]->value(), 0);

  // After the refusal the cached status must still be 1 and the host must have heard nothing.
  Answer(4);
  EXPECT_TRUE(ButtonOn()) << "a refused claim can be tried again";
  EXPECT_EQ(MirelWorldmapData::Get(3, 101, 0)->reward_status, 1);
  EXPECT_TRUE(host->notices.empty());

  tab->_receiveBtn->onClick.Invoke();
  Answer(0);
  EXPECT_FALSE(ButtonOn());
  EXPECT_EQ(MirelWorldmapData::Get(3, 101, 0)->reward_status, 2);
  // A single call is expected: the mark of tab 2, the reward tab, turned off by the granted claim
  // and not by the refused one.
  EXPECT_EQ(host->notices, (std::vector<std::pair<int, bool>>{{2, false}}));
}

TEST_F(UIFloorRewardInfoTest, AClaimAnsweredAfterTheTabIsGoneStillMarksTheFloorClaimed) {
  CacheFloor(3, 1, 1);
  tab->Show(101, 3);
  tab->_receiveBtn->onClick.Invoke();
  engine::SceneObject::Destroy(tab->sceneObject());
  // The reply has to come after the tab is gone. The callback then finds its Ref empty and skips
  // the tab, but still holds the cached record and marks it taken, so the host records nothing.
  frames.Step();
  Answer(0);
  EXPECT_EQ(MirelWorldmapData::Get(3, 101, 0)->reward_status, 2);
  EXPECT_TRUE(host->notices.empty());
}

}  // namespace
