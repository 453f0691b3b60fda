/*
 * Builds scroll areas, puts recycling lists and grids on them, and starts or refills those views.
 * Set-up runs from ScrollOver to the view component; a Show or Start call then initializes the
 * view with a callback that takes a row by template name and binds it. The view's own
 * isInitialized flag decides between starting and refilling, so no state is kept here. A binding
 * passed to a later Show is dropped, because the view still holds the first one.
 */
#include "ui/framework/RecyclingRows.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"

namespace {
// The list's factory: each row taken from the template `rowName` and bound.
engine::RecyclingListView::Factory Factory(const std::string& rowName, RecyclingRows::BindRow bind) {
  // Name and binding are captured by value, since the list goes on calling the factory after this
  // function's arguments are gone. Whatever the binding itself refers to must live as long as the
  // list can ask for rows.
  return [rowName, bind = std::move(bind)](engine::RecyclingListView& list, int index) -> engine::RecyclingListItem* {
    engine::RecyclingListItem* row = list.NewListItem(rowName);
    if (row && bind) bind(row, index);
    return row;
  };
}

// A grid that got fewer cells keeps its scroll place only as far as its
// content still reaches.
void ClampScroll(engine::RecyclingGridView& grid) {
  engine::ScrollRect* scroll = grid.scrollRect();
  engine::RectTransform* content = scroll ? scroll->content() : nullptr;
  const engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  if (!content || !viewport) return;
  // Content 500 high over a 300 high viewport can move 200 at most, so a place of 350 is pulled
  // back to 200. Content shorter than the viewport gives 0.
  const float furthest = std::max(0.0f, content->sizeDelta().y - viewport->rect().height);
  engine::Vector2 place = content->anchoredPosition();
  if (place.y <= furthest) return;
  place.y = furthest;
  content->SetAnchoredPosition(place);
  grid.UpdateGridView();
}
}  // namespace

engine::ScrollRect* RecyclingRows::ScrollOver(engine::SceneObject& area, Axis axis, Viewport viewport) {
  engine::RectTransform* frame = engine::RectTransform::Of(&area);
  const engine::Vector2 size = frame ? frame->sizeDelta() : engine::Vector2{};
  // A scroll rectangle is added without looking for an existing one, so an area is meant to pass
  // through here once.
  auto* scroll = area.AddComponent<engine::ScrollRect>();
  engine::SceneObject* holder = &area;
  if (viewport == Viewport::Child) {
    holder = engine::SceneObject::CreateWith<engine::RectTransform>("Viewport", area.transform());
    engine::RectTransform::Of(holder)->SetSizeDelta(size);
  }
  auto* content = engine::SceneObject::CreateWith<engine::RectTransform>("Content", holder->transform());
  engine::RectTransform::Of(content)->SetSizeDelta(size);
  scroll->SetViewport(engine::RectTransform::Of(holder));
  scroll->SetContent(engine::RectTransform::Of(content));
  // Each flag rules out only the opposite axis, which is how Both turns on the two of them.
  scroll->SetHorizontal(axis != Axis::Down);
  scroll->SetVertical(axis != Axis::Across);
  return scroll;
}

engine::RecyclingListView* RecyclingRows::List(engine::SceneObject& area) {
  return ListOn(*ScrollOver(area, Axis::Down), engine::RecyclingAxis::Arrangement::TopToBottom);
}

engine::RecyclingListView* RecyclingRows::ListOn(engine::ScrollRect& scroll,
                                                 engine::RecyclingAxis::Arrangement arrangement) {
  engine::SceneObject* area = scroll.sceneObject();
  auto* list = area->GetComponent<engine::RecyclingListView>();
  // Reusing the list lets a second call on the same scroll rectangle change just the arrangement.
  if (!list) list = area->AddComponent<engine::RecyclingListView>();
  list->SetArrangement(arrangement);
  return list;
}

engine::RecyclingListView* RecyclingRows::Strip(engine::SceneObject& area, std::string cellName, MakeRow makeCell,
                                                int preCreated) {
  engine::RecyclingListView* strip = ListOn(*ScrollOver(area, Axis::Across), engine::RecyclingAxis::Arrangement::LeftToRight);
  strip->AddTemplate(std::move(cellName), std::move(makeCell), preCreated);
  return strip;
}

void RecyclingRows::Show(engine::RecyclingListView* view, const std::string& cellName, int count, BindRow bind,
                         bool fromTop) {
  if (!view) return;
  if (!view->isInitialized()) {
    // The template `cellName` must already be on the view, as Strip leaves it. `fromTop` plays no
    // part in this first show.
    view->Initialize(std::max(0, count), Factory(cellName, std::move(bind)));
    return;
  }
  Refill(view, count, fromTop);
}

engine::RecyclingGridView* RecyclingRows::Grid(engine::SceneObject& area, std::string cellName, MakeRow makeCell,
                                               engine::Vector2 cellSize, engine::Vector2 spacing,
                                               engine::RecyclingGridView::Direction direction) {
  const bool across = direction == engine::RecyclingGridView::Direction::Horizontal;
  ScrollOver(area, across ? Axis::Across : Axis::Down);
  auto* grid = area.AddComponent<engine::RecyclingGridView>();
  grid->SetDirection(direction);
  grid->SetCellSize(cellSize);
  grid->SetSpacing(spacing);
  grid->AddTemplate(std::move(cellName), std::move(makeCell));
  return grid;
}

void RecyclingRows::Start(engine::RecyclingListView& view, const std::string& rowName, MakeRow makeRow, int rows,
                          BindRow bind, int preCreated) {
  view.ClearTemplates();
  view.AddTemplate(rowName, std::move(makeRow), preCreated);
  view.Initialize(rows, Factory(rowName, std::move(bind)));
}

void RecyclingRows::Show(engine::RecyclingListView* view, const std::string& rowName, MakeRow makeRow, int count,
                         BindRow bind, int firstRows) {
  if (!view) return;
  // The list starts with `firstRows` rows and is then set to `count`: with 10 and 3 it starts at
  // 10 and is cut to 3. The binding may therefore be called with an index beyond `count`.
  if (!view->isInitialized()) Start(*view, rowName, std::move(makeRow), firstRows, std::move(bind));
  Refill(view, count, true);
}

void RecyclingRows::Refill(engine::RecyclingListView* view, int count, bool fromTop) {
  if (!view) return;
  view->SetListItemCount(std::max(0, count), fromTop);
  // The count alone may be unchanged while the data behind the rows is not, so the rows in view
  // are refreshed too.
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
  // The template has to be in place before this call, which initializes the grid by template name.
  Start(grid, cellName, cells, std::move(bind));
}

void RecyclingRows::Show(engine::RecyclingGridView* grid, const std::string& cellName, int count, BindRow bind) {
  if (!grid) return;
  if (!grid->isInitialized()) {
    Start(*grid, cellName, count, std::move(bind));
    return;
  }
  grid->SetItemCount(count, false);  // every cell in view is made again
  // This reads the content's size, so it has to follow the new count.
  ClampScroll(*grid);
}

int RecyclingRows::FixColumns(engine::RecyclingGridView& grid) {
  const engine::ScrollRect* scroll = grid.scrollRect();
  const engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  const float pitch = grid.cellSize().x + grid.spacing().x;
  const float width = viewport ? viewport->rect().width : 0.0f;
  // The pitch counts a gap after each cell, the last one included: cells 90 wide with 10 between
  // them give 100, so a 490 wide viewport gets 4 columns. A missing viewport counts as width 0 and
  // gives 1, and a pitch of zero or less skips the division. The result is not updated when the
  // viewport later changes size.
  const int columns = pitch > 0.0f ? std::max(1, static_cast<int>(std::floor(width / pitch))) : 1;
  grid.SetItemsPerLine(columns);
  return columns;
}
