#include "ui/framework/UIViewItemSwitch.h"

#include "net/connector/records/shared_items.pb.h"

namespace UI::Common::PopupWindow {

void UIViewItemSwitch::OnSetContext(const std::shared_ptr<ContextPopupItemSwitch>& context) {
  if (!context) return;
  if (_current && context->CurrentItemInven)
    _current->SetItemData(*context->CurrentItemInven, kPresetInvnetoryEquipment, true, false,
                          context->CurrentItemInven->item().count());
  if (_next && context->NextItemInven)
    _next->SetItemData(*context->NextItemInven, kPresetInvnetoryEquipment, true, false, context->NextItemInven->item().count());
}

}  // namespace UI::Common::PopupWindow
