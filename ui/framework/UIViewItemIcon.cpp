/*
 * Shows a popup's item list as a row of slots taken from a pool, refilled from the start with each
 * new context.
 */
#include "ui/framework/UIViewItemIcon.h"

#include "engine/ui/RectTransform.h"
#include "net/connector/records/shared_items.pb.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {

void UIViewItemIcon::OnSetContext(const std::shared_ptr<ContextPopupItemIcon>& context) {
  // Slots go back before the null check, so a null context leaves the row empty instead of showing
  // the earlier items.
  _slots.ReturnAll();
  if (!context) return;
  for (const auto& item : context->ItemInvens) {
    if (!item) continue;
    // When no slot can be had the item is skipped.
    if (IPopupItemSlot* slot = _slots.Take(transform()))
      slot->SetItemData(*item, 0, context->IsUseTooltip, !context->IsUseToggle, item->item().count());
  }
}

void UIViewItemIcon::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 130});
  root.AddComponent<UIViewItemIcon>();
  // The item icons line up side by side, centred.
  UiParts::Row(&root, 12);
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
