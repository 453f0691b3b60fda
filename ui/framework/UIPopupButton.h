#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ITutorialDynamicItem.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupButton.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

// One button of a popup window's row, with an optional item cost; a
// tutorial target that answers its index in the row.
class UIPopupButton : public Core::UI::BaseUIView<UIPopupButton>,
                      public Core::UI::IUIContext<ContextPopupButton>,
                      public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a popup's button by (its index as KEY_INT).
  static constexpr const char* kTutorialTag = "d_popup_button";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/UIPopupButton", .OpenMode = Core::UI::OpenMode::Multi, .isPool = true};
  }
  engine::Ref<engine::Image> _background;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _itemCostGroup;
  engine::Ref<engine::SceneObject> _needCountGroup;
  engine::Ref<engine::RichTextLabel> _needCountText;
  engine::Ref<engine::Image> _costItemIcon;
  engine::Ref<engine::RichTextLabel> _nameText;

  static constexpr const char* kBuilder = "UIPopupButton";
  // The button's object tree: its background, button, item cost group and caption.
  static void BuildTemplate(engine::SceneObject& root);

  void OnSetContext(const std::shared_ptr<ContextPopupButton>& context) override;
  // The button's index for the integer-key compare type; 0 otherwise.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  void OnClickButton();
  ContextPopupButton* Request() const { return _request.get(); }

 protected:
  void Awake() override;

 private:
  void RefreshInteractable();

  std::shared_ptr<ContextPopupButton> _request;
};

}  // namespace UI::Common::PopupWindow
