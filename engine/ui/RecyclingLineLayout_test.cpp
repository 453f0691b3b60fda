#include "engine/ui/RecyclingLineLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Four cells a line, a line every 120 along and a cell every 100 across.
constexpr RecyclingLineLayout kLines{120.0f, 100.0f, 4};

TEST(RecyclingLineLayout, CountsLinesAndPlacesCells) {
  EXPECT_EQ(kLines.LineCount(0), 0);
  EXPECT_EQ(kLines.LineCount(1), 1);
  EXPECT_EQ(kLines.LineCount(4), 1);
  EXPECT_EQ(kLines.LineCount(5), 2);
  EXPECT_EQ(kLines.LineOf(7), 1);
  EXPECT_EQ(kLines.ColumnOf(7), 3);
  EXPECT_FLOAT_EQ(kLines.LineStart(3), 360.0f);
  EXPECT_FLOAT_EQ(kLines.CellAcross(7), 300.0f);
  EXPECT_FLOAT_EQ(kLines.CellAcross(8), 0.0f);
}

TEST(RecyclingLineLayout, ShowsTheLinesAViewCoversUpToTheListsEdges) {
  struct Case {
    float offset;
    float view;
    int lines;
    int first;
    int last;
  };
  const std::vector<Case> cases = {
      {0.0f, 480.0f, 20, 0, 4},      // the start: a line touching the view's end counts
      {-50.0f, 480.0f, 20, 0, 3},    // pulled before the start: from the first line
      {130.0f, 480.0f, 20, 1, 5},    // part way into line 1
      {1920.0f, 480.0f, 20, 16, 19}, // the end: held at the last line
      {5000.0f, 480.0f, 20, 41, 19}, // past the end: nothing left to show
      {0.0f, 480.0f, 2, 0, 1},       // a list shorter than the view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(kLines.FirstLineAt(c.offset), c.first);
    EXPECT_EQ(kLines.LastLineAt(c.offset, c.view, c.lines), c.last);
  }
}

TEST(RecyclingLineLayout, LinesOfNoPitchShowFromTheFirstToTheLast) {
  const RecyclingLineLayout flat{0.0f, 100.0f, 3};
  EXPECT_EQ(flat.FirstLineAt(250.0f), 0);
  EXPECT_EQ(flat.LastLineAt(250.0f, 480.0f, 6), 5);
  EXPECT_EQ(flat.LinesIn(480.0f), 0);
  EXPECT_EQ(kLines.LinesIn(480.0f), 4);
  EXPECT_EQ(kLines.LinesIn(481.0f), 5);
}

TEST(RecyclingLineLayout, AJumpStartsTheViewAtTheCellsLineWithinTheList) {
  // 30 cells: 8 lines, 960 long; a view of 480 scrolls at most 480.
  const float maxOffset = 960.0f - 480.0f;
  EXPECT_FLOAT_EQ(kLines.JumpOffset(0, maxOffset), 0.0f);
  EXPECT_FLOAT_EQ(kLines.JumpOffset(9, maxOffset), 240.0f);
  EXPECT_FLOAT_EQ(kLines.JumpOffset(29, maxOffset), 480.0f);  // the last cell: held at the end
  // A list shorter than its view never moves.
  EXPECT_FLOAT_EQ(kLines.JumpOffset(2, 240.0f - 480.0f), 0.0f);
}

TEST(RecyclingLineLayout, FitsTheCellsThatTakeTheirRoomAcross) {
  EXPECT_EQ(RecyclingLineLayout::FitAcross(480.0f, 100.0f, 0.0f), 4);
  EXPECT_EQ(RecyclingLineLayout::FitAcross(400.0f, 100.0f, 0.0f), 4);
  // No space after the last cell: 3 x 100 + 2 x 20 = 340.
  EXPECT_EQ(RecyclingLineLayout::FitAcross(340.0f, 100.0f, 20.0f), 3);
  EXPECT_EQ(RecyclingLineLayout::FitAcross(339.0f, 100.0f, 20.0f), 2);
  // Always one, also for a narrow room or a cell of no size.
  EXPECT_EQ(RecyclingLineLayout::FitAcross(50.0f, 100.0f, 0.0f), 1);
  EXPECT_EQ(RecyclingLineLayout::FitAcross(480.0f, 0.0f, 0.0f), 1);
}

}  // namespace
}  // namespace engine
