#include "features/worldmap/floorinfo/UIFloorInfoItem.h"

#include <gtest/gtest.h>

#include <variant>

#include "engine/testing/UiTestScene.h"
#include "services/testing/RecordingTutorials.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/worldmap/floorinfo/UIQuestIcon.h"
#include "features/worldmap/map/CurrentAreaParamData.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/target/UIPartyIcon.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The area data is global, so SetUp keeps a copy and TearDown puts it back; otherwise tower 101
// would leak into later tests. Each recorder is declared before the ScopedFace that points at it,
// because members are destroyed in reverse order and the face must go first.
class UIFloorInfoItemTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    strings.texts = {{"UI_floorInfo", "{0}F"}};
    Pack();
    saved = CurrentAreaParamData::Current();
    CurrentAreaParamData::Current().towerKey = 101;
    CurrentAreaParamData::Current().clearFloor = 5;
    row = UIFloorInfoItem::Build(canvas->transform());
    row->gotoFloor = [this](int floor, bool glide) { gone.emplace_back(floor, glide); };
    frames.Step();
  }
  void TearDown() override {
    CurrentAreaParamData::Current() = saved;
    WidgetsTestBed::TearDown();
  }
  static KVNF::PartyMember Member(int index, const char* stageKey) {
    KVNF::PartyMember m;
    m.set_index(index);
    m.set_stagekey(stageKey);
    return m;
  }
  // Reads the dot's own active flag and not its state in the hierarchy, so the answer still tells
  // what the row last decided when the row itself is inactive.
  bool RedDot() const { return row->floorItemNotiImg->sceneObject()->activeSelf(); }

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  CurrentAreaParamData saved;
  UIFloorInfoItem* row = nullptr;
  std::vector<std::pair<int, bool>> gone;
};

// The filler comes first so that the second binding has to undo it, as happens when the list
// reuses a row. Binding to floor 5 clears the selection image, and UpdateFloorSelectImg alone
// brings it back.
TEST_F(UIFloorInfoItemTest, AFillerRowShowsOnlyItsSelectionAndAFloorRowItsText) {
  row->SetFloorText(0);
  EXPECT_FALSE(row->floorText->sceneObject()->activeSelf());
  EXPECT_EQ(row->floorText->text(), "");
  EXPECT_TRUE(row->selectImg->sceneObject()->activeSelf());
  EXPECT_FALSE(row->backImg->activeSelf());

  row->SetFloorText(5);
  EXPECT_TRUE(row->floorText->sceneObject()->activeSelf());
  EXPECT_EQ(row->floorText->text(), "5F");
  EXPECT_FALSE(row->selectImg->sceneObject()->activeSelf());
  EXPECT_TRUE(row->backImg->activeSelf());
  EXPECT_TRUE(row->UpdateFloorSelectImg(5));
  EXPECT_TRUE(row->selectImg->sceneObject()->activeSelf());
  EXPECT_FALSE(row->UpdateFloorSelectImg(4));
  EXPECT_FALSE(row->selectImg->sceneObject()->activeSelf());
}

TEST_F(UIFloorInfoItemTest, TheRedDotWaitsForAClearedFloorsRewardNotice) {
  // Floor 3 has value 1 and is cleared, so it lights. Floor 4 has the value 2, floor 2 has no
  // entry, floor 6 lies above the cleared floor 5, and 0 is a filler.
  hud.noticeValues = {{"worldmap_101_3", 1}, {"worldmap_101_4", 2}, {"worldmap_101_6", 1}};
  const struct {
    int floor;
    bool shown;
  } cases[] = {{3, true}, {4, false}, {2, false}, {6, false} /* above the cleared floor */, {0, false}};
  for (const auto& c : cases) {
    row->SetFloorText(c.floor);
    EXPECT_EQ(RedDot(), c.shown) << "floor " << c.floor;
  }
}

TEST_F(UIFloorInfoItemTest, TheNoticeManagerRefreshesTheRedDotWhileTheRowIsEnabled) {
  row->SetFloorText(3);
  EXPECT_FALSE(RedDot());
  hud.noticeValues["worldmap_101_3"] = 1;
  hud.NotifyNotices();
  EXPECT_TRUE(RedDot());
  // Disabling the row drops its subscription, so the later change to 0 is not seen and the dot
  // keeps its old state.
  row->sceneObject()->SetActive(false);
  hud.noticeValues["worldmap_101_3"] = 0;
  hud.NotifyNotices();
  EXPECT_TRUE(RedDot()) << "a disabled row no longer listens";
}

TEST_F(UIFloorInfoItemTest, ATapGlidesToAnOpenRowsFloorOnly) {
  row->SetFloorText(4);
  // onClick is invoked directly, so it is the lock test inside the row's handler that stops the
  // move, not the button.
  row->lockIconImg->SetActive(true);
  row->button->onClick.Invoke();
  EXPECT_TRUE(gone.empty()) << "a locked row does nothing";
  row->lockIconImg->SetActive(false);
  row->button->onClick.Invoke();
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0], std::make_pair(4, true));
}

TEST_F(UIFloorInfoItemTest, PartyMarksShowTheMembersOnTheRowsFloorOfTheShownTower) {
  // The three differ from one another in one respect each: the first matches tower 101 and floor
  // 3, the second is in tower 102, the third on floor 4. Just the first mark lights, and the
  // fourth has no member at all.
  guildsParties.membersWithoutMe = {Member(2, "ttower_field_101_3"), Member(3, "ttower_field_102_3"),
                                    Member(4, "ttower_field_101_4")};
  row->SetFloorText(3);
  row->RefreshPartyIcons();
  std::vector<bool> shown;
  for (const auto& icon : row->_partyIcons) shown.push_back(icon->sceneObject()->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false}));
}

// Stage keys come from the server: one whose fields are not numbers marks
// nothing and stops nothing.
TEST_F(UIFloorInfoItemTest, AMalformedStageKeyOfAPartyMemberMarksNoRow) {
  // One key is broken in its floor field and the other in its tower field, so both parsing steps
  // are exercised.
  guildsParties.membersWithoutMe = {Member(2, "ttower_field_101_x"), Member(3, "ttower_field_1o1_3")};
  row->SetFloorText(3);
  EXPECT_NO_THROW(row->RefreshPartyIcons());
  for (const auto& icon : row->_partyIcons) EXPECT_FALSE(icon->sceneObject()->activeSelf());
}

TEST_F(UIFloorInfoItemTest, IconsTakeTheRowsFloorAndTutorialsFindTheRowByFloor) {
  // Index 6 must reach the icons as floor 7. The row's own floor is still unset here, which is why
  // SetFloorText(7) follows before the tutorial value is read.
  row->SetIndex(6);
  for (const auto& icon : row->Icons()) EXPECT_EQ(icon->floor, 7);
  row->ShowIcon(UIFloorIconItem::FloorIconType::Boss);
  for (const auto& icon : row->Icons()) {
    EXPECT_EQ(icon->sceneObject()->activeSelf(), icon->floorType == UIFloorIconItem::FloorIconType::Boss);
  }
  row->SetFloorText(7);
  // The value is a variant, and std::get<int> throws if it holds another type, so this checks the
  // type as well as the number.
  EXPECT_EQ(std::get<int>(row->GetTutorialDynamicItemValue(UIFloorInfoItem::kKeyInt, "")), 7);
  EXPECT_EQ(std::get<int>(row->GetTutorialDynamicItemValue(0, "")), -1);
}

// A recycled row answers for the floor it shows now.
TEST_F(UIFloorInfoItemTest, ATutorialStepFindsTheRowByTheFloorItShowsNow) {
  // The same row is bound twice. The lookup must use the floor of the second binding and find
  // nothing for floor 3, though the row was registered under it earlier.
  row->SetFloorText(3);
  row->SetFloorText(7);
  EXPECT_EQ(widgetsTutorials.FindTarget(UIFloorInfoItem::kTutorialTag, 0, 7), row->button->sceneObject());
  EXPECT_EQ(widgetsTutorials.FindTarget(UIFloorInfoItem::kTutorialTag, 0, 3), nullptr);
}

// Every row is registered with the tutorials: a step looking for floor 7
// finds that row, and a tap on what it found glides the map there.
TEST_F(UIFloorInfoItemTest, ATutorialFindsTheRowOfAFloorAndItsTapGlidesThere) {
  // With two rows registered under the same tag, the lookup has to tell them apart by floor.
  UIFloorInfoItem* other = UIFloorInfoItem::Build(canvas->transform());
  other->gotoFloor = [this](int floor, bool glide) { gone.emplace_back(floor, glide); };
  row->SetFloorText(3);
  other->SetFloorText(7);
  engine::SceneObject* found = widgetsTutorials.FindTarget(UIFloorInfoItem::kTutorialTag, 0, 7);
  ASSERT_EQ(found, other->button->sceneObject()) << "the row of floor 7 answers the tutorial's lookup";
  frames.Step();
  input.SetUseMouse(true);
  // The tap goes in as pointer input at the button's centre instead of through onClick, so a floor
  // text that took touches would swallow it and leave gone empty.
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(found)));
  ASSERT_EQ(gone.size(), 1u) << "a press on the floor text reaches the row's button";
  EXPECT_EQ(gone[0], std::make_pair(7, true));
}

}  // namespace

// A row's quest marker stands for its floor of the shown tower and shows
// the quest the quests mark there.
TEST_F(UIFloorInfoItemTest, TheRowsQuestMarkerAsksForItsFloor) {
  QuestsFace::QuestMarkerLook look;
  look.quest_id = "q7";
  look.quest_number = 3;
  // The recorder hands out this quest whatever floor is asked for, so the floor is checked through
  // the recorded condition and not through the marker's look.
  quests.markedQuests = {look};
  row->SetFloorText(4);
  ASSERT_TRUE(row->_uiQuestIcon);
  ASSERT_FALSE(quests.markerConditions.empty());
  // The last condition is the one that counts, as earlier ones may have been recorded before the
  // row was bound to floor 4.
  const QuestsFace::QuestMarkerCondition& asked = quests.markerConditions.back();
  EXPECT_EQ(asked.type, QuestsFace::QuestMarkerCondition::FIELD_OR_TOWER_AND_FLOOR);
  EXPECT_EQ(asked.floor, 4);
  EXPECT_EQ(asked.worldmapTowerKey, 101);
  EXPECT_TRUE(row->_uiQuestIcon->sceneObject()->activeSelf());
  // With the quests emptied, binding the same row again must hide the marker that was on a moment
  // ago.
  quests.markedQuests.clear();
  row->SetFloorText(5);
  EXPECT_FALSE(row->_uiQuestIcon->sceneObject()->activeSelf()) << "no quest on floor 5";
}
