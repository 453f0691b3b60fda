/*
 * Runs the list, and the grid beside it, on a real ScrollRect with a square view of 400 and mostly
 * rows or cells of 100, so that four fit exactly and the expected windows can be worked out by
 * hand. The fixture's template counts the rows it builds and its factory logs the indexes it is
 * asked for. The tests compare these with the shown indexes to tell a reused row from a new one.
 * Each test calls Initialize itself, after any change of template or arrangement.
 */
#include "engine/ui/RecyclingListView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

using testing::UiTestScene;

class RecyclingListViewTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    testing::EngineTest::SetUp();
    Canvas* canvas = UiTestScene::MakeCanvas("Canvas");
    Image* view = UiTestScene::MakeImage("view", canvas->transform(), {0, 0}, {400, 400});
    scroll = view->sceneObject()->AddComponent<ScrollRect>();
    content = UiTestScene::MakeRect("content", view->transform(), {0, 0}, {400, 400});
    scroll->SetContent(content);
    list = view->sceneObject()->AddComponent<RecyclingListView>();
    // No rows are created ahead here, so `built` counts just the rows the list could not take from
    // its pool.
    list->AddTemplate("Row", [this](Transform* parent) {
      ++built;
      return UiTestScene::MakeRect("row", parent, {0, 0}, {400, rowHeight})->sceneObject();
    });
  }

  // A dataCount below the list's item count stands for items without a row. The index is logged
  // before that check, so refused items appear in `calls` too.
  RecyclingListView::Factory Factory(int dataCount) {
    return [this, dataCount](RecyclingListView& v, int index) -> RecyclingListItem* {
      calls.push_back(index);
      if (index >= dataCount) return nullptr;
      RecyclingListItem* row = v.NewListItem("Row");
      row->userIntData = index;
      return row;
    };
  }

  std::vector<int> ShownIndexes() const {
    std::vector<int> out;
    for (RecyclingListItem* item : list->shownItems()) out.push_back(item->itemIndex());
    return out;
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  RecyclingListView* list = nullptr;
  float rowHeight = 100.0f;
  int built = 0;
  std::vector<int> calls;
};

TEST_F(RecyclingListViewTest, ShowsOnlyRowsInViewAndReusesThem) {
  ASSERT_TRUE(list->Initialize(50, Factory(50)));
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(built, 4);
  EXPECT_FLOAT_EQ(list->contentSize(), 5000.0f);
  EXPECT_FLOAT_EQ(content->rect().height, 5000.0f);

  list->MovePanelToItemIndex(10);
  // The view now spans 1000 to 1400. Row 9 ends at 1000 and row 14 starts at 1400, and touching an
  // edge is not enough for a row that has a length.
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{10, 11, 12, 13}));
  EXPECT_EQ(built, 4);  // the same four rows
  ASSERT_NE(list->GetShownItemByItemIndex(11), nullptr);
  EXPECT_EQ(list->GetShownItemByItemIndex(11)->userIntData, 11);
  EXPECT_EQ(list->GetShownItemByItemIndex(0), nullptr);
  // Row 11 sits 100 below row 10, at the view's second slot.
  const auto viewCorners = scroll->viewport()->GetWorldCorners();
  const auto rowCorners = list->GetShownItemByItemIndex(11)->rectTransform()->GetWorldCorners();
  EXPECT_NEAR(viewCorners[1].y - rowCorners[1].y, 100.0f, 1e-3);

  // Scrolling by the scroll rect moves the window on the next frame.
  scroll->SetVerticalNormalizedPosition(0.0f);
  // The normalized position 0 is the list's end, an offset of 5000 - 400 = 4600, which is where
  // row 46 starts.
  frames.Step();
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{46, 47, 48, 49}));
  EXPECT_EQ(list->createdItems().size(), 4u);
}

TEST_F(RecyclingListViewTest, ItemCountRefreshAndMissingRows) {
  // This takes all four layout passes. The first covers 0 to 3 and finds 2 and 3 empty; they then
  // take no room, which brings 4 and 5 into view, then 6 and 7, then 8 and 9. Two rows of 100
  // remain.
  ASSERT_TRUE(list->Initialize(10, Factory(2)));  // rows past the data are not made
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(list->contentSize(), 200.0f);
  list->SetListItemCount(3);
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1}));
  calls.clear();
  list->RefreshAllShownItems();
  // Index 2 was marked empty before and is asked again only because the refresh clears the marks.
  // It is asked once, since its null answer marks it empty for the next pass.
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
  list->SetListItemCount(0);
  EXPECT_TRUE(ShownIndexes().empty());
  EXPECT_FLOAT_EQ(content->rect().height, 0.0f);
}

// A row that counts how often it turned off.
class OffCount : public Behaviour {
 public:
  int offs = 0;

 protected:
  // Catches a row that was turned off and on again within one refresh, which a look at activeSelf
  // afterwards would miss.
  void OnDisable() override { ++offs; }
};

TEST_F(RecyclingListViewTest, RefreshingTheShownRowsBuildsThemAgainInPlaceWithoutTurningThemOff) {
  int live = 3;
  // `live` is captured by reference, so lowering it later changes what the same factory answers at
  // the next refresh.
  ASSERT_TRUE(list->Initialize(3, [&live](RecyclingListView& v, int index) -> RecyclingListItem* {
    if (index >= live) return nullptr;
    RecyclingListItem* row = v.NewListItem("Row");
    row->userIntData = index;
    return row;
  }));
  std::vector<RecyclingListItem*> before;
  for (int i = 0; i < 3; ++i) {
    before.push_back(list->GetShownItemByItemIndex(i));
    ASSERT_NE(before.back(), nullptr);
    before.back()->sceneObject()->AddComponent<OffCount>();
  }
  const auto offs = [&](int i) { return before[static_cast<std::size_t>(i)]->sceneObject()->GetComponent<OffCount>()->offs; };
  list->RefreshAllShownItems();
  for (int i = 0; i < 3; ++i) {
    // The same pointer at the same index: rows must not merely be reused but return to the item
    // they showed.
    EXPECT_EQ(list->GetShownItemByItemIndex(i), before[static_cast<std::size_t>(i)]) << "row " << i;
    EXPECT_EQ(offs(i), 0) << "row " << i;
  }
  // A refresh that builds fewer rows turns off only the one not taken again.
  live = 2;
  list->RefreshAllShownItems();
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1}));
  EXPECT_EQ(offs(0), 0);
  EXPECT_EQ(offs(1), 0);
  // The factory answers null for index 2, so its lent row is left over and ends up inactive in the
  // pool, not destroyed.
  EXPECT_FALSE(before[2]->sceneObject()->activeSelf());
  EXPECT_EQ(built, 3);
}

TEST_F(RecyclingListViewTest, RowSizeChangesMoveTheRowsBelow) {
  ASSERT_TRUE(list->Initialize(20, Factory(20)));
  RecyclingListItem* first = list->GetShownItemByItemIndex(0);
  first->rectTransform()->SetSizeDelta({400, 250});
  list->OnItemSizeChanged(0);
  EXPECT_FLOAT_EQ(list->GetItemPosition(1), 250.0f);
  // Rows now start at 0, 250, 350 and 450, so row 3 lies past the view's end at 400 and leaves.
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2}));
  // The 19 other rows still count 100, the unmade ones included, because the re-measured size does
  // not become the default.
  EXPECT_FLOAT_EQ(list->contentSize(), 250.0f + 19 * 100.0f);
}

TEST_F(RecyclingListViewTest, PreCreatedRowsAndClearing) {
  // Drops the template from SetUp, so the one added below is the only "Row" and its six rows are
  // created ahead.
  list->ClearTemplates();
  EXPECT_FALSE(list->isInitialized());
  list->AddTemplate(
      "Row", [this](Transform* parent) {
        ++built;
        return UiTestScene::MakeRect("row", parent, {0, 0}, {100, 100})->sceneObject();
      },
      6);
  list->SetArrangement(RecyclingListView::Arrangement::LeftToRight);
  ASSERT_TRUE(list->Initialize(3, Factory(3)));
  // Showing three rows takes them from the six created ahead, so nothing more is built.
  EXPECT_EQ(built, 6);
  EXPECT_EQ(list->createdItems().size(), 6u);
  EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(list->contentSize(), 300.0f);  // rows are 100 wide
  EXPECT_FLOAT_EQ(content->rect().width, 300.0f);
}

TEST_F(RecyclingListViewTest, AJumpToTheLastRowHoldsTheListAtItsEndWhicheverWayItRuns) {
  using Arrangement = RecyclingListView::Arrangement;
  // Rows run away from the start and the content scrolls the opposite way, so the two signs differ
  // in each case. The last row starts at 49 x 100 = 4900, while the content stops at 5000 - 400 =
  // 4600.
  struct Case {
    Arrangement arrangement;
    Vector2 contentAtEnd;  // 5000 long in a view of 400
    Vector2 lastRow;       // the last row's anchored position
  };
  const std::vector<Case> cases = {
      {Arrangement::TopToBottom, {0, 4600}, {0, -4900}},
      {Arrangement::BottomToTop, {0, -4600}, {0, 4900}},
      {Arrangement::LeftToRight, {-4600, 0}, {4900, 0}},
      {Arrangement::RightToLeft, {4600, 0}, {-4900, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.arrangement));
    list->ClearTemplates();
    list->AddTemplate("Row", [](Transform* parent) {
      return UiTestScene::MakeRect("row", parent, {0, 0}, {100, 100})->sceneObject();
    });
    list->SetArrangement(c.arrangement);
    // The cases share one content rect, and the checks below compare both of its components.
    content->SetAnchoredPosition({0, 0});
    ASSERT_TRUE(list->Initialize(50, Factory(50)));
    list->MovePanelToItemIndex(49);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 4600.0f);
    EXPECT_EQ(content->anchoredPosition(), c.contentAtEnd);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{46, 47, 48, 49}));
    EXPECT_EQ(list->GetShownItemByItemIndex(49)->rectTransform()->anchoredPosition(), c.lastRow);

    // A list shorter than its view stays at its start and shows every row.
    list->SetListItemCount(3);
    list->MovePanelToItemIndex(2);
    // Three rows are 300 long in a view of 400, so the furthest offset is 0 and the jump to row 2
    // moves nothing.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0.0f);
    EXPECT_EQ(ShownIndexes(), (std::vector<int>{0, 1, 2}));
  }
}

TEST_F(RecyclingListViewTest, AGridJumpsToItsLastCellWithinTheGridAndAShortOneStays) {
  for (const auto direction : {RecyclingGridView::Direction::Vertical, RecyclingGridView::Direction::Horizontal}) {
    SCOPED_TRACE(static_cast<int>(direction));
    SceneObject* viewObj = scroll->sceneObject();
    // Both directions use the same object, so the grid of the previous round is removed at once
    // and GetComponent finds none but the new one. The fixture's list sits there too but is never
    // initialised, so it lays nothing out.
    if (auto* old = viewObj->GetComponent<RecyclingGridView>()) Object::DestroyImmediate(old);
    content->SetAnchoredPosition({0, 0});
    auto* grid = viewObj->AddComponent<RecyclingGridView>();
    grid->SetDirection(direction);
    grid->AddTemplate("Cell", [](Transform* parent) {
      return UiTestScene::MakeRect("cell", parent, {0, 0}, {100, 100})->sceneObject();
    });
    ASSERT_TRUE(grid->Initialize(30, [](RecyclingGridView& g, int) { return g.NewListItem("Cell"); }));
    // 30 cells, 4 a line: 8 lines, 800 long in a view of 400.
    grid->MovePanelToItemIndex(29);
    const bool vertical = direction == RecyclingGridView::Direction::Vertical;
    EXPECT_EQ(content->anchoredPosition(), vertical ? Vector2(0, 400) : Vector2(-400, 0));
    EXPECT_EQ(grid->GetShownItemByItemIndex(15), nullptr);
    for (int e = 16; e < 30; ++e) EXPECT_NE(grid->GetShownItemByItemIndex(e), nullptr) << e;
    EXPECT_EQ(grid->GetItemPosition(29), vertical ? Vector2(100, -700) : Vector2(700, -100));

    grid->SetItemCount(6);
    grid->MovePanelToItemIndex(5);
    // Six cells make two lines, 200 long, which is shorter than the view.
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    for (int e = 0; e < 6; ++e) EXPECT_NE(grid->GetShownItemByItemIndex(e), nullptr) << e;
  }
}

TEST_F(RecyclingListViewTest, GridShowsTheLinesInView) {
  SceneObject* viewObj = scroll->sceneObject();
  auto* grid = viewObj->AddComponent<RecyclingGridView>();
  grid->AddTemplate("Cell", [](Transform* parent) {
    return UiTestScene::MakeRect("cell", parent, {0, 0}, {100, 100})->sceneObject();
  });
  ASSERT_TRUE(grid->Initialize(30, [](RecyclingGridView& g, int index) {
    RecyclingListItem* cell = g.NewListItem("Cell");
    cell->userIntData = index;
    return cell;
  }));
  EXPECT_EQ(grid->itemsPerLine(), 4);
  EXPECT_EQ(grid->lineCount(), 8);
  EXPECT_EQ(grid->GetShownItemByItemIndex(5)->userIntData, 5);
  EXPECT_EQ(grid->GetItemPosition(5), Vector2(100, -100));
  grid->MovePanelToItemIndex(21);
  EXPECT_EQ(grid->GetShownItemByItemIndex(0), nullptr);
  ASSERT_NE(grid->GetShownItemByItemIndex(29), nullptr);
}

}  // namespace
}  // namespace engine
