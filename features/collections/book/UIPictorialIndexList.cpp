/*
 * Runs the index column on top of a recycling scroll view. Awake starts a routine that makes the
 * scroll view at the end of the frame; from then on MakeList passes it a count, and it asks for
 * each cell through UpdateIndexItemListener, which calls the stored binder. A count given before
 * that point is not kept, so the owner calls MakeList again once IsInit is true.
 */
#include "features/collections/book/UIPictorialIndexList.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"

UIPictorialIndexList* UIPictorialIndexList::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {300, 560}, {-480, -20});
  auto* list = root->AddComponent<UIPictorialIndexList>();
  engine::Transform* content = nullptr;
  list->_scrollRect = UiParts::ListArea(root->transform(), "ScrollRect", {300, 560}, {0, 0}, UiParts::Flow::Down,
                                        &content, UiParts::ViewportFit::Stretched);
  engine::SceneObject* cell = UIPictorialIndexItem::Build(content);
  // The pattern cell sits inside the scrolled content, so it is switched off to keep it from
  // showing as a row. Further cells come from Build, not from copying it.
  cell->SetActive(false);
  list->_itemObj = cell;
  return list;
}

void UIPictorialIndexList::Awake() { StartRoutine(StartUp()); }

engine::Routine UIPictorialIndexList::StartUp() {
  co_await engine::EndOfFrame();
  if (_isInit || !_scrollRect || !_itemObj) co_return;
  engine::Ref<UIPictorialIndexList> self(this);
  _uiIndexScrollView = RecyclingRows::Vertical<UIPictorialIndexItem>(
      _scrollRect.Get(), _itemObj.Get(),
      [self](int index, UIPictorialIndexItem* cell) {
        if (UIPictorialIndexList* list = self.Get()) list->UpdateIndexItemListener(index, cell);
      },
      {.clone = [](engine::Transform* cellParent) { return UIPictorialIndexItem::Build(cellParent); },
       .measureCorners = true,
       .reverseIndex = ussReverseScrollView});
  // Hide does nothing while _isInit is false, so the flag must be set first or the list would stay
  // visible.
  _isInit = true;
  Hide();
}

void UIPictorialIndexList::UpdateIndexItemListener(int index, UIPictorialIndexItem* cell) {
  if (_onUpdateIndexItemListener && cell) _onUpdateIndexItemListener(index, cell);
}

void UIPictorialIndexList::MakeList(int count, Binder binder) {
  // The binder is stored first because the scroll view may bind cells during its own MakeList, and
  // the old binder would then draw the new rows.
  _onUpdateIndexItemListener = std::move(binder);
  if (_uiIndexScrollView) _uiIndexScrollView->MakeList(count);
}

void UIPictorialIndexList::Refresh() {
  if (_uiIndexScrollView) _uiIndexScrollView->Refresh();
}

void UIPictorialIndexList::SetCorrectionPosition(int startArray) {
  if (_uiIndexScrollView) _uiIndexScrollView->SetContentsPosition(startArray);
}

void UIPictorialIndexList::Show() { sceneObject()->SetActive(true); }

void UIPictorialIndexList::Hide() {
  if (_isInit) sceneObject()->SetActive(false);
}
