/*
 * Passes a button click on to OnPress, looking the icon up again at click time and skipping null.
 */
#include "ui/framework/UIContentGuideIcon.h"

namespace UI::Common::PopupWindow {

void UIContentGuideIcon::Awake() {
  if (engine::Button* button = _button.Get()) {
    button->onClick.Add([self = engine::Ref<UIContentGuideIcon>(this)] {
      if (UIContentGuideIcon* icon = self.Get(); icon && icon->OnPress) icon->OnPress(icon);
    });
  }
}

}  // namespace UI::Common::PopupWindow
