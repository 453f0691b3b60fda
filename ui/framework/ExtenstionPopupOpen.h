#pragma once

#include <string>
#include <vector>

#include "ui/framework/UIPopupOpen.h"
#include "util/CompositeFormat.h"

namespace Shortcut::Popup {

// One-button information popups in one call: a middle-size text section and
// a Confirm button, executed at once.
class ExtenstionPopupOpen {
 public:
  static UIPopupOpen* PresetOneButtonInformation(UIPopupOpen* node, const std::string& text);
  static UIPopupOpen* PresetOneButtonInformationByKey(UIPopupOpen* node, const std::string& key);
  static UIPopupOpen* PresetOneButtonInformationFormatByKey(UIPopupOpen* node, const std::string& key);
};

}  // namespace Shortcut::Popup
