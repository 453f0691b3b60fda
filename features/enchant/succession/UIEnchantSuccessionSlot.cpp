#include "features/enchant/succession/UIEnchantSuccessionSlot.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantUIParts.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "util/EngineEventExtensions.h"

using UI = EnchantUIParts;

UIEnchantSuccessionSlot* UIEnchantSuccessionSlot::BuildTemplate(engine::SceneObject& root) {
  auto* slot = root.AddComponent<UIEnchantSuccessionSlot>();
  engine::Transform* t = root.transform();
  slot->_root = UI::Part(t, "root");
  slot->_invenItem = UI::Part(slot->_root->transform(), "invenItem");
  slot->_removeButton = UI::ButtonPart(slot->_root->transform(), "removeButton");
  for (int i = 0; i < kTierIcons; ++i) {
    engine::SceneObject* icon = UI::Part(t, "tierIcon" + std::to_string(i));
    slot->_tierIcons.push_back({icon, UI::Label(icon->transform(), "number")});
    icon->SetActive(false);
  }
  slot->_emptyText = UI::Label(t, "emptyText");
  return slot;
}

void UIEnchantSuccessionSlot::InitControl() {
  if (isInit_) return;
  isInit_ = true;
  engine::Ref<UIEnchantSuccessionSlot> self(this);
  if (engine::Button* b = _removeButton.Get()) {
    EngineEventExtensions::AddListener(b->onClick, [self] {
      UIEnchantSuccessionSlot* slot = self.Get();
      if (slot && slot->_onRemove) slot->_onRemove(slot->_slotIndex);
    }, "event:/es2d/ui/UI_common_click");
  }
}

void UIEnchantSuccessionSlot::SetData(int index, const KVNFCopyClass::InvenItem* item, const std::vector<int>& tiers,
                                      std::function<void(int)> onRemove) {
  InitControl();
  _slotIndex = index;
  _onRemove = std::move(onRemove);
  hasItem_ = item != nullptr;
  _item = item ? *item : KVNFCopyClass::InvenItem();
  UI::Show(_root, hasItem_);
  if (engine::SceneObject* icon = _invenItem.Get(); icon && item)
    ItemsFace::Get().SetInvenItemData(*icon, *item, InvenItemIconPreset::ItemGrowthViewIcon, false, false);
  const char* emptyKeys[] = {"enchantSuccession_slot1", "enchantSuccession_slot2"};
  const bool hint = !hasItem_ && index >= 0 && index < 2;
  UI::Show(_emptyText, hint);
  if (hint) UI::Write(_emptyText, StringsFace::Text(emptyKeys[index]));
  for (std::size_t i = 0; i < _tierIcons.size(); ++i) {
    const bool shown = i < tiers.size() && tiers[i] > 0;
    UI::Show(_tierIcons[i].icon, shown);
    if (shown) UI::Write(_tierIcons[i].number, std::to_string(tiers[i]));
  }
}
