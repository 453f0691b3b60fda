/*
 * Keeps the map of items ticked for disassembly, keyed by item id, and decides what a touch does
 * to it. HandleItemSelection either unticks the item or sends it through the checks of
 * AddMultiDisassembleItem, whose answer arrives by a Result callback, at once or after a stack
 * popup, and ApplyOffer then updates map and icon. SelectAllTargetItems fills the same map
 * directly, without those checks or the popup. The screen is reached through optional callbacks
 * and through events. Leaving the mode empties the map.
 */
#include "features/items/inventory/InventoryMultiSelectManager.h"

#include "engine/ui/Toggle.h"
#include "features/items/inventory/InventoryScreenParts.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupSlider.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

InventoryMultiSelectManager::InventoryMultiSelectManager()
    : shownIconLookup_([](std::int64_t itemId) { return InventoryScreenParts::ShownIcon(itemId); }) {}

void InventoryMultiSelectManager::Initialize() {
  // The reset comes before the forwarding handler is attached, so on a first call it does not
  // reach OnMultiSelectModeChanged.
  _isMultipleSelectMode.SetValue(false);
  _multiSelectedItems.clear();
  _isMultipleSelectMode.Attach([this](const bool& on) { OnMultiSelectModeChanged.Invoke(on); });
}

void InventoryMultiSelectManager::SetCallbacks(std::function<void()> onValueChangedInventoryItemList,
                                               std::function<void()> toggleAllOffAction,
                                               EquippedFinder getEquippedItemFunc, ShowTooltip showTooltipAction,
                                               std::function<void()> hideAllTooltipsAction,
                                               std::function<bool(const Item&)> checkVisibleItemIconFunc) {
  _onValueChangedInventoryItemList = std::move(onValueChangedInventoryItemList);
  _toggleAllOffAction = std::move(toggleAllOffAction);
  _getEquippedItemFunc = std::move(getEquippedItemFunc);
  _showTooltipAction = std::move(showTooltipAction);
  _hideAllTooltipsAction = std::move(hideAllTooltipsAction);
  _checkVisibleItemIconFunc = std::move(checkVisibleItemIconFunc);
}

void InventoryMultiSelectManager::SetMultipleSelectMode(bool value, int maxCount) {
  // The maximum is taken over only when the mode flips: on with 5, then on with 10, keeps 5.
  if (IsMultiSelectMode() == value) return;
  _isMultipleSelectMode.SetValue(value);
  _multipleSelectCountMax = maxCount;
  if (!value) {
    // The map is emptied first, so the toggle callback already finds nothing selected.
    Clear();
    ToggleAllOff();
  }
}

// The event fires even if nothing was ticked, and it stands for the whole batch: OnItemDeselected
// is not raised per item and the list callback does not run.
void InventoryMultiSelectManager::Clear() {
  _multiSelectedItems.clear();
  OnAllItemsCleared.Invoke();
}

void InventoryMultiSelectManager::ToggleAllOff() const {
  if (_toggleAllOffAction) _toggleAllOffAction();
}

void InventoryMultiSelectManager::ListChanged() const {
  if (_onValueChangedInventoryItemList) _onValueChangedInventoryItemList();
}

void InventoryMultiSelectManager::Refuse(const char* messageKey) {
  HudFace::Get().OpenTopMessageByKey(messageKey);
  EngineEventExtensions::Play(UISoundType::CantClick);
}

// False means the mode is off and the caller must handle the touch itself. True means the touch is
// used up, even if it was refused or carried no item.
bool InventoryMultiSelectManager::HandleItemSelection(UIInvenItem* uiInvenItem, const Item& invenItem,
                                                      InventoryControlType /*showType*/, EquipmentMode equipMode,
                                                      const std::vector<Item>* equippedList) {
  if (!IsMultiSelectMode()) return false;
  const Item item = invenItem ? invenItem : (uiInvenItem ? uiInvenItem->InvenItem() : nullptr);
  if (!item) return true;
  // Unticking is tested before the maximum, so a full selection can still be reduced. With a
  // maximum of 2 and two items ticked, a third fails 2 < 2 and gets the sound without a message.
  if (uiInvenItem && IsItemSelected(item->Id())) {
    DeselectItem(*uiInvenItem);
  } else if (SelectedItemCount() < _multipleSelectCountMax) {
    // The popup may answer later: the equipped list is copied.
    std::weak_ptr<bool> alive = alive_;
    // A null list becomes an empty vector, so the finder in ApplyOffer gets a valid pointer either
    // way.
    std::vector<Item> equipped = equippedList ? *equippedList : std::vector<Item>{};
    AddMultiDisassembleItem(item, [this, alive, item, equipMode, equipped](std::optional<MultiSelectItemInformation> entry) {
      if (alive.lock()) ApplyOffer(item, equipMode, &equipped, entry);
    });
  } else {
    EngineEventExtensions::Play(UISoundType::CantClick);
  }
  return true;
}

void InventoryMultiSelectManager::DeselectItem(UIInvenItem& icon) {
  const std::int64_t id = icon.InvenItem() ? icon.InvenItem()->Id() : 0;
  // The entry goes before the callbacks and the event run, so listeners that read the selection no
  // longer see the item.
  _multiSelectedItems.erase(id);
  if (_hideAllTooltipsAction) _hideAllTooltipsAction();
  icon.ActiveCheckIcon(false, 1);
  if (engine::Toggle* toggle = icon.Toggle()) toggle->SetInteractable(true);
  EngineEventExtensions::Play(UISoundType::SelectCancel);
  ToggleAllOff();
  ListChanged();
  OnItemDeselected.Invoke(id);
}

// Null passes as allowed. A refusal shows its own message, so the caller only has to stop.
bool InventoryMultiSelectManager::CheckDisassemble(const Item& item) const {
  if (!item || DEZExtensions::IsEnable(item->record(), kEnableDisassemble)) return true;
  Refuse("invenUI_disassemble_item");
  return false;
}

// Count is the number offered and BeforeCount the whole stack with its worn copies: a stack of 2
// with 1 worn gives 1 and 2.
MultiSelectItemInformation InventoryMultiSelectManager::Entry(const KVNFCopyClass::InvenItem& item, std::int64_t count) {
  MultiSelectItemInformation entry;
  entry.Id = item.Id();
  entry.Count = count;
  entry.Key = item.Key();
  entry.SubTab = item.GetSecondTabName();
  entry.ItemType = item.itemType();
  entry.BeforeCount = item.Count();
  return entry;
}

// The first check that fails picks the message, so their order is what the player sees. Each
// refusal still answers with nullopt, because ApplyOffer has to reset the icon and the tooltips in
// that case too.
void InventoryMultiSelectManager::AddMultiDisassembleItem(const Item& item, Result result) {
  if (_checkVisibleItemIconFunc && !_checkVisibleItemIconFunc(item)) {
    Refuse("invenUI_item_not_available");
    result(std::nullopt);
    return;
  }
  if (item->isAllEquipped()) {
    Refuse("invenUI_disassemble_equip");
    result(std::nullopt);
    return;
  }
  if (!CheckDisassemble(item)) {
    result(std::nullopt);
    return;
  }
  if (DEZExtensions::GetLockState(item->record()) > 0) {
    Refuse("Lock_UI_disassemble_disabled");
    result(std::nullopt);
    return;
  }
  EngineEventExtensions::Play(UISoundType::ButtonClick);
  // Worn copies are not on offer. A stack of 5 with 2 worn leaves 3 and opens the popup; a stack
  // of 2 with 1 worn leaves 1 and is answered directly.
  const std::int64_t available = item->Count() - item->record().equipped_count();
  if (available > 1) {
    ShowStackSelectionPopup(item, available, std::move(result));
  } else {
    result(Entry(*item, available));
  }
}

void InventoryMultiSelectManager::ShowStackSelectionPopup(const Item& item, std::int64_t available, Result result) {
  using namespace UI::Common::PopupWindow;
  struct Choice {
    std::int64_t count;
    bool confirmed = false;
  };
  // Shared by the slider, confirm and close handlers, which outlive this call. It starts at the
  // full amount, like the slider, so confirming without moving it takes everything available.
  auto choice = std::make_shared<Choice>(Choice{available});
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<ContextPopupItemIcon>()->Set(std::vector<ContextPopupItemIcon::ItemCopy>{
      std::make_shared<KVNF::InvenItem>(item->record())});
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("disassemble_stack_desc");
  node->AddContens<ContextPopupSlider>()->Set(1, available, available,
                                              [choice](std::int64_t count) { choice->count = count; }, 1);
  node->AddButton(UIPopupButtonType::Cancel);
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([choice, item, result] {
    // Must be set before the popup closes; otherwise the close handler would send a second, empty
    // answer and clear the check mark while the entry stays in the map.
    choice->confirmed = true;
    result(Entry(*item, choice->count));
  });
  node->SetOnClose([choice, result] {
    if (!choice->confirmed) result(std::nullopt);
  });
  node->Execute();
}

void InventoryMultiSelectManager::ApplyOffer(const Item& item, EquipmentMode equipMode,
                                             const std::vector<Item>* equippedList,
                                             const std::optional<MultiSelectItemInformation>& entry) {
  // The icon is looked up again by id, since the grid may have changed while the popup was open.
  // Without an icon the answer is dropped and the map stays as it was.
  UIInvenItem* icon = shownIconLookup_ ? shownIconLookup_(item->Id()) : nullptr;
  if (!icon) return;
  if (entry) {
    _multiSelectedItems[entry->Id] = *entry;
    icon->ActiveCheckIcon(true, entry->Count);
    const Item compared =
        _getEquippedItemFunc ? _getEquippedItemFunc(item, equipMode == EquipmentMode::LOOK ? 2 : 1, equippedList) : nullptr;
    if (_showTooltipAction) _showTooltipAction(item, compared, nullptr, icon->sceneObject(), nullptr);
    OnItemSelected.Invoke(*entry);
  } else {
    // An empty answer resets only the icon and the tooltips; the map is not touched.
    if (_hideAllTooltipsAction) _hideAllTooltipsAction();
    icon->ActiveCheckIcon(false, 1);
  }
  ToggleAllOff();
  ListChanged();
}

// Replaces the current selection. A null filter takes every non-null item, and an id that occurs
// twice in the list is entered once.
void InventoryMultiSelectManager::SelectAllTargetItems(const std::vector<Item>& list,
                                                       const std::function<bool(const KVNFCopyClass::InvenItem&)>& filter) {
  if (!IsMultiSelectMode()) return;
  _multiSelectedItems.clear();
  bool any = false;
  for (const Item& item : list) {
    if (!item || (filter && !filter(*item)) || IsItemSelected(item->Id())) continue;
    // Stacks go in whole, less the worn copies, without asking: 5 with 2 worn is entered as 3.
    const MultiSelectItemInformation entry = Entry(*item, item->Count() - item->record().equipped_count());
    _multiSelectedItems[entry.Id] = entry;
    OnItemSelected.Invoke(entry);
    any = true;
  }
  if (any) ListChanged();
}

// The pointer leads into the map and holds until that entry is erased or the map is cleared; null
// means not ticked.
const MultiSelectItemInformation* InventoryMultiSelectManager::GetSelectedItemInfo(std::int64_t itemId) const {
  auto it = _multiSelectedItems.find(itemId);
  return it == _multiSelectedItems.end() ? nullptr : &it->second;
}

std::vector<MultiSelectItemInformation> InventoryMultiSelectManager::GetAllSelectedItems() const {
  std::vector<MultiSelectItemInformation> out;
  // The map is ordered by key, so the copies come out by ascending item id, not in the order of
  // the touches.
  for (const auto& [id, entry] : _multiSelectedItems) out.push_back(entry);
  return out;
}

void InventoryMultiSelectManager::Cleanup() {
  // Runs while the listeners are still attached, so they get a last OnAllItemsCleared before being
  // removed below.
  Clear();
  _onValueChangedInventoryItemList = nullptr;
  _toggleAllOffAction = nullptr;
  _getEquippedItemFunc = nullptr;
  _showTooltipAction = nullptr;
  _hideAllTooltipsAction = nullptr;
  _checkVisibleItemIconFunc = nullptr;
  OnMultiSelectModeChanged.Clear();
  OnItemSelected.Clear();
  OnItemDeselected.Clear();
  OnAllItemsCleared.Clear();
}
