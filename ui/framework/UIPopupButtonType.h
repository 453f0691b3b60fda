#pragma once

#include <cstdint>
#include <string>

namespace UI::Common::PopupWindow {

// The look and default caption of a popup window button.
enum class UIPopupButtonType : std::int32_t { Confirm = 0, Cancel = 1 };

// The background sprite name and the caption string key of a type.
const char* BackgroundSpriteOf(UIPopupButtonType type);
const char* CaptionKeyOf(UIPopupButtonType type);
// "UI/Mirel/Common/" + sprite name + ".png".
std::string BackgroundAddressOf(UIPopupButtonType type);

}  // namespace UI::Common::PopupWindow
