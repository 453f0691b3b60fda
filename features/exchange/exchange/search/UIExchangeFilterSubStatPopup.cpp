#include "features/exchange/exchange/search/UIExchangeFilterSubStatPopup.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/exchange/exchange/content/ExchangeUiParts.h"
#include "services/StringsFace.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace UI::Exchange {

namespace {
using P = ExchangeUiParts;
}  // namespace

void UIExchangeFilterSubStatPopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UIExchangeFilterSubStatPopup>();
  engine::Transform* t = root.transform();
  popup->_buttonBackground = P::Button(t, "Background", {1280, 720}, {0, 0});
  P::Panel(t, "Window", {900, 600}, {0, 0}, 0.12f);
  P::Label(t, "TitleText", {600, 50}, {0, 260}, 26)->SetText(StringsFace::TextByCache("exchange_sub_option_filter"));
  popup->_listRoot = P::Rect(t, "Options", {860, 440}, {0, 150});
  engine::RichTextLabel* label = nullptr;
  popup->_buttonReset = P::Button(t, "ResetButton", {160, 56}, {-240, -250}, &label);
  P::Write(label, StringsFace::TextByCache("skUI_skResetBtnText"));
  popup->_buttonCancel = P::Button(t, "CancelButton", {160, 56}, {60, -250}, &label);
  P::Write(label, StringsFace::TextByCache("popUp_btn_cancel"));
  popup->_buttonConfirm = P::Button(t, "ConfirmButton", {160, 56}, {240, -250}, &label);
  P::Write(label, StringsFace::TextByCache("popUp_btn_confirm"));
}

void UIExchangeFilterSubStatPopup::InitControl() {
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIExchangeFilterSubStatPopup> self(this);
  auto on = [self](engine::Button* button, std::function<void(UIExchangeFilterSubStatPopup&)> action, UISoundType sound) {
    if (button) EngineEventExtensions::AddListener(button->onClick, [self, action] { if (self) action(*self); }, sound);
  };
  on(_buttonConfirm.Get(), [](UIExchangeFilterSubStatPopup& p) { p.Hide(true); }, UISoundType::ButtonClick);
  on(_buttonReset.Get(), [](UIExchangeFilterSubStatPopup& p) { p.OnClickReset(); }, UISoundType::ButtonClick);
  on(_buttonCancel.Get(), [](UIExchangeFilterSubStatPopup& p) { p.Hide(false); }, UISoundType::PopupClose);
  on(_buttonBackground.Get(), [](UIExchangeFilterSubStatPopup& p) { p.Hide(false); }, UISoundType::PopupClose);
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
    for (std::size_t i = 0; i < _working.size() && i < chosen.size(); ++i) _working[i]._value = chosen[i];
  }
  CloseCallback callback = std::move(_closeCallback);
  _closeCallback = nullptr;
  const std::vector<FilterSubOption> result = _working;
  Close();
  if (callback) callback(isConfirm, result);
}

}  // namespace UI::Exchange
