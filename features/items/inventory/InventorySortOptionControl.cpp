/*
 * Runs the sort menu from opening to the server request. Open copies the query's sort into the
 * option list, RefreshUI draws that list into the rows, and a row's click locks the buttons,
 * updates the list and sends the request. A timer named by `_timerHash` ends the lock. Callbacks
 * that can come late hold a Ref to the control and do nothing once it is gone.
 */
#include "features/items/inventory/InventorySortOptionControl.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "ui/framework/UISortOption.h"
#include "ui/framework/UiParts.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {
constexpr const char* kTag = "inventory";
}

InventorySortOptionControl::InventorySortOptionControl() : _timerHash(MirelUtil::GetGuidHashString()) {}

InventorySortOptionControl* InventorySortOptionControl::BuildTemplate(engine::Transform* parent) {
  engine::SceneObject* holder = UiParts::Rect(parent, "SortOptionControl");
  auto* control = holder->AddComponent<InventorySortOptionControl>();
  engine::SceneObject* menu = UiParts::Rect(holder->transform(), "SortOption");
  auto* options = menu->AddComponent<UISortOption>();
  // Rows are not built here: the menu keeps this factory for making them, so it captures nothing
  // and works only on the list it is given.
  options->_itemFactory = [](engine::Transform* list) {
    engine::SceneObject* object = UiParts::Rect(list, "SortOptionItem");
    auto* item = object->AddComponent<UISortOptionItem>();
    item->_sortBtn = object->AddComponent<engine::Button>();
    item->_titleText = UiParts::RichLabel(object->transform(), "Title");
    item->_arrowUpImg = UiParts::Rect(object->transform(), "ArrowUp");
    item->_arrowDownImg = UiParts::Rect(object->transform(), "ArrowDown");
    item->_selectedImg = UiParts::Rect(object->transform(), "Selected");
    return item;
  };
  menu->SetActive(false);
  control->_uiSortOption = options;
  return control;
}

void InventorySortOptionControl::Open(Define::Inventory::InvenType invenType) {
  // The model is a plain pointer, so whoever set it must clear it with SetItemModel(nullptr)
  // before the model goes away.
  MirelItemQuery* query = itemModel_ ? itemModel_->GetItemQuery(invenType) : nullptr;
  if (!query) return;
  // The options are filled once, so a direction chosen for an option is still there when the menu
  // opens again.
  if (_sortOptionItems.empty()) {
    _sortOptionItems = {{"comn_default", false, true}, {"comn_grade", false, true}, {"enchant_title", false, true}};
  }
  _invenType = invenType;
  if (UISortOption* menu = _uiSortOption.Get()) menu->sceneObject()->SetActive(true);
  for (std::size_t i = 0; i < _sortOptionItems.size(); ++i) {
    UISortOptionItemData& option = _sortOptionItems[i];
    // The index in the list doubles as the server's sort type here: a query with SortType 1 marks
    // the grade option. Only the marked option takes its direction from the query.
    option.IsSelected = static_cast<int>(i) == query->SortType;
    if (option.IsSelected) {
      _selectedSortIndex = static_cast<int>(i);
      option.IsAscending = query->UseAscSort;
    }
  }
  RefreshUI();
}

void InventorySortOptionControl::RefreshUI() {
  UISortOption* menu = _uiSortOption.Get();
  if (!menu) return;
  engine::Ref<InventorySortOptionControl> self(this);
  for (std::size_t i = 0; i < _sortOptionItems.size(); ++i) {
    UISortOptionItem* row = menu->GetItem(static_cast<int>(i));
    if (!row) continue;
    const UISortOptionItemData& option = _sortOptionItems[i];
    row->Set(static_cast<int>(i), option.TitleNameKey, option.IsSelected, option.IsAscending, [self](int index) {
      if (InventorySortOptionControl* control = self.Get()) {
        // The lock comes before the choice is handled, since OnSortOptionClicked starts the timer
        // that lifts it.
        control->SetButtonsInteraction(false);
        control->OnSortOptionClicked(index, true);
      }
    });
  }
}

// Maps a list index to the sort type sent to the server; an index other than 1 or 2 gives 0, the
// default order.
int InventorySortOptionControl::SortTypeOf(int index) { return index == 2 ? 2 : index == 1 ? 1 : 0; }

void InventorySortOptionControl::OnSortOptionClicked(int index, bool isSendReq) {
  if (_isDestroying || index < 0 || index >= static_cast<int>(_sortOptionItems.size())) return;
  for (std::size_t i = 0; i < _sortOptionItems.size(); ++i) _sortOptionItems[i].IsSelected = static_cast<int>(i) == index;
  UISortOptionItemData& chosen = _sortOptionItems[static_cast<std::size_t>(index)];
  // `_selectedSortIndex` still holds the previous choice here and must not be updated earlier, or
  // each click would count as a repeat. With option 1 selected and descending, a click on 1 makes
  // it ascending and sends 1; a click on 2 instead keeps the direction stored for 2.
  if (index == _selectedSortIndex) chosen.IsAscending = !chosen.IsAscending;
  RefreshUI();
  if (itemModel_ && isSendReq) {
    engine::Ref<InventorySortOptionControl> self(this);
    itemModel_->SendReqSort(_invenType, SortTypeOf(index), chosen.IsAscending ? 1 : 0,
                            [self](const KVNF::sc_management_item_list_res& res) {
                              if (InventorySortOptionControl* control = self.Get()) control->OnResponseSortInventory(res);
                            });
  }
  _selectedSortIndex = index;
  engine::Ref<InventorySortOptionControl> self(this);
  // The timer starts even when no request was sent, so the buttons are released without depending
  // on an answer.
  MirelTimerEvent::Play(_timerHash, 0.0f, kLockSeconds, nullptr,
                        MirelTimerEvent::FinishEvent(MirelTimerEvent::FinishEvent::Function([self] {
                          if (InventorySortOptionControl* control = self.Get()) control->SetButtonsInteraction(true);
                        })));
}

void InventorySortOptionControl::SetButtonsInteraction(bool isInteractable) {
  UISortOption* menu = _uiSortOption.Get();
  if (_isDestroying || !menu) return;
  // An exception from a row is logged and goes no further, because this also runs inside click and
  // timer callbacks. Rows after the failing one keep their former state.
  try {
    for (std::size_t i = 0; i < _sortOptionItems.size(); ++i) {
      if (UISortOptionItem* row = menu->GetItem(static_cast<int>(i))) row->SetButtonInteraction(isInteractable);
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(kTag, "SetButtonsInteraction failed: {}", e.what());
  }
}

void InventorySortOptionControl::OnResponseSortInventory(const KVNF::sc_management_item_list_res&) {
  // The item list that follows the sort redraws the inventory.
}

void InventorySortOptionControl::OnDisable() {
  // The menu is hidden along with the control, so enabling the control again does not bring it
  // back until Open is called.
  if (UISortOption* menu = _uiSortOption.Get()) menu->sceneObject()->SetActive(false);
}

void InventorySortOptionControl::OnDestroy() {
  // The flag is set before the timer is stopped, so a click or finish handler arriving during
  // teardown returns early.
  _isDestroying = true;
  MirelTimerEvent::Stop(_timerHash, false);
}
