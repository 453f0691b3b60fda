/*
 * Arranges children in equal cells over two phases: the calculate methods report how much room the
 * grid wants, and the set methods apply it to the children. The horizontal step of each phase has
 * to come before the vertical one, because without a constraint the number of rows depends on the
 * rect's current width. Child sizes are written in the horizontal set step, while both x and y
 * positions wait for the vertical one.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// Like the other setters here, this marks the layout dirty even when the value is unchanged.
void GridLayoutGroup::SetStartCorner(Corner corner) {
  startCorner_ = corner;
  SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis) {
  startAxis_ = axis;
  SetDirty();
}

void GridLayoutGroup::SetCellSize(Vector2 size) {
  cellSize_ = size;
  SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
  spacing_ = spacing;
  SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
  constraint_ = constraint;
  SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
  // The count is used as a divisor and in modulo below, so it must not reach zero.
  constraintCount_ = std::max(1, count);
  SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  int minColumns = 1;
  int preferredColumns = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    // Rounds up to the columns needed: 7 children in 3 rows give 2.33, so 3 columns. The small
    // subtraction keeps float error in an exact quotient from adding a column, so 6 in 3 rows
    // stays 2.
    minColumns = preferredColumns = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount_ - 0.001f));
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: 10 children have a root of 3.16, which gives 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  const float pad = static_cast<float>(padding().horizontal());
  // Each column is counted with a gap and the last gap is taken off again: 3 columns of 100 with
  // spacing 10 and padding 20 give 20 + 330 - 10 = 340.
  SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                        pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  int minRows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(static_cast<float>(n) / constraintCount_ - 0.001f));
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // Reads the width as it is now, so it must be settled before this runs or the row count will
    // be off.
    const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
    // One spacing is added to the room because the last cell needs no gap after it: with no
    // padding, a width of 320 fits 330 / 110 = 3 cells of 100 spaced by 10.
    const int cellsX = std::max(
        1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    minRows = static_cast<int>(std::ceil(static_cast<float>(n) / cellsX));
  }
  const float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
  SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

// Axis 0 only writes anchors and sizes; axis 1 works out the grid and places every child on both
// axes.
void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first; positions come with the vertical pass, when both counts
    // are known.
    for (RectTransform* child : children) {
      // With both anchors on one point, the size delta is the full size of the child.
      child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const float width = rt->rect().width;
  const float height = rt->rect().height;
  int cellsX = 1;
  int cellsY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellsX = constraintCount_;
    // Integer division rounded up: 7 children in 3 columns make 2 full rows and a third for the
    // remainder.
    if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellsY = constraintCount_;
    if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
  } else {
    cellsX = cellSize_.x + spacing_.x <= 0.0f
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) /
                                                           (cellSize_.x + spacing_.x))));
    cellsY = cellSize_.y + spacing_.y <= 0.0f
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((height - padding().vertical() + spacing_.y + 0.001f) /
                                                           (cellSize_.y + spacing_.y))));
  }
  // The corner's value holds two flags: odd means right, and 2 or more means lower. LowerRight is
  // 3, so both are 1.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis = 1;
  int actualX = 1;
  int actualY = 1;
  const auto ceilDiv = [](int a, int b) { return b <= 0 ? 1 : (a + b - 1) / b; };
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    // Trims the grid to the cells in use, so that alignment centres the occupied block and not
    // empty columns: 2 children in rows of 5 count as 2 columns.
    actualX = std::clamp(cellsX, 1, std::max(1, n));
    actualY = std::clamp(cellsY, 1, std::max(1, ceilDiv(n, perMainAxis)));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, std::max(1, n));
    actualX = std::clamp(cellsX, 1, std::max(1, ceilDiv(n, perMainAxis)));
  }
  // The block's size without padding, with one gap fewer than there are cells.
  const float requiredX = actualX * cellSize_.x + (actualX - 1) * spacing_.x;
  const float requiredY = actualY * cellSize_.y + (actualY - 1) * spacing_.y;
  const float startX = GetStartOffset(0, requiredX);
  const float startY = GetStartOffset(1, requiredY);
  for (int i = 0; i < n; ++i) {
    // Turns the index into a cell: with 3 per row, index 3 gives x 0, y 1. A right-hand start
    // corner then mirrors x to 3 - 1 - 0 = 2.
    int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    RectTransform* child = children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * x, cellSize_.x, 1.0f);
    SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * y, cellSize_.y, 1.0f);
  }
}

}  // namespace engine
