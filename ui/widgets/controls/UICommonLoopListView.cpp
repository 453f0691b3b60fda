/*
 * Sets up a recycling list one frame late and remembers what was asked of it until then. Make
 * attaches the parts, Start defers the initialisation to the end of the frame, and Show either
 * stores the count or refills the running list. The row callback is looked up through the
 * component on each bind, so a new one takes effect without rebuilding the list.
 */
#include "ui/widgets/controls/UICommonLoopListView.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/RecyclingRows.h"

UICommonLoopListView* UICommonLoopListView::Make(engine::SceneObject& area, std::string rowName,
                                                 engine::RecyclingItemPool::Builder makeRow) {
  engine::ScrollRect* scroll = RecyclingRows::ScrollOver(area, RecyclingRows::Axis::Down);
  auto* list = area.AddComponent<UICommonLoopListView>();
  // Filling these after AddComponent is fine because InitScrollView reads them only at the end of
  // a frame.
  list->_scrollRect = scroll;
  list->_uiListItemName = std::move(rowName);
  list->_uiListItemObject = std::move(makeRow);
  return list;
}

void UICommonLoopListView::Show(UICommonLoopListView* list, int count, BindRow bind) {
  if (!list) return;
  // Stored before both branches, since a refill may bind rows straight away and needs the new
  // callback.
  list->OnUpdateListItem = std::move(bind);
  engine::RecyclingListView* view = list->ListView();
  if (!view) {
    list->MakeList(count);  // the list starts after its first frame
    return;
  }
  RecyclingRows::Refill(view, count, false);
}

void UICommonLoopListView::Start() { StartRoutine(InitAfterFirstFrame()); }

engine::Routine UICommonLoopListView::InitAfterFirstFrame() {
  co_await engine::EndOfFrame();
  InitScrollView();
}

void UICommonLoopListView::InitScrollView() {
  // Keeps a second call from starting another list on the same scroll rectangle.
  if (_LoopScrollView) return;
  engine::ScrollRect* scroll = _scrollRect.Get();
  if (!scroll || !_uiListItemObject) return;
  engine::SceneObject* area = scroll->sceneObject();
  if (!area->activeSelf()) area->SetActive(true);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  engine::RecyclingListView* view = RecyclingRows::ListOn(*scroll, engine::RecyclingAxis::Arrangement::TopToBottom);
  engine::Ref<UICommonLoopListView> self(this);
  // Starts with 0 rows; the count stored by an earlier MakeList is applied by the refresh below.
  RecyclingRows::Start(*view, _uiListItemName, _uiListItemObject, 0, [self](engine::RecyclingListItem* row, int index) {
    if (self && self->OnUpdateListItem) self->OnUpdateListItem(row, index);
  });
  // Must be set before RefreshList, which returns while this reference is empty.
  _LoopScrollView = view;
  RefreshList();
}

void UICommonLoopListView::MakeList(int count) {
  _makeListCount = count;
  RefreshList();
}

void UICommonLoopListView::RefreshList() {
  engine::RecyclingListView* view = _LoopScrollView.Get();
  // A stored count of 0 needs no refill, as the list was started empty.
  if (!view || _makeListCount <= 0) return;
  RecyclingRows::Refill(view, _makeListCount, true);
}
