/*
 * Shows an item beside the one it changes to, as two slots with an arrow between them.
 * BuildTemplate makes both slots once, and OnSetContext only writes new item data into them.
 */
#include "ui/framework/UIViewItemSwitch.h"

#include "engine/ui/RectTransform.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

namespace UI::Common::PopupWindow {

void UIViewItemSwitch::OnSetContext(const std::shared_ptr<ContextPopupItemSwitch>& context) {
  // A null context changes nothing: both slots keep what they last showed.
  if (!context) return;
  // The two sides are filled independently, so one missing slot or item doesn't stop the other
  // side.
  if (_current && context->CurrentItemInven)
    _current->SetItemData(*context->CurrentItemInven, kPresetInvnetoryEquipment, true, false,
                          context->CurrentItemInven->item().count());
  if (_next && context->NextItemInven)
    _next->SetItemData(*context->NextItemInven, kPresetInvnetoryEquipment, true, false, context->NextItemInven->item().count());
}

void UIViewItemSwitch::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  engine::RectTransform::Of(&root)->SetSizeDelta({1100, 130});
  auto* view = root.AddComponent<UIViewItemSwitch>();
  // The current item, an arrow, then the item it changes to.
  UiParts::Row(&root, 40);
  // Children are made in reading order, since the row lays them out side by side: current, arrow,
  // next.
  view->_current = ItemsFace::Get().CreateInvenItemSlot(root.transform());
  UiParts::WithoutTouches(UiParts::Panel(root.transform(), "Arrow", {60, 24}, {0, 0}, engine::Color(1, 1, 1, 0.8f)));
  view->_next = ItemsFace::Get().CreateInvenItemSlot(root.transform());
  root.SetActive(wasActive);
}

}  // namespace UI::Common::PopupWindow
