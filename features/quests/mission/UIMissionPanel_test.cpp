/*
 * Drives the mission window end to end without a server: a test opens the window, hands protobuf
 * answers and pushes straight to the quest manager, and reads back the window's list, views and
 * the requests it sent. Recording fakes stand in for the surrounding services and keep what was
 * called. The list order is refreshed inside the manager call, while row views and chests are read
 * after a frame step in most places. Requests pile up over a whole test, so a check on new ones
 * compares with a count taken before the step. The quest rows in the fixture supply targets, order
 * and chain links that the answers leave out.
 */
#include "features/quests/mission/UIMissionPanel.h"

#include <gtest/gtest.h>

#include "engine/testing/PngBytes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "core/MirelClock.h"
#include "engine/assets/Sprite.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/mission/UIMissionDailyWeeklyPanel.h"
#include "ui/framework/ButtonCustom.h"
#include "features/quests/mission/UIMissionItem.h"
#include "features/quests/mission/UIMissionListPanel.h"
#include "features/quests/mission/UIMissionRecordPanel.h"
#include "features/quests/mission/MissionChestShake.h"
#include "features/quests/mission/UIMissionRewardBubble.h"
#include "features/quests/mission/UIMissionRewardSlot.h"
#include "features/quests/mission/UIMissionTabItem.h"
#include "features/quests/mission/UIMissionTabPanel.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRecords.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestViewFaces.h"
#include "ui/framework/UIManager.h"
#include "data/rows/GameContentsMapData.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingInputCamera.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/SingleInstance.h"

namespace {

using Tab = UIMissionPanel::Tab;

// Holds the fakes, the quest rows and the manager as members, so each test starts from fresh ones.
// The helpers take the same path as live traffic: requests are read from the recording connector
// and answers go in through the manager's own handlers.
class MissionPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  // The base set-up comes first because the template and asset calls work on its test bed. The two
  // managers are registered last, as plain pointers to members of this fixture.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The template is registered under the path the window itself names, with ".template" added,
    // and is built by the window's own builder, so the tests run on the real layout.
    AddTemplate(std::string(UIMissionPanel::kTemplatePath) + ".template", "UIMissionPanel",
                [](engine::SceneObject& r) { UIMissionPanel::BuildTemplate(r); });
    // Each chest sprite the daily and weekly view names gets a small 8 by 8 picture. Without them
    // the view's sprite lookups would have nothing to load.
    for (const char* box : UIMissionDailyWeeklyPanel::rewardIconPath)
      AddAsset(box, engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    Pack();
    // A fatal failure here ends the set-up and GoogleTest then skips the test body, so no test
    // runs without a UI manager.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    SingleInstance<QuestManager>::Set(&manager);
    SingleInstance<QuestAutoQuest>::Set(&autoQuest);
  }
  // Runs in the reverse order of the set-up: the window goes first, while the managers it works
  // with can still be reached, then the registered pointers are dropped before the members behind
  // them are destroyed.
  void TearDown() override {
    UIMissionPanel::ReleaseDefault();
    SingleInstance<QuestManager>::Forget();
    SingleInstance<QuestAutoQuest>::Forget();
    WidgetsTestBed::TearDown();
  }
  // The window as the contents top bar shows it, on the named tab.
  UIMissionPanel* Open(const std::string& tab) {
    // Reuses the window if one exists. A null result is passed on to the caller, which is why many
    // tests assert on it before going further.
    UIMissionPanel* panel = UIMissionPanel::CreateOrGetDefault();
    // The tab name must travel as a std::string inside the std::any. No top bar parameter is given
    // here; the test of the bar itself calls OnShow with one.
    if (panel) panel->OnShow(nullptr, {std::any(tab)});
    return panel;
  }
  // The tab's answer: (id, status) of sub-tab 1, then the reward quests of 99.
  void Answer(const std::string& tab, const std::vector<std::pair<std::string, int>>& missions,
              const std::vector<std::pair<std::string, int>>& rewards = {}) {
    // Builds one whole answer for a tab and delivers it through the manager, so the window hears
    // of it by the same event as in play.
    KVNF::sc_quest_tab_list_res res;
    res.set_quest_tab(tab);
    KVNF::Quest_Subtab* group = res.add_quests();
    group->set_subtab(1);
    // Each mission gets a progress of 1, not yet done. Against a row target of 3 this is what
    // later reads as "1 / 3".
    for (const auto& [id, status] : missions) *group->add_quest() = QuestRecords::Quest(id, status, {{1, false}});
    // The reward group is left out entirely when no rewards are given, so such an answer carries a
    // single sub-tab.
    if (!rewards.empty()) {
      KVNF::Quest_Subtab* chain = res.add_quests();
      chain->set_subtab(99);
      // Each reward quest gets a progress of 12, whatever its own target is. On the daily chain,
      // whose last target is 20, the gauge therefore reads "12 / 20".
      for (const auto& [id, status] : rewards) *chain->add_quest() = QuestRecords::Quest(id, status, {{12, false}});
    }
    manager.On_sc_quest_tab_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // The reward information of a quest: one item of each key.
  void Rewards(const std::string& questId, const std::vector<int>& keys) {
    // Goes in as an answer nobody asked for, so it may be called before the window opens and the
    // rewards are then known from the start.
    manager.OnRewardInfoRes(QuestRecords::Rewards(questId, keys));
  }
  // The daily tab with one mission and the first step of its three-step chain.
  UIMissionPanel* OpenDailyChain() {
    // The answer names just the first reward quest. The other two steps come from the rows, where
    // dr_2 names dr_1 as its forerunner and dr_3 names dr_2. The frame step lets the views lay
    // themselves out.
    UIMissionPanel* panel = Open("");
    Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}}, {{"dr_1", QuestStat::ACCEPTED}});
    frames.Step();
    return panel;
  }
  // Returns the tabs in the order they were asked for since the test began, including those sent
  // by the opening. Callers keep an earlier size to single out new ones.
  std::vector<std::string> TabRequests() {
    std::vector<std::string> tabs;
    for (const auto* req : connector.SentOf<KVNF::cs_quest_tab_list_req>()) tabs.push_back(req->quest_tab());
    return tabs;
  }
  // Reads the window's own list rather than the row views, so it needs no frame step after an
  // answer or a push.
  static std::vector<std::string> Listed(const UIMissionPanel& panel) {
    std::vector<std::string> ids;
    for (const QuestState* s : panel.MissionList()) ids.push_back(s->quest_id());
    return ids;
  }
  // Gives null when no row is shown at that index. Rows are recycled, so a pointer from before a
  // list change may afterwards serve another mission; tests fetch the row again after such a
  // change.
  UIMissionItem* Item(UIMissionPanel& panel, int index) {
    engine::RecyclingListItem* item = panel._uiMissionList->ListView()->GetShownItemByItemIndex(index);
    return item ? item->sceneObject()->GetComponent<UIMissionItem>() : nullptr;
  }

  // Member order matters from here on: members are built from the top down and destroyed from the
  // bottom up, and several of the later ones refer to earlier ones.
  QuestViewFaces faces;
  RecordingTooltips tooltips;
  // Declared after the recorder it points to, so the registration ends before the recorder is
  // destroyed. The world pair below follows the same rule.
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // A short name for the connector inside the faces, which must therefore be declared above it.
  RecordingConnector& connector = faces.connector;
  // The rows decide what the answers cannot: the tab and sub-tab of a quest, its display order,
  // its target count and its forerunner. The daily chain has targets 5, 10 and 20, and its last
  // step names item 5001, whose icon path the progress view uses. A d_time mission counts seconds
  // up to 90, and d_go names the content its shortcut depends on.
  QuestRowTables rows{{.quests = R"([
      {"quest_id": "d_1", "quest_tab": "daily_m", "subtab": 1, "quest_title": "t_d_1", "quest_order": 5, "mission_count": 1},
      {"quest_id": "d_2", "quest_tab": "daily_m", "subtab": 1, "quest_title": "t_d_2", "quest_order": 10, "mission_count": 1},
      {"quest_id": "d_3", "quest_tab": "daily_m", "subtab": 1, "quest_title": "t_d_3", "quest_order": 1, "mission_count": 1},
      {"quest_id": "w_1", "quest_tab": "week_m", "subtab": 1, "mission_count": 1},
      {"quest_id": "d_go", "quest_tab": "daily_m", "subtab": 1, "mission_count": 1, "shortcut_usable_check": "dungeon"},
      {"quest_id": "d_time", "quest_tab": "daily_m", "subtab": 1, "mission_count": 1},
      {"quest_id": "dr_1", "quest_tab": "daily_m", "subtab": 99, "mission_count": 1},
      {"quest_id": "dr_2", "quest_tab": "daily_m", "subtab": 99, "mission_count": 1, "prequest_id": "dr_1"},
      {"quest_id": "dr_3", "quest_tab": "daily_m", "subtab": 99, "mission_count": 1, "prequest_id": "dr_2"},
      {"quest_id": "r_1", "quest_tab": "record", "subtab": 1, "mission_count": 1},
      {"quest_id": "r_2", "quest_tab": "record", "subtab": 1, "mission_count": 1},
      {"quest_id": "rr_1", "quest_tab": "record", "subtab": 99, "quest_order": 1, "mission_count": 1},
      {"quest_id": "rr_2", "quest_tab": "record", "subtab": 99, "quest_order": 2, "mission_count": 1}])",
                       .missions = R"([{"quest_id": "d_1", "type": 4, "count": 3}, {"quest_id": "d_2", "type": 4, "count": 1},
                                      {"quest_id": "d_3", "type": 4, "count": 1}, {"quest_id": "d_time", "type": 17, "count": 90},
                                      {"quest_id": "w_1", "type": 4, "count": 1}, {"quest_id": "d_go", "type": 4, "count": 1},
                                      {"quest_id": "dr_1", "type": 4, "count": 5}, {"quest_id": "dr_2", "type": 4, "count": 10},
                                      {"quest_id": "dr_3", "type": 4, "count": 20, "value01": [5001]}, {"quest_id": "rr_1", "type": 4, "count": 1},
                                      {"quest_id": "rr_2", "type": 4, "count": 2}])",
                       .items = R"([{"Key": 5001, "icon": "UI/Items/mission_box"}])"}};
  // Declared below the rows and the faces, so those outlive it. The automatic quest helper takes a
  // reference to it and so has to come after it.
  QuestManager manager;
  QuestAutoQuest autoQuest{manager};
};

// Shows that the opening asks for all tabs at once, that an answer for a tab not selected leaves
// the list alone, and that the order depends on status first and row order second.
TEST_F(MissionPanelTest, TheWindowAsksForEveryTabAndListsTheSelectedOnesMissionsCompletableFirst) {
  UIMissionPanel* panel = Open("guild");  // not a guild member: the daily tab stays
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->SelectedTab(), Tab::daily);
  // The requests go out in tab order, the guild tab among them even for a player without a guild.
  EXPECT_EQ(TabRequests(), (std::vector<std::string>{"daily_m", "g_daily_m", "week_m", "record"}));
  // The weekly mission can be handed in, which is enough to light its tab's dot once the notices
  // are announced, although the daily tab stays on view.
  Answer("week_m", {{"w_1", QuestStat::COMPLETABLE}});  // another tab: only its dot
  hud.NotifyNotices();
  EXPECT_TRUE(panel->_uiTabPanel->Item(Tab::weekly)->_noti->activeSelf());
  EXPECT_TRUE(Listed(*panel).empty());
  // The missions are given in an order that differs from the expected one, so an unsorted list
  // would fail the check.
  Answer("daily_m", {{"d_3", QuestStat::COMPLETED}, {"d_1", QuestStat::ACCEPTED}, {"d_2", QuestStat::COMPLETABLE}});
  frames.Step();
  // Completable (-200 + 10), then in progress (-50 + 5), then completed (0 + 1).
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_2", "d_1", "d_3"}));
  UIMissionItem* first = Item(*panel, 0);
  UIMissionItem* second = Item(*panel, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->_curState, UIMissionItem::MissionState::Completable);
  EXPECT_EQ(first->_buttonLabel->text(), "W!QuestUI_repeat_itemGet");
  // The 1 is the progress the Answer helper writes and the 3 is the target of d_1 in the mission
  // rows.
  EXPECT_EQ(second->_count->text(), "1 / 3");
  EXPECT_EQ(second->_buttonLabel->text(), "W!comn_progress");
  EXPECT_EQ(Item(*panel, 2)->_buttonLabel->text(), "W!QuestUI_repeat_end");
  // The button's look follows the mission: active only for a claim (or a way to go), even where the button takes touches.
  struct Look {
    UIMissionItem* item;
    bool active;
  };
  for (const Look& look : {Look{first, true}, Look{second, false}, Look{Item(*panel, 2), false}}) {
    // The button carries two alternative looks. Checking both objects makes sure that exactly one
    // of them shows for each state.
    EXPECT_EQ(look.item->_button->_activeObject->activeSelf(), look.active) << look.item->_questId;
    EXPECT_EQ(look.item->_button->_inactiveObject->activeSelf(), !look.active) << look.item->_questId;
  }
}

// The window is a main content of the top bar: the bar takes its title, the blurred field shows behind it, and leaving
// the bar brings the field's lights back and releases it.
TEST_F(MissionPanelTest, TheWindowIsAContentOfTheTopBarAndLeavesItReleased) {
  // Lives on this test's stack, so the camera's pointer to it is taken back at the end of the
  // test.
  engine::Texture2D blur("blur", 8, 8);
  camera.blurBackTexture = &blur;
  camera.gameCamera = engine::Vector3{};
  UIMissionPanel* panel = UIMissionPanel::CreateOrGetDefault();
  ASSERT_NE(panel, nullptr);
  // The parameter object comes from a pool. Its title is read before it is pushed back, since it
  // may serve another user afterwards.
  ShowUIContentsParam* param = ShowUIContentsParam::Pop("");
  panel->OnShow(param, {std::any(std::string("weekly"))});
  EXPECT_EQ(param->TitleStr, "W!mission_ui_title");
  ShowUIContentsParam::Push(param);
  EXPECT_EQ(panel->SelectedTab(), Tab::weekly);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_TRUE(panel->_backgroundImage->sceneObject()->activeSelf());
  EXPECT_EQ(panel->_backgroundImage->texture(), &blur);
  // Set before the window is hidden, so that the field is under day control at the moment the
  // lights are asked to come back.
  world.dayControl = true;
  panel->OnHide(nullptr);
  EXPECT_TRUE(world.Has("EnableFocusSpotLight(true)"));
  // The release is not checked straight after OnHide: a frame passes first, and then the default
  // window is gone.
  frames.Step();
  EXPECT_EQ(UIMissionPanel::Get(), nullptr);
  // The texture is a local that dies at the closing brace, so the camera must not keep pointing at
  // it.
  camera.blurBackTexture = nullptr;
}

// Reward information is asked for only for missions an answer brings or
// changes; the update push is followed from the first answer of the open tab
// on, and asks for the rewards of what it adds.
TEST_F(MissionPanelTest, RewardsAreAskedForWhatAnAnswerOrAPushBringsAndPushesAreFollowedAfterTheFirstAnswer) {
  faces.actors.SetControlActor(1);
  UIMissionPanel* panel = Open("");
  // Flattens the ids of all reward requests sent so far. The list grows through the test, so an id
  // asked for twice appears twice.
  auto asked = [&] {
    std::vector<std::string> ids;
    for (const auto* req : connector.SentOf<KVNF::cs_reward_info_req>())
      for (const std::string& id : req->quest_id()) ids.push_back(id);
    return ids;
  };
  // Sent before any answer has come. If the window already followed pushes, d_2 would turn up in
  // the list.
  KVNF::sc_quest_update_push early;
  *early.add_add_quest() = QuestRecords::Quest("d_2", QuestStat::ACCEPTED, {{0, false}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, early);
  EXPECT_TRUE(Listed(*panel).empty()) << "no answer yet: the push is not followed";
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}});
  EXPECT_EQ(asked(), std::vector<std::string>{"d_1"});
  panel->SendQuestListReq("daily_m");
  // Brings d_1 again with its status unchanged, so the list of asked ids must not grow. Asking
  // anew on each refresh would repeat a request whose outcome is already under way.
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}});
  EXPECT_EQ(asked(), std::vector<std::string>{"d_1"}) << "the same status again asks nothing";
  panel->SendQuestListReq("daily_m");
  // The status moves from accepted to completable, which counts as a change: d_1 is asked for a
  // second time.
  Answer("daily_m", {{"d_1", QuestStat::COMPLETABLE}});
  EXPECT_EQ(asked(), (std::vector<std::string>{"d_1", "d_1"}));
  KVNF::sc_quest_update_push push;
  *push.add_add_quest() = QuestRecords::Quest("d_3", QuestStat::ACCEPTED, {{0, false}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  // Although d_3 has the lower row order, d_1 stays ahead: completable gives -200 + 5 = -195,
  // while accepted gives -50 + 1 = -49, and the smaller sum comes first.
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_1", "d_3"}));
  EXPECT_EQ(asked().back(), "d_3");
}

// The clock on a timed row is read from the mission times of the window's quest copy. The test
// changes that copy directly and watches how the row follows, up to the target of 90 seconds.
TEST_F(MissionPanelTest, ATimedMissionCountsItsSecondsOnTheGaugeUpToItsTarget) {
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_time", QuestStat::ACCEPTED}});
  frames.Step();
  UIMissionItem* item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->_count->text(), "0:01") << "the played seconds the record gave";
  // This is the window's own copy, not the manager's quest, so changing it reaches the row without
  // any message.
  QuestState* state = panel->MissionList().front();
  // An empty optional means that no times are known: the row then shows zero and does not start
  // counting.
  state->missionTimes.reset();
  item->Set(state);
  EXPECT_EQ(item->_count->text(), "0:00") << "no mission times";
  EXPECT_FALSE(item->IsTimeCounting());
  // Fractions of a second are dropped, not rounded: 75.6 counts as 75, which reads "1:15" and
  // fills the gauge to 75 / 90.
  state->missionTimes = std::vector<double>{75.6};
  item->Set(state);
  frames.Step();
  EXPECT_EQ(item->_count->text(), "1:15");
  EXPECT_FLOAT_EQ(item->_gauge->value(), 75.0f / 90.0f);
  EXPECT_TRUE(item->IsTimeCounting());
  // The row is not set again here. The frame step alone picks up the new value, which shows that a
  // counting row reads its state as it runs. The 95 is held at the target of 90, so the text is
  // "1:30".
  state->missionTimes = std::vector<double>{95.0};
  frames.Step();
  EXPECT_EQ(item->_count->text(), "1:30") << "the target, then the count stops";
  EXPECT_FALSE(item->IsTimeCounting());
  // Disabled and enabled again, the count restarts.
  state->missionTimes = std::vector<double>{30.0};
  // The count had stopped at the target, so switching the row off and on has to start it afresh.
  // The text is checked without a frame step because enabling the row writes it at once.
  item->sceneObject()->SetActive(false);
  item->sceneObject()->SetActive(true);
  EXPECT_TRUE(item->IsTimeCounting());
  EXPECT_EQ(item->_count->text(), "0:30");
}

// Rewards asked for after the tab's answer show on the missions once their
// answer comes.
TEST_F(MissionPanelTest, RewardsThatArriveAfterTheAnswerShowOnTheirMissions) {
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}});
  frames.Step();
  UIMissionItem* item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  // The answer alone brings no reward items, so all icon slots must be off at this point;
  // otherwise the later check would prove nothing.
  for (const auto& slot : item->_uiRewardItemSlotArray) EXPECT_FALSE(slot->activeSelf()) << "no reward known yet";
  KVNF::sc_reward_info_res rewards;
  KVNF::RewardInfo* reward = rewards.add_reward();
  reward->set_quest_id("d_1");
  reward->add_item()->mutable_item()->set_key(31);
  manager.OnRewardInfoRes(rewards);
  frames.Step();
  // The row is fetched again because the arrival of the rewards may have rebound the list's views.
  item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  engine::SceneObject* first = item->_uiRewardItemSlotArray.front().Get();
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(items_.icons[first].key, 31);
}

// Follows one mission through its life on the row: the icon from the hook, the rewards, an update
// to completed, and last a push that both deletes and updates it.
TEST_F(MissionPanelTest, AnItemShowsItsMissionIconItsRewardsAndFollowsItsUpdates) {
  engine::Sprite icon("mission_4", 8, 8);
  std::vector<std::pair<int, int>> asked;
  // The hook records the pair it is called with, so the test can see which mission type the row
  // asked for, and returns the local sprite.
  manager.hooks.missionIcon = [&](int type, int iconType) {
    asked.emplace_back(type, iconType);
    return &icon;
  };
  KVNF::sc_reward_info_res rewards;
  KVNF::RewardInfo* reward = rewards.add_reward();
  reward->set_quest_id("d_1");
  // Four items are given for a row with three icon slots. The row shows keys 31, 32 and 33; the
  // fourth has no slot.
  for (int key : {31, 32, 33, 34}) reward->add_item()->mutable_item()->set_key(key);
  // The rewards arrive before the window opens, so the row has them as soon as it is bound.
  manager.OnRewardInfoRes(rewards);
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}});
  frames.Step();
  UIMissionItem* item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->_icon->sprite(), &icon);
  // The 4 is the type of d_1 in the mission rows.
  EXPECT_EQ(asked.back(), (std::pair<int, int>{4, 0}));
  // As many rewards as there are icons, counted, with their tooltips.
  ASSERT_EQ(item->_uiRewardItemSlotArray.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* slot = item->_uiRewardItemSlotArray[static_cast<std::size_t>(i)].Get();
    EXPECT_TRUE(slot->activeSelf());
    EXPECT_EQ(items_.icons[slot].key, 31 + i);
    EXPECT_EQ(items_.icons[slot].preset, static_cast<int>(InvenItemIconPreset::QuestRewardCountable));
  }
  // Progress 1 of 3 gives a third of the gauge.
  EXPECT_EQ(item->_gauge->value(), 1.0f / 3.0f);
  KVNF::sc_quest_update_push push;
  *push.add_update_quest() = QuestRecords::Quest("d_1", QuestStat::COMPLETED, {{3, true}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  // The row reads "3 / 3" without a frame step in between: the push refreshes the bound row before
  // the manager's handler returns.
  EXPECT_EQ(item->_count->text(), "3 / 3");
  EXPECT_EQ(item->_curState, UIMissionItem::MissionState::Completed);
  for (const auto& slot : item->_uiRewardItemSlotArray) EXPECT_FALSE(slot->activeSelf()) << "a done mission shows no rewards";
  // A push that deletes the mission it also updates only drops it.
  KVNF::sc_quest_update_push del;
  // The same quest is named in both lists of one push. Were the update applied after the deletion
  // as an addition, the mission would come back.
  del.add_del_quest("d_1");
  *del.add_update_quest() = QuestRecords::Quest("d_1", QuestStat::COMPLETED, {{3, true}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, del);
  EXPECT_TRUE(Listed(*panel).empty());
}

// A locked guild tab has two ways to be pressed, the tab button and the lock over it, and both
// must explain instead of switching. Which message is shown depends on whether the guild content
// has been opened.
TEST_F(MissionPanelTest, WithoutAGuildTheGuildTabIsLockedAndItsLockTellsWhy) {
  UIMissionPanel* panel = Open("");
  UIMissionTabItem* guild = panel->_uiTabPanel->Item(Tab::guild);
  ASSERT_NE(guild, nullptr);
  EXPECT_TRUE(guild->IsLocked());
  EXPECT_TRUE(guild->itemTabLock->sceneObject()->activeSelf());
  // Taken after the opening, whose own requests already include the guild tab.
  const std::size_t requests = TabRequests().size();
  guild->_button->onClick.Invoke();
  EXPECT_EQ(panel->SelectedTab(), Tab::daily);
  EXPECT_EQ(TabRequests().size(), requests) << "a locked tab asks for nothing";
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!guild_sysmsg_1,3,100)"));
  // Once the guild content is open, the lock invites the player to join.
  auto row = std::make_shared<GameContentsMapData>();
  // The row goes into the fake twice: once as the content's first row, which also keeps it alive,
  // and once by address in the set of open rows.
  widgetsTutorials.firstRows[UIMissionTabItem::kGuildContentsType] = row;
  widgetsTutorials.openRows.insert(row.get());
  guild->itemTabLock->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessage(W!guild_sysmsg_2,3,100)"));
  // The guild tab's dot stays off for a player without a guild.
  hud.noticeStates["mission_notice_g_daily_m"] = true;
  // Both notices are lit, so the daily dot proves that the update ran and the dark guild dot is a
  // choice, not a missed refresh. The keys end in the tab's quest name.
  hud.noticeStates["mission_notice_daily_m"] = true;
  panel->NoticeUpdate();
  EXPECT_FALSE(guild->_noti->activeSelf());
  EXPECT_TRUE(panel->_uiTabPanel->Item(Tab::daily)->_noti->activeSelf());
}

TEST_F(MissionPanelTest, AGuildMembersTabWaitsForTheRefreshTimeTheServerGives) {
  // Set before the window opens, because the first tab, the lock and the requests of the opening
  // depend on membership.
  guildsParties.hasJoinedGuild = true;
  UIMissionPanel* panel = Open("guild");
  EXPECT_EQ(panel->SelectedTab(), Tab::guild);
  UIMissionTabItem* guild = panel->_uiTabPanel->Item(Tab::guild);
  EXPECT_FALSE(guild->IsLocked());
  // The opening sends four requests in tab order, so index 1 is the guild tab's.
  const auto requests = connector.SentOf<KVNF::cs_quest_tab_list_req>();
  ASSERT_EQ(requests.size(), 4u);
  ASSERT_EQ(requests[1]->req_expend_size(), 1) << "the guild tab asks for its refresh time";
  // This answer carries no quests, just the time left until the refresh. A remaining time of 3600
  // is enough to lock the tab even for a guild member.
  KVNF::sc_quest_tab_list_res res;
  res.set_quest_tab("g_daily_m");
  KVNF::ExpendResult* refresh = res.add_expend_result();
  refresh->set_expend_type(1);
  refresh->set_result(3600);
  manager.On_sc_quest_tab_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(guild->IsLocked());
  guild->OnClickItemLock();
  // One full hour remains, so the text with hours and minutes is used. Counting a single match
  // also rules out a message repeated for one press.
  EXPECT_TRUE(hud.Count("OpenTopMessage(W!guild_mission_nextday_msg_hours_minutes") == 1);
}

TEST_F(MissionPanelTest, TheGuildMissionsCountdownReadsHoursAndMinutesOrAtLeastOneMinute) {
  struct Case {
    float remain;
    const char* text;
  };
  // The default fake text is just the key, so real formats are put in to make the numbers visible.
  faces.strings.texts["guild_mission_nextday_msg_hours_minutes"] = "{0}h {1}m";
  faces.strings.texts["guild_mission_nextday_msg_minutes"] = "{0}m";
  // Seconds are cut off, not rounded: 150 is two and a half minutes and reads "2m", and 7199 is
  // one second short of two hours and reads "1h 59m". Below a minute the result is lifted to "1m",
  // so a wait never reads as zero.
  for (const Case& c : {Case{59.5f, "1m"}, Case{30.0f, "1m"}, Case{150.0f, "2m"}, Case{3600.0f, "1h 0m"},
                        Case{7199.0f, "1h 59m"}}) {
    EXPECT_EQ(UIMissionTabItem::GuildMissionNextDayText(c.remain), c.text) << c.remain;
  }
}

// Guards against a recycled row keeping something of the mission it showed before, above all a
// running clock.
TEST_F(MissionPanelTest, ARecycledItemOfADroppedMissionBindsTheMissionThatTakesItsPlace) {
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}, {"d_time", QuestStat::ACCEPTED}});
  frames.Step();
  KVNF::sc_quest_update_push del;
  // The timed mission goes away and one row view is left over, free to be used for the next
  // mission.
  del.add_del_quest("d_time");
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, del);
  frames.Step();
  // The added d_2 lands second: both missions are accepted, so the sums are -50 + 5 for d_1 and
  // -50 + 10 for d_2.
  KVNF::sc_quest_update_push add;
  *add.add_add_quest() = QuestRecords::Quest("d_2", QuestStat::ACCEPTED, {{0, false}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, add);
  frames.Step();
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_1", "d_2"}));
  UIMissionItem* item = Item(*panel, 1);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->_questId, "d_2");
  // A count left over from the timed mission would go on writing a clock over the progress of d_2.
  EXPECT_FALSE(item->IsTimeCounting());
}

// Traces a claim in two halves: the press sends the action, and the server's answer to it makes
// the window ask for its tab again.
TEST_F(MissionPanelTest, AClaimHandsTheMissionInAndAsksForTheTabAgain) {
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_2", QuestStat::COMPLETABLE}});
  frames.Step();
  UIMissionItem* item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  item->OnClickGetRewardButton();
  const auto sent = connector.SentOf<KVNF::cs_quest_action_req>();
  // One press must give one request; a second one would try to hand the same mission in twice.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->quest_id(), "d_2");
  EXPECT_EQ(sent[0]->action(), static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));
  // Counted after the press and before the answer, so the growth checked below is due to the
  // answer.
  const std::size_t before = TabRequests().size();
  KVNF::sc_quest_action_res res;
  res.set_quest_id("d_2");
  res.set_action(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));
  res.set_result(0);
  // The answer repeats the context of the request it belongs to, and the same value is passed to
  // the handler.
  res.set_context(sent[0]->context());
  manager.On_sc_quest_action_res(AGENTTYPE::FIELD, sent[0]->context(), res);
  ASSERT_EQ(TabRequests().size(), before + 1);
  EXPECT_EQ(TabRequests().back(), "daily_m");
}

TEST_F(MissionPanelTest, UpdatesOfTheOpenTabAreFollowedAndOthersIgnored) {
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}});
  // One push mixes a mission of the weekly tab, a new daily one and a status change. The window
  // sorts out w_1 by the tab in its row, as the push itself names no tab.
  KVNF::sc_quest_update_push push;
  *push.add_add_quest() = QuestRecords::Quest("w_1", QuestStat::ACCEPTED, {{0, false}});
  *push.add_add_quest() = QuestRecords::Quest("d_2", QuestStat::ACCEPTED, {{0, false}});
  *push.add_update_quest() = QuestRecords::Quest("d_1", QuestStat::COMPLETABLE, {{3, true}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, push);
  // The completable d_1 sums to -195 and the accepted d_2 to -40, so the updated mission leads.
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_1", "d_2"}));
  KVNF::sc_quest_update_push del;
  del.add_del_quest("d_1");
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, del);
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_2"}));
}

// The window's quest copies come from its pool: a deleted mission's state
// goes back cleared and is the one the next added mission takes.
TEST_F(MissionPanelTest, ADeletedMissionsStateGoesBackToThePoolAndServesTheNextMission) {
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}});
  // Keeps the bare address of the copy. It may still be read after the deletion because the pool
  // goes on owning the state.
  const QuestState* first = panel->FindMission("d_1");
  ASSERT_NE(first, nullptr);
  KVNF::sc_quest_update_push del;
  del.add_del_quest("d_1");
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, del);
  EXPECT_EQ(panel->FindMission("d_1"), nullptr);
  // A state returned with its old id could make the next mission look like the deleted one until
  // it is filled.
  EXPECT_EQ(first->quest_id(), "") << "handed back cleared";
  KVNF::sc_quest_update_push add;
  *add.add_add_quest() = QuestRecords::Quest("d_2", QuestStat::ACCEPTED, {{0, false}});
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, add);
  // The pool makes its states fifty at a time, so others are waiting, yet the one handed back last
  // is taken first. Comparing addresses shows the reuse.
  EXPECT_EQ(panel->FindMission("d_2"), first) << "the same state serves the added mission";
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_2"}));
  // A refused record hands its state back too: the next copy takes it.
  std::unique_ptr<QuestState> taken = panel->PopQuestState();
  QuestState* raw = taken.get();
  panel->PushQuestState(std::move(taken));
  EXPECT_EQ(panel->PopQuestState().get(), raw);
}

// A mission with a way to go: while its content is locked the button says
// so with the lock icon and its press shows the opening condition; once
// open, the press records the quest button and starts the automatic play.
TEST_F(MissionPanelTest, AMissionsWayToGoIsLockedWithItsContentAndOnceOpenStartsTheAutomaticPlay) {
  auto content = std::make_shared<GameContentsMapData>();
  content->key = 77;
  // Registered under the name that the row of d_go gives for its shortcut check; this is how the
  // mission finds the content it depends on.
  widgetsTutorials.firstRowsByName["dungeon"] = content;
  // Keyed by the row's address, so the shared pointer has to stay alive for the whole test.
  widgetsTutorials.conditionTexts[content.get()] = "Opens at level 30";
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_go", QuestStat::ACCEPTED}});
  frames.Step();
  UIMissionItem* item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  // The mission is accepted and has a shortcut, but its content is not among the open ones yet, so
  // the row takes the locked state.
  EXPECT_EQ(item->_curState, UIMissionItem::MissionState::Auto_Mission_Content_Lock);
  EXPECT_EQ(item->_buttonLabel->text(), "W!comn_shortcut");
  EXPECT_TRUE(item->_lockIcon->activeSelf());
  EXPECT_FALSE(item->_button->_activeObject->activeSelf());
  // The locked press must leave this count as it is, and the open one must raise it by one.
  const std::size_t writes = platform.keyWrites.size();
  item->_button->onClick.Invoke();
  EXPECT_TRUE(hud.Has("OpenTopMessage(Opens at level 30,3,100)"));
  EXPECT_EQ(platform.keyWrites.size(), writes);
  // Opens the content by its key, 77, without telling the window. The row learns of it when the
  // list is made again, since its state is chosen when it is bound.
  widgetsTutorials.openRowKeys.insert(77);
  panel->MakeMissionList();
  frames.Step();
  // Fetched again because the list has been rebuilt since the row was last read.
  item = Item(*panel, 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->_curState, UIMissionItem::MissionState::Auto_Mission_Open);
  EXPECT_FALSE(item->_lockIcon->activeSelf());
  EXPECT_TRUE(item->_button->_activeObject->activeSelf());
  item->_button->onClick.Invoke();
  ASSERT_EQ(platform.keyWrites.size(), writes + 1);
  EXPECT_EQ(platform.keyWrites.back(), (std::pair<int, std::string>{9, "d_go"}));
  // The automatic play asks for the mission; nothing claims it.
  const auto requests = connector.SentOf<KVNF::cs_quest_action_req>();
  // Without this check the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(requests.empty());
  for (const auto* req : requests) {
    EXPECT_EQ(req->quest_id(), "d_go");
    EXPECT_NE(req->action(), 3);
  }
}

// A tab press only asks; the window keeps what it shows until the tab's answer, and pressing the open tab asks
// nothing.
TEST_F(MissionPanelTest, ATabPressAsksForItsQuestsAndTheListFollowsTheAnswer) {
  // Needed so that the guild tab can be pressed at the end of the test; without a guild it would
  // be locked.
  guildsParties.hasJoinedGuild = true;
  UIMissionPanel* panel = Open("");
  EXPECT_FALSE(panel->_uiDailyWeeklyPanel->sceneObject()->activeSelf()) << "no progress view before the answer";
  EXPECT_FALSE(panel->_uiRecordPanel->sceneObject()->activeSelf());
  Answer("daily_m", {{"d_1", QuestStat::ACCEPTED}});
  frames.Step();
  EXPECT_TRUE(panel->_uiDailyWeeklyPanel->sceneObject()->activeSelf());
  // The count includes the requests the opening sent, so the presses are measured from here.
  const std::size_t before = connector.SentOf<KVNF::cs_quest_tab_list_req>().size();
  panel->_uiTabPanel->Item(Tab::weekly)->OnClickButton();
  auto sent = connector.SentOf<KVNF::cs_quest_tab_list_req>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back()->quest_tab(), "week_m");
  EXPECT_EQ(sent.back()->req_expend_size(), 0);
  // The list must keep showing the daily mission, so the player does not see an empty window while
  // the answer is on its way.
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"d_1"})) << "nothing changes before the answer";
  Answer("week_m", {{"w_1", QuestStat::ACCEPTED}});
  frames.Step();
  EXPECT_EQ(Listed(*panel), (std::vector<std::string>{"w_1"}));
  // The weekly tab has become the selected one through its answer, so pressing it again leaves the
  // count at one more than before.
  panel->_uiTabPanel->Item(Tab::weekly)->OnClickButton();
  EXPECT_EQ(connector.SentOf<KVNF::cs_quest_tab_list_req>().size(), before + 1);
  // The guild tab pressed asks without the refresh time the opening asked for.
  panel->_uiTabPanel->Item(Tab::guild)->OnClickButton();
  sent = connector.SentOf<KVNF::cs_quest_tab_list_req>();
  ASSERT_EQ(sent.size(), before + 2);
  EXPECT_EQ(sent.back()->quest_tab(), "g_daily_m");
  EXPECT_EQ(sent.back()->req_expend_size(), 0);
}

// A chest slot shows its step's first reward item; set again for a step
// without reward information (a slot serving another tab's chain) it shows
// no item.
TEST_F(MissionPanelTest, AChestSlotShowsOnlyTheRewardItemOfTheStepItServesNow) {
  // The slot is built on a parent of its own, without the window, so that it can be set twice in a
  // row with chosen steps.
  engine::SceneObject* parent = engine::SceneObject::CreateWith<engine::RectTransform>("slots");
  UIMissionRewardSlot* slot = UIMissionRewardSlot::Build(parent->transform())->GetComponent<UIMissionRewardSlot>();
  ASSERT_NE(slot, nullptr);
  EXPECT_FALSE(slot->_itemIcon->activeSelf());
  // Gives dr_1 one known item. Nothing is given for w_1, which is what makes it the step without
  // rewards.
  Rewards("dr_1", {31});
  MissionRewardSlotInfo withReward;
  withReward.questID = "dr_1";
  withReward.totalCount = 5;
  slot->Set(withReward, nullptr);
  EXPECT_TRUE(slot->_itemIcon->activeSelf());
  EXPECT_EQ(items_.icons[slot->_itemIcon.Get()].key, 31);
  MissionRewardSlotInfo without;
  without.questID = "w_1";
  without.totalCount = 10;
  // The same slot is set again without being reset in between, so an icon left from the first step
  // would show up here.
  slot->Set(without, nullptr);
  EXPECT_FALSE(slot->_itemIcon->activeSelf());
  // The window does not own this branch, so the test removes it itself; the slot below it goes
  // with it.
  engine::Object::DestroyImmediate(parent);
}

// The chests come from a pool of the layout's template slot and five copies
// made ahead; a chain of three takes three of them.
TEST_F(MissionPanelTest, TheChestsComeFromAPoolOfTheTemplateSlotWithFiveMadeAhead) {
  UIMissionPanel* panel = OpenDailyChain();
  UIMissionDailyWeeklyPanel* progress = panel->_uiDailyWeeklyPanel.Get();
  ASSERT_NE(progress, nullptr);
  ASSERT_EQ(panel->GetRewardInfoList().size(), 3u);
  // The pool keeps its unused copies under the layout, so the child count covers both the active
  // and the waiting ones.
  engine::Transform* layout = progress->_layout->transform();
  EXPECT_EQ(layout->childCount(), 6) << "the template and five copies";
  ASSERT_EQ(progress->_rewardSlotList.size(), 3u);
  EXPECT_EQ(progress->_rewardSlotList[0].Get(), progress->_rewardSlotTemplate.Get()) << "the template serves first";
  int active = 0;
  for (int i = 0; i < layout->childCount(); ++i) active += layout->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 3);
  ASSERT_NE(progress->RewardSlotPool(), nullptr);
  // Six slots less the three in use leave three in the pool.
  EXPECT_EQ(progress->RewardSlotPool()->PooledCount(), 3);
}

// The chain's entries are made once for the window and every rebuilt chain
// reuses them; the record tab has no chain.
TEST_F(MissionPanelTest, EveryChainReusesTheEntriesMadeOnceForTheWindow) {
  UIMissionPanel* panel = OpenDailyChain();
  ASSERT_EQ(panel->GetRewardInfoList().size(), 3u);
  // Keeps the address of the first entry. If a new chain made new entries, or the vector grew,
  // this address would change.
  const MissionRewardSlotInfo* first = &panel->GetRewardInfoList()[0];
  // This time the answer names just the second reward quest. The chain must still begin at dr_1,
  // so its start does not depend on which steps the server lists.
  Answer("daily_m", {{"d_1", QuestStat::COMPLETABLE}}, {{"dr_2", QuestStat::ACCEPTED}});
  ASSERT_EQ(panel->GetRewardInfoList().size(), 3u);
  EXPECT_EQ(&panel->GetRewardInfoList()[0], first);
  EXPECT_EQ(panel->GetRewardInfoList()[0].questID, "dr_1");
  // Slot numbers count from 1, so the entry at index 2 has the number 3.
  EXPECT_EQ(panel->GetRewardInfoList()[2].slotNumber, 3);
  panel->_uiTabPanel->Item(Tab::record)->OnClickButton();
  Answer("record", {{"r_1", QuestStat::ACCEPTED}}, {{"rr_1", QuestStat::ACCEPTED}});
  // The entries themselves still exist; the count of those in use drops to zero, and the span the
  // window hands out is therefore empty.
  EXPECT_TRUE(panel->GetRewardInfoList().empty()) << "the record tab has no chain";
}

TEST_F(MissionPanelTest, TheGaugeRunsTheRewardChainFromItsFirstStepWithAChestAtEachStep) {
  UIMissionPanel* panel = Open("");
  // The reward quests come out of order and dr_2 is left out, so both the ordering and the
  // handling of a step without a quest are put to the test.
  Answer("daily_m", {{"d_1", QuestStat::COMPLETED}, {"d_2", QuestStat::ACCEPTED}},
         {{"dr_3", QuestStat::ACCEPTED}, {"dr_1", QuestStat::COMPLETABLE}});
  frames.Step();
  // The chain starts at the id ending in 1 and follows the successors.
  std::vector<std::string> chain;
  for (const MissionRewardSlotInfo& step : panel->GetRewardInfoList()) chain.push_back(step.questID);
  EXPECT_EQ(chain, (std::vector<std::string>{"dr_1", "dr_2", "dr_3"}));
  UIMissionDailyWeeklyPanel* progress = panel->_uiDailyWeeklyPanel.Get();
  ASSERT_NE(progress, nullptr);
  // One of the two ordinary missions is completed. The reward quests do not enter this count.
  EXPECT_EQ(progress->_totalCount->text(), "<color=#F6C544>1</color>/2");
  // The target of the whole gauge is that of the chain's last step, 20, and not that of the next
  // chest.
  EXPECT_EQ(progress->_gaugeCount->text(), "12 / 20");
  ASSERT_NE(progress->_gauge.Get(), nullptr);
  EXPECT_FLOAT_EQ(progress->_gauge->value(), 0.6f);
  ASSERT_EQ(progress->_rewardSlotList.size(), 3u);
  // Chests at 5, 10 and 20 of 20 along the 600-wide layout (from its centre).
  std::vector<float> at;
  // A chest sits at 600 * target / 20 - 300. So 5 gives 150 - 300 = -150, 10 gives the centre, and
  // 20 gives the right end at 300.
  for (auto& slot : progress->_rewardSlotList) at.push_back(engine::RectTransform::Of(slot->sceneObject())->anchoredPosition().x);
  EXPECT_EQ(at, (std::vector<float>{-150.0f, 0.0f, 300.0f}));
  // Only ordinary missions count for the claim-all button: none is completable.
  EXPECT_FALSE(progress->_buttonAllTake->interactable());
  // The first step can be handed in, so its dot is lit, even though the claim-all button ignores
  // it.
  EXPECT_TRUE(progress->_rewardSlotList[0]->_rewardSlotNoti->activeSelf());
  EXPECT_TRUE(progress->_rewardSlotList[0]->_dotImage->activeSelf()) << "not completed yet";
  // The middle step's quest is not among the tab's: no effect, dot or mark; its dot image stays as it was.
  UIMissionRewardSlot* missing = progress->_rewardSlotList[1].Get();
  EXPECT_FALSE(missing->_effRewardActive->activeSelf());
  EXPECT_FALSE(missing->_rewardSlotNoti->activeSelf());
  EXPECT_FALSE(missing->_imageComplete->activeSelf());
  EXPECT_TRUE(missing->_dotImage->activeSelf());
  // The last step's item gives the mission item icon.
  EXPECT_EQ(progress->_missionItemIconPath, "UI/Items/mission_box.png");
}

// The sprites are tied to the view's showing and hiding, so a hidden view keeps none of them
// loaded. Both lookups must cope with that by giving null.
TEST_F(MissionPanelTest, TheTwoChestSpritesAreHeldWhileTheViewIsShown) {
  UIMissionPanel* panel = OpenDailyChain();
  UIMissionDailyWeeklyPanel* progress = panel->_uiDailyWeeklyPanel.Get();
  ASSERT_NE(progress, nullptr);
  engine::Sprite* normal = progress->GetRewardIcon(true);
  engine::Sprite* other = progress->GetRewardIcon(false);
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(normal, other);
  progress->Hide();
  EXPECT_EQ(progress->GetRewardIcon(true), nullptr) << "released with the view";
  EXPECT_EQ(progress->GetRewardIcon(false), nullptr);
  // Showing the view again has to load the sprites anew; a view that loaded them just once would
  // now have empty chests.
  progress->Show(*panel);
  EXPECT_NE(progress->GetRewardIcon(true), nullptr) << "loaded again when shown again";
}

// A chest's ready effect follows its slot: hidden while the slot is off,
// back on its return while the step's quest can be handed in.
TEST_F(MissionPanelTest, AChestsReadyEffectShowsOnlyWhileItsSlotIsOn) {
  // Uses one step that can be handed in and one that cannot, so the effect is checked both for
  // returning and for staying off.
  UIMissionPanel* panel = Open("");
  Answer("daily_m", {{"d_1", QuestStat::COMPLETED}}, {{"dr_1", QuestStat::COMPLETABLE}, {"dr_2", QuestStat::ACCEPTED}});
  frames.Step();
  UIMissionDailyWeeklyPanel* progress = panel->_uiDailyWeeklyPanel.Get();
  ASSERT_NE(progress, nullptr);
  ASSERT_GE(progress->_rewardSlotList.size(), 2u);
  const bool ready[] = {true, false};
  for (std::size_t i = 0; i < 2; ++i) {
    UIMissionRewardSlot* slot = progress->_rewardSlotList[i].Get();
    EXPECT_EQ(slot->_effRewardActive->activeSelf(), ready[i]) << i;
    slot->sceneObject()->SetActive(false);
    EXPECT_FALSE(slot->_effRewardActive->activeSelf()) << i;
    // Switching the slot on must judge the quest's state again. Simply restoring the effect would
    // light the second chest as well.
    slot->sceneObject()->SetActive(true);
    EXPECT_EQ(slot->_effRewardActive->activeSelf(), ready[i]) << i;
  }
}

// On the record tab the reward quests act as levels. The current one is found by passing over the
// completed rewards, here rr_1, and stopping at rr_2.
TEST_F(MissionPanelTest, TheRecordTabShowsItsLevelAndSwitchesBetweenMissionsInProgressAndCompleted) {
  UIMissionPanel* panel = Open("record");
  Answer("record", {{"r_1", QuestStat::COMPLETED}, {"r_2", QuestStat::ACCEPTED}},
         {{"rr_1", QuestStat::COMPLETED}, {"rr_2", QuestStat::ACCEPTED}});
  frames.Step();
  UIMissionRecordPanel* record = panel->_uiRecordPanel.Get();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_uiDailyWeeklyPanel->sceneObject()->activeSelf());
  // The first reward not yet claimed is the current level, the top one.
  ASSERT_NE(record->_curReward, nullptr);
  EXPECT_EQ(record->_curReward->quest_id(), "rr_2");
  EXPECT_EQ(record->_level->text(), "W!mission_ui_level 2");
  // No reward follows rr_2, so there is no next level to name.
  EXPECT_EQ(record->_nextLevel->text(), "Max");
  EXPECT_EQ(record->_gaugeCount->text(), "1 / 2");
  ASSERT_NE(record->_gauge.Get(), nullptr);
  // Half the gauge, matching the "1 / 2" in the text.
  EXPECT_FLOAT_EQ(record->_gauge->value(), 0.5f);
  EXPECT_EQ(Listed(*panel), std::vector<std::string>{"r_2"});
  // Changing the mode makes the list again from the quests already held, so no new answer is
  // needed before the check.
  record->SetViewMode(UIMissionRecordPanel::ViewMode::Completed);
  EXPECT_EQ(Listed(*panel), std::vector<std::string>{"r_1"});
  // With the current level at 1 of 2 there is a next level to name, unlike in the case above.
  EXPECT_EQ(UIMissionRecordPanel::NextLevelText(1, 2), "Lv2");
}

// Covers the press on a chest with nothing to claim: it opens the bubble and sends nothing. The
// bubble then stays until a press lands outside it.
TEST_F(MissionPanelTest, TheRecordChestShowsWhatItHoldsInABubbleUntilAPressOutside) {
  Rewards("rr_2", {41, 42});
  UIMissionPanel* panel = Open("record");
  Answer("record", {{"r_1", QuestStat::ACCEPTED}}, {{"rr_1", QuestStat::COMPLETED}, {"rr_2", QuestStat::ACCEPTED}});
  frames.Step();
  UIMissionRecordPanel* record = panel->_uiRecordPanel.Get();
  ASSERT_NE(record->_curReward, nullptr);
  // Its quest rr_2 is merely accepted. The same press on a completable reward would claim it
  // instead.
  EXPECT_FALSE(record->IsAppealing()) << "nothing to claim yet";
  const std::size_t sent = connector.SentOf<KVNF::cs_quest_action_req>().size();
  record->OnClickButton();
  EXPECT_EQ(connector.SentOf<KVNF::cs_quest_action_req>().size(), sent);
  UIMissionRewardBubble* bubble = panel->GetUIRewardBubblePanel();
  ASSERT_NE(bubble, nullptr);
  ASSERT_TRUE(bubble->IsShow());
  ASSERT_EQ(bubble->ActiveIcons().size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const RecordingItems::Icon& icon = items_.icons[bubble->ActiveIcons()[static_cast<std::size_t>(i)].Get()];
    EXPECT_EQ(icon.key, 41 + i);
    EXPECT_EQ(icon.preset, static_cast<int>(InvenItemIconPreset::QuestRewardCountable));
  }
  // A press on an icon opens its item's single tooltip.
  RecordingItems::Icon& first = items_.icons[bubble->ActiveIcons()[0].Get()];
  ASSERT_TRUE(first.listener);
  // Returning false tells the icon not to open a tooltip of its own, so the count of one below
  // holds.
  EXPECT_FALSE(first.listener(true)) << "the bubble opens the tooltip itself";
  EXPECT_EQ(tooltips.Count("ShowItemIconSingleTooltip"), 1);
  EXPECT_TRUE(first.toggle);
  // A press inside keeps the bubble, one outside closes it.
  input.SetUseMouse(true);
  const engine::Vector3 inside = bubble->transform()->position();
  input.Tap({inside.x, inside.y});
  EXPECT_TRUE(bubble->IsShow());
  // Far enough away to be outside the bubble whatever its size in the template.
  input.Tap({inside.x + 2000, inside.y + 2000});
  EXPECT_FALSE(bubble->IsShow());
  // Closing also gives the icons up, so a later opening does not start with those of the former
  // reward.
  EXPECT_TRUE(bubble->ActiveIcons().empty());
}

// An item's tooltip opens 325 units (at 1920 wide) right of its icon, or
// 210 left of it when the right side would leave the screen; a press inside
// the open tooltip keeps the bubble.
TEST_F(MissionPanelTest, TheBubblesTooltipOpensBesideItsIconInsideTheScreenAndAPressOnItKeepsTheBubble) {
  Rewards("rr_2", {41});
  engine::SceneObject* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("contents");
  // At a width of 1920 the offsets apply unscaled, so the expected positions can be worked out
  // directly.
  engine::RectTransform::Of(canvas)->SetSizeDelta({1920, 1080});
  UIManager::_ContentsCanvasObject = canvas;
  engine::SceneObject* view = engine::SceneObject::CreateWith<engine::RectTransform>("tooltip");
  engine::RectTransform* tooltip = engine::RectTransform::Of(view);
  tooltip->SetSizeDelta({300, 200});
  tooltip->SetPosition({960, 540, 0});
  // The fake now reports this rectangle as the open tooltip, which the bubble both moves and tests
  // presses against.
  tooltips.singleTooltipRect = tooltip;
  UIMissionPanel* panel = Open("record");
  Answer("record", {{"r_1", QuestStat::ACCEPTED}}, {{"rr_2", QuestStat::ACCEPTED}});
  frames.Step();
  panel->_uiRecordPanel->OnClickButton();
  UIMissionRewardBubble* bubble = panel->GetUIRewardBubblePanel();
  ASSERT_TRUE(bubble->IsShow());
  ASSERT_EQ(bubble->ActiveIcons().size(), 1u);
  engine::SceneObject* icon = bubble->ActiveIcons()[0].Get();
  RecordingItems::Icon& slot = items_.icons[icon];
  ASSERT_TRUE(slot.listener);
  struct Case {
    float iconX;
    float tooltipX;
  };
  // At 500 the right side fits: 500 + 325 = 825. At 1800 it would give 2125, beyond the 1920 of
  // the screen, so the left side is used: 1800 - 210 = 1590.
  for (const Case& c : {Case{500, 825}, Case{1800, 1590}}) {
    SCOPED_TRACE(c.iconX);
    const engine::Vector3 at = icon->transform()->position();
    // Moves just the horizontal place and keeps the rest, so the two cases differ in nothing else.
    icon->transform()->SetPosition({c.iconX, at.y, at.z});
    slot.listener(true);
    EXPECT_FLOAT_EQ(tooltip->position().x, c.tooltipX);
    EXPECT_FLOAT_EQ(tooltip->position().y, 540);
  }
  input.SetUseMouse(true);
  // The tooltip still stands where the last case put it, at 1590, clear of the bubble itself. It
  // is the tooltip that keeps the bubble open here.
  input.Tap({tooltip->position().x, tooltip->position().y});
  EXPECT_TRUE(bubble->IsShow()) << "a press inside the tooltip";
  // With the tooltip gone the same point counts as outside, which shows that the former press was
  // kept by the tooltip and not by the bubble.
  tooltips.singleTooltipRect = nullptr;
  input.Tap({tooltip->position().x, tooltip->position().y});
  EXPECT_FALSE(bubble->IsShow()) << "the same place once no tooltip is open";
  // The canvas pointer is static and would outlive this test, so it is cleared before the canvas
  // is destroyed.
  UIManager::_ContentsCanvasObject = nullptr;
  engine::Object::DestroyImmediate(view);
  engine::Object::DestroyImmediate(canvas);
}

// On the phone a press is a touch: a touch beside the reward bubble closes
// it as a mouse press does, one on it keeps it.
TEST_F(MissionPanelTest, TheRecordBubbleClosesOnATouchOutside) {
  // Differs from the mouse test in leaving the mouse switched off, so the taps below arrive as
  // touches.
  KVNF::sc_reward_info_res rewards;
  KVNF::RewardInfo* reward = rewards.add_reward();
  reward->set_quest_id("rr_2");
  reward->add_item()->mutable_item()->set_key(41);
  manager.OnRewardInfoRes(rewards);
  UIMissionPanel* panel = Open("record");
  Answer("record", {{"r_1", QuestStat::ACCEPTED}}, {{"rr_1", QuestStat::COMPLETED}, {"rr_2", QuestStat::ACCEPTED}});
  frames.Step();
  panel->_uiRecordPanel->OnClickButton();
  UIMissionRewardBubble* bubble = panel->GetUIRewardBubblePanel();
  ASSERT_NE(bubble, nullptr);
  ASSERT_TRUE(bubble->IsShow());
  const engine::Vector3 inside = bubble->transform()->position();
  input.Tap({inside.x, inside.y});
  EXPECT_TRUE(bubble->IsShow());
  // The press that opened the bubble must not count as one outside it; a separate touch far away
  // is what closes it.
  input.Tap({inside.x + 2000, inside.y + 2000});
  EXPECT_FALSE(bubble->IsShow());
}

// The counterpart of the bubble test: with a reward that can be handed in, the same button sends
// the claim and the bubble stays shut.
TEST_F(MissionPanelTest, AWaitingRecordRewardShakesItsChestAndThePressClaimsIt) {
  UIMissionPanel* panel = Open("record");
  Answer("record", {{"r_1", QuestStat::COMPLETED}}, {{"rr_1", QuestStat::COMPLETABLE}});
  frames.Step();
  UIMissionRecordPanel* record = panel->_uiRecordPanel.Get();
  EXPECT_TRUE(record->IsAppealing());
  // The shake follows the real time clock, so the clock is moved by half a second before the frame
  // that turns the chest.
  MirelClock::SetRealtimeSinceStartup(MirelClock::RealtimeSinceStartup() + 0.5f);
  frames.Step();
  EXPECT_NE(record->ImageChest->transform()->localRotation(), engine::Quaternion::Identity());
  record->OnClickButton();
  const auto sent = connector.SentOf<KVNF::cs_quest_action_req>();
  // Together with the closed bubble this shows that one press does one of the two things, never
  // both.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->quest_id(), "rr_1");
  EXPECT_FALSE(panel->GetUIRewardBubblePanel()->IsShow());
  // Switching the view off has to end the shaking too, or it would go on for a view nobody sees.
  record->sceneObject()->SetActive(false);
  EXPECT_FALSE(record->IsAppealing());
}

// Checks the rotation as a plain function of time and current rotation, without a window. The
// result is written to the last argument, and the returned flag tells whether the cycle still
// runs.
TEST_F(MissionPanelTest, TheChestShakeTurnsThroughItsKeysThenRestsAndStartsAgain) {
  engine::Quaternion rotation;
  ASSERT_TRUE(MissionChestShake::RotationAt(1.0f, engine::Quaternion::Identity(), rotation));
  // b = 7.5: halfway from the current rotation toward key 2 (-15 degrees).
  const engine::Quaternion halfway =
      engine::Quaternion::LerpUnclamped(engine::Quaternion::Identity(), engine::Quaternion::Euler(0, 0, -15), 0.5f);
  EXPECT_NEAR(rotation.z, halfway.z, 1e-5f);
  EXPECT_NEAR(rotation.w, halfway.w, 1e-5f);
  // The current rotation passed in is the tilted one, yet the result is upright: at rest the chest
  // no longer depends on where it was.
  ASSERT_TRUE(MissionChestShake::RotationAt(2.2f, halfway, rotation));
  EXPECT_EQ(rotation, engine::Quaternion::Identity()) << "at rest";
  // False marks the end of the cycle, so the caller has to start its time again; the rotation is
  // not checked in this case.
  EXPECT_FALSE(MissionChestShake::RotationAt(2.5f, halfway, rotation)) << "a new cycle";
}

}  // namespace
