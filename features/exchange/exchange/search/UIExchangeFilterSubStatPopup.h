#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "features/exchange/exchange/model/FilterSubOption.h"
#include "features/exchange/exchange/search/ExchangeFilterToggles.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace UI::Exchange {

// The sub-stat filter popup of the exchange search: one toggle per extra
// stat of the selected item on a working copy; confirm hands the copy back
// (answer true), cancel and the background do not (answer false), reset
// deselects every stat.
class UIExchangeFilterSubStatPopup : public Core::UI::BaseUIView<UIExchangeFilterSubStatPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Exchange/UIExchangeFilterSubStatPopup";
  static constexpr const char* kBuilder = "UIExchangeFilterSubStatPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Popup, .isPool = false};
  }
  using CloseCallback = std::function<void(bool isConfirm, const std::vector<FilterSubOption>& filters)>;

  static void BuildTemplate(engine::SceneObject& root);

  void SetFilterData(const std::vector<FilterSubOption>& filter, CloseCallback closeCallback);
  void Hide(bool isConfirm);
  void OnClickReset() { _toggles.Reset(); }
  ExchangeFilterToggles& Toggles() { return _toggles; }

  engine::Ref<engine::SceneObject> _listRoot;
  engine::Ref<engine::Button> _buttonConfirm;
  engine::Ref<engine::Button> _buttonCancel;
  engine::Ref<engine::Button> _buttonReset;
  engine::Ref<engine::Button> _buttonBackground;

 private:
  void InitControl();

  bool _isInit = false;
  std::vector<FilterSubOption> _working;
  ExchangeFilterToggles _toggles;
  CloseCallback _closeCallback;
};

}  // namespace UI::Exchange
