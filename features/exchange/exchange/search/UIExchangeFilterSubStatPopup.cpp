/*
 * Builds and runs a popup of stat toggles. SetFilterData copies the caller's options and builds
 * one toggle per option in the same order, so option i and toggle i belong together. The player's
 * choices stay in the toggles until Hide writes them into the copy, closes the popup and passes
 * the copy to the callback.
 */
#include "features/exchange/exchange/search/UIExchangeFilterSubStatPopup.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::Exchange {

namespace {}  // namespace

void UIExchangeFilterSubStatPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UIExchangeFilterSubStatPopup>();
  const UITheme::PopupButtons buttons = UITheme::PopupFrame(root.transform(), "exchange_sub_option_filter");
  popup->_buttonBackground = buttons.background;
  popup->_buttonReset = buttons.reset;
  popup->_buttonCancel = buttons.cancel;
  popup->_buttonConfirm = buttons.confirm;
  popup->_listRoot = UiParts::Rect(root.transform(), "Options", {860, 440}, {0, 150});
}

void UIExchangeFilterSubStatPopup::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIExchangeFilterSubStatPopup> self(this);
  UITheme::WirePopup(
      {_buttonBackground.Get(), _buttonReset.Get(), _buttonCancel.Get(), _buttonConfirm.Get()},
      [self] {
        if (self) self->Hide(true);
      },
      [self] {
        if (self) self->OnClickReset();
      },
      [self] {
        if (self) self->Hide(false);
      });
}

void UIExchangeFilterSubStatPopup::SetFilterData(const std::vector<FilterSubOption>& filter, CloseCallback closeCallback) {
  InitControl();
  _closeCallback = std::move(closeCallback);
  _working.clear();
  std::vector<std::string> titles;
  std::vector<bool> chosen;
  for (const FilterSubOption& option : filter) {
    _working.emplace_back(&option);
    titles.push_back(option._statName);
    chosen.push_back(option._value);
  }
  _toggles.Build(_listRoot ? _listRoot->transform() : transform(), "collection_filter_all_stat", titles, chosen);
}

void UIExchangeFilterSubStatPopup::Hide(bool isConfirm) {
  if (isConfirm) {
    const std::vector<bool>& chosen = _toggles.Chosen();
    // The index pairs an option with its toggle, and the test on both sizes keeps the shorter list
    // from being read past its end. After a cancel the copy keeps the values it came with.
    for (std::size_t i = 0; i < _working.size() && i < chosen.size(); ++i) _working[i]._value = chosen[i];
  }
  // Callback and result move to locals before Close, so the call afterwards reads no member.
  // Clearing the member also means that a second Hide answers nobody.
  CloseCallback callback = std::move(_closeCallback);
  _closeCallback = nullptr;
  const std::vector<FilterSubOption> result = _working;
  Close();
  if (callback) callback(isConfirm, result);
}

}  // namespace UI::Exchange
