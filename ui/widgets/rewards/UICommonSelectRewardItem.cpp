/*
 * Shows one candidate's icon and check mark and passes the icon's presses on. SetData stores the
 * item and the callback and then sets up the icon through ItemsFace; a press returns through
 * OnClickIcon to the callback with this cell as its argument. The cell never checks itself: the
 * receiver of the press calls ShowCheckBox.
 */
#include "ui/widgets/rewards/UICommonSelectRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "ui/framework/UiParts.h"

UICommonSelectRewardItem* UICommonSelectRewardItem::Build(engine::SceneObject& cell) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&cell)) frame->SetSizeDelta({120, 120});
  auto* item = cell.AddComponent<UICommonSelectRewardItem>();
  item->_itemIcon = UiParts::Rect(cell.transform(), "UIInvenItem");
  engine::SceneObject* check = UiParts::Rect(cell.transform(), "_checkBox");
  check->AddComponent<engine::Image>();
  item->_checkBox = check;
  return item;
}

void UICommonSelectRewardItem::SetData(std::shared_ptr<KVNFCopyClass::InvenItem> itemData,
                                       std::function<void(UICommonSelectRewardItem*)> callback) {
  // Only the first call hides the mark; later calls change the item but leave the mark as it was.
  if (!_isInit) {
    _isInit = true;
    ShowCheckBox(false);
  }
  _itemData = std::move(itemData);
  EventOnClickSelect = std::move(callback);
  engine::SceneObject* icon = _itemIcon.Get();
  // With a null item the item and callback are still stored, but the icon keeps its earlier
  // content and listener.
  if (!icon || !_itemData) return;
  ItemsFace::Get().SetInvenItemUseTooltip(*icon, true);
  engine::Ref<UICommonSelectRewardItem> self(this);
  ItemsFace::Get().SetInvenItemClickListener(*icon, [self](bool isOn) { return self ? self->OnClickIcon(isOn) : true; });
  ItemsFace::Get().SetInvenItemData(*icon, *_itemData, InvenItemIconPreset::InventoryTooltip, false, false);
}

bool UICommonSelectRewardItem::OnClickIcon(bool isOn) {
  // Only a press that turns the toggle on chooses; the tooltip opens either way.
  if (isOn && EventOnClickSelect) EventOnClickSelect(this);
  return true;
}

void UICommonSelectRewardItem::ShowCheckBox(bool isActive) {
  if (engine::SceneObject* check = _checkBox.Get()) check->SetActive(isActive);
}

bool UICommonSelectRewardItem::IsChecked() const {
  engine::SceneObject* check = _checkBox.Get();
  return check && check->activeSelf();
}
