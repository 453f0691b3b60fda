/*
 * Drives a recycling list of page cells whose contents come from the caller's listener. Start
 * delays the making of the scroll view to the end of the frame, and MakeList stores its count and
 * listener so that they take effect whether it is called before or after that. Until the view
 * exists, refreshing and clearing do nothing, and lookups answer none or 0.
 */
#include "features/cashshop/ui/UILeftIndexList.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UILeftIndexItem.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

UILeftIndexList* UILeftIndexList::Build(engine::Transform* parent, engine::Vector2 size, engine::Vector2 position) {
  engine::ScrollRect* scroll = UiParts::ListArea(parent, "LeftIndexList", size, position, UiParts::Flow::Down);
  engine::RectTransform* content = scroll->content();
  UILeftIndexItem* cell = UILeftIndexItem::Build(content->transform(), kCellName);
  auto* list = scroll->sceneObject()->AddComponent<UILeftIndexList>();
  list->scrollArea = scroll;
  list->cellTemplate = cell;
  // Hidden here as well as in Awake, since cellTemplate is assigned only after the component was
  // added.
  cell->sceneObject()->SetActive(false);
  return list;
}

// Defined in this file, where UILeftIndexItem is a complete type, because the owned scroll view is
// a template over it.
UILeftIndexList::UILeftIndexList() = default;
UILeftIndexList::~UILeftIndexList() = default;

void UILeftIndexList::Awake() {
  if (cellTemplate) cellTemplate->sceneObject()->SetActive(false);
}

void UILeftIndexList::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    MakeScrollView();
  });
}

void UILeftIndexList::MakeScrollView() {
  // An existing view is kept, so a second call cannot drop the cells in use.
  if (_uiIndexScrollView || !scrollArea || !cellTemplate) return;
  const engine::Ref<UILeftIndexList> self(this);
  _uiIndexScrollView = RecyclingRows::Vertical<UILeftIndexItem>(
      scrollArea.Get(), cellTemplate->sceneObject(),
      [self](int index, UILeftIndexItem* cell) {
        if (self && self->_onUpdateIndexItemListener) self->_onUpdateIndexItemListener(index, cell);
      },
      RecyclingRows::ScrollOptions{
          .clone = [](engine::Transform* parent) { return UILeftIndexItem::Build(parent, kCellName)->sceneObject(); },
          .measureCorners = true});
  // Catches up with an earlier request: MakeList(5) during the first frame only stores 5, and the
  // five elements are made here.
  if (_indexCount > 0) _uiIndexScrollView->MakeList(_indexCount);
}

void UILeftIndexList::MakeList(int count, Listener listener) {
  // Set before the view makes its elements, because filling a cell calls this listener.
  _onUpdateIndexItemListener = std::move(listener);
  _indexCount = count;
  if (_uiIndexScrollView) _uiIndexScrollView->MakeList(count);
}

void UILeftIndexList::RefreshList() {
  if (_uiIndexScrollView) _uiIndexScrollView->Refresh();
}

void UILeftIndexList::TurnOffAllButton() {
  if (!_uiIndexScrollView) return;
  // The mark lives in the cell and not with the element. A cell reused for another index keeps its
  // old mark unless the update listener sets it.
  for (UILeftIndexItem* cell : _uiIndexScrollView->GetPhysicsArray()) {
    if (cell) cell->SetSelected(false);
  }
}

UILeftIndexItem* UILeftIndexList::Cell(int index) const {
  return _uiIndexScrollView ? _uiIndexScrollView->Get(index) : nullptr;
}

// Stays 0 until the view exists, even when a count has already been stored.
int UILeftIndexList::Count() const { return _uiIndexScrollView ? _uiIndexScrollView->GetItemTotalCount() : 0; }
