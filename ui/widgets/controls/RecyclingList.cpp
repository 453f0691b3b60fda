/*
 * Sets up recycling lists, strips and grids for screens, mostly by passing its arguments on to
 * RecyclingRows. The loop list's set-up and show and the grid's column count are worked out here.
 * Builders and bindings are moved along, so a call hands them over to the list it sets up.
 */
#include "ui/widgets/controls/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

namespace {
constexpr int kFirstRows = 10;
}  // namespace

// The components belong to `area`, and the returned pointer does not own the list. The fields are
// filled before returning because the list reads them when it starts, after its first frame.
UICommonLoopListView* RecyclingList::Make(engine::SceneObject& area, std::string rowName, MakeRow makeRow) {
  engine::ScrollRect* scroll = RecyclingRows::ScrollOver(area, RecyclingRows::Axis::Down);
  auto* list = area.AddComponent<UICommonLoopListView>();
  list->_scrollRect = scroll;
  list->_uiListItemName = std::move(rowName);
  list->_uiListItemObject = std::move(makeRow);
  return list;
}

void RecyclingList::Show(UICommonLoopListView* list, int count, BindRow bind) {
  if (!list) return;
  // Stored before either branch, so the new binding is in place whichever way the rows are filled.
  // A loop list thus takes a new binding with each show.
  list->OnUpdateListItem = std::move(bind);
  engine::RecyclingListView* view = list->ListView();
  if (!view) {
    list->MakeList(count);  // the list starts after its first frame
    return;
  }
  // The list has started, so its rows are refilled directly; false keeps the scroll place.
  RecyclingRows::Refill(view, count, false);
}

void RecyclingList::Start(engine::RecyclingListView& view, const std::string& rowName, MakeRow makeRow, int rows,
                          BindRow bind, int preCreated) {
  RecyclingRows::Start(view, rowName, std::move(makeRow), rows, std::move(bind), preCreated);
}

void RecyclingList::Show(engine::RecyclingListView* view, const std::string& rowName, MakeRow makeRow, int count,
                         BindRow bind) {
  RecyclingRows::Show(view, rowName, std::move(makeRow), count, std::move(bind), kFirstRows);
}

engine::RecyclingGridView* RecyclingList::Grid(engine::SceneObject& area, std::string cellName, MakeRow makeCell,
                                               engine::Vector2 cellSize, engine::Vector2 spacing) {
  return RecyclingRows::Grid(area, std::move(cellName), std::move(makeCell), cellSize, spacing);
}

engine::RecyclingListView* RecyclingList::List(engine::SceneObject& area) { return RecyclingRows::List(area); }

engine::RecyclingListView* RecyclingList::Strip(engine::SceneObject& area, std::string cellName, MakeRow makeCell,
                                                int preCreated) {
  return RecyclingRows::Strip(area, std::move(cellName), std::move(makeCell), preCreated);
}

void RecyclingList::Show(engine::RecyclingListView* strip, const std::string& cellName, int count, BindRow bind,
                         bool fromTop) {
  RecyclingRows::Show(strip, cellName, count, std::move(bind), fromTop);
}

int RecyclingList::FixColumns(engine::RecyclingGridView& grid) {
  const engine::ScrollRect* scroll = grid.scrollRect();
  const engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  const float pitch = grid.cellSize().x + grid.spacing().x;
  const float width = viewport ? viewport->rect().width : 0.0f;
  // A viewport 200 wide with cells of 60 and spacing 10 gives floor(200 / 70) = 2. The spacing
  // after the last cell counts too, so 130 gives 1 although two cells would just fit. A missing
  // viewport counts as width 0 and also gives 1, as does a pitch of zero or less, which skips the
  // division.
  const int columns = pitch > 0.0f ? std::max(1, static_cast<int>(std::floor(width / pitch))) : 1;
  grid.SetItemsPerLine(columns);
  return columns;
}

void RecyclingList::Show(engine::RecyclingGridView* grid, const std::string& cellName, int count, BindRow bind) {
  RecyclingRows::Show(grid, cellName, count, std::move(bind));
}
