/*
 * Holds the path of the template that a window section is to show; Set takes the string over and
 * returns the object, so calls chain.
 */
#include "ui/framework/ContextPopupAttachTemplate.h"

#include "ui/framework/UIViewAttachTemplate.h"

namespace UI::Common::PopupWindow {

ContextPopupAttachTemplate::ContextPopupAttachTemplate() = default;

ContextPopupAttachTemplate* ContextPopupAttachTemplate::Set(std::string path) {
  Path = std::move(path);
  return this;
}

}  // namespace UI::Common::PopupWindow
