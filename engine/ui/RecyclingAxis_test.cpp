/*
 * Checks the four arrangements against a table of anchored positions, with a real content rect for
 * the scroll offset.
 */
#include "engine/ui/RecyclingAxis.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class RecyclingAxisTest : public testing::EngineTest {};

TEST_F(RecyclingAxisTest, TheContentMovesAgainstTheWayItsItemsRun) {
  using Arrangement = RecyclingAxis::Arrangement;
  struct Case {
    Arrangement arrangement;
    Vector2 scrolled;  // the content scrolled 50 along, from (7, 7)
    Vector2 cell;      // a cell 30 along and 10 across
    Vector2 startEdge;
  };
  // Top to bottom, a cell 30 along lies at y = -30, while scrolling 50 lifts the content to y =
  // 50; bottom to top swaps both signs.
  const std::vector<Case> cases = {
      {Arrangement::TopToBottom, {7, 50}, {10, -30}, {0.5f, 1.0f}},
      {Arrangement::BottomToTop, {7, -50}, {10, 30}, {0.5f, 0.0f}},
      {Arrangement::LeftToRight, {-50, 7}, {30, -10}, {0.0f, 0.5f}},
      {Arrangement::RightToLeft, {50, 7}, {-30, -10}, {1.0f, 0.5f}},
  };
  Canvas* canvas = testing::UiTestScene::MakeCanvas("Canvas");
  RectTransform* content = testing::UiTestScene::MakeRect("Content", canvas->transform(), {7, 7}, {100, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.arrangement));
    const RecyclingAxis axis(c.arrangement);
    // Put back for each case, since the 7 across must survive the scroll and the previous case has
    // moved the content.
    content->SetAnchoredPosition({7, 7});
    axis.SetScrollOffset(content, 50.0f);
    EXPECT_EQ(content->anchoredPosition(), c.scrolled);
    EXPECT_FLOAT_EQ(axis.ScrollOffset(content), 50.0f);
    EXPECT_EQ(axis.PointAt(30.0f, 10.0f), c.cell);
    EXPECT_EQ(axis.OnStartEdge({0.5f, 0.5f}), c.startEdge);
  }
  // A missing content reads as not scrolled.
  EXPECT_FLOAT_EQ(RecyclingAxis().ScrollOffset(nullptr), 0.0f);
}

}  // namespace
}  // namespace engine
