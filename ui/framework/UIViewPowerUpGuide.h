#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupPowerUpGuide.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UIContentGuideIcon.h"

namespace UI::Common::PopupWindow {

// Content guide icons; a press closes the popup windows (unless the guide
// keeps them) and starts its tutorial or sends its move request.
class UIViewPowerUpGuide : public Core::UI::BaseUIView<UIViewPowerUpGuide>,
                           public Core::UI::IUIContext<ContextPopupPowerUpGuide> {
 public:
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPowerUpGuide", .OpenMode = Core::UI::OpenMode::Multi};
  }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewPowerUpGuide";
  static void BuildTemplate(engine::SceneObject& root);
  // The attribution event recorded when the guide is shown.
  static constexpr int kAttributionManualKey = 10;

  engine::Ref<engine::RectTransform> _root;
  // Makes an icon widget under the parent (set by the template).
  std::function<UIContentGuideIcon*(engine::Transform* parent)> _iconFactory;

  void OnSetContext(const std::shared_ptr<ContextPopupPowerUpGuide>& context) override;
  static void OnPressIcon(std::int64_t key);
  int IconCount() const { return static_cast<int>(_icons.size()); }

 private:
  UIContentGuideIcon* TakeIcon();

  std::vector<engine::Ref<UIContentGuideIcon>> _icons;
  int _used = 0;
};

}  // namespace UI::Common::PopupWindow
