/*
 * Keeps nine slots in step with the gear a servant wears, and turns taps on them into tooltips or
 * unequip requests. Setting a servant, or a change in the character inventory while the view is
 * enabled, leads through Refresh to the item-list Set, which redraws slots whose item differs and
 * empties the rest. _slotItems is the shared record: Set and EmptySlot write it, while
 * OnSelectSlot and Unequip read it to learn which item a tap means. Unequipping only sends a
 * request, so the slot changes with a later refresh, not with the tap.
 */
#include "features/servants/ui/detail/UIViewEquipItems.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ReturnServantItem.h"
#include "ui/framework/UiParts.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/widgets/display/UITheme.h"

using Define::Inventory::kCharInven;

namespace {
constexpr int kActionUnequip = 4;
constexpr int kColumns = 3;
}  // namespace

UIViewEquipItems* UIViewEquipItems::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewEquipItems>();
  for (int i = 0; i < kSlots; ++i) {
    engine::SceneObject* slot = UiParts::Panel(root.transform(), "Slot" + std::to_string(i), UITheme::kCard)->sceneObject();
    const float left = static_cast<float>(i % kColumns) / kColumns;
    // Rows are laid from the top edge down: slot 4 is column 1 of row 1, so left is 1/3, top is
    // 2/3 and its lower edge is 1/3. The literal 3 is the row count and must agree with kSlots /
    // kColumns.
    const float top = 1.0f - static_cast<float>(i / kColumns) / 3.0f;
    engine::RectLayout{{left, top - 1.0f / 3.0f}, {left + 1.0f / kColumns, top}, {0.5f, 0.5f}, {0, 0}, {-6, -6},
        std::nullopt}.Place(slot);
    view->_uiViewItem[static_cast<std::size_t>(i)] = slot;
  }
  view->_tooltipPosition = engine::RectTransform::Of(UiParts::Rect(root.transform(), "TooltipPosition"));
  // The listeners look the view up through this Ref at each call, so a click that finds no view
  // does nothing.
  engine::Ref<UIViewEquipItems> self(view);
  for (int i = 0; i < kSlots; ++i) {
    engine::SceneObject& slot = *view->_uiViewItem[static_cast<std::size_t>(i)];
    ItemsFace::Get().SetInvenItemClickListener(slot, [self, i](bool isOn) {
      if (UIViewEquipItems* v = self.Get()) v->OnSelectSlot(i, isOn);
      return true;
    });
    ItemsFace::Get().SetInvenItemDoubleClickListener(slot, [self, i](std::int64_t) {
      if (UIViewEquipItems* v = self.Get()) v->Unequip(i);
    });
  }
  return view;
}

void UIViewEquipItems::OnEnable() {
  engine::Ref<UIViewEquipItems> self(this);
  _itemEventHandle = ItemsFace::Get().AddChangedItemEvent(kCharInven, [self] {
    if (UIViewEquipItems* v = self.Get()) v->Refresh();
  });
}

void UIViewEquipItems::OnDisable() {
  // Zero means nothing is registered, so a repeated disable removes nothing.
  if (_itemEventHandle) ItemsFace::Get().RemoveChangedItemEvent(_itemEventHandle);
  _itemEventHandle = 0;
}

void UIViewEquipItems::Set(const std::shared_ptr<Data::Servant::DataInformation>& servant) {
  _servant = servant;
  Refresh();
}

void UIViewEquipItems::Refresh() {
  // Without a servant the slots keep what they last showed.
  if (!_servant) return;
  Set(ServantEquipment::Worn(_servant->EquippedItemIds()));
}

void UIViewEquipItems::Set(const ServantEquipment::Items& items) {
  // Despite its name, this collects the slots that received an item in this pass. If items land in
  // slots 0 and 4 it ends as {0, 4}, and the closing loop empties the other seven.
  _resetIndex.clear();
  ItemsFace& faces = ItemsFace::Get();
  for (const ServantEquipment::Item& item : items) {
    if (!item || !item->equipped() || item->sort() == "skin") continue;
    const int index = ServantEquipment::GetServantEquipSlotIndex(item->itemData().get());
    if (index < 0) continue;
    ServantEquipment::Item& shown = _slotItems[static_cast<std::size_t>(index)];
    engine::SceneObject* slot = _uiViewItem[static_cast<std::size_t>(index)].Get();
    // Only a different item id causes a redraw, but the record is replaced either way, so later
    // taps work with the newest item object.
    if (slot && (!shown || shown->GetID() != item->GetID())) {
      faces.SetInvenItemData(*slot, *item, InvenItemIconPreset::InventoryEquipped, false, false);
    }
    shown = item;
    _resetIndex.push_back(index);
  }
  for (int i = 0; i < kSlots; ++i) {
    if (std::find(_resetIndex.begin(), _resetIndex.end(), i) == _resetIndex.end()) EmptySlot(i);
  }
}

void UIViewEquipItems::EmptySlot(int index) {
  ServantEquipment::Item& shown = _slotItems[static_cast<std::size_t>(index)];
  // A slot already empty is not drawn again; otherwise a default item with the None preset
  // replaces the old picture.
  if (!shown) return;
  shown.reset();
  if (engine::SceneObject* slot = _uiViewItem[static_cast<std::size_t>(index)].Get()) {
    ItemsFace::Get().SetInvenItemData(*slot, KVNFCopyClass::InvenItem(), InvenItemIconPreset::None, false, false);
  }
}

void UIViewEquipItems::OnSelectSlot(int index, bool isOn) {
  if (index < 0 || index >= kSlots) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  ItemsFace& items = ItemsFace::Get();
  engine::SceneObject* slot = _uiViewItem[static_cast<std::size_t>(index)].Get();
  const ServantEquipment::Item& item = _slotItems[static_cast<std::size_t>(index)];
  // Turning on an empty slot is handled like turning one off, so it does not stay marked as
  // chosen.
  if (!isOn || !item) {
    tooltips.HideTwinTooltip();
    if (slot) {
      items.SetInvenItemToggle(*slot, false);
      items.ActiveInvenItemDoubleClickButton(*slot, false, std::string());
    }
    return;
  }
  engine::Ref<UIViewEquipItems> self(this);
  ServantItemTooltipRequest request;
  request.item = item;
  request.unequip = true;
  if (engine::RectTransform* frame = _tooltipPosition.Get()) request.position = frame->position();
  // The slot index is captured, not the item, so Unequip takes whatever the slot holds when the
  // event arrives.
  request.onEvent = [self, index](int, std::int64_t) {
    if (UIViewEquipItems* v = self.Get()) v->Unequip(index);
  };
  request.onClose = [self, index] {
    UIViewEquipItems* v = self.Get();
    if (!v) return;
    if (engine::SceneObject* chosen = v->_uiViewItem[static_cast<std::size_t>(index)].Get()) {
      ItemsFace::Get().ActiveInvenItemDoubleClickButton(*chosen, false, std::string());
    }
    // Closing clears the toggle of each slot, while the double-tap button is removed just from the
    // slot this tooltip was opened for.
    for (const auto& each : v->_uiViewItem) {
      if (engine::SceneObject* object = each.Get()) ItemsFace::Get().SetInvenItemToggle(*object, false);
    }
  };
  request.extraInsideObjects.emplace_back(sceneObject());
  tooltips.ShowServantItemTwinTooltip(request);
  // A second tap on the chosen slot takes its item off.
  if (slot) items.ActiveInvenItemDoubleClickButton(*slot, true, StringsFace::Text("invenUI_btn_removal"));
}

// Reached from both the double tap and the tooltip, so it checks index, servant and item itself.
// _slotItems is left alone here; only the toggle goes off at once.
void UIViewEquipItems::Unequip(int index) {
  if (index < 0 || index >= kSlots || !_servant) return;
  const ServantEquipment::Item& item = _slotItems[static_cast<std::size_t>(index)];
  if (!item) return;
  Network::Servant::ReturnServantItem::Send(kActionUnequip, _servant->ActorKey, item->GetID());
  if (engine::SceneObject* slot = _uiViewItem[static_cast<std::size_t>(index)].Get()) {
    ItemsFace::Get().SetInvenItemToggle(*slot, false);
  }
}
