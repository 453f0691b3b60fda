#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/exchange/exchange/model/FilterGroupMainOption.h"
#include "features/exchange/exchange/search/ExchangeFilterToggles.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class ScrollRect;
}  // namespace engine

namespace UI::Exchange {

// The main filter popup of the exchange search: one toggle list per filter
// group (tier, rarity, enchant level, attribute, item skill) on a working
// copy of the search's groups. Confirm hands the copy back (answer true);
// cancel and the background leave the search's groups as they were
// (answer false); reset clears every group's choice.
class UIExchangeFilterMainPopup : public Core::UI::BaseUIView<UIExchangeFilterMainPopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Exchange/UIExchangeFilterMainPopup";
  static constexpr const char* kBuilder = "UIExchangeFilterMainPopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Popup, .isPool = false};
  }
  using CloseCallback = std::function<void(bool isConfirm, const std::vector<FilterGroupMainOption>& filters)>;

  static void BuildTemplate(engine::SceneObject& root);
  // The title key of a group's kind.
  static std::string GetGroupTitle(const std::string& groupType);

  void SetFilterData(const std::vector<FilterGroupMainOption>& filterList, CloseCallback closeCallback);
  void Hide(bool isConfirm);
  bool IsShow() const;
  void OnClickReset();
  // The toggles of a group (for the screen and its tests).
  ExchangeFilterToggles* Group(int index);

  // The groups stand one under the other in a scrolling list inside the
  // window (five kinds do not fit its height at once).
  engine::Ref<engine::ScrollRect> _groupList;
  engine::Ref<engine::SceneObject> _groupRoot;
  engine::Ref<engine::Button> _buttonConfirm;
  engine::Ref<engine::Button> _buttonCancel;
  engine::Ref<engine::Button> _buttonReset;
  engine::Ref<engine::Button> _buttonBackground;

 private:
  void InitControl();

  bool _isInit = false;
  std::vector<FilterGroupMainOption> _working;
  std::vector<std::unique_ptr<ExchangeFilterToggles>> _groups;
  CloseCallback _closeCallback;
};

}  // namespace UI::Exchange
