#include "ui/framework/RecyclingRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"

namespace recycling_rows_test {
namespace {

using engine::testing::UiTestScene;

// A 200 x 100 row that remembers the element it was bound to.
class Row : public engine::UIBehaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent, const std::string& name) {
    engine::SceneObject* row = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
    engine::RectTransform::Of(row)->SetSizeDelta({200, 100});
    row->AddComponent<engine::RecyclingListItem>();
    row->AddComponent<Row>();
    return row;
  }
  int element = -1;
};

class RecyclingRowsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = UiTestScene::MakeCanvas("Canvas")->transform();
  }
  // A 200 x 300 area with its scroll rectangle and content.
  engine::ScrollRect* ScrollArea(const char* name) {
    engine::SceneObject* area = UiTestScene::MakeRect(name, canvas, {0, 0}, {200, 300})->sceneObject();
    auto* scroll = area->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(engine::RectTransform::Of(area));
    scroll->SetContent(UiTestScene::MakeRect("Content", area->transform(), {0, 0}, {200, 300}));
    return scroll;
  }
  RecyclingRows::BindRow Binder() {
    return [this](engine::RecyclingListItem* item, int index) {
      item->sceneObject()->GetComponent<Row>()->element = index;
      bound.push_back(index);
    };
  }
  static RecyclingRows::MakeRow Maker(const std::string& name) {
    return [name](engine::Transform* parent) { return Row::Build(parent, name); };
  }
  template <class View>
  static std::vector<int> Shown(const View& view) {
    std::vector<int> elements;
    for (engine::RecyclingListItem* item : view.shownItems())
      elements.push_back(item->sceneObject()->GetComponent<Row>()->element);
    std::sort(elements.begin(), elements.end());
    return elements;
  }
  engine::Transform* canvas = nullptr;
  std::vector<int> bound;
};

// A list on a scroll rectangle made elsewhere is the one the rectangle's
// object has (or a new one), laid out the way asked, and starts like any.
TEST_F(RecyclingRowsTest, AListOnAScrollRectangleMadeElsewhereIsItsObjectsOne) {
  engine::ScrollRect* scroll = ScrollArea("Strip");
  engine::RecyclingListView* strip = RecyclingRows::ListOn(*scroll, engine::RecyclingAxis::Arrangement::LeftToRight);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->sceneObject(), scroll->sceneObject());
  EXPECT_FALSE(strip->isVertical());
  EXPECT_EQ(RecyclingRows::ListOn(*scroll, engine::RecyclingAxis::Arrangement::TopToBottom), strip);
  EXPECT_TRUE(strip->isVertical());
  RecyclingRows::Start(*strip, "Row", Maker("Row"), 2, Binder());
  EXPECT_EQ(Shown(*strip), (std::vector<int>{0, 1}));
}

// The first show starts the list with the given rows; later shows only
// change the count, from the top.
TEST_F(RecyclingRowsTest, AListStartsAtItsFirstShowAndRefillsAtTheNext) {
  auto* view = ScrollArea("List")->sceneObject()->AddComponent<engine::RecyclingListView>();
  RecyclingRows::Show(view, "Row", Maker("Row"), 2, Binder(), 10);
  frames.Step();
  ASSERT_TRUE(view->isInitialized());
  EXPECT_EQ(Shown(*view), (std::vector<int>{0, 1}));
  bound.clear();
  RecyclingRows::Show(view, "Row", Maker("Other"), 3, nullptr, 10);
  frames.Step();
  EXPECT_EQ(Shown(*view), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(bound.empty()) << "the first binding serves every later show";
  for (engine::RecyclingListItem* item : view->shownItems()) EXPECT_EQ(item->sceneObject()->name().rfind("Row", 0), 0u);
}

// A refill from the top goes back to the first row; one that keeps its
// place stays where the list was scrolled.
TEST_F(RecyclingRowsTest, ARefillKeepsTheScrollPlaceOnlyWhenAskedTo) {
  struct Case {
    bool fromTop;
    bool atFirstRow;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.fromTop);
    auto* view = ScrollArea("List")->sceneObject()->AddComponent<engine::RecyclingListView>();
    RecyclingRows::Start(*view, "Row", Maker("Row"), 20, Binder());
    frames.Step();
    view->MovePanelToItemIndex(10);
    frames.Step();
    RecyclingRows::Refill(view, 20, c.fromTop);
    frames.Step();
    const std::vector<int> shown = Shown(*view);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front() == 0, c.atFirstRow);
  }
  RecyclingRows::Refill(nullptr, 3, true);
}

// A grid started with its template takes its cells from that one only.
TEST_F(RecyclingRowsTest, AGridStartedWithItsTemplateBindsItsCellsFromThatTemplate) {
  engine::ScrollRect* scroll = ScrollArea("Grid");
  auto* grid = scroll->sceneObject()->AddComponent<engine::RecyclingGridView>();
  grid->SetCellSize({100, 100});
  grid->SetItemsPerLine(2);
  grid->AddTemplate("Old", Maker("Old"));
  RecyclingRows::Start(*grid, "Cell", Maker("Cell"), 5, Binder());
  frames.Step();
  EXPECT_EQ(Shown(*grid), (std::vector<int>{0, 1, 2, 3, 4}));
  for (engine::RecyclingListItem* item : grid->shownItems()) EXPECT_EQ(item->sceneObject()->name().rfind("Cell", 0), 0u);

  RecyclingRows::Show(grid, "Cell", 2, nullptr);
  frames.Step();
  EXPECT_EQ(Shown(*grid), (std::vector<int>{0, 1}));
  RecyclingRows::Show(static_cast<engine::RecyclingGridView*>(nullptr), "Cell", 2, nullptr);
}

// A strip on its area lays its cells out left to right and scrolls across
// only; its first show starts it, later shows go back to the start unless
// asked to keep the place.
TEST_F(RecyclingRowsTest, AStripLaysItsCellsOutAcrossFromItsFirstShow) {
  engine::SceneObject* area = UiTestScene::MakeRect("Strip", canvas, {0, 0}, {500, 100})->sceneObject();
  engine::RecyclingListView* strip = RecyclingRows::Strip(*area, "Row", Maker("Row"), 2);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->arrangement(), engine::RecyclingListView::Arrangement::LeftToRight);
  EXPECT_FALSE(strip->isInitialized());
  engine::ScrollRect* scroll = strip->scrollRect() ? strip->scrollRect() : area->GetComponent<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->horizontal());
  EXPECT_FALSE(scroll->vertical());
  EXPECT_EQ(scroll->viewport(), engine::RectTransform::Of(area));
  ASSERT_NE(scroll->content(), nullptr);
  EXPECT_EQ(scroll->content()->sceneObject()->name(), "Content");

  RecyclingRows::Show(strip, "Row", 20, Binder());
  frames.Step();
  ASSERT_TRUE(strip->isInitialized());
  EXPECT_EQ(Shown(*strip), (std::vector<int>{0, 1, 2}));  // 500 wide over 200-wide cells
  std::vector<float> across;
  for (engine::RecyclingListItem* item : strip->shownItems())
    across.push_back(engine::RectTransform::Of(item->sceneObject())->anchoredPosition().x);
  EXPECT_TRUE(std::is_sorted(across.begin(), across.end()));
  EXPECT_LT(across.front(), across.back());

  struct Case {
    bool fromTop;
    bool atFirstCell;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.fromTop);
    strip->MovePanelToItemIndex(10);
    frames.Step();
    RecyclingRows::Show(strip, "Row", 20, nullptr, c.fromTop);
    frames.Step();
    const std::vector<int> shown = Shown(*strip);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front() == 0, c.atFirstCell);
  }
  RecyclingRows::Show(static_cast<engine::RecyclingListView*>(nullptr), "Row", 2, nullptr);
}

// A grid on its area scrolls along its direction only: a horizontal one
// fills its columns top to bottom and scrolls across.
// One set-up makes every scroll area: its "Content" of the area's size
// lies on the area itself or under a "Viewport" child of the same size,
// and it scrolls along the asked-for axis.
TEST_F(RecyclingRowsTest, AScrollAreaHasItsContentUnderItsViewportAndScrollsAlongItsAxis) {
  struct Case {
    RecyclingRows::Axis axis;
    RecyclingRows::Viewport viewport;
    bool horizontal;
    bool vertical;
  };
  using Axis = RecyclingRows::Axis;
  using Viewport = RecyclingRows::Viewport;
  for (const Case& c : {Case{Axis::Down, Viewport::Area, false, true}, Case{Axis::Across, Viewport::Area, true, false},
                        Case{Axis::Both, Viewport::Child, true, true}, Case{Axis::Down, Viewport::Child, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.axis) * 10 + static_cast<int>(c.viewport));
    engine::SceneObject* area = UiTestScene::MakeRect("Area", canvas, {0, 0}, {200, 300})->sceneObject();
    engine::ScrollRect* scroll = RecyclingRows::ScrollOver(*area, c.axis, c.viewport);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->sceneObject(), area);
    EXPECT_EQ(scroll->horizontal(), c.horizontal);
    EXPECT_EQ(scroll->vertical(), c.vertical);
    engine::RectTransform* viewport = scroll->viewport();
    ASSERT_NE(viewport, nullptr);
    if (c.viewport == Viewport::Child) {
      EXPECT_EQ(viewport->sceneObject()->name(), "Viewport");
      EXPECT_EQ(viewport->parent(), area->transform());
      EXPECT_EQ(viewport->sizeDelta(), (engine::Vector2{200, 300}));
    } else {
      EXPECT_EQ(viewport->sceneObject(), area);
    }
    ASSERT_NE(scroll->content(), nullptr);
    EXPECT_EQ(scroll->content()->sceneObject()->name(), "Content");
    EXPECT_EQ(scroll->content()->parent(), viewport);
    EXPECT_EQ(scroll->content()->sizeDelta(), (engine::Vector2{200, 300}));
  }
}

TEST_F(RecyclingRowsTest, AGridOnItsAreaScrollsAlongItsDirection) {
  struct Case {
    engine::RecyclingGridView::Direction direction;
    bool across;
  };
  for (const Case& c : {Case{engine::RecyclingGridView::Direction::Vertical, false},
                        Case{engine::RecyclingGridView::Direction::Horizontal, true}}) {
    SCOPED_TRACE(c.across);
    engine::SceneObject* area = UiTestScene::MakeRect("Grid", canvas, {0, 0}, {200, 300})->sceneObject();
    engine::RecyclingGridView* grid = RecyclingRows::Grid(*area, "Cell", Maker("Cell"), {100, 100}, {0, 0}, c.direction);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->direction(), c.direction);
    auto* scroll = area->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->horizontal(), c.across);
    EXPECT_EQ(scroll->vertical(), !c.across);
    grid->SetItemsPerLine(1);
    RecyclingRows::Show(grid, "Cell", 6, Binder());
    frames.Step();
    // One cell per line: the lines in view and the one after them, three
    // rows down a 300-high view, two columns across a 200-wide one.
    EXPECT_EQ(Shown(*grid), c.across ? (std::vector<int>{0, 1, 2}) : (std::vector<int>{0, 1, 2, 3}));
    const engine::Vector2 second = grid->GetItemPosition(1);
    EXPECT_EQ(second.x != 0.0f, c.across);
  }
}

}  // namespace
}  // namespace recycling_rows_test
