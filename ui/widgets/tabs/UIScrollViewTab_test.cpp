/*
 * Tests the scrolling tab strip on a 1000-wide area, with tabs named "Page 0" and up. The strip
 * makes its list over its first frames, so a test steps three frames before it looks for cells or
 * taps them. Init wires both callbacks to lists, active for selected tabs and locked for presses
 * on locked ones, and the tests compare those lists with what the cells show.
 */
#include "ui/widgets/tabs/UIScrollViewTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextBase.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;

class UIScrollViewTabTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    for (int i = 0; i < 8; ++i) strings.texts["shop_tab_" + std::to_string(i)] = "Page " + std::to_string(i);
    // The strip's template: a 1000-wide scroll area, its content and a cell.
    engine::RectTransform* area = UiTestScene::MakeRect("UIScrollViewTab", canvas->transform(), {0, 200}, {1000, 100});
    engine::SceneObject* root = area->sceneObject();
    // The strip wakes at the end of SetUp, once its cell template and scroll area are assigned.
    root->SetActive(false);
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = UiTestScene::MakeRect("Content", area, {0, 0}, {1000, 100});
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetViewport(area);
    engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Cell", content);
    UIScrollRectTabItem::BuildTemplate(*cell);
    strip = root->AddComponent<UIScrollViewTab>();
    strip->_uiviewTabItem = cell->GetComponent<UIScrollRectTabItem>();
    strip->_scrollRectTab = scroll;
    root->SetActive(true);
  }
  std::vector<std::string> Keys(int n) const {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("shop_tab_" + std::to_string(i));
    return keys;
  }
  // The keys live just for this call, which is enough because InitTab stores the looked-up texts.
  void Init(int n, int initIndex, bool silent, const std::vector<int>* locks = nullptr) {
    const std::vector<std::string> keys = Keys(n);
    strip->InitTab(&keys, [this](int i) { active.push_back(i); }, initIndex, silent, locks,
                   [this](int i) { locked.push_back(i); });
  }
  // Needs the strip's list, so frames must have been stepped first. Null means that no cell is
  // bound to the index.
  UIScrollRectTabItem* Cell(int index) const {
    for (UIScrollRectTabItem* c : strip->ScrollView()->GetPhysicsArray())
      if (c && c->Index() == index) return c;
    return nullptr;
  }
  void Press(int index) {
    UIScrollRectTabItem* c = Cell(index);
    // A failed ASSERT leaves Press alone and the calling test goes on, with the failure recorded.
    ASSERT_NE(c, nullptr) << index;
    input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject())));
  }

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  UIScrollViewTab* strip = nullptr;
  std::vector<int> active;
  std::vector<int> locked;
};

// InitTab comes before the list exists, so nothing is reported at once. The first frame makes the
// list and reports tab 1; the frames after it size and fill the cells.
TEST_F(UIScrollViewTabTest, TabsSetBeforeTheStartAreSelectedAfterOneFrameAndFilledAfterTwo) {
  Init(4, 1, false);
  EXPECT_TRUE(active.empty());
  frames.Step();
  EXPECT_EQ(active, (std::vector<int>{1}));
  frames.Step(2);
  ASSERT_NE(Cell(1), nullptr);
  EXPECT_EQ(Cell(1)->_richTextLabelTitle->text(), "Page 1");
  EXPECT_TRUE(Cell(1)->IsActive());
  EXPECT_FALSE(Cell(0)->IsActive());
  EXPECT_EQ(strip->TabCount(), 4);
  // The content is 1000 wide and the spacing 12: half a spacing for each of four tabs is 24, so a
  // cell gets 976 / 4 - 12 = 232.
  EXPECT_FLOAT_EQ(strip->CellWidth(), (1000.0f - 24.0f) / 4.0f - 12.0f);
  EXPECT_FALSE(strip->_scrollRectTab->horizontal());
}

// The list already exists after three frames, so InitTab takes effect within the call and no
// further step is needed. Six is the first count above the limit of five.
TEST_F(UIScrollViewTabTest, SixTabsTakeTheFixedWidthAndScroll) {
  frames.Step(3);
  Init(6, 0, true);
  EXPECT_TRUE(active.empty());
  EXPECT_FLOAT_EQ(strip->CellWidth(), UIScrollViewTab::MIN_ITEM_WIDTH);
  EXPECT_TRUE(strip->_scrollRectTab->horizontal());
}

TEST_F(UIScrollViewTabTest, PressingTabsSelectsThemAndALockedTabReachesOnlyTheLockCallback) {
  const std::vector<int> locks{2};
  Init(4, 0, false, &locks);
  frames.Step(3);
  // Drops the report of the start tab, so the list holds just what the presses cause.
  active.clear();
  Press(1);
  EXPECT_EQ(active, (std::vector<int>{1}));
  Press(1);
  // The second press hits the tab that is already selected and adds no report.
  EXPECT_EQ(active, (std::vector<int>{1}));
  Press(2);
  EXPECT_EQ(active, (std::vector<int>{1}));
  EXPECT_EQ(locked, (std::vector<int>{2}));
  strip->RemoveLockTabCondition(2);
  // The unlock reaches the shown cell directly, so the next press lands on the tab's own button.
  EXPECT_FALSE(Cell(2)->IsLock());
  Press(2);
  EXPECT_EQ(active, (std::vector<int>{1, 2}));
}

// Setting a notice and selecting another tab both rebind the cells, and the mark must come back
// from the strip's own list. A cell answers kind 0 with its index and another kind with -1.
TEST_F(UIScrollViewTabTest, NoticeMarksSurviveTheRebindingAndCellsAnswerTheTutorial) {
  Init(4, 0, true);
  frames.Step(3);
  strip->SetActiveNotice(3, true);
  EXPECT_TRUE(Cell(3)->_sceneObjectNoticeIcon->activeSelf());
  strip->SetActiveTab(2, true);
  EXPECT_TRUE(Cell(3)->_sceneObjectNoticeIcon->activeSelf());
  EXPECT_EQ(std::get<int>(Cell(3)->GetTutorialDynamicItemValue(0, "")), 3);
  EXPECT_EQ(std::get<int>(Cell(3)->GetTutorialDynamicItemValue(1, "")), -1);
}

// The tutorial counts positions from one, so tab 0 is found at 1 and tab 3 at 4, while 5 finds
// nothing. The target is the cell's button and not the cell itself.
TEST_F(UIScrollViewTabTest, ATutorialStepFindsEachTabCellByItsPosition) {
  Init(4, 0, true);
  frames.Step(3);
  for (int tab = 0; tab < 4; ++tab) {
    EXPECT_EQ(widgetsTutorials.FindTarget(UIScrollRectTabItem::kTutorialTag, tab + 1),
              Cell(tab)->_buttonButton->sceneObject())
        << tab;
  }
  EXPECT_EQ(widgetsTutorials.FindTarget(UIScrollRectTabItem::kTutorialTag, 5), nullptr);
}

TEST_F(UIScrollViewTabTest, NoKeysKeepTheEarlierTabs) {
  Init(3, 0, true);
  frames.Step(3);
  engine::testing::LogCapture logs;
  // Null keys end the call before any tab state is touched, so the count stays 3.
  strip->InitTab(nullptr, nullptr, 0, false, nullptr, nullptr);
  EXPECT_TRUE(logs.Contains("The Tab String Keys is NULL"));
  EXPECT_EQ(strip->TabCount(), 3);
}

}  // namespace
