/*
 * Builds a whole UIWorldmapPanel over three region rows and recording service faces, then checks
 * its tower slots through what a player would see or press. Input enters through the faces, the
 * community summaries or a click; results are read back from the slots, the top messages and the
 * current area. Rows and area live in static stores, so the fixture resets them before and after
 * each test. Slots 0 to 2 hold the rows and slot 3 has none, which the expectations rely on.
 */
#include "features/worldmap/panel/WorldMapButton.h"
#include "features/worldmap/panel/UIWorldmapSeasonAlaram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/anim/Animator.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/MirelWorldMap.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/waypoint/WaypointDropDown.h"
#include "features/worldmap/panel/UIWorldmapPanel.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Slot numbers run from 0 while row orders run from 1, so order 2 is Button(1), tower 102. hud,
// guildsParties and frames are not declared here; they come from the base test bed.
class WorldMapButtonTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    GameWorldmapInfoData::Clear();
    // The rows cover the cases of a slot: tower 101 names no condition, tower 102 needs
    // tower_b_open, and the union row has key 0 and no level range.
    tables
        .Add("GameWorldmapInfoData", R"([
            {"index": 1, "name": "tower_a", "order": 1, "showType": "ttower", "showTypeValue01_int": 101,
             "isOpen": 1, "ad_LvMin": 10, "ad_LvMax": 20, "contentsType": "NULL"},
            {"index": 2, "name": "tower_b", "order": 2, "showType": "ttower", "showTypeValue01_int": 102,
             "isOpen": 1, "ad_LvMin": 30, "ad_LvMax": 40, "contentsType": "tower_b_open"},
            {"index": 3, "name": "union_name", "order": 3, "showType": "union", "showTypeValue01_int": 0,
             "isOpen": 1}])")
        .Open({}, true);
    GameWorldmapInfoData::ReadAll();
    strings.texts = {{"Lock_UI_lockon", "Locked"}, {"system_updataComingSoon", "Coming soon"}};
    Pack();
    actors.controlActorId = 1;
    // Indexing alone inserts a default entry, so the controlled actor 1 exists among the spawned
    // ones.
    actors.spawned[1];
    CurrentAreaParamData::Current().Reset();
    lockedRow = std::make_shared<GameContentsMapData>();
    // The condition text is keyed by this row's address, so the lookup by tower_b_open and the
    // message of a locked click meet at the same object.
    tutorials.firstRowsByName["tower_b_open"] = lockedRow;
    tutorials.conditionTexts[lockedRow.get()] = "Clear tower A first";
    engine::SceneObject* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("UIWorldmapPanel");
    root->transform()->SetParent(canvas->transform(), false);
    panel = UIWorldmapPanel::BuildTemplate(*root);
    panel->Bind(&face.Map());
    frames.Step();
    panel->OnShow(nullptr, {});
    frames.Step();
    // A failed ASSERT in SetUp keeps the test body from running, so Button(i) does not index a
    // list of the wrong size.
    ASSERT_EQ(panel->_worldMapButtons.size(), static_cast<std::size_t>(UIWorldmapPanel::kWorldMapButtonCount));
  }
  void TearDown() override {
    CurrentAreaParamData::Current().Reset();
    GameWorldmapInfoData::Clear();
    WidgetsTestBed::TearDown();
  }
  WorldMapButton& Button(int i) { return *panel->_worldMapButtons[static_cast<std::size_t>(i)].Get(); }
  static std::string Level(WorldMapButton& b) { return b._levelTexts[0]->text(); }
  // The id is 100 plus the index, so member 2 has id 102, which is no tower key. The tower comes
  // from the stage key: ttower_field_101_3 means tower 101.
  static KVNF::PartyMember Member(int index, const std::string& stageKey) {
    KVNF::PartyMember m;
    m.set_id(100 + index);
    m.set_index(index);
    m.set_stagekey(stageKey);
    return m;
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  // Each recorder is declared before the ScopedFace that takes its address. Members are destroyed
  // in reverse order, so the recorder outlives its face; keep this pairing when adding one.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace{&combat};
  RecordingUIFramework uiFramework;
  ScopedFace<UIFrameworkFace> uiFace{&uiFramework};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingTutorials tutorials;
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  MirelWorldMap face;
  ScopedFace<WorldMapFace> worldMapFace{&face};
  std::shared_ptr<GameContentsMapData> lockedRow;
  UIWorldmapPanel* panel = nullptr;
};

TEST_F(WorldMapButtonTest, TowerButtonsFollowTheRegionRowsAndSlotsWithoutARowAreComingSoon) {
  EXPECT_EQ(Button(0).TowerKey(), 101);
  EXPECT_EQ(Level(Button(0)), "Lv.10 ~ 20");
  EXPECT_FALSE(Button(0).IsLock()) << "a content type of NULL in any case counts as none";
  EXPECT_EQ(Button(1).TowerKey(), 102);
  EXPECT_TRUE(Button(1).IsLock());
  EXPECT_TRUE(Button(1)._mapState[0]->activeSelf()) << "a locked tower keeps its picture";
  // The parent object of the level text is what gets switched, so its state is checked rather than
  // the text's own.
  EXPECT_TRUE(Button(1)._levelTexts[1]->sceneObject()->transform()->parent()->sceneObject()->activeSelf());
  // The union slot: open, its levels hidden.
  EXPECT_FALSE(Button(2).IsLock());
  EXPECT_FALSE(Button(2)._levelTexts[0]->sceneObject()->transform()->parent()->sceneObject()->activeSelf());
  // The fourth order has no row.
  WorldMapButton& empty = Button(3);
  // Without a row the key keeps the -1 default of WorldMapButtonData, and the title is the general
  // locked text instead of a tower name.
  EXPECT_EQ(empty.TowerKey(), -1);
  EXPECT_EQ(Level(empty), "??? ~ ???");
  EXPECT_EQ(empty._titleText->text(), "Locked");
  EXPECT_TRUE(empty.IsLock());
  // Slot 1 above is locked but keeps its picture; a slot without a row shows _mapState[1] in its
  // place.
  EXPECT_FALSE(empty._mapState[0]->activeSelf());
  EXPECT_TRUE(empty._mapState[1]->activeSelf());
  empty.OnClickButton();
  ASSERT_FALSE(hud.topTexts.empty());
  EXPECT_EQ(hud.topTexts.back(), "Coming soon");
  // A locked tower says its opening condition.
  Button(1).OnClickButton();
  EXPECT_EQ(hud.topTexts.back(), "Clear tower A first");
  // The locked click ends with its message; no area change may start.
  EXPECT_FALSE(panel->IsChangingArea());
}

// A press on a tower slot reaches its button, open or locked: the slot's
// pictures, texts and marks let touches through.
TEST_F(WorldMapButtonTest, APressOnATowerSlotReachesItsButtonOpenOrLocked) {
  using engine::testing::UiTestScene;
  // The panel moves from SetUp's plain Canvas object to a canvas with an event system, so that a
  // press can be resolved to the object that takes it.
  UiTestScene::MakeEventSystem();
  engine::Canvas* screen = UiTestScene::MakeCanvas("Screen");
  panel->sceneObject()->transform()->SetParent(screen->transform(), false);
  panel->_root->SetActive(true);  // the map's opening has finished
  panel->SetAreaType(MirelAreaType::World);
  frames.Step();
  for (int i = 0; i < UIWorldmapPanel::kWorldMapButtonCount; ++i) {
    WorldMapButton& slot = Button(i);
    ASSERT_TRUE(slot._mapButton->sceneObject()->activeInHierarchy()) << i;
    // The taker has to be the button object itself. A picture, text or mark that lies over it and
    // accepts touches would turn up here instead.
    EXPECT_EQ(UiTestScene::TakerAtCentreOf(slot._mapButton->sceneObject()), slot._mapButton->sceneObject())
        << "slot " << i << (slot.IsLock() ? " (locked)" : "");
  }
}

// The button's own setters: the title, the click action, and the season
// alarm of a tower key that the slot does not take as its own.
TEST_F(WorldMapButtonTest, TheSettersTitleTheButtonSetItsClickAndShowASeasonAlarm) {
  WorldMapButton& button = Button(0);
  button.SetTitle("Tower of dawn");
  EXPECT_EQ(button._titleText->text(), "Tower of dawn");
  int clicks = 0;
  button.SetButtonEvent([&clicks] { ++clicks; });
  button.OnClickButton();
  EXPECT_EQ(clicks, 1);
  // The status is recorded before SetTowerKey because the alarm is checked straight after that
  // call, with no frame in between.
  pvp.rankingStatuses[UIWorldmapSeasonAlaram::kSeasonRankingType] = {2, "Season 4", 100};
  button.SetTowerKey(UIWorldmapSeasonAlaram::kSeasonTowerKey);
  EXPECT_TRUE(button._uiSeasonStatus->sceneObject()->activeSelf());
  // SetTowerKey only steers the alarm: the slot still answers 101, the key from its row.
  EXPECT_EQ(button.TowerKey(), 101);
  button.SetTowerKey(101);
  EXPECT_FALSE(button._uiSeasonStatus->sceneObject()->activeSelf());
}

// Follows one change from click to end: the click starts the animation, the area switches part-way
// through it, and IsChangingArea turns false when it is over.
TEST_F(WorldMapButtonTest, AnOpenTowerChangesTheAreaOnceUnderTheCloud) {
  // The bound map's area is the change the panel asks for.
  const auto area = [] {
    const CurrentAreaParamData& shown = CurrentAreaParamData::Current();
    return std::vector<int>{static_cast<int>(shown.areaType), shown.towerKey, shown.floor};
  };
  const std::vector<int> before = area();
  // Of the 6 and 20 stored for tower 101, the 6 comes back below as the floor on which the field
  // opens.
  MirelWorldmapData::SetHeadInfo(0, 101, 6, 20);
  Button(0).OnClickButton();
  EXPECT_TRUE(panel->IsChangingArea());
  EXPECT_TRUE(panel->_worldmapChangeAnimator->sceneObject()->activeSelf());
  // While it plays, the cloud hangs beside the panel under the same parent; afterwards it is back
  // under the panel.
  EXPECT_EQ(panel->_worldmapChangeAnimator->sceneObject()->transform()->parent(),
            panel->sceneObject()->transform()->parent());
  EXPECT_EQ(area(), before);
  // The wait is capped at 600 frames, so a change that does not finish fails here instead of
  // hanging.
  ASSERT_TRUE(frames.StepUntil([&] { return !panel->IsChangingArea(); }, 600));
  EXPECT_EQ(area(), (std::vector<int>{static_cast<int>(MirelAreaType::Field), 101, 6}))
      << "away from the tower the field opens on its cleared floor";
  // The reset makes a second run visible: were the change applied again within the next 30 frames,
  // the area would read Field, 101, 6 instead of the reset values.
  CurrentAreaParamData::Current().Reset();
  const std::vector<int> reset = area();
  frames.Step(30);
  EXPECT_EQ(area(), reset) << "the change runs once however many frames pass 40 %";
  EXPECT_FALSE(panel->_worldmapChangeAnimator->sceneObject()->activeSelf());
  EXPECT_EQ(panel->_worldmapChangeAnimator->sceneObject()->transform()->parent(), panel->sceneObject()->transform());
  // The head info is static too and TearDown does not clear it, so the test does.
  MirelWorldmapData::Clear();
}

TEST_F(WorldMapButtonTest, CommunityMarksComeFromTheSummaryAndThePartyUnionMembersIncluded) {
  // Member 2 stands in tower 101 and marks slot 0. The key mirelunion_town holds no tower number
  // and counts as key 0, the union row in slot 2.
  guildsParties.membersWithoutMe = {Member(2, "ttower_field_101_3"), Member(3, "mirelunion_town")};
  google::protobuf::RepeatedPtrField<KVNF::WorldMapSummary> summaries;
  KVNF::WorldMapSummary& a = *summaries.Add();
  a.set_index(1);
  a.set_friend_mark(true);
  // Index 99 matches none of the rows 1 to 3, so its quest mark must be dropped rather than land
  // on some slot.
  KVNF::WorldMapSummary& unknown = *summaries.Add();
  unknown.set_index(99);
  unknown.set_quest_active_mark(true);
  panel->UpdateSummaryCommunityIcon(summaries);
  EXPECT_TRUE(Button(0).IsCommunityIconShown(WorldmapIconType::FRIEND));
  EXPECT_TRUE(Button(0).IsCommunityIconShown(WorldmapIconType::PARTY));
  EXPECT_TRUE(Button(2).IsCommunityIconShown(WorldmapIconType::PARTY)) << "the union member lights tower key 0";
  EXPECT_FALSE(Button(1).IsCommunityIconShown(WorldmapIconType::PARTY));
  EXPECT_FALSE(Button(1).IsCommunityIconShown(WorldmapIconType::QUEST_ACTIVE));
  // The tower's party icons show the member standing there.
  std::vector<std::string> labels;
  // The true argument also returns inactive icons, so unused ones stay in the list and are written
  // as "-". Member 2 takes the first icon, which leaves the second hidden.
  for (UIPartyIcon* icon :
       Button(0)._communityIcons[static_cast<int>(WorldmapIconType::PARTY)]->GetComponentsInChildren<UIPartyIcon>(true))
    labels.push_back(icon->sceneObject()->activeSelf() ? icon->Label() : "-");
  ASSERT_GE(labels.size(), 2u);
  EXPECT_EQ(labels[0], UIPartyIcon::LabelOf(2));
  EXPECT_EQ(labels[1], "-");

  // The party mark goes without touching the icons; the background stays
  // while the friend mark remains, and goes with it.
  Button(0).SetCommunityIcon(WorldmapIconType::PARTY, false);
  EXPECT_FALSE(Button(0).IsCommunityIconShown(WorldmapIconType::PARTY));
  EXPECT_TRUE(Button(0)._communityBackground->enabled());
  Button(0).SetCommunityIcon(WorldmapIconType::FRIEND, false);
  EXPECT_FALSE(Button(0)._communityBackground->enabled());

  // The party refresh of the world view marks exactly the party's towers.
  guildsParties.membersWithoutMe = {Member(2, "ttower_field_102_1")};
  panel->UpdateSummaryCommunityPartyIcon();
  EXPECT_FALSE(Button(0).IsCommunityIconShown(WorldmapIconType::PARTY));
  EXPECT_TRUE(Button(1).IsCommunityIconShown(WorldmapIconType::PARTY));
  EXPECT_FALSE(Button(2).IsCommunityIconShown(WorldmapIconType::PARTY));
  panel->ResetWorldmapCommunityIconUI();
  EXPECT_FALSE(Button(1).IsCommunityIconShown(WorldmapIconType::PARTY));
}

// A party member's stage key comes from the server; one whose tower field
// is not a number marks no tower and stops nothing.
TEST_F(WorldMapButtonTest, AMalformedStageKeyOfAPartyMemberMarksNoTower) {
  // The malformed member comes first: if reading x1 threw or ended the loop, member 3 would leave
  // no mark on tower 102.
  guildsParties.membersWithoutMe = {Member(2, "ttower_field_x1_3"), Member(3, "ttower_field_102_1")};
  google::protobuf::RepeatedPtrField<KVNF::WorldMapSummary> none;
  EXPECT_NO_THROW(panel->UpdateSummaryCommunityIcon(none));
  EXPECT_FALSE(Button(0).IsCommunityIconShown(WorldmapIconType::PARTY));
  EXPECT_TRUE(Button(1).IsCommunityIconShown(WorldmapIconType::PARTY)) << "the well-formed member still counts";
  // With the marks cleared, the checks after the second update cannot pass on a mark left by the
  // first.
  panel->ResetWorldmapCommunityIconUI();
  EXPECT_NO_THROW(panel->UpdateSummaryCommunityPartyIcon());
  EXPECT_TRUE(Button(1).IsCommunityIconShown(WorldmapIconType::PARTY));
  EXPECT_FALSE(Button(0).IsCommunityIconShown(WorldmapIconType::PARTY));
}

TEST_F(WorldMapButtonTest, TheAreaDropDownListsOpenTowersAndReportsTheChosenTower) {
  // Two options for three rows: the union row is not listed. Option 0 is tower 101 and option 1 is
  // tower 102.
  ASSERT_EQ(panel->_areaDropdown->Options().size(), 2u);
  EXPECT_TRUE(panel->_areaDropdown->Options()[0].isOpen);
  EXPECT_FALSE(panel->_areaDropdown->Options()[1].isOpen);
  panel->SetInitAreaDropdown(101);
  EXPECT_EQ(panel->_areaDropdown->SelectedIndex(), 0);
  panel->SetInitAreaDropdown(555);
  EXPECT_EQ(panel->_areaDropdown->SelectedIndex(), 0) << "an unknown tower changes nothing";
  // The argument is an option index, not a tower key: 1 stands for tower 102.
  panel->OnChangeAreaEvent(1);
  EXPECT_EQ(CurrentAreaParamData::Current().towerKey, 102) << "the bound map shows the chosen tower";
  EXPECT_EQ(panel->_areaDropdown->SelectedIndex(), 1);
}

}  // namespace

namespace {

// The red dot of a tower button: the tower notice lists the button's tower.
TEST_F(WorldMapButtonTest, ATowerButtonsDotShowsWhileTheTowerNoticeListsItsTower) {
  // The notice detail is a list of tower keys, and 102 belongs to slot 1 alone. The dot is worked
  // out anew by NoticeUpdate, so clearing the details takes effect with the next call.
  hud.noticeDetails[WorldMapButton::kTowerNoticeKey] = {102};
  Button(0).NoticeUpdate();
  Button(1).NoticeUpdate();
  EXPECT_FALSE(Button(0)._noticeIconObj->activeSelf());
  EXPECT_TRUE(Button(1)._noticeIconObj->activeSelf());
  hud.noticeDetails.clear();
  Button(1).NoticeUpdate();
  EXPECT_FALSE(Button(1)._noticeIconObj->activeSelf());
}

}  // namespace
