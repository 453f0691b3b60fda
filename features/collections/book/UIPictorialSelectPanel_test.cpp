// The book's select screen: a slot per category with its tabs, points and
// red dots, and the category a click reports.
#include "features/collections/book/UIPictorialSelectPanel.h"

#include <gtest/gtest.h>

#include "data/rows/GamePictorialFilterData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/PictorialBookObserverScope.h"
#include "features/collections/book/PictorialGroupTabs.h"
#include "features/collections/book/UIPictorialItemSlot.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Runs the panel over small tables written for these tests: three categories for four slots, one
// open tower, and group rows that include one for a category no slot shows.
class UIPictorialSelectPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    tables
        .Add("GameWorldmapInfoData", R"([
          {"index": 1, "name": "tower_a", "order": 1, "showType": "ttower", "showTypeValue01_int": 101, "isOpen": 1}])")
        .Add("GamePictorialFilterData", R"([
          {"key": 1, "filter_string": "f_monster"}, {"key": 2, "filter_string": "f_equip"},
          {"key": 3, "filter_string": "f_servant"}])")
        .Add("GamePictorialGroupData", R"([
          {"filter_key": 2, "group_key": 301, "tab": "weapon", "tab_string": "t_weapon", "sort_1_string": "s1",
           "sort_2_string": "s1a"},
          {"filter_key": 3, "group_key": 401, "tab": "guardian", "tab_string": "t_guard", "sort_1_string": "s3",
           "sort_2_string": "s3a"},
          {"filter_key": 3, "group_key": 402, "tab": "pictorial_skill", "tab_string": "t_skill", "sort_1_string": "s4",
           "sort_2_string": "s4a"},
          {"filter_key": 4, "group_key": 501, "tab": "housing", "tab_string": "t_house", "sort_1_string": "s5",
           "sort_2_string": "s5a"}])")
        .Open();
    // The row caches are shared by the whole process, so each is emptied before it reads the
    // fixture rows. The tabs are classified after that, and the panel is built last, because it
    // copies the filter rows when it wakes.
    GameWorldmapInfoData::Clear();
    GameWorldmapInfoData::ReadAll();
    GamePictorialFilterData::Clear();
    GamePictorialFilterData::ReadAll();
    PictorialGroupTabs::Clear();
    PictorialGroupTabs::ClassifyPictorialData();
    strings.texts = {{"f_monster", "Monsters"}, {"f_equip", "Equipment"}};
    PictorialBookClasses::RegisterModules();
    observer_ = std::make_unique<PictorialBookObserverScope>();
    panel = UIPictorialSelectPanel::Build(canvas->transform());
    // Set follows Build without a frame in between, so the panel must have its filters by the time
    // Build returns.
    panel->Set();
  }
  // Goes backwards through SetUp: the panel is destroyed while the observers and the rows still
  // exist, then the shared caches are emptied so that the next test does not see these rows.
  void TearDown() override {
    engine::Object::DestroyImmediate(panel->sceneObject());
    observer_.reset();
    PictorialGroupTabs::Clear();
    GamePictorialFilterData::Clear();
    GameWorldmapInfoData::Clear();
    WidgetsTestBed::TearDown();
  }
  UIPictorialItemSlot& Slot(int i) { return *panel->uiPictorialItemSlotList[static_cast<std::size_t>(i)]; }
  // Reads the three slots that hold a category; the fourth is hidden by Set.
  std::vector<bool> Dots() {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i) out.push_back(Slot(i).IsNotiOn());
    return out;
  }

  // Each recorder stands before the scope that points to it, so it is destroyed after that scope
  // has ended.
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  std::unique_ptr<PictorialBookObserverScope> observer_;
  UIPictorialSelectPanel* panel = nullptr;
};

// Slot 0 has its monster tab although the group table has no row for key 1. The other slots list
// their tabs in the order of the group rows, which matters because a slot treats its first tab
// specially.
TEST_F(UIPictorialSelectPanelTest, EachCategoryGetsASlotWithItsTabsAndAClickReportsItsKey) {
  ASSERT_EQ(panel->Filters().size(), 3u);
  EXPECT_EQ(Slot(0).FilterKey, 1);
  EXPECT_EQ(Slot(0).GroupTabs(), (std::vector<std::string>{"monster"}));
  EXPECT_EQ(Slot(1).GroupTabs(), (std::vector<std::string>{"weapon"}));
  EXPECT_EQ(Slot(2).GroupTabs(), (std::vector<std::string>{"guardian", "pictorial_skill"}));
  EXPECT_EQ(Slot(1)._titleText->text(), "Equipment");
  // The slot object still exists and is merely inactive, so it can be asked.
  EXPECT_FALSE(Slot(3).sceneObject()->activeSelf()) << "no fourth category";
  std::vector<int> picked;
  panel->CollectionSelected.Add([&](int key) { picked.push_back(key); });
  Slot(1).OnClick();
  EXPECT_EQ(picked, (std::vector<int>{2}));
}

TEST_F(UIPictorialSelectPanelTest, PointsShowWhereTheReplyHasThemAndHideElsewhere) {
  // The reply has a row for key 2 alone. Slot 1 holds that key and shows 5 / 10, while slot 0
  // holds key 1 and hides its points.
  UIPictorialSelectPanel::ProgressList progress;
  KVNF::PictorialProgress& p = *progress.Add();
  p.set_filter_key(2);
  p.set_current_pp(5);
  p.set_total_pp(10);
  panel->UpdatePP(progress);
  EXPECT_TRUE(Slot(1)._ppPanel->activeSelf());
  EXPECT_EQ(Slot(1)._ppAmountText->text(), "5 / 10");
  EXPECT_FALSE(Slot(0)._ppPanel->activeSelf());
}

TEST_F(UIPictorialSelectPanelTest, NoticesLightTheSlotsWhoseTabsTheyConcern) {
  struct Case {
    int index;
    int category;
    std::vector<bool> dots;
    const char* why;
  };
  // The category says how the index is read. In category 1 it is compared with a tower: 101 is the
  // value of the fixture's open tower. In category 2 it is a group key: 301 leads to the weapon
  // tab and so to slot 1, and 501 leads to the housing tab, which belongs to no slot. In category
  // 3 the index plays no part here and the slot with the book-skill tab lights up.
  const Case cases[] = {
      {101, 1, {true, false, false}, "a monster notice of the open tower"},
      {102, 1, {false, false, false}, "a tower that is not open"},
      {301, 2, {false, true, false}, "a weapon group"},
      {401, 2, {false, false, true}, "a servant group, before the book-skill tab"},
      {0, 3, {false, false, true}, "a book-skill notice"},
      {999, 2, {false, false, false}, "a group without a row"},
      {501, 2, {false, false, false}, "a group of a tab no slot has"},
  };
  for (const Case& c : cases) {
    // A notice turns dots on but does not turn others off, so the dots of the previous case are
    // cleared first.
    panel->SetAllOFFNoti();
    panel->SetNoti(c.index, c.category);
    EXPECT_EQ(Dots(), c.dots) << c.why;
  }
}

// The tabs are those of slot 2 in reverse order. Group 401 lights the slot when guardian comes
// first, as in the cases above, but not when the book-skill tab does, even though the slot still
// has the guardian tab. The book-skill notice gets through either way.
TEST_F(UIPictorialSelectPanelTest, ASlotWhoseFirstTabIsTheBookSkillsIgnoresGroupNotices) {
  UIPictorialItemSlot& slot = Slot(2);
  slot.SetData(3, "f_servant", {"pictorial_skill", "guardian"});
  slot.SetNoti(401, 2);
  EXPECT_FALSE(slot.IsNotiOn());
  slot.SetNoti(0, 3);
  EXPECT_TRUE(slot.IsNotiOn());
}

}  // namespace
