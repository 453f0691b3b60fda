#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupTextField.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

// The text entry section. Every edit passes the request's filter, whose
// result replaces the typed text; a request without a filter keeps what is
// typed.
class UIViewTextField : public Core::UI::BaseUIView<UIViewTextField>,
                        public Core::UI::IUIContext<ContextPopupTextField> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewTextField", .OpenMode = Core::UI::OpenMode::Multi,
            .isPool = true};
  }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewTextField";
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::InputField> _inputField;
  engine::Ref<engine::RichTextLabel> _placeholder;

  void OnSetContext(const std::shared_ptr<ContextPopupTextField>& context) override;

 protected:
  void Awake() override;

 private:
  void OnChanged(const std::string& text);

  std::shared_ptr<ContextPopupTextField> _request;
};

}  // namespace UI::Common::PopupWindow
