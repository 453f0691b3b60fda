#pragma once

#include <string>

#include "ui/framework/BaseUIContext.h"

namespace UI::Common::PopupWindow {

class UIViewAttachTemplate;

// A section that shows a template of the caller's inside the window.
class ContextPopupAttachTemplate : public Core::UI::BaseUIContext<ContextPopupAttachTemplate, UIViewAttachTemplate> {
 public:
  ContextPopupAttachTemplate();

  std::string Path;

  ContextPopupAttachTemplate* Set(std::string path);
};

}  // namespace UI::Common::PopupWindow
