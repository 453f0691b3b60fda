/*
 * Drives the whole journal panel, built from its template on a canvas, with its tab strip, floor
 * list, quest list and tab model working together. A test loads the tables, gives the manager
 * quest states, shows the panel and then feeds sub-tab and reward answers through the manager.
 * Frames are stepped between these steps so that the lists can lay themselves out before cells and
 * scroll positions are read. Recording doubles stand in for the hud, the world and the tooltips,
 * and show what the panel changes around itself when it opens and closes.
 */
#include "features/quests/journal/UIQuestInfoPanel.h"

#include <gtest/gtest.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"
#include "features/quests/journal/UIQuestInfoPanelRowItem.h"
#include "features/quests/journal/UIQuestInfoPanelTabMain.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "net/connector/records/login.pb.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/SingleInstance.h"

namespace {

// One floor each for main, sub and repeat, all of tower 0. The tests find these tabs at indices 0,
// 1 and 3.
constexpr const char* kUIQuestInfoPanelTestFields = R"([
  {"quest_Tab": "main", "quest_subTab": 1, "quest_subTabTitle": "floor_main", "quest_tower": 0},
  {"quest_Tab": "sub", "quest_subTab": 2, "quest_subTabTitle": "floor_sub", "quest_tower": 0},
  {"quest_Tab": "repeat", "quest_subTab": 3, "quest_subTabTitle": "floor_repeat", "quest_tower": 0}])";
constexpr const char* kUIQuestInfoPanelTestQuests = R"([
  {"quest_id": "m1", "quest_tab": "main", "subtab": 1, "Quest_onoff": 1},
  {"quest_id": "m2", "quest_tab": "main", "subtab": 1, "Quest_onoff": 1},
  {"quest_id": "s1", "quest_tab": "sub", "subtab": 2, "Quest_onoff": 1},
  {"quest_id": "r1", "quest_tab": "repeat", "subtab": 3}])";
// With this contents row loaded the repeat tab is closed in these tests; with no contents row it
// is open.
constexpr const char* kRepeatContent = R"([{"key": 1, "contentsType": "quest_repeat", "contentsLv": 1}])";

// Builds the panel afresh for each test and puts the fixture's manager and auto quest in the
// single-instance slots, where code that is not handed them can find them.
class QuestJournal : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    faces.SpawnPlayer(10);
    // The medal count is a static that outlives a test, and tests change it through the observer,
    // so it is kept here and put back in TearDown.
    savedMedals = MirelPlayer::QuestMedal;
    SingleInstance<QuestManager>::Set(&manager);
    SingleInstance<QuestAutoQuest>::Set(&autoQuest);
  }
  void TearDown() override {
    // The panel goes first and a frame runs while the single instances and the tables still stand,
    // so widgets being taken down can still reach them. A test that never showed a panel has no
    // root to destroy.
    if (root) engine::SceneObject::Destroy(root);
    frames.Step();
    SingleInstance<QuestManager>::Forget();
    SingleInstance<QuestAutoQuest>::Forget();
    // Both the observer's value and the plain field are restored, since each can be read on its
    // own.
    MirelPlayer::QuestMedalObserver.SetValue(savedMedals);
    MirelPlayer::QuestMedal = savedMedals;
    rows.reset();
    WidgetsTestBed::TearDown();
  }
  // Must run before Show in a test that uses these rows. The default of an empty contents table
  // leaves the repeat tab open.
  void Tables(const char* contents = "[]") {
    rows = std::make_unique<QuestRowTables>(
        QuestRowTables::Sources{.quests = kUIQuestInfoPanelTestQuests, .fields = kUIQuestInfoPanelTestFields, .contents = contents});
  }
  // A main tab of many floors, one quest on each: "q1" on the first floor
  // to "q<count>" on the last.
  std::vector<std::string> ManyFloors(int count) {
    // Each number gets its own sub-tab and title, so no two floors merge, and tower 0 adds no
    // header: 12 quests give 12 entries in the shown floor list. The returned ids can go straight
    // into AnswerRewards.
    std::string fields = "[";
    std::string quests = "[";
    std::vector<std::string> ids;
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      const std::string sep = i > 1 ? "," : "";
      fields += sep + R"({"quest_Tab": "main", "quest_subTab": )" + n + R"(, "quest_subTabTitle": "floor_)" + n +
                R"(", "quest_tower": 0})";
      quests += sep + R"({"quest_id": "q)" + n + R"(", "quest_tab": "main", "subtab": )" + n + R"(, "Quest_onoff": 1})";
      ids.push_back("q" + n);
    }
    fields += "]";
    quests += "]";
    rows = std::make_unique<QuestRowTables>(QuestRowTables::Sources{.quests = quests, .fields = fields});
    return ids;
  }
  void Login(std::vector<std::pair<std::string, int>> quests) {
    KVNF::LoginResult_PCControl_Quests list;
    for (const auto& [id, status] : quests) {
      KVNF::Quest* q = list.add_quests();
      q->set_id(id);
      q->set_status(status);
    }
    manager.SetData(list);
  }
  // Overwrites root, and TearDown destroys only the last one, so a test that shows twice has to
  // hide and destroy the first panel itself. The first argument, if given, is the index of the tab
  // to open.
  UIQuestInfoPanel* Show(std::vector<std::any> args = {}) {
    root = engine::SceneObject::CreateWith<engine::RectTransform>("UIQuestInfoPanel", canvas->transform());
    UIQuestInfoPanel* panel = UIQuestInfoPanel::BuildTemplate(*root);
    // One frame lets the built widgets start before OnShow uses them; the one after it lets the
    // lists lay out.
    frames.Step();
    panel->OnShow(nullptr, args);
    frames.Step();
    return panel;
  }
  void AnswerSubTabs(const std::string& tab) {
    KVNF::sc_quest_subtab_list_res res;
    res.set_tab(tab);
    manager.On_sc_quest_subtab_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // Each reward carries only its quest id, which is enough for the rows to stop waiting.
  void AnswerRewards(std::vector<std::string> ids) {
    KVNF::sc_reward_info_res res;
    for (const std::string& id : ids) res.add_reward()->set_quest_id(id);
    manager.OnRewardInfoRes(res);
  }

  // Each double is declared before the ScopedFace that points to it, so it exists before it is
  // provided and is destroyed after it has been withdrawn.
  QuestsTestFaces faces;
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  std::unique_ptr<QuestRowTables> rows;
  QuestManager manager;
  QuestAutoQuest autoQuest{manager};
  engine::SceneObject* root = nullptr;
  std::int64_t savedMedals = 0;
};

TEST_F(QuestJournal, OpensOnTheFirstTabWithAQuestInProgress) {
  Tables();
  UIQuestInfoPanel* panel = Show();
  EXPECT_EQ(panel->SelectedIndex(), 0);
  EXPECT_TRUE(panel->IsRepeatQuestTabOpen());  // no content row: open
  EXPECT_FALSE(panel->_lockIconImage->sceneObject()->activeSelf());
  // The state arrives after the panel has opened; the index is worked out when asked for, so the
  // sub tab at 1 is now the answer while nothing switches by itself.
  Login({{"s1", QuestStat::ACCEPTED}});
  EXPECT_EQ(panel->GetFirstQuestTabIndex(), 1);
}

TEST_F(QuestJournal, ALockedRepeatTabIsSkippedUnlessAskedFor) {
  Tables(kRepeatContent);
  // r1 would make the repeat tab the first with a quest in progress, but the tab is closed, so the
  // panel falls back to index 0.
  Login({{"r1", QuestStat::COMPLETABLE}});
  UIQuestInfoPanel* panel = Show();
  EXPECT_FALSE(panel->IsRepeatQuestTabOpen());
  EXPECT_TRUE(panel->_lockIconImage->sceneObject()->activeSelf());
  EXPECT_EQ(panel->SelectedIndex(), 0);
  panel->OnHide(nullptr);
  engine::SceneObject::Destroy(root);
  frames.Step();
  // An index passed in wins over the lock: the closed tab opens when it is asked for by number.
  panel = Show({std::any(3)});
  EXPECT_EQ(panel->SelectedIndex(), 3);
  EXPECT_EQ(panel->TabMain()->QuestTab(), "repeat");
}

TEST_F(QuestJournal, TheQuestListShowsTheRowsOnceRewardsAreKnown) {
  Tables();
  Login({{"m1", QuestStat::ACCEPTED}});
  // Requests sent before the panel opened are counted first, so the check below sees only what the
  // panel itself adds.
  const std::size_t asked = faces.connector.SentOf<KVNF::cs_reward_info_req>().size();
  UIQuestInfoPanel* panel = Show();
  AnswerSubTabs("main");
  // The list waits for the rewards of its rows.
  ASSERT_EQ(faces.connector.SentOf<KVNF::cs_reward_info_req>().size(), asked + 1);
  // Both quests of the floor are asked about, though only m1 has a state.
  EXPECT_EQ(faces.connector.SentOf<KVNF::cs_reward_info_req>().back()->quest_id_size(), 2);
  AnswerRewards({"m1", "m2"});
  // The rows are in the model at once, but the list needs a frame before it has a cell to return.
  frames.Step();
  ASSERT_EQ(panel->TabMain()->Rows().size(), 2u);
  UIQuestInfoPanelRowItem* cell = panel->QuestList()->Get(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->_uiQuestItem->sceneObject()->activeSelf());
  EXPECT_EQ(cell->_uiQuestItem->ShownIcon(), 1);  // accepted
  EXPECT_FALSE(panel->_emptyPanel->activeSelf());
}

TEST_F(QuestJournal, TheRepeatTabMarkFollowsTheMedals) {
  Tables();
  UIQuestInfoPanel* panel = Show();
  MirelPlayer::QuestMedalObserver.SetValue(2);
  EXPECT_TRUE(panel->IsRepeatTabMarked());
  EXPECT_TRUE(panel->_CatagoryTab->TabItem(3)->IsNotiActive());
  MirelPlayer::QuestMedalObserver.SetValue(0);
  EXPECT_FALSE(panel->IsRepeatTabMarked());
  EXPECT_FALSE(panel->_CatagoryTab->TabItem(3)->IsNotiActive());
}

// Each tab's mark follows its quest tab notice while the journal is shown;
// the repeat mark stays off while the repeat content is closed.
TEST_F(QuestJournal, TheTabMarksFollowTheQuestTabNotices) {
  Tables(kRepeatContent);
  // Set before the panel opens, so the mark has to come from the value found on opening and not
  // only from later changes.
  MirelPlayer::QuestMedalObserver.SetValue(4);
  UIQuestInfoPanel* panel = Show();
  EXPECT_TRUE(faces.hud.Has("SetQuestTabNoticeState(repeat,true)"));
  // Two things are kept apart: the medals still mark the repeat tab, while the mark on its tab
  // item stays dark as long as the content is closed.
  EXPECT_TRUE(panel->IsRepeatTabMarked());
  EXPECT_FALSE(panel->_CatagoryTab->TabItem(3)->IsNotiActive());  // locked content
  faces.hud.noticeStates["quest_sub"] = true;
  // Changing the map tells nobody; listeners hear of it through this call. Notice keys are
  // "quest_" followed by the tab's name.
  faces.hud.NotifyNotices();
  const bool expected[] = {false, true, false, false};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->_CatagoryTab->TabItem(i)->IsNotiActive(), expected[i]) << i;
  // Hiding ends the subscription: the main notice raised afterwards must not light its tab.
  panel->OnHide(nullptr);  // heard no more
  faces.hud.noticeStates["quest_main"] = true;
  faces.hud.NotifyNotices();
  EXPECT_FALSE(panel->_CatagoryTab->TabItem(0)->IsNotiActive());
}

// The journal stands over the blurred field with the rows' tooltips at its
// anchor, and gives the field its lights and the tooltips their place back
// as it leaves.
TEST_F(QuestJournal, OpensOverTheBlurredFieldAndLightsTheFieldAgainOnClosing) {
  Tables();
  engine::Texture2D blur("blur", 8, 8);
  // The texture has to be in place before Show, because the panel takes it for its background as
  // it opens.
  camera.blurBackTexture = &blur;
  UIQuestInfoPanel* panel = Show();
  EXPECT_TRUE(panel->_mainCamBackGndRawImage->sceneObject()->activeSelf());
  EXPECT_EQ(panel->_mainCamBackGndRawImage->texture(), &blur);
  engine::SceneObject* sun = engine::SceneObject::Create("Sun");
  world.mainLight = sun->AddComponent<engine::Light>();
  // The light starts switched off, as if the journal had darkened the field, so that the check
  // after OnHide can prove it was switched on again.
  sun->SetActive(false);
  world.dayControl = true;
  EXPECT_EQ(tooltips.Count("SetTooltipPosition"), 1);  // the rows' tooltips open at the anchor
  panel->OnHide(nullptr);
  EXPECT_EQ(tooltips.Count("ClearTooltipPosition"), 1);
  EXPECT_TRUE(world.Has("EnableFocusSpotLight(true)"));
  EXPECT_TRUE(sun->activeSelf());
  // The double lets go of the light before its object is destroyed, so it is not left with a
  // dangling pointer.
  world.mainLight = nullptr;
  engine::SceneObject::Destroy(sun);
}

// The journal opens its tab on the floor of the active quest: the floor
// list scrolls that floor into view, and the rows' refresh keeps it there.
TEST_F(QuestJournal, TheFloorListOpensScrolledToTheFloorOfTheActiveQuest) {
  const std::vector<std::string> ids = ManyFloors(12);
  Login({{"q12", QuestStat::ACCEPTED}});
  UIQuestInfoPanel* panel = Show();
  const int selected = panel->TabMain()->FindActiveQuestFloorIndex("main");
  ASSERT_EQ(panel->TabMain()->ShownFloors().size(), 12u);
  EXPECT_EQ(selected, 11);
  // Twelve floors do not fit the view, so a first line above 0 shows that the list scrolled. The
  // exact line depends on the layout and is only compared with itself later.
  const int firstLine = panel->FloorList()->FirstLine();
  EXPECT_GT(firstLine, 0);
  // These answers fill the quest rows and refresh the panel; the floor selection and the scroll
  // must both come through unchanged.
  AnswerSubTabs("main");
  AnswerRewards(ids);
  frames.Step();
  EXPECT_EQ(panel->TabMain()->SelectedFloorIndex(), selected);
  EXPECT_EQ(panel->FloorList()->FirstLine(), firstLine);
  ASSERT_EQ(panel->TabMain()->Rows().size(), 1u);
  EXPECT_EQ(panel->TabMain()->Rows()[0].quest_id, "q12");
}

// Selecting a floor starts its quest list at the last quest under way; a refresh of the rows leaves the list where
// the player scrolled it.
TEST_F(QuestJournal, AFloorOpensOnItsQuestUnderWayAndARefreshKeepsThePlayersScroll) {
  // Twenty quests on one floor overflow the quest list. With q18 accepted, the row to scroll to is
  // index 17.
  std::string quests = "[";
  std::vector<std::string> ids;
  for (int i = 1; i <= 20; ++i) {
    const std::string n = std::to_string(i);
    quests += (i > 1 ? "," : "") + std::string(R"({"quest_id": "q)") + n +
              R"(", "quest_tab": "main", "subtab": 1, "Quest_onoff": 1})";
    ids.push_back("q" + n);
  }
  quests += "]";
  rows = std::make_unique<QuestRowTables>(QuestRowTables::Sources{
      .quests = quests, .fields = R"([{"quest_Tab": "main", "quest_subTab": 1, "quest_subTabTitle": "f", "quest_tower": 0}])"});
  Login({{"q18", QuestStat::ACCEPTED}});
  UIQuestInfoPanel* panel = Show();
  AnswerSubTabs("main");
  AnswerRewards(ids);
  frames.Step();
  ASSERT_EQ(panel->TabMain()->Rows().size(), 20u);
  EXPECT_EQ(panel->TabMain()->ActiveQuestRowIndex(), 17);
  const int opened = panel->QuestList()->FirstLine();
  EXPECT_GT(opened, 0) << "the rows waited for their rewards, then scrolled";
  // Stands in for the player scrolling back to the top. The empty update push that follows
  // refreshes the rows without changing a quest.
  panel->QuestList()->SetContentsPosition(0);
  frames.Step();
  manager.On_sc_quest_update_push(AGENTTYPE::FIELD, 0, KVNF::sc_quest_update_push{});
  frames.Step();
  EXPECT_EQ(panel->QuestList()->FirstLine(), 0);
  // Selecting the floor again, even the one already shown, is what brings the list back to the
  // quest under way.
  panel->TabMain()->SelectFloor(0);
  frames.Step();
  EXPECT_EQ(panel->QuestList()->FirstLine(), opened);
}

// Without a quest under way the list opens on its first floor.
TEST_F(QuestJournal, TheFloorListOpensAtTheTopWithoutAnActiveQuest) {
  // No login follows, so no quest has a state and the floor choice falls back to index 0.
  ManyFloors(12);
  UIQuestInfoPanel* panel = Show();
  EXPECT_EQ(panel->FloorList()->FirstLine(), 0);
}

}  // namespace
