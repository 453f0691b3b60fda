#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RecyclingAxis.h"
#include "engine/ui/RecyclingItemPool.h"
#include "engine/ui/RecyclingLineLayout.h"
#include "engine/ui/RecyclingView.h"

namespace engine {

class RecyclingListItem;
class ScrollRect;

// A grid of cells of one size over the ScrollRect on the same object, with
// cells only for the lines in view (see RecyclingListView for the template
// and factory contract). Vertical grids fill rows left to right and scroll
// down; horizontal grids fill columns top to bottom and scroll right. The
// number of cells per line is given, or as many as fit the viewport.
class RecyclingGridView : public RecyclingView {
 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };
  using Factory = std::function<RecyclingListItem*(RecyclingGridView& view, int index)>;

  Direction direction() const { return direction_; }
  void SetDirection(Direction direction) { direction_ = direction; }
  // Zero: the size of the first cell made.
  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { cellSize_ = size; }
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  // 0: as many as fit the viewport across.
  void SetItemsPerLine(int count) { fixedPerLine_ = count < 0 ? 0 : count; }
  int itemsPerLine() const;
  int lineCount() const;

  void AddTemplate(std::string name, RecyclingItemPool::Builder build, int preCreateCount = 0);
  void ClearTemplates();
  bool Initialize(int itemCount, Factory factory);
  int itemCount() const { return count_; }
  void SetItemCount(int count, bool resetPosition = true);
  void RefreshAllShownItems();
  // Scrolls so that the item's line starts the view (clamped).
  void MovePanelToItemIndex(int index);
  // The cell's top-left in the content (x right, y down negative).
  Vector2 GetItemPosition(int index) const;
  void UpdateGridView();

 protected:
  void LayOut() override { UpdateGridView(); }

 private:
  RecyclingAxis Axis() const;
  Vector2 ViewportSize() const;
  RecyclingLineLayout Layout() const;
  // The content's length along the scroll axis (no space after the last line).
  float ContentAlong(const RecyclingLineLayout& lines) const;
  void SetOffset(float offset);
  void RecycleAll();
  // The factory's cell of an index; `sized` set when it gave the grid its
  // cell size.
  RecyclingListItem* MakeCell(int index, bool& sized);

  Direction direction_ = Direction::Vertical;
  Vector2 cellSize_;
  Vector2 spacing_;
  int fixedPerLine_ = 0;
  Factory factory_;
  int count_ = 0;
  std::vector<bool> empty_;
};

}  // namespace engine
