/*
 * Drives the stats popup through a packed template, small data tables and recorded strings, and
 * checks what a player would see. SetUp loads the tables, builds the popup and hides it, so that
 * each test opens it itself. Most tests then call Fill, which sends one fixed set of stats and
 * lets a frame pass before the cells are looked up. The cases cover grouping and order, refreshing
 * on inventory changes, the tabs, the tooltip's lifetime, the toggle, presses outside the popup
 * and the tab width.
 */
#include "ui/hud/target/UIActorStatusInfoPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/rows/GameStatGroupData.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/InvenType.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/hud/target/UIDetailStatusListItem.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;

// Shares one set of table rows among the tests, so a changed row can alter several expectations at
// once.
class UIActorStatusInfoPopupTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The stat rows each stand for one rule. Key 1 is the item level, 101 and 102 have view orders
    // opposite to their keys, 103 and 104 carry hide values 2 and 0, 105 names group 99, which has
    // no row, and 201 is switched off. The related key 999 has no row either.
    tables
        .Add("GameStatGroupData", R"([
          {"tabID": 1, "groupID": 10, "order": 1, "stDescString": "grp_basic"},
          {"tabID": 1, "groupID": 11, "order": 2, "stDescString": "grp_attack"},
          {"tabID": 2, "groupID": 20, "order": 3, "stDescString": "grp_detail"}])")
        .Add("GameStateViewData", R"([
          {"key": 1, "groupID": 10, "isHide": 1, "viewOnOff": 1, "statDesignType": 1},
          {"key": 101, "groupID": 10, "isHide": 1, "viewOnOff": 1, "viewOrder": 2, "stateNameString": "st_hp",
           "stateDescString": "st_hp_desc", "statDesignType": 2, "dpRefStatViewKey": [102, 103, 999]},
          {"key": 102, "groupID": 10, "isHide": 1, "viewOnOff": 1, "viewOrder": 1, "stateNameString": "st_mp",
           "stateNumString": "pat_percent"},
          {"key": 103, "groupID": 10, "isHide": 2, "viewOnOff": 1, "viewOrder": 3, "stateNameString": "st_regen"},
          {"key": 104, "groupID": 10, "isHide": 0, "viewOnOff": 1, "stateNameString": "st_never"},
          {"key": 105, "groupID": 99, "isHide": 1, "viewOnOff": 1, "stateNameString": "st_lost"},
          {"key": 201, "groupID": 20, "isHide": 1, "viewOnOff": 0, "stateNameString": "st_off"},
          {"key": 301, "groupID": 11, "isHide": 1, "viewOnOff": 1, "stateNameString": "st_atk"}])")
        .Add("GameSystemValueData", R"([{"id": 246, "keyString": "stat_tooltip", "value": 2000}])")
        .Open();
    // Reads the groups only once the tables are open. TearDown clears them again, because they are
    // held statically and would otherwise outlive the test.
    GameStatGroupData::ReadAll();
    strings.texts = {{"st_hp", "HP"}, {"st_mp", "MP"}, {"equip_itemlv", "Item level"}, {"pat_percent", "{0}%"}};
    // The template has to be added before Pack, and packed before CreateOrGetDefault asks for the
    // popup.
    AddTemplate(std::string(UIActorStatusInfoPopup::kTemplatePath) + ".template", "UIActorStatusInfoPopup",
                UIActorStatusInfoPopup::BuildTemplate);
    Pack();
    popup = UIActorStatusInfoPopup::CreateOrGetDefault(canvas->transform());
    ASSERT_NE(popup, nullptr);
    // ShowPopup toggles, so on a popup left open here the first call of a test would hide it and
    // return false.
    popup->Hide();
  }
  void TearDown() override {
    GameStatGroupData::Clear();
    WidgetsTestBed::TearDown();
  }

  static KVNF::TextItem Item(int key, double value) {
    KVNF::TextItem item;
    item.set_string_id(key);
    item.set_fvalue(value);
    return item;
  }
  // Every stat's value equals its key, which makes a mixed-up cell easy to spot; only key 1
  // differs, with 355. Key 777 has no row in the tables and must be dropped.
  void Fill() {
    google::protobuf::RepeatedPtrField<KVNF::TextItem> items;
    for (int key : {1, 101, 102, 103, 104, 105, 201, 301, 777}) *items.Add() = Item(key, key == 1 ? 355 : key);
    popup->SetData(items);
    frames.Step();
  }
  // The shown entries as "title:<key>" and "<key>".
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const StatListItemData& e : popup->ShownEntries())
      out.push_back(e.IsGroupTitle ? "title:" + e.StDescString : std::to_string(e.Key));
    return out;
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Declared after strings, so it is destroyed first and does not outlive the object it points to.
  ScopedFace<StringsFace> stringsFace{&strings};
  UIActorStatusInfoPopup* popup = nullptr;
};

TEST_F(UIActorStatusInfoPopupTest, StatsStandUnderTheirGroupTitlesInViewOrder) {
  int asked = 0;
  EXPECT_TRUE(popup->ShowPopup([&asked] { ++asked; }, true));
  // No frame has passed yet, so the callback must have run inside ShowPopup itself.
  EXPECT_EQ(asked, 1);
  Fill();
  // Hide value 0, a missing group and an unknown stat are left out; hide
  // value 2 only shows in tooltips.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"title:grp_basic", "102", "101", "title:grp_attack", "301"}));
  UIDetailStatusListItem* mp = popup->CellOf(102);
  UIDetailStatusListItem* hp = popup->CellOf(101);
  // Both pointers are dereferenced below, so a missing cell has to end the test here.
  ASSERT_NE(mp, nullptr);
  ASSERT_NE(hp, nullptr);
  // The value 102 goes into the pattern "{0}%" of pat_percent and gives "102%".
  EXPECT_EQ(mp->_valueText->text(), "102%");
  EXPECT_TRUE(mp->_bar->activeSelf());
  EXPECT_FALSE(hp->_bar->activeSelf());  // the last of its group
  EXPECT_FALSE(mp->_detailButton->sceneObject()->activeSelf());  // no description
  EXPECT_TRUE(hp->_detailButton->sceneObject()->activeSelf());
  // Stat 101 has statDesignType 2, which draws its name in the highlight colour.
  EXPECT_EQ(hp->_nameText->color(), UIDetailStatusListItem::highlightTextColor);
  // Key 1 has design type 1, so its 355 goes to the item level text and it gets no line in the
  // list.
  EXPECT_EQ(popup->_itemLevelText->text(), "Item level : 355");
}

// A change of the character inventory asks a shown popup for its stats
// again; other inventories and a hidden popup ask nothing.
TEST_F(UIActorStatusInfoPopupTest, AnInventoryChangeRefreshesTheShownPopup) {
  using Define::Inventory::InvenType;
  items_.hasItemQueryManager = true;
  // Counted before the popup opens, as the baseline that Hide must bring the number of listeners
  // back to.
  const std::size_t listeners = items_.changedItemEvents.size();
  int asked = 0;
  ASSERT_TRUE(popup->ShowPopup([&asked] { ++asked; }, false));
  ASSERT_EQ(asked, 1);
  struct Case {
    InvenType inven;
    int asked;
  };
  // The counts are running totals that start from the one request made on opening: the character
  // inventory raises it to 2, the costume inventory leaves it there, and the character inventory
  // again makes it 3.
  const Case cases[] = {{InvenType::CharInven, 2}, {InvenType::CostumeInven, 2}, {InvenType::CharInven, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.inven));
    items_.RaiseChangedItems(static_cast<std::int32_t>(c.inven));
    EXPECT_EQ(asked, c.asked);
  }
  popup->Hide();
  items_.RaiseChangedItems(static_cast<std::int32_t>(InvenType::CharInven));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(items_.changedItemEvents.size(), listeners) << "a hidden popup listens no more";
}

TEST_F(UIActorStatusInfoPopupTest, TheDetailTabHidesTheItemLevelAndAStatSwitchedOffShowsNothing) {
  popup->Show();
  Fill();
  EXPECT_TRUE(popup->_itemLevelObj->activeSelf());
  popup->ChangeStatViewMode(UIActorStatusInfoPopup::kDetailTab);
  // The cells of the new tab are looked up only after a frame, as in Fill.
  frames.Step();
  EXPECT_FALSE(popup->_itemLevelObj->activeSelf());
  // The stats were sent once, before the switch, so the detail entries come from what the popup
  // already holds.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"title:grp_detail", "201"}));
  UIDetailStatusListItem* off = popup->CellOf(201);
  ASSERT_NE(off, nullptr);
  // A stat with viewOnOff 0 keeps its place among the entries; it is the text in its cell that
  // stays empty.
  EXPECT_EQ(off->_nameText->text(), "");
  popup->ChangeStatViewMode(UIActorStatusInfoPopup::kBasicTab);
  // Checked without a frame in between: the item level must return within the tab change itself.
  EXPECT_TRUE(popup->_itemLevelObj->activeSelf());
}

TEST_F(UIActorStatusInfoPopupTest, AStatsTooltipListsItsRelatedStatsAndClosesAfterItsTime) {
  popup->Show();
  Fill();
  UIDetailStatusListItem* hp = popup->CellOf(101);
  ASSERT_NE(hp, nullptr);
  hp->_detailButton->onClick.Invoke();
  ASSERT_TRUE(popup->IsTooltipShown());
  std::vector<int> keys;
  for (const StatListItemData& e : popup->TooltipEntries()) keys.push_back(e.Key);
  // Stat 101 refers to 102, 103 and 999. The last has no row and is dropped, while 103 is listed
  // although its hide value keeps it off the tab.
  EXPECT_EQ(keys, (std::vector<int>{102, 103}));
  EXPECT_EQ(popup->_tooltipName->text(), "HP");
  // The table gives the tooltip 2000 ms. After 1.5 s it must still be open, and 0.7 s more makes
  // 2.2 s, which is past the limit.
  frames.StepSeconds(1.5);
  EXPECT_TRUE(popup->IsTooltipShown());
  frames.StepSeconds(0.7);
  EXPECT_FALSE(popup->IsTooltipShown());
}

TEST_F(UIActorStatusInfoPopupTest, TheHudButtonTogglesAndASecondPressAsksNothing) {
  int asked = 0;
  const auto ask = [&asked] { ++asked; };
  int hidden = 0;
  // Set after the Hide in SetUp, so only the hide caused by the second press is counted.
  popup->OnHideEvent = [&hidden] { ++hidden; };
  EXPECT_TRUE(popup->ShowPopup(ask, false));
  EXPECT_TRUE(popup->IsShow());
  EXPECT_FALSE(popup->ShowPopup(ask, false));
  EXPECT_FALSE(popup->IsShow());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(hidden, 1);
  // Hidden, the refresh has no callback any more.
  popup->UpdateStatData();
  EXPECT_EQ(asked, 1);
}

TEST_F(UIActorStatusInfoPopupTest, APressOutsideThePopupHidesIt) {
  // Makes the taps below mouse presses; without this call they are touches, which the next test
  // relies on.
  input.SetUseMouse(true);
  popup->Show();
  Fill();
  const engine::Vector2 centre = UiTestScene::CentreOf(popup->_popupRoot.Get());
  input.Tap(centre);
  EXPECT_TRUE(popup->IsShow());
  // The offset of 500 must stay larger than half the popup's height, or the tap would land on the
  // popup and keep it open.
  input.Tap(centre + engine::Vector2(0, 500));
  EXPECT_FALSE(popup->IsShow());
}

// On the phone a press is a touch: one beside the popup hides it as a
// mouse press does, one on it keeps it.
TEST_F(UIActorStatusInfoPopupTest, ATouchOutsideThePopupHidesIt) {
  popup->Show();
  Fill();
  const engine::Vector2 centre = UiTestScene::CentreOf(popup->_popupRoot.Get());
  input.Tap(centre);
  EXPECT_TRUE(popup->IsShow());
  input.Tap(centre + engine::Vector2(0, 500));
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(UIActorStatusInfoPopupTest, ItsTwoTabsKeepTheWidthTheirRowIsLaidOutFor) {
  popup->Show();
  // Lets a frame pass first, so that a layout pass that stretched the tabs would show up in the
  // sizes.
  frames.Step();
  // Without this check the loop below would pass on an empty list.
  ASSERT_EQ(popup->_tabItems.size(), 2u);
  for (const auto& tab : popup->_tabItems)
    EXPECT_EQ(engine::RectTransform::Of(tab->sceneObject())->sizeDelta(), (engine::Vector2{280, 60}));
}

}  // namespace
