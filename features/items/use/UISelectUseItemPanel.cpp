/*
 * Runs the placing of one item into the quick slots. The caller hands over the item with
 * SetNewUseItemData, Start collects and fills the cells and takes the place of the HUD's bar, and
 * a click redraws the cells and starts SendRoutine, which sends the changes and hides the panel.
 * selectedArraySet gathers the indices to send, from clicks and from count changes alike.
 * _sendRoutine doubles as the busy flag that blocks further cell clicks and the backdrop.
 * OnDestroy hands the page back and shows the bar again.
 */
#include "features/items/use/UISelectUseItemPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/items/use/MirelUseItemManager.h"
#include "features/items/use/UISelectEquipItem.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ClientCoreFace.h"
#include "services/CombatFace.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"
#include "util/EngineEventExtensions.h"

void UISelectUseItemPanel::Show() { sceneObject()->SetActive(true); }

void UISelectUseItemPanel::Hide() {
  // Hiding during the delay cancels the registrations still waiting. SendRoutine itself also ends
  // by calling Hide.
  if (_sendRoutine.IsRunning()) StopRoutine(_sendRoutine);
  _sendRoutine = engine::RoutineHandle();
  sceneObject()->SetActive(false);
  ReleaseDefault();
}

bool UISelectUseItemPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UISelectUseItemPanel::SetNewUseItemData(const KVNFCopyClass::InvenItem& newItem) {
  // The values are copied, so newItem need not outlive the call. Both amounts take the full count,
  // so a placed stack starts at its maximum.
  newUseItemData.key = newItem.Key();
  newUseItemData.id = newItem.Id();
  newUseItemData.currentAmount = newItem.Count();
  newUseItemData.slotAmount = newItem.Count();
}

void UISelectUseItemPanel::Start() {
  uiSelectEquipItemArray.clear();
  std::vector<UISelectEquipItem*> cells;
  if (engine::RectTransform* row = _itemSlot.Get()) {
    // The flag includes inactive cells, which the loop below then switches on.
    cells = row->sceneObject()->GetComponentsInChildren<UISelectEquipItem>(true);
  }
  engine::Ref<UISelectUseItemPanel> self(this);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    UISelectEquipItem* cell = cells[i];
    const int index = static_cast<int>(i);
    cell->slot_index = index;
    cell->sceneObject()->SetActive(true);
    cell->OnClickButton = [self](int at) {
      if (UISelectUseItemPanel* panel = self.Get()) panel->OnClickButton(at);
    };
    // The new count itself is not used: any step just marks this cell as one to send.
    cell->SetChangedStackCountListener([self, index](std::int64_t) {
      if (UISelectUseItemPanel* panel = self.Get()) panel->AddSelected(index);
    });
    uiSelectEquipItemArray.emplace_back(cell);
  }
  if (engine::Button* back = _backImageBtn.Get()) {
    EngineEventExtensions::AddListener(
        back->onClick,
        [self] {
          if (UISelectUseItemPanel* panel = self.Get()) panel->OnClickBackImageBtn();
        },
        UISoundType::PopupClose);
  }
  // Filled before the HUD check, so the cells have their contents even when no skill HUD is open.
  ShowUseItems();
  CombatFace& combat = CombatFace::Get();
  if (!combat.HasSkillHud()) return;
  engine::Transform* area = combat.UseItemSlotTransform();
  if (engine::RectTransform* root = _root.Get(); root && area) root->SetPosition(area->position());
  combat.SetActiveUseItemSlot(false);
  if (UIScrollSnapPager* pager = _itemSlotscrollSnap.Get()) pager->SetStartingPage(combat.GetCurrentItemSlotIndex());
}

int UISelectUseItemPanel::Page() const {
  const UIScrollSnapPager* pager = _itemSlotscrollSnap.Get();
  return pager ? pager->CurrentPage() : 0;
}

void UISelectUseItemPanel::OnDestroy() {
  // While the app closes, the combat side is left alone.
  if (ClientCoreFace::Get().isClosingApp()) return;
  CombatFace& combat = CombatFace::Get();
  if (!combat.HasSkillHud()) return;
  combat.SetItemSlotPage(Page());
  combat.SetActiveUseItemSlot(true);
}

void UISelectUseItemPanel::AddSelected(int index) {
  // Keeps the vector free of duplicates and in order of first change, so a cell changed twice
  // sends one request.
  if (std::find(selectedArraySet.begin(), selectedArraySet.end(), index) == selectedArraySet.end()) {
    selectedArraySet.push_back(index);
  }
}

void UISelectUseItemPanel::ShowUseItems() {
  const MirelUseItemManager* manager = MirelUseItemManager::Default();
  if (!manager) return;
  for (std::size_t i = 0; i < uiSelectEquipItemArray.size(); ++i) {
    UISelectEquipItem* cell = uiSelectEquipItemArray[i].Get();
    if (!cell) continue;
    const int slotIndex = MirelUseItemManager::USE_ITEM_START_INDEX + static_cast<int>(i);
    const UseItemDataEntry* entry = manager->EntryOfSlot(slotIndex);
    if (entry) {
      // A local copy is enough, because SetData takes what it needs and keeps no pointer to the
      // entry.
      const UseItemData view = entry->View();
      cell->SetData(&view);
    } else {
      cell->SetData(nullptr);
    }
  }
}

void UISelectUseItemPanel::OnClickButton(int index) {
  // The running routine ends in Hide, so an opened panel accepts one placement.
  if (_sendRoutine.IsRunning()) return;
  UpdateItemSlotUI(index);
  _sendRoutine = StartRoutine(SendRoutine());
}

void UISelectUseItemPanel::UpdateItemSlotUI(int array_index) {
  // Reloading first undoes what the cells showed, so the new item is laid over the manager's
  // current slots.
  ShowUseItems();
  if (array_index < 0 || array_index >= static_cast<int>(uiSelectEquipItemArray.size())) return;
  AddSelected(array_index);
  for (std::size_t i = 0; i < uiSelectEquipItemArray.size(); ++i) {
    UISelectEquipItem* cell = uiSelectEquipItemArray[i].Get();
    if (!cell) continue;
    if (static_cast<int>(i) == array_index) {
      cell->SetData(&newUseItemData);
    } else if (cell->itemId == newUseItemData.id) {
      cell->SetData(nullptr);
    }
  }
}

void UISelectUseItemPanel::OnClickBackImageBtn() {
  if (!_sendRoutine.IsRunning()) Hide();
}

engine::Routine UISelectUseItemPanel::SendRoutine() {
  co_await engine::Seconds(kSendDelay);
  ItemsFace& items = ItemsFace::Get();
  // The list and the item ids are read after the delay, so count changes made while waiting are
  // included. The indices are in range, since they come from Start's loop or passed the check in
  // UpdateItemSlotUI.
  for (const int index : selectedArraySet) {
    UISelectEquipItem* cell = uiSelectEquipItemArray[static_cast<std::size_t>(index)].Get();
    // An emptied cell names no item: the server learns of it from the
    // placed item's own registration.
    if (!cell || cell->itemId < 1) continue;
    ItemChangeRequest req(Define::Inventory::ChangeAction::Equip, cell->itemId, 1);
    req.quickSlotIndex = index + MirelUseItemManager::USE_ITEM_START_INDEX;
    // No callback is passed, and the panel closes without waiting for an answer.
    items.SendItemChange(req, nullptr, true);
  }
  Hide();
}
