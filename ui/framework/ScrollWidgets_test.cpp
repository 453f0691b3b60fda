/*
 * Exercises the recycling scroll view, the scroll selector and the swiper on small scenes built in
 * code, stepping frames by hand and reading back what each cell was given and where it sits. The
 * three fixtures share a base that feeds the client clock from the engine's and resets the shared
 * drag relay around each test. Bind callbacks write the index into the Cell, and those of the
 * scroll view mostly log it as well, so a test clears that log before the step it measures. The
 * selector and swiper fixtures also make an event system, through which simulated drags and taps
 * reach the pages.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/DragController.h"
#include "ui/framework/UICommonScrollSelector.h"
#include "ui/framework/UICommonSingleDragController.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UICommonSwiper.h"
#include "ui/framework/UIDragRelay.h"
#include "services/testing/RecordingClientCore.h"

namespace scroll_widgets_test {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::testing::UiTestInput;
using engine::testing::UiTestScene;

// A list cell / page that remembers what it was given.
class Cell : public engine::UIBehaviour {
 public:
  // Starts at -1, so that a cell never bound cannot pass for one showing element 0.
  int element = -1;
  int binds = 0;
  bool current = false;
};

// Samples the client clock at the start of each frame, as the main scene does.
class ClientClockTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The hook captures the fixture, so it must not fire after the fixture is gone.
    engine::Engine::AddFrameHook(engine::FrameStage::EarlyUpdate,
                                 [this] { core.realtime = static_cast<float>(engine::Time::realtimeSinceStartup()); });
    // The relay's state is shared beyond one test. Resetting it here and in TearDown keeps a drag
    // left unfinished by one test out of the next.
    UIDragRelay::ResetShared();
  }
  void TearDown() override {
    UIDragRelay::ResetShared();
    EngineTest::TearDown();
  }
  RecordingClientCore core;
  // Declared after core, because members are destroyed in reverse order: the face that holds the
  // address of core goes first.
  ScopedFace<ClientCoreFace> coreFace{&core};
};

// ---------------------------------------------------------------------------
// Recycling scroll view

class ScrollView : public ClientClockTest {
 protected:
  void SetUp() override {
    ClientClockTest::SetUp();
    canvas = UiTestScene::MakeCanvas("Canvas");
    RectTransform* scrollRect = UiTestScene::MakeRect("Scroll", canvas->transform(), {0, 0}, {300, 480});
    scroll = scrollRect->sceneObject()->AddComponent<engine::ScrollRect>();
    viewport = UiTestScene::MakeRect("Viewport", scrollRect, {0, 0}, {300, 480});
    content = UiTestScene::MakeRect("Content", viewport, {0, 0}, {300, 480});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    // Unrestricted movement without inertia leaves the content where a test puts it, even outside
    // the list. The pull tests rely on this for positions such as -130.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    // With the default spacing of 20 in Make, a height of 100 gives a pitch of 120 per line, the
    // number behind most of the positions below.
    item = UiTestScene::MakeRect("Item", content, {0, 0}, {300, 100})->sceneObject();
    item->AddComponent<Cell>();
  }

  UICommonScrollView<Cell>::CloneItem Clone() {
    return [this](engine::Transform* parent) {
      // The template is read when a clone is made, not when this function is built, so a test that
      // resizes the item before making its list gets clones of the new size.
      RectTransform* origin = RectTransform::Of(item);
      SceneObject* o = SceneObject::CreateWith<RectTransform>("Item(Clone)", parent);
      RectTransform* rt = RectTransform::Of(o);
      rt->SetAnchorMin(origin->anchorMin());
      rt->SetAnchorMax(origin->anchorMax());
      rt->SetPivot(origin->pivot());
      rt->SetSizeDelta(origin->sizeDelta());
      o->AddComponent<Cell>();
      return o;
    };
  }

  std::unique_ptr<UICommonScrollView<Cell>> Make(float spacing = 20.0f, RectTransform* detail = nullptr) {
    return std::make_unique<UICommonScrollView<Cell>>(
        UICommonScrollView<Cell>::Direction::VERTICAL, scroll, item,
        [this](int index, Cell* cell) {
          // The index goes both into the cell and into the log: the first shows what a cell holds
          // now, the second which binds took place and in what order.
          cell->element = index;
          ++cell->binds;
          bound.push_back(index);
        },
        Clone(), detail, false, false, spacing);
  }

  // 100 x 100 cells with 20 spacing, lines running to the right.
  std::unique_ptr<UICommonScrollView<Cell>> MakeHorizontalGrid(bool reverse) {
    // Resized before the list is made, so that the ring is worked out for these cells and not for
    // the 300 x 100 template of SetUp.
    RectTransform::Of(item)->SetSizeDelta({100, 100});
    return std::make_unique<UICommonScrollView<Cell>>(
        UICommonScrollView<Cell>::Direction::HORIZONTAL, scroll, item,
        [this](int index, Cell* cell) {
          cell->element = index;
          bound.push_back(index);
        },
        Clone(), nullptr, reverse, false, 20.0f);
  }

  void ScrollTo(float y) {
    // A positive y moves down a plain list and a negative one pulls it past its start. The list
    // follows during the frame stepped next, so the ring is up to date on return.
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
    frames.Step();
  }

  engine::Canvas* canvas = nullptr;
  engine::ScrollRect* scroll = nullptr;
  RectTransform* viewport = nullptr;
  RectTransform* content = nullptr;
  SceneObject* item = nullptr;
  std::vector<int> bound;
};

TEST_F(ScrollView, RingCoversTheViewportPlusOneLine) {
  auto list = Make();
  // 480 / (100 + 20) = 4 lines, plus the spare one.
  EXPECT_EQ(list->GetVisibleLineCount(), 4);
  EXPECT_EQ(list->GetVisibleItemCount(), 5);
  EXPECT_EQ(list->GetPhysicsArray().size(), 5u);
  EXPECT_FALSE(item->activeSelf());
  EXPECT_TRUE(scroll->vertical());
  EXPECT_FALSE(scroll->horizontal());
  EXPECT_FLOAT_EQ(scroll->scrollSensitivity(), 80.0f);
}

TEST_F(ScrollView, CellsMadeAtSetUpStayHiddenUntilAnElementFillsThem) {
  auto list = Make();
  ASSERT_EQ(list->GetPhysicsArray().size(), 5u);
  for (Cell* cell : list->GetPhysicsArray()) EXPECT_FALSE(cell->sceneObject()->activeSelf());
  EXPECT_TRUE(bound.empty());
  // A ring grown for a taller view adds hidden cells past a short list.
  list->MakeList(2, 0);
  // 720 at a pitch of 120 gives 6 lines and a spare, so 7 cells. The list has two elements, so
  // cells 2 to 6 have nothing to show and must stay hidden.
  RectTransform::Of(scroll)->SetSizeDelta({300, 720});
  viewport->SetSizeDelta({300, 720});
  list->ResizeViewPort();
  const auto cells = list->GetPhysicsArray();
  ASSERT_EQ(cells.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(cells[i]->sceneObject()->activeSelf(), i < 2) << i;
}

TEST_F(ScrollView, EmptyListHidesEveryCellAndKeepsViewportSize) {
  auto list = Make();
  list->MakeList(0, 0);
  for (Cell* cell : list->GetPhysicsArray()) EXPECT_FALSE(cell->sceneObject()->activeSelf());
  EXPECT_TRUE(bound.empty());
  // Without elements the content takes the size of the viewport, 300 x 480, and does not shrink to
  // nothing.
  EXPECT_FLOAT_EQ(list->GetContentSize().x, 300.0f);
  EXPECT_FLOAT_EQ(list->GetContentSize().y, 480.0f);
}

TEST_F(ScrollView, ShortListShowsOnlyItsElements) {
  auto list = Make();
  list->MakeList(3, 0);
  EXPECT_EQ(bound, (std::vector<int>{0, 1, 2}));
  const auto cells = list->GetPhysicsArray();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cells[i]->sceneObject()->activeSelf(), i < 3) << i;
  // Cells hang from the top of the content, so y falls by one pitch of 120 per line.
  EXPECT_FLOAT_EQ(RectTransform::Of(cells[1])->anchoredPosition().y, -120.0f);
  EXPECT_FLOAT_EQ(RectTransform::Of(cells[2])->anchoredPosition().y, -240.0f);
}

TEST_F(ScrollView, ScrollingRebindsOnlyTheLinesThatCameIntoView) {
  auto list = Make();
  list->MakeList(20, 0);
  // The length counts the spacing after the last line too: 20 x 120 = 2400, not 2380.
  EXPECT_FLOAT_EQ(list->GetContentSize().y, 120.0f * 20);
  bound.clear();
  // 250 / 120 is 2 whole lines, so the ring must show elements 2 to 6. The cells that held 0 and 1
  // are reused for 5 and 6, while those of 2 to 4 keep their elements and are not bound again.
  ScrollTo(250.0f);  // first line 2
  EXPECT_EQ(list->FirstLine(), 2);
  EXPECT_EQ(bound, (std::vector<int>{5, 6}));
  for (int e = 2; e <= 6; ++e) {
    ASSERT_NE(list->Get(e), nullptr) << e;
    EXPECT_EQ(list->Get(e)->element, e);
    EXPECT_FLOAT_EQ(RectTransform::Of(list->Get(e))->anchoredPosition().y, -120.0f * e);
  }
  bound.clear();
  // 130 / 120 is 1, so the ring covers 1 to 5: only the cell that held 6 changes, and it now takes
  // element 1.
  ScrollTo(130.0f);  // back to line 1
  EXPECT_EQ(bound, (std::vector<int>{1}));
  EXPECT_EQ(list->Get(1)->element, 1);
}

TEST_F(ScrollView, EveryCellIsARecyclingRowThatKnowsTheElementItShows) {
  auto list = Make();
  list->MakeList(20, 0);
  ScrollTo(250.0f);
  for (int e = 2; e <= 6; ++e) {
    ASSERT_NE(list->Get(e), nullptr) << e;
    // Clone adds nothing but a Cell, so the list itself has to add this component and keep its
    // index current as cells are reused.
    auto* row = list->Get(e)->sceneObject()->GetComponent<engine::RecyclingListItem>();
    ASSERT_NE(row, nullptr) << e;
    EXPECT_EQ(row->itemIndex(), e);
  }
}

TEST_F(ScrollView, ADetailPanelOpenedBeforeTheRingFollowedAScrollShowsTheLinesItsCellsSitAt) {
  RectTransform* detail = UiTestScene::MakeRect("Detail", canvas->transform(), {0, 0}, {300, 200});
  auto list = Make(20.0f, detail);
  list->MakeList(20, 0);
  // The content moves, and the panel opens before the scroll event arrives.
  content->SetAnchoredPosition({content->anchoredPosition().x, 250.0f});
  bound.clear();
  list->OpenDetailPanel(5, false);
  EXPECT_EQ(bound, (std::vector<int>{5, 6}));
  for (int e = 2; e <= 6; ++e) {
    ASSERT_NE(list->Get(e), nullptr) << e;
    EXPECT_EQ(list->Get(e)->element, e);
  }
  // The panel opens after element 5, which keeps its place at 5 x 120 = 600. Element 6 moves from
  // 720 down by the panel's height of 200.
  EXPECT_FLOAT_EQ(RectTransform::Of(list->Get(5))->anchoredPosition().y, -600.0f);
  EXPECT_FLOAT_EQ(RectTransform::Of(list->Get(6))->anchoredPosition().y, -720.0f - 200.0f);
}

TEST_F(ScrollView, JumpPastTheRingRebindsEveryCellOnce) {
  auto list = Make();
  list->MakeList(40, 0);
  for (Cell* cell : list->GetPhysicsArray()) cell->binds = 0;
  bound.clear();
  ScrollTo(120.0f * 20 + 5.0f);
  EXPECT_EQ(bound.size(), 5u);
  for (Cell* cell : list->GetPhysicsArray()) EXPECT_EQ(cell->binds, 1);
  for (int e = 20; e < 25; ++e) EXPECT_EQ(list->Get(e)->element, e);
}

TEST_F(ScrollView, MakeListScrollsOnlyPastTheFirstLine) {
  auto list = Make();
  list->MakeList(20, 1);  // contentIndex = n: the content keeps its position
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
  list->MakeList(20, 2);
  // From index 2 on the content does move, to the start of that line: 2 x 120 = 240.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 240.0f);
}

TEST_F(ScrollView, MakeListAtAContentIndexBindsEachShownCellOnceWhereItEnds) {
  auto list = Make();
  list->MakeList(20, 10);
  EXPECT_EQ(list->FirstLine(), 10);
  // The log is deliberately not cleared after MakeList: it would show elements 0 to 4 if the list
  // were first filled at its top and only then scrolled to 10.
  EXPECT_EQ(bound, (std::vector<int>{10, 11, 12, 13, 14}));
  for (int e = 10; e < 15; ++e) EXPECT_EQ(list->Get(e)->element, e);
}

TEST_F(ScrollView, AJumpStartsTheViewAtTheElementsLineHeldWithinTheList) {
  auto list = Make();
  list->MakeList(20, 0);  // 2400 long in a view of 480
  struct Case {
    int element;
    float contentY;
    int firstLine;
  };
  const std::vector<Case> cases = {
      {7, 840.0f, 7},
      {19, 1920.0f, 15},  // the last element: held at content height - viewport height, the ring at its end
      {20, 1920.0f, 15},  // past the list: ignored
      {0, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    list->SetContentsPosition(c.element);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.contentY);
    EXPECT_EQ(list->FirstLine(), c.firstLine);
    for (int e = c.firstLine; e < c.firstLine + 5; ++e) {
      ASSERT_NE(list->Get(e), nullptr) << e;
      EXPECT_EQ(list->Get(e)->element, e);
      EXPECT_EQ(RectTransform::Of(list->Get(e))->anchoredPosition(), list->GetItemLocalPosition(e)) << e;
    }
  }
}

TEST_F(ScrollView, AListShorterThanItsViewNeitherJumpsNorScrollsItsRing) {
  auto list = Make();
  list->MakeList(3, 0);
  bound.clear();
  // Element 2 starts at 240, but the list is only 3 x 120 = 360 long in a view of 480, so there is
  // nothing to scroll.
  list->SetContentsPosition(2);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
  ScrollTo(200.0f);  // dragged down past its end
  EXPECT_EQ(list->FirstLine(), 0);
  EXPECT_TRUE(bound.empty());
  EXPECT_EQ(list->Get(2)->element, 2);
}

TEST_F(ScrollView, CellsOfACloneFunctionArePlacedFromTheContentsCornerAsTheTemplateIs) {
  for (const bool reverse : {false, true}) {
    auto list = std::make_unique<UICommonScrollView<Cell>>(
        UICommonScrollView<Cell>::Direction::VERTICAL, scroll, item, [](int, Cell*) {},
        [](engine::Transform* parent) {
          // Centred, as a rect frame is made.
          SceneObject* o = SceneObject::CreateWith<RectTransform>("Made", parent);
          RectTransform::Of(o)->SetSizeDelta({300, 100});
          o->AddComponent<Cell>();
          return o;
        },
        nullptr, reverse);
    // A plain list hangs from the content's top left corner and a reversed one stands on its
    // bottom left. The list must set anchors and pivot itself, since this clone function leaves
    // them centred and positions would then count from the middle of the content.
    const engine::Vector2 corner = reverse ? engine::Vector2(0, 0) : engine::Vector2(0, 1);
    list->MakeList(3, 0);
    for (Cell* cell : list->GetPhysicsArray()) {
      const RectTransform* rect = RectTransform::Of(cell);
      EXPECT_EQ(rect->anchorMin(), corner) << reverse;
      EXPECT_EQ(rect->anchorMax(), corner) << reverse;
      EXPECT_EQ(rect->pivot(), corner) << reverse;
    }
    // Spacing is left at its default here, and element 1 sits exactly one cell of 100 along:
    // upward when reversed, downward otherwise.
    EXPECT_FLOAT_EQ(RectTransform::Of(list->Get(1))->anchoredPosition().y, reverse ? 100.0f : -100.0f);
  }
}

TEST_F(ScrollView, AutoScrollOfAnEarlyElementAimsBeforeTheStart) {
  auto list = Make();
  list->MakeList(20, 0);
  ScrollTo(600.0f);
  // The target for element 0 is 120 x (0 - 5 + 3) = -240, before the start
  // of the list: the scroll rectangle's movement rules bring it back.
  list->AutoScrollPosition(0, 0.5f);
  EXPECT_TRUE(list->IsAutuScrolling());
  // The limit of 30 rounds makes a scroll that never ends fail the test instead of hanging it; 0.5
  // s needs about 15 frames of 1/30 s.
  for (int i = 0; i < 30 && list->IsAutuScrolling(); ++i) {
    list->OnUpdateAutoScroll();
    frames.Step();
  }
  EXPECT_FALSE(list->IsAutuScrolling());
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, -240.0f);
  EXPECT_EQ(list->FirstLine(), 0);
  // An element further down: its line ends up V - 3 = 2 lines below the top.
  list->AutoScrollPosition(10, 0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 120.0f * 8);
}

TEST_F(ScrollView, AutoScrollMovesLinearlyOverItsDuration) {
  auto list = Make();
  list->MakeList(20, 0);
  frames.Step();                       // frame time 1/30 s from now on
  list->AutoScrollPosition(12, 1.0f);  // target 120 x 10
  for (int i = 0; i < 15; ++i) {
    list->OnUpdateAutoScroll();
    frames.Step();
  }
  // 15 frames of 1/30 s are half of the 1 s duration, hence half of 1200. One frame moves the
  // content by 40, so a tolerance of 1 still catches a scroll that is a single frame early or
  // late.
  EXPECT_NEAR(content->anchoredPosition().y, 1200.0f * 0.5f, 1.0f);
}

TEST_F(ScrollView, CorrectionOfAVisibleLineDoesNothing) {
  auto list = Make();
  list->MakeList(20, 0);
  bound.clear();
  list->SetCorrectionPosition(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
  EXPECT_TRUE(bound.empty());
  // A line below the view scrolls in with a fifth of a pitch to spare.
  list->SetCorrectionPosition(5);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 120.0f * 6 + 24.0f - 480.0f);
}

// A line taller than the view is cut at both edges: a list that runs down
// shows its top, a reversed list (growing upward) its bottom end.
TEST_F(ScrollView, CorrectionOfALineTallerThanTheViewFavoursTheListsOwnStart) {
  // With no spacing the pitch is 600 against a view of 480, so a line can never fit whole.
  RectTransform::Of(item)->SetSizeDelta({300, 600});
  auto reversed = std::make_unique<UICommonScrollView<Cell>>(
      UICommonScrollView<Cell>::Direction::VERTICAL, scroll, item, [](int, Cell*) {}, Clone(), nullptr, true, false,
      0.0f);
  reversed->MakeList(5, 0);
  // Element 2's line runs from 1200 to 1800 along the list; the view shows
  // 1300 to 1780 of it.
  ScrollTo(-1300.0f);
  reversed->SetCorrectionPosition(2);
  // The line ends at 1800, a fifth of the 600 pitch adds 120, and taking off the view leaves 1440.
  // The sign is negative because a reversed list scrolls the other way.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, -(1800.0f + 120.0f - 480.0f));
}

TEST_F(ScrollView, DetailPanelOpensOverTimeAndPushesTheFollowingLines) {
  RectTransform* detail = UiTestScene::MakeRect("Detail", canvas->transform(), {0, 0}, {300, 200});
  auto list = Make(20.0f, detail);
  list->MakeList(20, 0);
  list->OpenDetailPanel(1, true);
  EXPECT_TRUE(list->IsOpenDetail());
  EXPECT_TRUE(detail->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(detail->anchoredPosition().y, -240.0f);
  // The content grows by the panel's full 200 at once, although the lines take time to move.
  EXPECT_FLOAT_EQ(list->GetContentSize().y, 120.0f * 20 + 200.0f);
  frames.Step(3);
  // (Get would finish the move: read the ring directly.)
  const float midway = RectTransform::Of(list->GetPhysicsArray()[2])->anchoredPosition().y;
  EXPECT_LT(midway, -240.0f);
  EXPECT_GT(midway, -440.0f);
  frames.Step(30);  // 0.3 s of exponential ease, then the float tail
  EXPECT_FLOAT_EQ(RectTransform::Of(list->Get(2))->anchoredPosition().y, -440.0f);
  EXPECT_FLOAT_EQ(RectTransform::Of(list->Get(1))->anchoredPosition().y, -120.0f);
  EXPECT_FLOAT_EQ(detail->localScale().y, 1.0f);
  list->CloseDetailPanel(false);
  EXPECT_FALSE(list->IsOpenDetail());
  EXPECT_FALSE(detail->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(RectTransform::Of(list->Get(2))->anchoredPosition().y, -240.0f);
}

// A panel opened after a line above the view moves every cell shown down
// by its height; the lines before the view have no cells to move.
TEST_F(ScrollView, ADetailPanelOpenedAboveTheViewPushesEveryShownLine) {
  RectTransform* detail = UiTestScene::MakeRect("Detail", canvas->transform(), {0, 0}, {300, 200});
  auto list = Make(20.0f, detail);
  list->MakeList(20, 0);
  ScrollTo(600.0f);  // line 5 first
  list->OpenDetailPanel(0, true);
  frames.Step(40);
  ASSERT_TRUE(list->IsOpenDetail());
  // The view now starts inside the lines the panel pushed on: line 3.
  EXPECT_EQ(list->FirstLine(), 3);
  for (int e = 3; e < 8; ++e) {
    EXPECT_FLOAT_EQ(RectTransform::Of(list->Get(e))->anchoredPosition().y, -120.0f * e - 200.0f) << e;
  }
}

TEST_F(ScrollView, PullPastTheThresholdRefreshesOnRelease) {
  auto list = Make();
  list->MakeList(20, 0);
  list->SetPullToRefresh(true);
  int refreshes = 0;
  list->OnRefresh().Add([&] { ++refreshes; });
  ScrollTo(-120.0f);  // pulled past 110: armed
  // Reaching 120 must only arm the refresh; the event comes with the next step, at 115, which is
  // still past the threshold.
  EXPECT_EQ(refreshes, 0);
  ScrollTo(-115.0f);  // still pulled, finger up
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(list->IsRefreshing());
  list->EndRefreshing();
  EXPECT_FALSE(list->IsRefreshing());
}

TEST_F(ScrollView, ARefreshHoldsTheListPulledAndTurnsTheSpinnerUntilItEnds) {
  // The list is never handed this object, yet hides it below, so it has to look it up beneath the
  // scroll rectangle. Keep its name and parent as they are.
  RectTransform* spinner = UiTestScene::MakeRect("TransIconLoading", scroll->transform(), {0, 0}, {40, 40});
  auto list = Make();
  list->MakeList(20, 0);
  list->SetPullToRefresh(true);
  EXPECT_FALSE(spinner->sceneObject()->activeSelf());
  spinner->sceneObject()->SetActive(true);  // the owner shows it while pulled
  int refreshes = 0;
  list->OnRefresh().Add([&] { ++refreshes; });
  ScrollTo(-130.0f);
  ScrollTo(-125.0f);
  ASSERT_EQ(refreshes, 1);
  // Set only once the refresh is running, so that a single frame of 0.1 s accounts for the whole
  // turn: 20 degrees, or 200 a second. Euler angles read back within 0 to 360, which makes -20
  // appear as 340.
  frames.SetFrameDelta(0.1);
  frames.Step();
  // Called by hand, as the list is a plain object here and no scene component drives it. The
  // content was left at -125; while refreshing it is brought to the threshold and held at -110.
  list->OnLateUpdate();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, -110.0f);
  EXPECT_NEAR(spinner->localEulerAngles().z, 340.0f, 0.01f);  // -20 degrees
  list->EndRefreshing();
  EXPECT_FALSE(list->IsRefreshing());
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  ScrollTo(-50.0f);
  // With the refresh over, the late update must leave the content alone, so -50 stands and no
  // second refresh starts.
  list->OnLateUpdate();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, -50.0f);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ScrollView, APullAtTheEndRefreshesOnlyPastTheListsLastLine) {
  auto list = Make();
  list->MakeList(20, 0);  // 2400 high in a 480 view
  list->SetPullToRefresh(true);
  // Switches pulling from the start of the list to its end.
  list->SetUpPullToRefresh(false);
  int refreshes = 0;
  list->OnRefresh().Add([&] { ++refreshes; });
  ScrollTo(-130.0f);  // a pull at the start does nothing here
  ScrollTo(-125.0f);
  EXPECT_EQ(refreshes, 0);
  // The content's last regular position is 2400 - 480 = 1920. Going 120 past it arms the refresh,
  // as 120 is over the threshold of 110, and the next step at 115 past it fires.
  ScrollTo(2400.0f - 480.0f + 120.0f);
  EXPECT_EQ(refreshes, 0);
  ScrollTo(2400.0f - 480.0f + 115.0f);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(list->IsRefreshing());
}

TEST_F(ScrollView, AHorizontalGridRunsItsLinesAcrossAndClampsItsPosition) {
  auto list = MakeHorizontalGrid(false);
  EXPECT_TRUE(scroll->horizontal());
  EXPECT_FALSE(scroll->vertical());
  // 300 wide at a pitch of 120: 3 lines plus the spare; 480 high: 4 cells a line.
  EXPECT_EQ(list->GetVisibleLineCount(), 3);
  // Three visible lines and the spare, at 4 cells each, make 16.
  EXPECT_EQ(list->GetVisibleItemCount(), 16);
  // 30 elements at 4 a line fill 7 lines and start an eighth.
  list->MakeList(30, 0);  // 8 lines
  EXPECT_FLOAT_EQ(list->GetContentSize().x, 120.0f * 8);
  EXPECT_FLOAT_EQ(list->GetContentSize().y, 480.0f);
  // Element 5: line 1, second cell down; cells across the axis sit one cell apart.
  EXPECT_EQ(RectTransform::Of(list->Get(5))->anchoredPosition(), Vector2(120.0f, -100.0f));
  EXPECT_EQ(list->GetItemLocalPosition(5), Vector2(120.0f, -100.0f));

  struct Case {
    int element;
    float contentX;  // where the content lands
    int firstLine;
  };
  const std::vector<Case> cases = {
      {9, -240.0f, 2},   // line 2
      {29, -660.0f, 4},  // the last lines: held at content width - viewport width
      {30, -660.0f, 4},  // past the list: ignored
      {0, 0.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    list->SetContentsPosition(c.element);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.contentX);
    EXPECT_EQ(list->FirstLine(), c.firstLine);
    for (int e = c.firstLine * 4; e < c.firstLine * 4 + 16; ++e) {
      Cell* cell = list->Get(e);
      ASSERT_NE(cell, nullptr) << e;
      EXPECT_EQ(cell->sceneObject()->activeSelf(), e < 30) << e;
      if (e >= 30) continue;
      EXPECT_EQ(cell->element, e);
      EXPECT_EQ(RectTransform::Of(cell)->anchoredPosition(), list->GetItemLocalPosition(e)) << e;
    }
  }
}

// A reversed horizontal list stands on the content's bottom edge: the cells
// of a line stack upward from it, the lines still run to the right, and a
// jump brings the element's line into view as on a plain list.
TEST_F(ScrollView, AReversedHorizontalGridStacksItsCellsUpwardFromTheBottom) {
  auto list = MakeHorizontalGrid(true);
  list->MakeList(30, 0);
  EXPECT_EQ(content->anchorMin(), Vector2(0, 0));
  EXPECT_EQ(content->pivot(), Vector2(0, 0));
  EXPECT_EQ(list->GetItemLocalPosition(0), Vector2(0.0f, 0.0f));
  EXPECT_EQ(list->GetItemLocalPosition(5), Vector2(120.0f, 100.0f));
  EXPECT_EQ(list->GetItemLocalPosition(11), Vector2(240.0f, 300.0f));
  EXPECT_EQ(RectTransform::Of(list->Get(5))->anchoredPosition(), Vector2(120.0f, 100.0f));
  list->SetContentsPosition(9);
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -240.0f);
  EXPECT_EQ(list->FirstLine(), 2);
  Cell* cell = list->Get(9);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->element, 9);
  EXPECT_EQ(RectTransform::Of(cell)->anchoredPosition(), Vector2(240.0f, 100.0f));
}

TEST_F(ScrollView, ResizingTheViewportGrowsOrShrinksTheRingKeepingItsFirstCells) {
  auto list = Make();
  list->MakeList(12, 0);
  const std::vector<Cell*> before = list->GetPhysicsArray();
  ASSERT_EQ(before.size(), 5u);
  RectTransform* scrollRect = RectTransform::Of(scroll);

  scrollRect->SetSizeDelta({300, 720});
  viewport->SetSizeDelta({300, 720});
  bound.clear();
  list->ResizeViewPort();
  const std::vector<Cell*> grown = list->GetPhysicsArray();
  ASSERT_EQ(grown.size(), 7u);  // 720 / 120 = 6 lines plus the spare
  EXPECT_EQ(list->GetVisibleLineCount(), 6);
  // The first five cells must remain the same objects, so that growing the ring does not
  // invalidate pointers to them.
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(grown[i], before[i]) << i;
  // Growing binds the old cells again too, not just the two new ones.
  EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  for (int e = 0; e < 7; ++e) EXPECT_EQ(list->Get(e)->element, e);

  // Cell 5 falls outside the ring about to shrink to 240 / 120 + 1 = 3 cells. The reference turns
  // empty once its object is destroyed, where a raw pointer would be left dangling.
  engine::Ref<SceneObject> surplus(grown[5]->sceneObject());
  scrollRect->SetSizeDelta({300, 240});
  viewport->SetSizeDelta({300, 240});
  list->ResizeViewPort();
  ASSERT_EQ(list->GetPhysicsArray().size(), 3u);
  // Gives the surplus objects a frame in which to be destroyed before the check.
  frames.Step();
  EXPECT_FALSE(surplus);
  for (int e = 0; e < 3; ++e) EXPECT_EQ(list->Get(e)->element, e);

  // The same size again keeps the ring as it is.
  bound.clear();
  list->ResizeViewPort();
  EXPECT_EQ(list->GetPhysicsArray().size(), 3u);
  EXPECT_TRUE(bound.empty());
}

// ---------------------------------------------------------------------------
// Scroll selector

class ScrollSelector : public ClientClockTest {
 protected:
  using Selector = UICommonScrollSelector<Cell>;

  void SetUp() override {
    ClientClockTest::SetUp();
    UiTestScene::MakeEventSystem();
    canvas = UiTestScene::MakeCanvas("Canvas");
    // The area is 320 wide for pages of 100, so it is not a whole number of pages and some pages
    // stick out at both ends.
    area = UiTestScene::MakeImage("DragArea", canvas->transform(), {0, 0}, {320, 100});
    page = UiTestScene::MakeImage("Page", area->transform(), {0, 0}, {100, 100})->sceneObject()->AddComponent<Cell>();
  }

  std::unique_ptr<Selector> Make() {
    return std::make_unique<Selector>(
        Selector::Direction::HORIZONTAL, area, page,
        [](int contentIndex, Cell* cell) {
          cell->element = contentIndex;
          ++cell->binds;
        },
        [this](int contentIndex, bool stopped, Cell* cell) {
          // Reports are kept with their stopped flag, since a selection can be reported while the
          // pages still move; most tests read only the last one.
          selections.push_back({contentIndex, stopped});
          selectedCell = cell;
        },
        [this](engine::Transform* parent) {
          return UiTestScene::MakeImage("Page(Clone)", parent, {0, 0}, {100, 100})->sceneObject()->AddComponent<Cell>();
        });
  }

  // An index of -2 stands for no report yet. It differs from any content index and from the -1
  // that tests pass to MakeList.
  std::pair<int, bool> LastSelection() const { return selections.empty() ? std::pair{-2, false} : selections.back(); }

  engine::Canvas* canvas = nullptr;
  engine::Image* area = nullptr;
  Cell* page = nullptr;
  std::vector<std::pair<int, bool>> selections;
  Cell* selectedCell = nullptr;
};

TEST_F(ScrollSelector, PageCountIsOddAndCoversTheArea) {
  // 320 / 100 rounds up to 4 and 300 / 100 is 3, yet both give 5 pages: an odd count leaves one
  // page exactly in the middle. A page width of 0, which cannot be divided by, gives 3.
  EXPECT_EQ(Selector::PageCountFor(100, 320), 5);  // k = 4
  EXPECT_EQ(Selector::PageCountFor(100, 300), 5);  // k = 3
  EXPECT_EQ(Selector::PageCountFor(0, 300), 3);
  auto selector = Make();
  EXPECT_EQ(selector->PageCount(), 5);
  // Five pages take 500 in an area of 320; the surplus of 180, split between the two ends, is 90.
  EXPECT_FLOAT_EQ(selector->StartLineSpacing(), 90.0f);
  // Unlike the scroll view, which hides its template, the selector uses the given page as the
  // first of its own.
  EXPECT_EQ(selector->GetPhysicalPagesEnumerator().front().item.Get(), page);
}

TEST_F(ScrollSelector, TheDragAreaGetsASingleDragController) {
  auto selector = Make();
  EXPECT_NE(area->sceneObject()->GetComponent<UICommonSingleDragController>(), nullptr);
}

TEST_F(ScrollSelector, MakeListSelectsTheFirstContentInTheMiddle) {
  auto selector = Make();
  selector->MakeList(10, -1);
  EXPECT_EQ(LastSelection(), (std::pair{0, true}));
  ASSERT_NE(selectedCell, nullptr);
  EXPECT_EQ(selectedCell->element, 0);
  // Of five pages, viewport index 2 is the middle one.
  const auto* middle = selector->GetByViewportIndex(2);
  ASSERT_NE(middle, nullptr);
  EXPECT_EQ(middle->item.Get(), selectedCell);
  // Neighbours wrap around the list.
  EXPECT_EQ(selector->GetByViewportIndex(1)->contentIndex, 9);
  EXPECT_EQ(selector->GetByViewportIndex(3)->contentIndex, 1);
}

TEST_F(ScrollSelector, SetPositionByIndexSelectsEachContent) {
  auto selector = Make();
  selector->MakeList(10, -1);
  for (int i = 0; i < 10; ++i) {
    selector->SetPositionByIndex(i, false);
    EXPECT_EQ(LastSelection().first, i);
    // The cell is checked as well as the report, to catch a right index announced for a page that
    // was bound to another content.
    EXPECT_EQ(selectedCell->element, i);
  }
}

TEST_F(ScrollSelector, EmptyListReportsNothing) {
  auto selector = Make();
  selector->MakeList(0, -1);
  EXPECT_TRUE(selections.empty());
  // An empty list has no content for any index to stand for, so the call must be ignored without a
  // report.
  selector->SetPositionByIndex(3, true);
  EXPECT_TRUE(selections.empty());
}

TEST_F(ScrollSelector, SlowDragSnapsToAWholePage) {
  auto selector = Make();
  selector->MakeList(10, -1);
  // Drops the report made by MakeList, so that only one caused by the drag can satisfy the check
  // below.
  selections.clear();
  UiTestInput input(frames);
  const Vector2 centre = UiTestScene::CentreOf(RectTransform::Of(area));
  // 100 px to the left in 1 s: a throw of about 1.7 px per frame snaps at once.
  input.Drag(centre, centre + Vector2(-100, 0), 30);
  frames.StepSeconds(0.6);
  EXPECT_FALSE(selector->IsMoving());
  // Dragging left brings in the page on the right. That is content 9 and not 1, so contents run
  // from right to left here and wrap round before 0.
  EXPECT_EQ(LastSelection(), (std::pair{9, true}));
  EXPECT_FLOAT_EQ(std::fmod(selector->Offset(), 100.0f), 0.0f);
}

TEST_F(ScrollSelector, FastThrowCoastsThenSnaps) {
  auto selector = Make();
  selector->MakeList(10, -1);
  UiTestInput input(frames);
  const Vector2 centre = UiTestScene::CentreOf(RectTransform::Of(area));
  // 140 px in 4 frames is 35 px a frame, against about 3 in the slow drag.
  input.Drag(centre, centre + Vector2(-140, 0), 4);
  const float released = selector->Offset();
  frames.Step(200);
  EXPECT_FALSE(selector->IsMoving());
  // Snapping alone moves by no more than a page, so going over 100 past the point of release
  // proves that the pages coasted first.
  EXPECT_GT(selector->Offset(), released + 100.0f);
  EXPECT_FLOAT_EQ(std::fmod(selector->Offset(), 100.0f), 0.0f);
  EXPECT_TRUE(LastSelection().second);
  EXPECT_EQ(selectedCell->element, LastSelection().first);
}

TEST_F(ScrollSelector, ClickOnAPageMovesItToTheMiddle) {
  auto selector = Make();
  selector->MakeList(10, -1);
  auto* right = selector->GetByViewportIndex(1);  // the neighbour of the middle page (content 9)
  ASSERT_NE(right, nullptr);
  // Copied before the tap, because pages are given other contents as they move and this one's
  // index may change.
  const int wanted = right->contentIndex;
  UiTestInput input(frames);
  input.Tap(UiTestScene::CentreOf(right->tr.Get()));
  frames.StepSeconds(1.0);
  EXPECT_FALSE(selector->IsMoving());
  EXPECT_EQ(LastSelection(), (std::pair{wanted, true}));
  EXPECT_EQ(selectedCell->element, wanted);
}

TEST_F(ScrollSelector, ClickAfterScrollingFarKeepsContentsInPlace) {
  auto selector = Make();
  selector->MakeList(10, -1);
  selector->SetPositionByIndex(7, true);
  // With 7 in the middle, viewport index 3 holds content 8.
  auto* neighbour = selector->GetByViewportIndex(3);
  const int wanted = neighbour->contentIndex;
  selector->SetPositionAsyncByIndex(neighbour->contentRealIndex, 0.2f);
  frames.StepSeconds(1.0);
  EXPECT_EQ(LastSelection(), (std::pair{wanted, true}));
  // Every page is checked, not just the middle one: after a long scroll each cell must still show
  // the content its page claims.
  for (const auto& p : selector->GetPhysicalPagesEnumerator()) EXPECT_EQ(p.item->element, p.contentIndex);
}

// ---------------------------------------------------------------------------
// Swiper

class Swiper : public ClientClockTest {
 protected:
  void SetUp() override {
    ClientClockTest::SetUp();
    UiTestScene::MakeEventSystem();
    canvas = UiTestScene::MakeCanvas("Canvas");
    holder = UiTestScene::MakeRect("Holder", canvas->transform(), {0, 0}, {100, 100});
    root = UiTestScene::MakeImage("Page", holder, {0, 0}, {100, 100})->sceneObject()->AddComponent<Cell>();
  }

  std::unique_ptr<UICommonSwiper<Cell>> Make() {
    return std::make_unique<UICommonSwiper<Cell>>(
        root,
        [](int index, Cell* cell, bool current) {
          // The swiper says which page is current with each bind, so a cell keeps the flag of its
          // latest bind.
          cell->element = index;
          cell->current = current;
        },
        [](engine::Transform* parent) {
          return UiTestScene::MakeImage("Page(Clone)", parent, {0, 0}, {100, 100})->sceneObject()->AddComponent<Cell>();
        });
  }

  std::vector<int> Shown(const UICommonSwiper<Cell>& swiper) {
    std::vector<int> shown;
    // The pages come from left to right, so the middle entry is the current element.
    for (const auto& page : swiper.GetPages()) shown.push_back(page.first->element);
    return shown;
  }

  engine::Canvas* canvas = nullptr;
  RectTransform* holder = nullptr;
  Cell* root = nullptr;
};

TEST_F(Swiper, PagesSitSideBySide) {
  auto swiper = Make();
  const auto& pages = swiper->GetPages();
  EXPECT_FLOAT_EQ(pages[0].second->anchoredPosition().x, -100.0f);
  EXPECT_FLOAT_EQ(pages[1].second->anchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(pages[2].second->anchoredPosition().x, 100.0f);
  EXPECT_EQ(pages[1].first.Get(), root);
  // The root was the holder's first child, so the page made for its left has to be moved in front
  // of it to keep the child order the same as the order on screen.
  EXPECT_EQ(pages[0].second->GetSiblingIndex(), 0);
  EXPECT_EQ(pages[2].second->GetSiblingIndex(), 2);
}

TEST_F(Swiper, EveryPageDragsThroughTheSharedDragController) {
  auto swiper = Make();
  for (const auto& page : swiper->GetPages()) {
    auto* drag = page.first->sceneObject()->GetComponent<DragController>();
    ASSERT_NE(drag, nullptr);
    // In shared mode the pages depend on the relay state that the fixture resets around each test.
    EXPECT_EQ(drag->GetMode(), UIDragRelay::Mode::Shared);
  }
}

TEST_F(Swiper, OneElementShowsItOnEveryPage) {
  auto swiper = Make();
  swiper->MakePage(1, 0);
  // With a single element both neighbours wrap round to it. With five, the page before 0 shows 4.
  EXPECT_EQ(Shown(*swiper), (std::vector<int>{0, 0, 0}));
  swiper->MakePage(5, 0);
  EXPECT_EQ(Shown(*swiper), (std::vector<int>{4, 0, 1}));
  EXPECT_TRUE(root->current);
}

TEST_F(Swiper, FastFlickAdvancesSlowReleaseSettlesBack) {
  auto swiper = Make();
  swiper->MakePage(5, 0);
  UiTestInput input(frames);
  const Vector2 centre = UiTestScene::CentreOf(RectTransform::Of(root));
  input.Drag(centre, centre + Vector2(-60, 0), 2);  // ~900 px/s
  // The index changes on release, before the pages have settled. The frames stepped next bring the
  // offset to 0, with the new element in the middle.
  EXPECT_EQ(swiper->CurrentIndex(), 1);
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(swiper->Offset(), 0.0f);
  EXPECT_FALSE(swiper->IsSettling());
  EXPECT_EQ(Shown(*swiper), (std::vector<int>{0, 1, 2}));

  // 40 px over 30 frames is about 40 px a second and less than half a page, so the swiper settles
  // back on element 1.
  input.Drag(centre, centre + Vector2(-40, 0), 30);  // slow
  EXPECT_EQ(swiper->CurrentIndex(), 1);
  frames.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(swiper->Offset(), 0.0f);
  EXPECT_FLOAT_EQ(swiper->GetPages()[1].second->anchoredPosition().x, 0.0f);
}

TEST_F(Swiper, LongDragStepsOncePerPageWidth) {
  auto swiper = Make();
  swiper->MakePage(5, 0);
  UiTestInput input(frames);
  const Vector2 centre = UiTestScene::CentreOf(RectTransform::Of(root));
  // At this slow pace only distance counts: the drag passes the page width of 100 twice, which
  // makes two steps, and the rest, being less than a page, settles back without a third.
  input.Drag(centre, centre + Vector2(-260, 0), 60);
  EXPECT_EQ(swiper->CurrentIndex(), 2);
  frames.StepSeconds(0.5);
  EXPECT_EQ(Shown(*swiper), (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(swiper->Offset(), 0.0f);
}

TEST_F(Swiper, DisabledSwiperIgnoresDrags) {
  auto swiper = Make();
  swiper->MakePage(5, 0);
  swiper->SetEnable(false);
  UiTestInput input(frames);
  const Vector2 centre = UiTestScene::CentreOf(RectTransform::Of(root));
  // The same flick moves an enabled swiper on to element 1, so only the disabling can explain an
  // index that stays at 0.
  input.Drag(centre, centre + Vector2(-60, 0), 2);
  EXPECT_EQ(swiper->CurrentIndex(), 0);
  EXPECT_FLOAT_EQ(swiper->Offset(), 0.0f);
}

}  // namespace scroll_widgets_test
