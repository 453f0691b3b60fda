/*
 * Chooses a popup button's background sprite and caption key from its type. Cancel gets its own
 * pair, and every other value, known or not, falls to the confirm look.
 */
#include "ui/framework/UIPopupButtonType.h"

namespace UI::Common::PopupWindow {

const char* BackgroundSpriteOf(UIPopupButtonType type) {
  return type == UIPopupButtonType::Cancel ? "qb_common_pop_btn_red" : "qb_common_pop_btn_nomal";
}

const char* CaptionKeyOf(UIPopupButtonType type) {
  return type == UIPopupButtonType::Cancel ? "popUp_btn_cancel" : "popUp_btn_confirm";
}

std::string BackgroundAddressOf(UIPopupButtonType type) {
  return std::string("UI/Mirel/Common/") + BackgroundSpriteOf(type) + ".png";
}

}  // namespace UI::Common::PopupWindow
