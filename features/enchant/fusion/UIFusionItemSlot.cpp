/*
 * Shows one fusion slot, which holds either a registered costume or an extra material given by key
 * and count. Both go through ShowIcon, which keeps a copy of the item and wires the icon's touch;
 * _isExtra then decides which tooltip a touch opens. Taking a costume out, by the remove button or
 * the tooltip, ends in OnClickRemove, which raises an event with the slot's Index. The slot does
 * not empty itself there: its content stays until SetEmpty or SetSocketItem is called.
 */
#include "features/enchant/fusion/UIFusionItemSlot.h"

#include <string>

#include "data/rows/ActorKlassType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/enchant/fusion/FusionTabLabels.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "util/MirelUtil.h"
#include "util/ExtensionSceneObject.h"

namespace {

// The cancel button of an item tooltip (UIItemTooltipEventType).
constexpr int kCancelTooltipEvent = 6;

}  // namespace

UIFusionItemSlot* UIFusionItemSlot::BuildTemplate(engine::SceneObject& root) {
  auto* slot = root.AddComponent<UIFusionItemSlot>();
  slot->_gradeBG = UiParts::Image(root.transform(), "GradeBG");
  slot->_uiInvenItem = UiParts::Rect(root.transform(), "UIInvenItem");
  slot->_countText = UiParts::MarkupLabel(root.transform(), "CountText");
  engine::SceneObject* remove = UiParts::Rect(root.transform(), "RemoveButton");
  remove->AddComponent<engine::Image>();
  slot->_removeBtn = remove->AddComponent<engine::Button>();
  slot->_canFusionEffect = UiParts::Rect(root.transform(), "CanFusionEffect");
  slot->SetEmpty();
  return slot;
}

void UIFusionItemSlot::Start() {
  engine::Ref<UIFusionItemSlot> self(this);
  if (engine::Button* remove = _removeBtn.Get()) {
    remove->onClick.Add([self] {
      if (UIFusionItemSlot* slot = self.Get()) slot->OnClickRemove();
    });
  }
}

void UIFusionItemSlot::OnClickRemove() {
  if (!_uiInvenItem.Get()) return;
  // Hidden before the event, not after: a listener may fill the slot again during the call, and
  // that turns the button back on.
  if (engine::Button* remove = _removeBtn.Get()) Core::ExtensionSceneObject::SetShown(remove->sceneObject(), false);
  FusionWindowState::getDefault()->CostumeSlotRemoved.Invoke(Index);
}

void UIFusionItemSlot::ShowIcon(const KVNF::InvenItem& record, bool shortOf) {
  engine::SceneObject* icon = _uiInvenItem.Get();
  if (!icon) return;
  // A new object each time, not the old one overwritten, so a tooltip request still holding the
  // earlier item keeps its data unchanged.
  _item = std::make_shared<KVNFCopyClass::InvenItem>();
  _item->CopyEx(record);
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(*icon, *_item, InvenItemIconPreset::InventoryNormal, false, false);
  engine::Ref<UIFusionItemSlot> self(this);
  // The listener's result tells the list service whether the touch was taken; a slot that is gone
  // answers false.
  items.SetInvenItemClickListener(*icon, [self](bool isOn) {
    UIFusionItemSlot* slot = self.Get();
    return slot && slot->OnClickInvenItem(isOn);
  });
  Core::ExtensionSceneObject::SetShown(icon, true);
  _shownKey = record.item().key();
  _isShort = shortOf;
  if (engine::Text* count = _countText.Get()) {
    count->SetColor(shortOf ? FusionTabLabels::kInactiveColor : FusionTabLabels::kActiveColor);
  }
  // An extra material the player holds too little of is drawn greyed.
  items.SetInvenItemUIActive(*icon, !shortOf, ActorKlassType::None);
}

// Turns the remove button on, while SetGradeBG turns it off. Set the grade first when the costume
// should be removable.
void UIFusionItemSlot::SetSocketItem(const KVNF::InvenItem& item) {
  ShowIcon(item, false);
  _isExtra = false;
  if (engine::Text* count = _countText.Get()) Core::ExtensionSceneObject::SetShown(count->sceneObject(), false);
  if (engine::Button* remove = _removeBtn.Get()) Core::ExtensionSceneObject::SetShown(remove->sceneObject(), true);
}

void UIFusionItemSlot::SetSocketItem(int itemKey, int count) {
  // A key of zero or less means no material and clears the slot.
  if (itemKey <= 0) {
    SetEmpty();
    return;
  }
  // A stand-alone record with just key and count, enough to draw the icon.
  KVNF::InvenItem record;
  record.mutable_item()->set_key(itemKey);
  record.mutable_item()->set_count(count);
  // Short means holding fewer than needed: with 3 needed, 2 held is short and 3 is enough. It
  // changes both the count's colour and the icon.
  ShowIcon(record, ItemsFace::Get().GetHaveInvenItemCount(itemKey) < count);
  _isExtra = true;
  if (engine::Text* label = _countText.Get()) {
    label->SetText(std::to_string(count));
    Core::ExtensionSceneObject::SetShown(label->sceneObject(), true);
  }
  // A material is not registered by the player, so it cannot be taken out.
  if (engine::Button* remove = _removeBtn.Get()) Core::ExtensionSceneObject::SetShown(remove->sceneObject(), false);
}

// Returns true when the touch leads to a tooltip. Switching the icon off, or touching an empty
// slot, gives false.
bool UIFusionItemSlot::OnClickInvenItem(bool isOn) {
  if (!isOn || !_item) return false;
  ItemIconTooltipRequest request;
  request.parent = TooltipPosition.Get();
  engine::Ref<UIFusionItemSlot> self(this);
  // Closing the tooltip switches the icon off, so that the next touch counts as switching it on
  // and opens the tooltip again.
  request.onClose = [self] {
    UIFusionItemSlot* slot = self.Get();
    if (slot && slot->_uiInvenItem.Get()) ItemsFace::Get().SetInvenItemToggle(*slot->_uiInvenItem, false);
  };
  if (_isExtra) {
    // The material's full record (its name and description) comes from the
    // item service, from the server when it is not known yet.
    ItemsFace::Get().GetCurrencyItemInfo(_shownKey, [self, request](std::shared_ptr<KVNFCopyClass::InvenItem> record) mutable {
      // The answer may come late. It is dropped when there is no record, the slot is gone, or the
      // slot has since taken a costume.
      if (!record || !self || !self->_isExtra) return;
      request.item = std::move(record);
      TooltipsFace::Get().ShowItemIconSingleTooltip(request);
    });
    return true;
  }
  // The registered costume's tooltip offers taking it out, as the remove
  // button does.
  request.item = _item;
  request.buttons = ItemIconTooltipRequest::Buttons::Cancel;
  // Other tooltip events are ignored. The item id is not needed, as the slot reports itself by
  // Index.
  request.onRightEvent = [self](int eventType, std::int64_t /*itemId*/) {
    UIFusionItemSlot* slot = self.Get();
    if (slot && eventType == kCancelTooltipEvent) slot->OnClickRemove();
  };
  TooltipsFace::Get().ShowItemIconTwinTooltip(request);
  return true;
}

// Rarity 0 or less hides the background. The remove button is hidden whatever the rarity, which
// suits a slot showing only a grade.
void UIFusionItemSlot::SetGradeBG(int rarity) {
  if (engine::Image* bg = _gradeBG.Get()) {
    bg->SetColor(MirelUtil::GetGradeColor(rarity));
    Core::ExtensionSceneObject::SetShown(bg->sceneObject(), rarity > 0);
  }
  if (engine::Button* remove = _removeBtn.Get()) Core::ExtensionSceneObject::SetShown(remove->sceneObject(), false);
}

void UIFusionItemSlot::SetEmpty() {
  _shownKey = 0;
  // Without an item OnClickInvenItem refuses touches, even if the icon still passes one on.
  _item.reset();
  _isShort = false;
  Core::ExtensionSceneObject::SetShown(_uiInvenItem.Get(), false);
  if (engine::Image* bg = _gradeBG.Get()) Core::ExtensionSceneObject::SetShown(bg->sceneObject(), false);
  if (engine::Text* count = _countText.Get()) Core::ExtensionSceneObject::SetShown(count->sceneObject(), false);
  if (engine::Button* remove = _removeBtn.Get()) Core::ExtensionSceneObject::SetShown(remove->sceneObject(), false);
  // The ready effect goes off as well, so it has to be asked for again once the slot is refilled.
  Core::ExtensionSceneObject::SetShown(_canFusionEffect.Get(), false);
}

void UIFusionItemSlot::ShowCanFusionEffect(bool on) {
  Core::ExtensionSceneObject::SetShown(_canFusionEffect.Get(), on);
}
