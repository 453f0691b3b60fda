// The book's tab strip: the tabs of a category, picking them and the red
// dots the book notices light.
#include "features/collections/book/UIPictorialTab.h"

#include <gtest/gtest.h>

#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Loads small region and group tables, then builds a strip that is ready to be given a category.
// Each test calls Init itself.
class UIPictorialTabTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    // The rows are laid out to expose a missing step: tower_b stands before tower_a but has the
    // higher order, and the field region has the lowest order of all, so it would come first if
    // the showType filter were skipped. Filter 3 holds an ordinary group next to the skill tab.
    tables
        .Add("GameWorldmapInfoData", R"([
          {"index": 1, "name": "tower_b", "order": 2, "showType": "ttower", "showTypeValue01_int": 102, "isOpen": 1},
          {"index": 2, "name": "tower_a", "order": 1, "showType": "ttower", "showTypeValue01_int": 101, "isOpen": 1},
          {"index": 3, "name": "field", "order": 0, "showType": "field", "showTypeValue01_int": 0, "isOpen": 1}])")
        .Add("GamePictorialGroupData", R"([
          {"filter_key": 2, "group_key": 301, "tab": "weapon", "tab_string": "t_weapon", "sort_1_string": "s1",
           "sort_2_string": "s1a"},
          {"filter_key": 2, "group_key": 302, "tab": "armor", "tab_string": "t_armor", "sort_1_string": "s2",
           "sort_2_string": "s2a"},
          {"filter_key": 3, "group_key": 401, "tab": "guardian", "tab_string": "t_guard", "sort_1_string": "s3",
           "sort_2_string": "s3a"},
          {"filter_key": 3, "group_key": 402, "tab": "pictorial_skill", "tab_string": "t_skill", "sort_1_string": "s4",
           "sort_2_string": "s4a"}])")
        .Open();
    // The row tables are shared between tests, so they are emptied before being read from the
    // tables opened above.
    GameWorldmapInfoData::Clear();
    GameWorldmapInfoData::ReadAll();
    PictorialGroupTabs::Clear();
    PictorialGroupTabs::ClassifyPictorialData();
    strip = UIPictorialTab::Build(canvas->transform());
    // The strip makes its list only at the end of a frame, so without these steps Cell would
    // return null.
    frames.Step(2);
  }
  void TearDown() override {
    PictorialGroupTabs::Clear();
    GameWorldmapInfoData::Clear();
    WidgetsTestBed::TearDown();
  }
  // One flag per tab, in tab order. Every tab needs a bound cell here, since the result of Cell is
  // used without a check.
  std::vector<bool> Dots() {
    std::vector<bool> out;
    for (int i = 0; i < static_cast<int>(strip->TabList().size()); ++i) out.push_back(strip->Cell(i)->IsNotiOn());
    return out;
  }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  // Holds a pointer to strings, so it is declared after it and therefore destroyed first.
  ScopedFace<StringsFace> stringsFace{&strings};
  UIPictorialTab* strip = nullptr;
};

// Init(2) takes the branch for ordinary categories, where the tabs come out in table order.
// ClearTabList then leaves index 0 with no name behind it, hence "empty".
TEST_F(UIPictorialTabTest, TheMonsterCategoryListsTheTowerRegionsByOrderAndOthersTheirTabs) {
  strip->Init(PictorialGroupTabs::kMonsterFilter);
  EXPECT_EQ(strip->TabList(), (std::vector<std::string>{"tower_a", "tower_b"}));
  EXPECT_EQ(strip->GetSelectedTab(), "tower_a");
  strip->Init(2);
  EXPECT_EQ(strip->TabList(), (std::vector<std::string>{"weapon", "armor"}));
  strip->ClearTabList();
  EXPECT_EQ(strip->GetSelectedTab(), "empty");
}

TEST_F(UIPictorialTabTest, PickingATabRunsTheCallbackEvenWhenItIsSelectedAlready) {
  std::vector<std::string> picked;
  strip->SetOnValueChangedListener([&](const std::string& tab) { picked.push_back(tab); });
  strip->Init(2);
  // Stops the test here when the cell is missing, before the lines below dereference it.
  ASSERT_NE(strip->Cell(1), nullptr);
  strip->Cell(1)->OnClick();
  // The second click finds index 1 selected already. OnPick has no early return for that, so
  // "armor" is reported twice.
  strip->Cell(1)->OnClick();
  EXPECT_EQ(picked, (std::vector<std::string>{"armor", "armor"}));
  EXPECT_EQ(strip->GetSelectedTab(), "armor");
  EXPECT_FALSE(strip->Cell(0)->PanelActive->activeSelf());
  EXPECT_TRUE(strip->Cell(1)->PanelActive->activeSelf());
}

TEST_F(UIPictorialTabTest, NoticesLightOnlyTheTabsTheyConcern) {
  strip->Init(PictorialGroupTabs::kMonsterFilter);
  // Key 102 belongs to tower_b, which is second once sorted by order, so the second flag is
  // expected.
  strip->SetNoti(102, 1);
  EXPECT_EQ(Dots(), (std::vector<bool>{false, true})) << "the tower of key 102";
  strip->SetAllOffNoti();
  EXPECT_EQ(Dots(), (std::vector<bool>{false, false}));

  strip->Init(3);
  // Key 0 has no row in the group table; the skill tab lights all the same because it goes by
  // category 3 alone.
  strip->SetNoti(0, 3);
  EXPECT_EQ(Dots(), (std::vector<bool>{false, true})) << "a book-skill notice";
  strip->SetAllOffNoti();
  // Key 401 is the guardian row, whose tab comes first under filter 3.
  strip->SetNoti(401, 2);
  EXPECT_EQ(Dots(), (std::vector<bool>{true, false})) << "a group notice lights the group's tab";
  strip->SetAllOffNoti();
  strip->SetNoti(999, 2);
  EXPECT_EQ(Dots(), (std::vector<bool>{false, false})) << "a group without a row";
}

}  // namespace
