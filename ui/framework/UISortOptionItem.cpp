/*
 * Fills one sort entry and reports its clicks by index. Start adds a single button handler that
 * reads the callback and index at click time, so Set may come before or after Start and be
 * repeated without adding handlers.
 */
#include "ui/framework/UISortOptionItem.h"

#include "engine/core/SceneObject.h"
#include "ui/framework/ExtensionRichTextLabel.h"

void UISortOptionItem::Start() {
  if (engine::Button* button = _sortBtn.Get()) {
    button->onClick.Add([self = engine::Ref<UISortOptionItem>(this)] {
      // The Ref covers an item destroyed before the click, the second test an item that Set has
      // not yet given a callback.
      if (UISortOptionItem* item = self.Get(); item && item->_onClickCallback) item->_onClickCallback(item->_index);
    });
  }
}

void UISortOptionItem::Set(int index, const std::string& titleTextKey, bool isSelected, bool isAscending,
                           std::function<void(int)> onClickCallback) {
  _onClickCallback = std::move(onClickCallback);
  _index = index;
  SetTitleTextByKey(titleTextKey);
  ShowSelectedImg(isSelected);
  // Each call also hides the opposite arrow, so a reused item never shows both.
  if (isAscending) {
    ShowArrowUpImg();
  } else {
    ShowArrowDownImg();
  }
}

void UISortOptionItem::SetTitleTextByKey(const std::string& key) { ExtensionRichTextLabel::SetTextByKey(_titleText.Get(), key); }
void UISortOptionItem::SetTitleText(const std::string& text) { ExtensionRichTextLabel::SetText(_titleText.Get(), text); }

void UISortOptionItem::ShowArrowUpImg() {
  if (_arrowUpImg) _arrowUpImg->SetActive(true);
  if (_arrowDownImg) _arrowDownImg->SetActive(false);
}

void UISortOptionItem::ShowArrowDownImg() {
  if (_arrowUpImg) _arrowUpImg->SetActive(false);
  if (_arrowDownImg) _arrowDownImg->SetActive(true);
}

void UISortOptionItem::ShowSelectedImg(bool active) {
  if (_selectedImg) _selectedImg->SetActive(active);
}

void UISortOptionItem::SetButtonInteraction(bool isInteractable) {
  if (engine::Button* button = _sortBtn.Get()) button->SetInteractable(isInteractable);
  // A disabled entry has its title at half opacity. Both states write white, so any other title
  // colour set before is lost.
  if (engine::RichTextLabel* title = _titleText.Get()) title->SetColor(engine::Color(1.0f, 1.0f, 1.0f, isInteractable ? 1.0f : 0.5f));
}
