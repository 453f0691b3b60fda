/*
 * Builds one succession slot and redraws it from the data it is given. SetData does the whole
 * refresh on each call and connects the remove button on the first one; a click then passes the
 * slot's index to the latest callback. The slot decides nothing about the succession itself.
 */
#include "features/enchant/succession/UIEnchantSuccessionSlot.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

// The item and the remove button sit under _root and vanish with it when the slot is empty. The
// tier icons and the hint hang beside _root, so an empty slot can still show them.
UIEnchantSuccessionSlot* UIEnchantSuccessionSlot::BuildTemplate(engine::SceneObject& root) {
  auto* slot = root.AddComponent<UIEnchantSuccessionSlot>();
  engine::Transform* t = root.transform();
  slot->_root = UiParts::Rect(t, "root");
  slot->_invenItem = UiParts::Rect(slot->_root->transform(), "invenItem");
  slot->_removeButton = UiParts::Button(slot->_root->transform(), "removeButton");
  for (int i = 0; i < kTierIcons; ++i) {
    engine::SceneObject* icon = UiParts::Rect(t, "tierIcon" + std::to_string(i));
    // The tier numbers and the hint are drawn over the item and only show:
    // a tap on them reaches the remove button beneath.
    slot->_tierIcons.push_back({icon, UiParts::WithoutTouches(UiParts::RichLabel(icon->transform(), "number"))});
    icon->SetActive(false);
  }
  slot->_emptyText = UiParts::WithoutTouches(UiParts::RichLabel(t, "emptyText"));
  return slot;
}

void UIEnchantSuccessionSlot::InitControl() {
  // SetData comes here on every refresh; without this guard each one would add another listener
  // and a single click would remove several times.
  if (isInit_) return;
  isInit_ = true;
  engine::Ref<UIEnchantSuccessionSlot> self(this);
  if (engine::Button* b = _removeButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] {
      UIEnchantSuccessionSlot* slot = self.Get();
      if (slot && slot->_onRemove) slot->_onRemove(slot->_slotIndex);
    }, UISoundType::ButtonClick);
  }
}

void UIEnchantSuccessionSlot::SetData(int index, const KVNFCopyClass::InvenItem* item, const std::vector<int>& tiers,
                                      std::function<void(int)> onRemove) {
  InitControl();
  _slotIndex = index;
  _onRemove = std::move(onRemove);
  hasItem_ = item != nullptr;
  // An emptied slot goes back to a default item, so Item() does not keep the previous one.
  _item = item ? *item : KVNFCopyClass::InvenItem();
  UiParts::Show(_root, hasItem_);
  if (engine::SceneObject* icon = _invenItem.Get(); icon && item)
    ItemsFace::Get().SetInvenItemData(*icon, *item, InvenItemIconPreset::ItemGrowthViewIcon, false, false);
  const char* emptyKeys[] = {"enchantSuccession_slot1", "enchantSuccession_slot2"};
  // Only slots 0 and 1 have a hint text; the bound also keeps the index inside emptyKeys.
  const bool hint = !hasItem_ && index >= 0 && index < 2;
  UiParts::Show(_emptyText, hint);
  if (hint) UiParts::SetText(_emptyText, StringsFace::Text(emptyKeys[index]));
  for (std::size_t i = 0; i < _tierIcons.size(); ++i) {
    // Tiers {2, 3} show "2" and "3" and hide the third icon. A tier of 0 or less hides its icon,
    // and tiers beyond the last icon are ignored.
    const bool shown = i < tiers.size() && tiers[i] > 0;
    UiParts::Show(_tierIcons[i].icon, shown);
    if (shown) UiParts::SetText(_tierIcons[i].number, std::to_string(tiers[i]));
  }
}
