#include "ui/framework/RecyclingRows.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

namespace {
// A grid that got fewer cells keeps its scroll place only as far as its
// content still reaches.
void ClampScroll(engine::RecyclingGridView& grid) {
  engine::ScrollRect* scroll = grid.scrollRect();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  const engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  if (!content || !viewport) return;
  const float furthest = std::max(0.0f, content->sizeDelta().y - viewport->rect().height);
  engine::Vector2 place = content->anchoredPosition();
  if (place.y <= furthest) return;
  place.y = furthest;
  content->SetAnchoredPosition(place);
  grid.UpdateGridView();
}
}  // namespace

void RecyclingRows::Start(engine::RecyclingListView& view, const std::string& rowName, MakeRow makeRow, int rows,
                          BindRow bind, int preCreated) {
  view.ClearTemplates();
  view.AddTemplate(rowName, std::move(makeRow), preCreated);
  view.Initialize(rows, [rowName, bind = std::move(bind)](engine::RecyclingListView& list,
                                                         int index) -> engine::RecyclingListItem* {
    engine::RecyclingListItem* row = list.NewListItem(rowName);
    if (row && bind) bind(row, index);
    return row;
  });
}

void RecyclingRows::Show(engine::RecyclingListView* view, const std::string& rowName, MakeRow makeRow, int count,
                         BindRow bind, int firstRows) {
  if (!view) return;
  if (!view->isInitialized()) Start(*view, rowName, std::move(makeRow), firstRows, std::move(bind));
  Refill(view, count, true);
}

void RecyclingRows::Refill(engine::RecyclingListView* view, int count, bool fromTop) {
  if (!view) return;
  view->SetListItemCount(std::max(0, count), fromTop);
  view->RefreshAllShownItems();
}

void RecyclingRows::Start(engine::RecyclingGridView& grid, const std::string& cellName, int cells, BindRow bind) {
  grid.Initialize(std::max(0, cells), [cellName, bind = std::move(bind)](engine::RecyclingGridView& view,
                                                                        int index) -> engine::RecyclingListItem* {
    engine::RecyclingListItem* cell = view.NewListItem(cellName);
    if (cell && bind) bind(cell, index);
    return cell;
  });
}

void RecyclingRows::Start(engine::RecyclingGridView& grid, const std::string& cellName, MakeRow makeCell, int cells,
                          BindRow bind) {
  grid.ClearTemplates();
  grid.AddTemplate(cellName, std::move(makeCell));
  Start(grid, cellName, cells, std::move(bind));
}

void RecyclingRows::Show(engine::RecyclingGridView* grid, const std::string& cellName, int count, BindRow bind) {
  if (!grid) return;
  if (!grid->isInitialized()) {
    Start(*grid, cellName, count, std::move(bind));
    return;
  }
  grid->SetItemCount(count, false);  // every cell in view is made again
  ClampScroll(*grid);
}
