/*
 * Checks that recycling lists, grids and common scroll views bind elements from the first on and
 * make fewer rows than there are elements. ListRow is the shared row template: Build makes one,
 * and the fixture's Bind writes the element index into it and logs that index in `bound`. A test
 * lays an area on the canvas, hands the template to a set-up call, shows a count and steps frames
 * where the list needs them. It then compares the elements stored in the rows with the expected
 * ones. Further tests cover grid columns, spacing and null arguments.
 */
#include "ui/framework/RecyclingRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using engine::testing::UiTestScene;

// A row that remembers the element it was bound to.
class ListRow : public engine::UIBehaviour {
 public:
  // Names both the built object and the template registered with the lists, so the two cannot
  // drift apart.
  static constexpr const char* kTemplateName = "ListRow";
  // The 200 x 100 size decides the counts the tests expect: a 300 high area holds three rows, a
  // 700 wide one three and a half cells. The list item component is what the engine lists hand to
  // the binding.
  static engine::SceneObject* Build(engine::Transform* parent) {
    engine::SceneObject* row = engine::SceneObject::CreateWith<engine::RectTransform>(kTemplateName, parent);
    engine::RectTransform::Of(row)->SetSizeDelta({200, 100});
    row->AddComponent<engine::RecyclingListItem>();
    row->AddComponent<ListRow>();
    return row;
  }
  // Stays -1 until a binding writes it, so a row shown without being bound turns up as -1 and
  // fails the checks on the first element.
  int element = -1;
};

class ListSetUpsTest : public widgets_test::WidgetsTestBed {
 protected:
  // A 200 x 300 area on the canvas.
  engine::SceneObject* Area(const char* name) {
    return UiTestScene::MakeRect(name, canvas->transform(), {0, 0}, {200, 300})->sceneObject();
  }
  // The same area with its scroll rectangle and content, as a screen's
  // template makes it.
  engine::ScrollRect* ScrollArea(const char* name, engine::Vector2 size = {200, 300}) {
    // The area serves as its own viewport, and the content starts at the same size as a child of
    // it.
    engine::SceneObject* area = UiTestScene::MakeRect(name, canvas->transform(), {0, 0}, size)->sceneObject();
    auto* scroll = area->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(engine::RectTransform::Of(area));
    scroll->SetContent(UiTestScene::MakeRect("Content", area->transform(), {0, 0}, size));
    return scroll;
  }
  // Logs the index even when there is no item or it has no ListRow, so `bound` counts binding
  // calls and not rows written.
  void Bind(engine::RecyclingListItem* item, int index) {
    if (ListRow* row = item ? item->sceneObject()->GetComponent<ListRow>() : nullptr) row->element = index;
    bound.push_back(index);
  }
  // Indices in call order. An element bound again appears again, so the tests look at the front or
  // at emptiness rather than at an exact list.
  std::vector<int> bound;
};

// Each set-up shows twenty rows, then three: the rows made cover the view
// only, each bound to its element from the first.
TEST_F(ListSetUpsTest, EachSetUpBindsTheRowsInViewToTheirElements) {
  // Building and showing are split in two: `make` sets the list up once and returns a function
  // that can be called with several counts on that same list.
  struct SetUp {
    const char* name;
    // Shows `count` rows; answers the elements of the rows in view.
    std::function<std::function<std::vector<int>(int)>()> make;
    // The set-up starts after a frame.
    bool afterFrame;
  };
  const auto bind = [this](engine::RecyclingListItem* item, int index) { Bind(item, index); };
  const auto elementsOf = [](const std::vector<engine::RecyclingListItem*>& items) {
    std::vector<int> elements;
    for (engine::RecyclingListItem* item : items) elements.push_back(item->sceneObject()->GetComponent<ListRow>()->element);
    return elements;
  };
  const SetUp setUps[] = {
      {"a loop list on its area",
       [&]() -> std::function<std::vector<int>(int)> {
         UICommonLoopListView* list = UICommonLoopListView::Make(*Area("Loop"), ListRow::kTemplateName, &ListRow::Build);
         EXPECT_NE(list->sceneObject()->transform()->Find("Content"), nullptr);
         // Captures by value because the returned function outlives this call and its local
         // `list`; a reference would dangle by the first show.
         return [=, this](int count) {
           UICommonLoopListView::Show(list, count, bind);
           frames.Step();
           // Before the list has started there is no list view; the empty answer then fails the
           // check in the loop below instead of dereferencing null.
           return elementsOf(list->ListView() ? list->ListView()->shownItems()
                                              : std::vector<engine::RecyclingListItem*>{});
         };
       },
       true},
      {"an engine list started at its first show",
       [&]() -> std::function<std::vector<int>(int)> {
         auto* view = ScrollArea("Engine")->sceneObject()->AddComponent<engine::RecyclingListView>();
         return [=, this](int count) {
           // The first call starts the list and the second, with 3, reuses it, which is why this
           // set-up needs no frame beforehand.
           RecyclingRows::Show(view, ListRow::kTemplateName, &ListRow::Build, count, bind);
           frames.Step();
           return elementsOf(view->shownItems());
         };
       },
       false},
      {"a common scroll view over a row template",
       [&]() -> std::function<std::vector<int>(int)> {
         engine::ScrollRect* scroll = ScrollArea("Common");
         ListRow* origin = ListRow::Build(scroll->content())->GetComponent<ListRow>();
         // Shared rather than unique ownership, since std::function needs a copyable closure. The
         // copy held by the returned function keeps the scroll view alive between shows.
         std::shared_ptr<UICommonScrollView<ListRow>> list =
             RecyclingRows::Vertical<ListRow>(scroll, origin, [this](int index, ListRow* row) {
               row->element = index;
               bound.push_back(index);
             });
         return [=, this](int count) {
           list->MakeList(count);
           frames.Step();
           std::vector<int> elements;
           // The array can still hold cells that were switched off, such as those left over when
           // the count drops from 20 to 3, so inactive ones are skipped.
           for (ListRow* row : list->GetPhysicsArray())
             if (row->sceneObject()->activeSelf()) elements.push_back(row->element);
           return elements;
         };
       },
       false},
      {"a strip on a wide area",
       [&]() -> std::function<std::vector<int>(int)> {
         engine::SceneObject* area =
             UiTestScene::MakeRect("Strip", canvas->transform(), {0, 0}, {700, 100})->sceneObject();
         // The builder is given here, at set-up, so the later Show passes just the template name,
         // the count and the binding.
         engine::RecyclingListView* strip = RecyclingRows::Strip(*area, ListRow::kTemplateName, &ListRow::Build);
         EXPECT_EQ(strip->arrangement(), engine::RecyclingListView::Arrangement::LeftToRight);
         return [=, this](int count) {
           RecyclingRows::Show(strip, ListRow::kTemplateName, count, bind);
           frames.Step();
           return elementsOf(strip->shownItems());
         };
       },
       false},
      {"a horizontal common scroll view over a cell template",
       [&]() -> std::function<std::vector<int>(int)> {
         // At 700 wide the three cells of the second show take 600, so all of them fit in view.
         engine::ScrollRect* scroll = ScrollArea("CommonAcross", {700, 100});
         ListRow* origin = ListRow::Build(scroll->content())->GetComponent<ListRow>();
         std::shared_ptr<UICommonScrollView<ListRow>> list =
             RecyclingRows::Horizontal<ListRow>(scroll, origin, [this](int index, ListRow* row) {
               row->element = index;
               bound.push_back(index);
             });
         EXPECT_TRUE(scroll->horizontal());
         EXPECT_FALSE(scroll->vertical());
         return [=, this](int count) {
           list->MakeList(count);
           frames.Step();
           std::vector<int> elements;
           for (ListRow* row : list->GetPhysicsArray())
             if (row->sceneObject()->activeSelf()) elements.push_back(row->element);
           return elements;
         };
       },
       false},
  };
  for (const SetUp& setUp : setUps) {
    SCOPED_TRACE(setUp.name);
    // `bound` is shared by the whole fixture; without this the front would still be the index
    // logged by the previous set-up.
    bound.clear();
    std::function<std::vector<int>(int)> show = setUp.make();
    // The loop list gets its list view only after its first frame, so it is given time to start
    // before the first show.
    if (setUp.afterFrame) frames.Step(2);
    std::vector<int> inView = show(20);
    ASSERT_FALSE(bound.empty());
    EXPECT_EQ(bound.front(), 0);
    ASSERT_FALSE(inView.empty());
    EXPECT_LT(inView.size(), 20u) << "only the rows in view are made";
    // The order in which a list reports its rows is not part of the check, so the elements are
    // sorted before they are compared.
    std::sort(inView.begin(), inView.end());
    EXPECT_EQ(inView.front(), 0);
    // Shrinking the same list must leave exactly the three remaining elements, with no stale row
    // from the show of 20.
    inView = show(3);
    std::sort(inView.begin(), inView.end());
    EXPECT_EQ(inView, (std::vector<int>{0, 1, 2}));
  }
}

// A list started with rows made ahead holds them, idle, before it shows
// any element; its first elements are then bound on those rows.
TEST_F(ListSetUpsTest, AStartedListMakesItsRowsAheadAndBindsFromTheFirst) {
  auto* view = ScrollArea("Ahead")->sceneObject()->AddComponent<engine::RecyclingListView>();
  int made = 0;
  // Counts the rows really built, which tells a row taken from the pool from a new one.
  const auto build = [&made](engine::Transform* parent) {
    ++made;
    return ListRow::Build(parent);
  };
  const auto bind = [this](engine::RecyclingListItem* item, int index) { Bind(item, index); };
  // Zero elements with five rows made ahead: building and binding are thereby seen apart, as
  // nothing may be bound yet.
  RecyclingRows::Start(*view, ListRow::kTemplateName, build, 0, bind, 5);
  frames.Step();
  EXPECT_EQ(made, 5);
  EXPECT_TRUE(view->shownItems().empty());
  EXPECT_TRUE(bound.empty());
  // The count alone is followed by an explicit refresh, after which the two elements must be on
  // view and bound.
  view->SetListItemCount(2);
  view->RefreshAllShownItems();
  frames.Step();
  EXPECT_EQ(made, 5) << "the rows made ahead serve the first elements";
  ASSERT_GE(bound.size(), 2u);
  EXPECT_EQ(bound.front(), 0);
  EXPECT_EQ(view->shownItems().size(), 2u);
}

// A 200 x 300 grid of 60 x 100 cells 10 apart: two cells a row (a third
// would need the spacing after it too), four rows in view, each cell bound
// to its element where its row and column say.
TEST_F(ListSetUpsTest, AGridShowsRowsOfTheCellsItsWidthHolds) {
  engine::RecyclingGridView* grid =
      RecyclingRows::Grid(*Area("Grid"), ListRow::kTemplateName, &ListRow::Build, {60, 100}, {10, 0});
  ASSERT_NE(grid->sceneObject()->transform()->Find("Content"), nullptr);
  // One cell and its spacing take 60 + 10 = 70, and 200 / 70 = 2.86 rounds down to 2. The columns
  // are fixed before the first show, as the positions below depend on them.
  EXPECT_EQ(RecyclingRows::FixColumns(*grid), 2);
  const auto bind = [this](engine::RecyclingListItem* item, int index) { Bind(item, index); };
  const auto shown = [grid] {
    std::vector<int> elements;
    for (engine::RecyclingListItem* item : grid->shownItems())
      elements.push_back(item->sceneObject()->GetComponent<ListRow>()->element);
    return elements;
  };
  RecyclingRows::Show(grid, ListRow::kTemplateName, 20, bind);
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  struct Place {
    int element;
    engine::Vector2 position;
  };
  // With two columns, element 5 is in row 5 / 2 = 2 and column 5 % 2 = 1, so it sits at x = 1 * 70
  // and y = -2 * 100. Rows go down, hence the negative y.
  for (const Place& place : {Place{1, {70, 0}}, Place{2, {0, -100}}, Place{5, {70, -200}}}) {
    SCOPED_TRACE(place.element);
    engine::RecyclingListItem* cell = grid->GetShownItemByItemIndex(place.element);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rectTransform()->anchoredPosition(), place.position);
  }

  // Element 12 opens row 6, at offset 600. Ten rows of 100 in a 300 high view can scroll by 700,
  // so that row can reach the top without hitting the end.
  grid->MovePanelToItemIndex(12);
  frames.Step();
  EXPECT_EQ(shown().front(), 12) << "the rows scrolled out went back to the pool";
  const std::size_t made = grid->createdItems().size();
  // Ten allows for the eight cells of the four rows in view and one spare row of two.
  EXPECT_LE(made, 10u) << "cells are reused, not made per element";

  // Cleared so that entries found afterwards can come only from the show below, which passes no
  // binding of its own.
  bound.clear();
  RecyclingRows::Show(grid, ListRow::kTemplateName, 3, nullptr);
  frames.Step();
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2})) << "the first binding still binds";
  EXPECT_FALSE(bound.empty());
  // Going back to three elements must be served by cells already made.
  EXPECT_EQ(grid->createdItems().size(), made);
}

TEST_F(ListSetUpsTest, AGridsRowHoldsAtLeastOneCell) {
  struct Case {
    float width;
    engine::Vector2 cell;
    float spacing;
    int columns;
  };
  // Edge cases of floor(width / (cell + spacing)): 140 / 70 is exactly 2, 139 / 70 falls just
  // short and gives 1, 50 / 70 would give 0 and is raised to 1. The last has a zero pitch, which
  // must answer 1 rather than divide by zero.
  const Case cases[] = {
      {200, {60, 100}, 10, 2}, {140, {60, 100}, 10, 2}, {139, {60, 100}, 10, 1},
      {50, {60, 100}, 10, 1},  {300, {100, 100}, 0, 3}, {200, {0, 100}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    engine::SceneObject* area =
        UiTestScene::MakeRect("Grid", canvas->transform(), {0, 0}, {c.width, 300})->sceneObject();
    engine::RecyclingGridView* grid =
        RecyclingRows::Grid(*area, ListRow::kTemplateName, &ListRow::Build, c.cell, {c.spacing, 0});
    EXPECT_EQ(RecyclingRows::FixColumns(*grid), c.columns);
    // The count must also have been set on the grid, not merely returned.
    EXPECT_EQ(grid->itemsPerLine(), c.columns);
  }
}

// The Show calls have no result to compare; they pass by returning without touching the null list.
// The casts choose among the overloads, which a bare nullptr would leave ambiguous.
TEST_F(ListSetUpsTest, NoListOrTemplateSetsNothingUp) {
  RecyclingRows::Show(static_cast<engine::RecyclingGridView*>(nullptr), ListRow::kTemplateName, 5, nullptr);
  UICommonLoopListView::Show(nullptr, 5, nullptr);
  RecyclingRows::Show(static_cast<engine::RecyclingListView*>(nullptr), ListRow::kTemplateName, &ListRow::Build, 5, nullptr);
  engine::ScrollRect* scroll = ScrollArea("Common");
  EXPECT_EQ(RecyclingRows::Vertical<ListRow>(nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(RecyclingRows::Vertical<ListRow>(scroll, nullptr, nullptr), nullptr);
  EXPECT_EQ(RecyclingRows::Horizontal<ListRow>(nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(RecyclingRows::Horizontal<ListRow>(scroll, nullptr, nullptr), nullptr);
  RecyclingRows::Show(static_cast<engine::RecyclingListView*>(nullptr), ListRow::kTemplateName, 5, nullptr);
  // The options argument selects the overload taking a template object, whose null check is
  // separate from that of the row component overload.
  EXPECT_EQ(RecyclingRows::Vertical<ListRow>(scroll, static_cast<engine::SceneObject*>(nullptr), nullptr,
                                             {.measureCorners = true}),
            nullptr);
  // Here the template exists and the scroll rectangle is missing, the reverse of the case above.
  EXPECT_EQ(RecyclingRows::Horizontal<ListRow>(nullptr, ListRow::Build(scroll->content()), nullptr, {.spacing = 4}),
            nullptr);
}

TEST_F(ListSetUpsTest, ACommonScrollViewLaidOutByItsOptionsMakesItsCellsWithTheirCloneAndSpacing) {
  struct Case {
    const char* name;
    bool across;
    engine::Vector2 size;
    float step;  // cell length along the list plus the spacing
  };
  // The step is the row's length along the axis plus the spacing: height 100 + 10 = 110 going
  // down, width 200 + 10 = 210 going across.
  const Case cases[] = {{"vertical", false, {200, 300}, 100 + 10}, {"horizontal", true, {700, 100}, 200 + 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ScrollRect* scroll = ScrollArea(c.name, c.size);
    engine::SceneObject* origin = ListRow::Build(scroll->content());
    int clones = 0;
    // The clone given here takes the place of T::Build, and the counter proves it was used.
    // `clones` is declared before `list` and so outlives it.
    RecyclingRows::ScrollOptions options{.spacing = 10, .clone = [&clones](engine::Transform* parent) {
                                           ++clones;
                                           return ListRow::Build(parent);
                                         }};
    const auto bind = [](int index, ListRow* row) { row->element = index; };
    std::unique_ptr<UICommonScrollView<ListRow>> list =
        c.across ? RecyclingRows::Horizontal<ListRow>(scroll, origin, bind, options)
                 : RecyclingRows::Vertical<ListRow>(scroll, origin, bind, options);
    ASSERT_NE(list, nullptr);
    list->MakeList(20);
    frames.Step();
    EXPECT_GT(clones, 0);
    EXPECT_EQ(scroll->horizontal(), c.across);
    const engine::Vector2 first = list->GetItemLocalPosition(0);
    const engine::Vector2 second = list->GetItemLocalPosition(1);
    // The absolute value leaves the direction of growth out of the check; the distance between
    // neighbours is what matters.
    EXPECT_FLOAT_EQ(std::abs(c.across ? second.x - first.x : second.y - first.y), c.step);
    EXPECT_EQ(list->Get(1)->element, 1);
  }
}

}  // namespace
