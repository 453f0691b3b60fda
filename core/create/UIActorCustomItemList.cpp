/*
 * Wraps a recycling grid whose cells are built here and filled by the list's owner. Create puts
 * the grid and this component on one object, and Grid looks the grid up there on each call instead
 * of storing it. SetUp must come first: it stores the binder and starts the grid, which then calls
 * the binder for the positions it shows. Afterwards the count, refresh and move calls work on the
 * running grid, and without a grid they do nothing.
 */
#include "core/create/UIActorCustomItemList.h"

#include <utility>

#include "core/create/UIActorCustomItem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"

namespace {

// Wires a bare cell; its content comes later from the binder. A Shape cell gets no colour parts
// and a Color cell no icon, so the cell's code has to test these references before use.
engine::SceneObject* BuildCell(engine::Transform* parent, engine::Vector2 size, UIActorCustomItemList::CellKind kind) {
  engine::SceneObject* o = UiParts::Rect(parent, UIActorCustomItem::kTemplate, size);
  auto* cell = o->AddComponent<UIActorCustomItem>();
  engine::Transform* t = o->transform();
  cell->_button = o->AddComponent<engine::Button>();
  if (kind == UIActorCustomItemList::CellKind::Shape) {
    cell->_iconImage = UiParts::Image(t, "iconImage", size);
  } else {
    cell->_colorImage = UiParts::Image(t, "colorImage", size);
    cell->_colorCutumImage = UiParts::Rect(t, "colorCustomImage", size);
  }
  engine::SceneObject* mark = UiParts::Rect(t, "selectImage", size);
  mark->AddComponent<engine::Image>()->SetColor({1.0f, 0.85f, 0.3f, 0.5f});
  mark->SetActive(false);
  cell->_selectImage = mark;
  return o;
}

}  // namespace

UIActorCustomItemList* UIActorCustomItemList::Create(engine::Transform* parent, const std::string& name,
                                                     engine::Vector2 size, engine::Vector2 cellSize, CellKind kind,
                                                     bool oneRow) {
  engine::SceneObject* object = UiParts::Rect(parent, name, size);
  const auto direction =
      oneRow ? engine::RecyclingGridView::Direction::Horizontal : engine::RecyclingGridView::Direction::Vertical;
  engine::RecyclingGridView* grid = RecyclingRows::Grid(
      *object, UIActorCustomItem::kTemplate,
      [cellSize, kind](engine::Transform* p) { return BuildCell(p, cellSize, kind); }, cellSize, {6, 6}, direction);
  // With horizontal scrolling a line is a column, so one item per line gives a single row.
  if (oneRow) grid->SetItemsPerLine(1);
  auto* list = object->AddComponent<UIActorCustomItemList>();
  return list;
}

engine::RecyclingGridView* UIActorCustomItemList::Grid() const { return GetComponent<engine::RecyclingGridView>(); }

bool UIActorCustomItemList::IsSetUp() const {
  engine::RecyclingGridView* grid = Grid();
  return grid && grid->isInitialized();
}

void UIActorCustomItemList::SetUp(int count, Binder bind) {
  // Stored before the grid starts, because the row callback reads _bind when it runs and leaves
  // the cell unfilled if there is none.
  _bind = std::move(bind);
  engine::RecyclingGridView* grid = Grid();
  if (!grid) return;
  engine::Ref<UIActorCustomItemList> self(this);
  RecyclingRows::Start(*grid, UIActorCustomItem::kTemplate, count,
                       [self](engine::RecyclingListItem* item, int position) {
                         UIActorCustomItemList* list = self.Get();
                         auto* cell = item->GetComponent<UIActorCustomItem>();
                         if (list && cell && list->_bind) list->_bind(*cell, position);
                       });
}

void UIActorCustomItemList::SetItemCount(int count) {
  engine::RecyclingGridView* grid = Grid();
  if (!grid) return;
  grid->SetItemCount(count < 0 ? 0 : count, true);
  // A cell that stays in view may now stand for different data, so the shown cells are bound
  // again.
  grid->RefreshAllShownItems();
}

void UIActorCustomItemList::RefreshShown() {
  if (engine::RecyclingGridView* grid = Grid()) grid->RefreshAllShownItems();
}

void UIActorCustomItemList::MoveTo(int position) {
  engine::RecyclingGridView* grid = Grid();
  // With 7 items, positions 0 to 6 move the list; -1 and 7 are ignored.
  if (!grid || position < 0 || position >= grid->itemCount()) return;
  grid->MovePanelToItemIndex(position);
  // The grid is updated before returning, ahead of callers such as MakeMarkedColorList that ask
  // ShownCell for this position straight after the move.
  grid->UpdateGridView();
}

UIActorCustomItem* UIActorCustomItemList::ShownCell(int position) const {
  engine::RecyclingGridView* grid = Grid();
  engine::RecyclingListItem* item = grid ? grid->GetShownItemByItemIndex(position) : nullptr;
  return item ? item->GetComponent<UIActorCustomItem>() : nullptr;
}

int UIActorCustomItemList::ItemCount() const {
  engine::RecyclingGridView* grid = Grid();
  return grid ? grid->itemCount() : 0;
}
