#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupAttachTemplate.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace UI::Common::PopupWindow {

// Instantiates its request's template asynchronously under itself; the
// instance goes when the section closes.
class UIViewAttachTemplate : public Core::UI::BaseUIView<UIViewAttachTemplate>,
                             public Core::UI::IUIContext<ContextPopupAttachTemplate> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewAttachTemplate",
            .OpenMode = Core::UI::OpenMode::Multi, .isPool = true};
  }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewAttachTemplate";
  static void BuildTemplate(engine::SceneObject& root);

  void OnSetContext(const std::shared_ptr<ContextPopupAttachTemplate>& context) override;
  void OnClose() override;
  engine::SceneObject* Attached() const { return _attached.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void DropAttached();

  engine::Ref<engine::SceneObject> _attached;
};

}  // namespace UI::Common::PopupWindow
