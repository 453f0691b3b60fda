#pragma once

#include <memory>

#include "engine/core/SceneObject.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupItemSwitch.h"
#include "ui/framework/IPopupItemSlot.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

class UIViewItemSwitch : public Core::UI::BaseUIView<UIViewItemSwitch>,
                         public Core::UI::IUIContext<ContextPopupItemSwitch> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewItemSwitch"};
  }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewItemSwitch";
  static void BuildTemplate(engine::SceneObject& root);
  // The equipment preset of the item icons.
  static constexpr int kPresetInvnetoryEquipment = 2;

  // The current and the next icon (set by the template).
  IPopupItemSlot* _current = nullptr;
  IPopupItemSlot* _next = nullptr;

  void OnSetContext(const std::shared_ptr<ContextPopupItemSwitch>& context) override;
};

}  // namespace UI::Common::PopupWindow
