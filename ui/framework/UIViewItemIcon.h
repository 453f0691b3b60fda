/*
 * A popup section showing a list of items as icons; its template is built in code and its contents
 * come from the context handed to OnSetContext.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/PopupItemSlots.h"

namespace UI::Common::PopupWindow {

class UIViewItemIcon : public Core::UI::BaseUIView<UIViewItemIcon>, public Core::UI::IUIContext<ContextPopupItemIcon> {
 public:
  static Core::UI::OptionAttribute ViewOption() { return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewItemIcon"}; }
  // The template builder: the section's parts, laid out to fit the
  // popup window's content column.
  static constexpr const char* kBuilder = "UIViewItemIcon";
  static void BuildTemplate(engine::SceneObject& root);

  // Replaces the whole list on each call; null entries in the context's list take up no slot.
  void OnSetContext(const std::shared_ptr<ContextPopupItemIcon>& context) override;
  int SlotCount() const { return _slots.Count(); }

 private:
  // Holds the slots between contexts, so a later list can be shown through the same pool.
  PopupItemSlots _slots;
};

}  // namespace UI::Common::PopupWindow
