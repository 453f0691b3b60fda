#include "ui/widgets/controls/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

namespace {
constexpr int kFirstRows = 10;

// A "Content" child of the area's size under a scroll rectangle whose
// viewport is the area.
engine::ScrollRect* ScrollOver(engine::SceneObject& area) {
  engine::RectTransform* frame = engine::RectTransform::Of(&area);
  engine::SceneObject* content = UiParts::Rect(area.transform(), "Content",
                                               frame ? frame->sizeDelta() : engine::Vector2{});
  auto* scroll = area.AddComponent<engine::ScrollRect>();
  scroll->SetContent(engine::RectTransform::Of(content));
  scroll->SetViewport(frame);
  return scroll;
}
}  // namespace

UICommonLoopListView* RecyclingList::Make(engine::SceneObject& area, std::string rowName, MakeRow makeRow) {
  engine::ScrollRect* scroll = ScrollOver(area);
  auto* list = area.AddComponent<UICommonLoopListView>();
  list->_scrollRect = scroll;
  list->_uiListItemName = std::move(rowName);
  list->_uiListItemObject = std::move(makeRow);
  return list;
}

void RecyclingList::Show(UICommonLoopListView* list, int count, BindRow bind) {
  if (!list) return;
  list->OnUpdateListItem = std::move(bind);
  engine::RecyclingListView* view = list->ListView();
  if (!view) {
    list->MakeList(count);  // the list starts after its first frame
    return;
  }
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
  ScrollOver(area);
  auto* grid = area.AddComponent<engine::RecyclingGridView>();
  grid->SetDirection(engine::RecyclingGridView::Direction::Vertical);
  grid->SetCellSize(cellSize);
  grid->SetSpacing(spacing);
  grid->AddTemplate(std::move(cellName), std::move(makeCell));
  return grid;
}

int RecyclingList::FixColumns(engine::RecyclingGridView& grid) {
  const engine::ScrollRect* scroll = grid.scrollRect();
  const engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
  const float pitch = grid.cellSize().x + grid.spacing().x;
  const float width = viewport ? viewport->rect().width : 0.0f;
  const int columns = pitch > 0.0f ? std::max(1, static_cast<int>(std::floor(width / pitch))) : 1;
  grid.SetItemsPerLine(columns);
  return columns;
}

void RecyclingList::Show(engine::RecyclingGridView* grid, const std::string& cellName, int count, BindRow bind) {
  RecyclingRows::Show(grid, cellName, count, std::move(bind));
}
