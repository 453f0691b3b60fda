/*
 * Declares the popup section that pairs a label with an on/off box. BuildTemplate creates both
 * parts and fills _label and _toggle. OnSetContext then shows a request and keeps it, and Awake's
 * handler reports changes to the request kept at that moment.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupToggle.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

class UIViewToggle : public Core::UI::BaseUIView<UIViewToggle>, public Core::UI::IUIContext<ContextPopupToggle> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewToggle", .OpenMode = Core::UI::OpenMode::Multi,
            .isPool = true};
  }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewToggle";
  static void BuildTemplate(engine::SceneObject& root);

  // Both references are set by BuildTemplate; OnSetContext skips whichever is empty.
  engine::Ref<engine::RichTextLabel> _label;
  engine::Ref<Core::UI::View::Element::ElementToggle> _toggle;

  void OnSetContext(const std::shared_ptr<ContextPopupToggle>& context) override;
  // The setters change the label only and leave the toggle and the request alone.
  UIViewToggle* Set(const std::string& text);
  UIViewToggle* SetByKey(const std::string& key);
  UIViewToggle* SetFormatByKey(const std::string& key, const std::vector<CompositeFormat::Arg>& args);

 protected:
  void Awake() override;

 private:
  // Shared with whoever made the request and held until the next OnSetContext, so its OnToggle
  // stays callable while the section is shown.
  std::shared_ptr<ContextPopupToggle> _request;
};

}  // namespace UI::Common::PopupWindow
