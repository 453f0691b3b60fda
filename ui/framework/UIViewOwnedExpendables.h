/*
 * A popup section for the owned count of one item, holding one loaded sprite that it must release
 * itself.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupOwnedExpendables.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

class UIViewOwnedExpendables : public Core::UI::BaseUIView<UIViewOwnedExpendables>,
                               public Core::UI::IUIContext<ContextPopupOwnedExpendables> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    // Several of these can be open together, and the view is marked for pooling, so OnSetContext
    // has to cope with an instance that still carries an earlier item's icon.
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewOwnedExpendables",
            .OpenMode = Core::UI::OpenMode::Multi, .isPool = true};
  }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewOwnedExpendables";
  static void BuildTemplate(engine::SceneObject& root);

  // Set by BuildTemplate; the .cpp reads them through Get and checks the icon for null before use.
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RichTextLabel> _countText;

  void OnSetContext(const std::shared_ptr<ContextPopupOwnedExpendables>& context) override;

 protected:
  void OnDestroy() override;

 private:
  void ReleaseIcon();

  // The latest context, null included; holding it keeps the context alive until the next one
  // arrives.
  std::shared_ptr<ContextPopupOwnedExpendables> _request;
};

}  // namespace UI::Common::PopupWindow
