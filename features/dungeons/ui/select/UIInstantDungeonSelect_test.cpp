/*
 * Drives the menu with small fixture tables and hand-made list replies, and checks what the
 * entries show and report. SetUp builds the menu and steps one frame so that Start has assigned
 * titles and keys before a test begins. The tests then send replies through SetData, press buttons
 * by invoking their click events, and read the labels, covers and recorded keys.
 */
#include "features/dungeons/ui/select/UIInstantDungeonSelect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameInstantGroupData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/ui/select/UIInstantDungeonDailyModeGuidPopup.h"
#include "features/dungeons/ui/select/UIInstantDungeonSelectTogleItem.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "services/testing/RecordingHud.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Select = UIInstantDungeonSelect;
using Type = UIInstantDungeonSelect::DungeonType;

// Holds the tables, the strings and the menu shared by the tests, and collects each key sent
// through DungeonChosen in picked, in order of arrival.
class InstantDungeonSelectTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    // Two groups on the menu page: the third entry keeps its own key.
    tables
        .Add("GameInstantGroupData", R"([
          {"key": 1, "Index": 101, "groupType": "one", "viewlistGroup": 1, "DungeonID": 1011},
          {"key": 2, "Index": 101, "groupType": "one", "viewlistGroup": 1, "DungeonID": 1012},
          {"key": 3, "Index": 11, "groupType": "day", "viewlistGroup": 1, "DungeonID": 3001},
          {"key": 4, "Index": 301, "groupType": "three", "viewlistGroup": 2, "DungeonID": 2001}])")
        .Add("GameContentsMapData", R"([
          {"key": 1, "contentsType": "instant_day", "conditionValue02_s": "tower_a", "conditionValue02_i": 3},
          {"key": 2, "contentsType": "instant_three", "conditionValue02_s": "tower_b", "conditionValue02_i": 7}])")
        .Open();
    // The rows are loaded before the first frame, since the menu's Start reads the groups from
    // them.
    GameInstantGroupData::ReadAll();
    // Texts written by key without an entry here are expected to read back as the key with a W!
    // prefix, which lets a test check the key itself.
    strings.texts = {{"instant_dungeon_condition_floor", "{0} floor {1}"},
                     {"tower_a", "Spire"},
                     {"tower_b", "Keep"},
                     {"instant_dungeon_update_string", "Coming soon"},
                     {"DungeonListUI_one", "Solo"}};
    select = Select::Build(canvas->transform());
    // Set before the frame that runs Start. The view list yields just two distinct groups, so
    // Start has nothing for the third entry and 77 must survive.
    select->_dungeonToggleItem[2]->SetDungeonGroupKey(77);
    frames.Step();
    select->DungeonChosen.Add([this](int key) { picked.push_back(key); });
  }
  void TearDown() override {
    // The group rows are held statically, so they are cleared to keep them out of the next test.
    GameInstantGroupData::Clear();
    WidgetsTestBed::TearDown();
  }
  // Builds a reply with the given result code and one opened group for each listed type: 1 solo, 2
  // party, 3 daily.
  static KVNF::sc_instance_dungeon_list_res Reply(int result, std::vector<int> open) {
    KVNF::sc_instance_dungeon_list_res res;
    res.set_result(result);
    for (int type : open) res.add_opened_groups()->set_opend_group_type(type);
    return res;
  }
  UIInstantDungeonSelectTogleItem& Entry(Type type) const { return *select->Entry(type); }
  // Reads the cover's own active flag, so the result does not depend on whether the menu itself is
  // shown.
  bool Covered(Type type) const { return Entry(type)._lockStatus->activeSelf(); }
  std::string Condition(Type type) const { return Entry(type)._needOpenText->text(); }
  void Enter(Type type) const { Entry(type)._entranceBtn->onClick.Invoke(); }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  Select* select = nullptr;
  std::vector<int> picked;
};

TEST_F(InstantDungeonSelectTest, TheFirstFrameNamesTheEntriesAndGivesThemTheMenuGroups) {
  EXPECT_EQ(Entry(Type::Alone)._titleText->text(), "Solo");
  EXPECT_EQ(Entry(Type::Alone)._entranceBtnText->text(), "W!instant_dungeon_btn_join");
  EXPECT_EQ(select->_infoText->text(), "W!instant_dungeon_noneticket");
  // View list 1 holds the groups 101, 101 and 11. Without the duplicate and in ascending order, 11
  // goes to the daily entry and 101 to the solo entry; group 301 is on view list 2 and is not
  // used.
  EXPECT_EQ(Entry(Type::Attribute)._dungeonGroupKey, 11);
  EXPECT_EQ(Entry(Type::Alone)._dungeonGroupKey, 101);
  EXPECT_EQ(Entry(Type::Party)._dungeonGroupKey, 77);
  EXPECT_EQ(Entry(Type::Guild)._dungeonGroupKey, 0);
}

TEST_F(InstantDungeonSelectTest, EntrancesReportTheirGroupOnlyAfterASuccessfulListReply) {
  Enter(Type::Alone);
  EXPECT_TRUE(picked.empty());
  // The result code 1 marks a failed reply, so no callback is wired although three groups are
  // listed.
  select->SetData(Reply(1, {1, 2, 3}));
  Enter(Type::Alone);
  EXPECT_TRUE(picked.empty());
  select->SetData(Reply(0, {1}));
  Enter(Type::Alone);
  Enter(Type::Party);
  Enter(Type::Guild);
  // Invoking the click event reaches the listener directly, whatever the cover shows, so the party
  // entry reports 77 too. The guild entry has no callback and adds nothing.
  EXPECT_EQ(picked, (std::vector<int>{101, 77}));
  EXPECT_EQ(select->SelectedDungeonGroupKey(), 77);
  EXPECT_TRUE(select->sceneObject()->activeSelf());
}

TEST_F(InstantDungeonSelectTest, OnlyThePartyGroupOpen) {
  select->SetData(Reply(0, {2}));
  EXPECT_TRUE(Covered(Type::Attribute));
  EXPECT_TRUE(Covered(Type::Alone));
  EXPECT_FALSE(Covered(Type::Party));
  EXPECT_TRUE(Covered(Type::Guild));
  // The condition text is filled for closed and open entries alike: row 1 gives the name Spire and
  // the number 3 to the format with {0} and {1}.
  EXPECT_EQ(Condition(Type::Attribute), "Spire floor 3");
  EXPECT_EQ(Condition(Type::Party), "Keep floor 7");
  // No unlock row for the solo entry: its text stays as it was.
  EXPECT_EQ(Condition(Type::Alone), "");
  EXPECT_EQ(Condition(Type::Guild), "Coming soon");
  EXPECT_TRUE(select->IsOpendPartyDungeon());
  // A failed reply keeps the open flags already held.
  select->SetData(Reply(1, {}));
  // The empty group list of the failed reply would cover the party entry if it were read.
  EXPECT_FALSE(Covered(Type::Party));
  EXPECT_TRUE(select->IsOpendPartyDungeon());
}

TEST_F(InstantDungeonSelectTest, TheKindsNoticesMarkTheirEntries) {
  // These are entry indices, not the reply's group types: 0 is daily and 2 is party.
  hud.instantDungeonGroupTypeNotices = {0, 2};
  select->SetData(Reply(0, {1, 2, 3}));
  EXPECT_TRUE(Entry(Type::Attribute)._notiIconImg->activeSelf()) << "the daily kind's notice";
  EXPECT_FALSE(Entry(Type::Alone)._notiIconImg->activeSelf());
  EXPECT_TRUE(Entry(Type::Party)._notiIconImg->activeSelf()) << "the party kind's notice";
}

TEST_F(InstantDungeonSelectTest, TheDailyInfoButtonOpensTheModeExplanation) {
  select->SetData(Reply(0, {3}));
  ASSERT_FALSE(select->_dailyModeGuidPopup->activeSelf());
  Entry(Type::Attribute)._infoBtn->onClick.Invoke();
  ASSERT_TRUE(select->_dailyModeGuidPopup->activeSelf());
  // The guide was built inactive, so its Start needs a frame after the activation before the
  // labels hold their texts.
  frames.Step();
  auto* guide = select->_dailyModeGuidPopup->GetComponent<UIInstantDungeonDailyModeGuidPopup>();
  EXPECT_EQ(guide->_texts[0]->text(), "W!dungeon_daily_info_title");
  EXPECT_EQ(guide->_texts[2]->text(), "W!dungeon_daily_info_desc_04");
  guide->_closeBtn->onClick.Invoke();
  EXPECT_FALSE(select->_dailyModeGuidPopup->activeSelf());
  // Set again on the next reply, the button still opens it once.
  select->SetData(Reply(0, {3}));
  Entry(Type::Attribute)._infoBtn->onClick.Invoke();
  // Since the info action only activates the guide, this shows that the button still works after
  // being set a second time.
  EXPECT_TRUE(select->_dailyModeGuidPopup->activeSelf());
}

}  // namespace
