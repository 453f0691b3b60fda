#include "ui/framework/UIViewItemIcon.h"

#include "net/connector/records/shared_items.pb.h"

namespace UI::Common::PopupWindow {

void UIViewItemIcon::OnSetContext(const std::shared_ptr<ContextPopupItemIcon>& context) {
  _slots.ReturnAll();
  if (!context) return;
  for (const auto& item : context->ItemInvens) {
    if (!item) continue;
    if (IPopupItemSlot* slot = _slots.Take(transform()))
      slot->SetItemData(*item, 0, context->IsUseTooltip, !context->IsUseToggle, item->item().count());
  }
}

}  // namespace UI::Common::PopupWindow
