/*
 * Declares the popup section that shows one text. BuildTemplate creates the label and stores it in
 * _label, which OnSetContext and the setters then write to. The view keeps no copy of its request,
 * so a later change to the request shows only after another OnSetContext.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

// The text section's view.
class UIViewText : public Core::UI::BaseUIView<UIViewText>, public Core::UI::IUIContext<ContextPopupText> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewText", .OpenMode = Core::UI::OpenMode::Multi,
            .isPool = true};
  }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewText";
  static void BuildTemplate(engine::SceneObject& root);

  // Set by BuildTemplate; OnSetContext does nothing while it is empty.
  engine::Ref<engine::RichTextLabel> _label;

  void OnSetContext(const std::shared_ptr<ContextPopupText>& context) override;
  // The setters return this view, so calls can be chained.
  UIViewText* Set(const std::string& text);
  UIViewText* SetByKey(const std::string& key);
  UIViewText* SetFormatByKey(const std::string& key, const std::vector<CompositeFormat::Arg>& args);
};

}  // namespace UI::Common::PopupWindow
