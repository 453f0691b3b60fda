/*
 * Builds and fills the vertical list of success rates. BuildTemplate creates the caption, the
 * scroll area and a hidden sample line; OnEnable sets the caption and has MakeList create the list
 * on the first call. Refresh gives the number of lines, and the owner fills each one through
 * UpdateListItemEvent.
 */
#include "features/enchant/multi/UIMultipleEnchantSuccessPercent.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/enchant/enchant/UIMultipleEnchantPercentItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

UIMultipleEnchantSuccessPercent* UIMultipleEnchantSuccessPercent::BuildTemplate(engine::SceneObject& root) {
  auto* widget = root.AddComponent<UIMultipleEnchantSuccessPercent>();
  widget->_titleText = UiParts::RichLabel(root.transform(), "titleText", {400, 32}, {0, 150});
  widget->_itemScrollViewRect = UiParts::ListArea(root.transform(), "itemScrollView", {420, 260}, {0, 0}, UiParts::Flow::Down);
  widget->_uiItemScrollViewItem = UIMultipleEnchantPercentItem::Build(widget->_itemScrollViewRect->content()->transform())
                                      ->GetComponent<UIMultipleEnchantPercentItem>();
  // The sample line is a pattern for the list and must not show as an entry itself.
  widget->_uiItemScrollViewItem->sceneObject()->SetActive(false);
  return widget;
}

void UIMultipleEnchantSuccessPercent::OnEnable() {
  UiParts::SetText(_titleText.Get(), StringsFace::Text("comn_probability_success"));
  MakeList();
}

void UIMultipleEnchantSuccessPercent::MakeList() {
  // OnEnable comes at every showing, but the list is made once and kept with its cells.
  if (_scrollView) return;
  // The list's callback holds a Ref, so a draw after the widget is gone does nothing.
  const engine::Ref<UIMultipleEnchantSuccessPercent> self(this);
  _scrollView = RecyclingRows::Vertical<UIMultipleEnchantPercentItem>(
      _itemScrollViewRect.Get(), _uiItemScrollViewItem.Get(), [self](int index, UIMultipleEnchantPercentItem* cell) {
        if (self && self->UpdateListItemEvent) self->UpdateListItemEvent(index, cell);
      });
  if (_scrollView) _scrollView->MakeList(_listMakeCnt);
}

// Without a list the count is only stored, and MakeList uses it later.
void UIMultipleEnchantSuccessPercent::Refresh(int count) {
  _listMakeCnt = count;
  if (_scrollView) _scrollView->MakeList(count);
}

UIMultipleEnchantPercentItem* UIMultipleEnchantSuccessPercent::Cell(int index) const {
  // With a count of 3, indexes 0 to 2 are looked up, while -1 and 3 give null.
  return _scrollView && index >= 0 && index < _listMakeCnt ? _scrollView->Get(index) : nullptr;
}
