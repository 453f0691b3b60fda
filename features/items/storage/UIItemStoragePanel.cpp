/*
 * Builds and drives the storage screen: a bag list, a storage list and the worn equipment, which
 * share one toggle group and one item model. InitControl wires these parts once, from Start or
 * OnShow, whichever comes first; OnShow and OnHide then open and close the lists and install and
 * remove the click events. A move travels from an icon or tooltip into one of the two tooltip
 * events of Context, and on to the tooltip control of that list's grid, or to Move when the grid
 * has none. Between OnEnable and OnDisable the screen also listens to the item model, to redraw
 * the worn equipment after a change.
 */
#include "features/items/storage/UIItemStoragePanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/items/inventory/InventoryItemControlFactory.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/items/inventory/StorageItemControl.h"
#include "features/items/inventory/screen/UIInventoryControl.h"
#include "features/items/inventory/screen/UIInventoryPanel.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/presets/UIEquipPresetPanel.h"
#include "features/items/storage/UIItemStorageControl.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/TooltipsFace.h"
#include "services/WorldFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

namespace {

using Define::Inventory::InvenType;
// Compared with the state GetLockState works out, not with a badge number: in the tests a record
// with badge 3 is filtered out and one with badge 2 stays.
constexpr int kQuestLock = 2;

// Both screens show the one item model the inventory screen is given.
MirelItemQueryManager* ItemModel() { return UIInventoryPanel::ItemModel(); }
// Asked for again at each call, so Move works with the current control, while InitControl hands it
// to the lists once. Null is possible and is checked in Move.
MirelItemChangeControl* ChangeControl() { return UIInventoryPanel::ChangeControl(); }

// The strip gets one placeholder tab; its real caption is a text key that ApplyHeader sets later.
UICatagoryTab* HeaderTab(const char* name, engine::Transform* parent) {
  engine::SceneObject* tabs = UiParts::Rect(parent, name);
  UICatagoryTabStrip::Build(*tabs, {"Tab"}, {});
  return tabs->AddComponent<UICatagoryTab>();
}

// The grey is 130 / 255, about 0.51 in each channel, under white text. The setters chain, and
// Apply comes last so that it covers all of them. A screen without this tab is skipped.
void ApplyHeader(UICatagoryTab* tab, const char* key) {
  if (!tab) return;
  const float grey = 130.0f / 255.0f;
  tab->SetSpriteColor(engine::Color(grey, grey, grey, 1))
      ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
      ->SetTabNamesKey({key})
      ->Apply();
}

// Null when the factory has no control for the type or one of another class, so callers check
// before use.
std::shared_ptr<StorageItemControl> ClickControl(InventoryControlType type) {
  return std::dynamic_pointer_cast<StorageItemControl>(InventoryItemControlFactory::Get(type));
}

}  // namespace

UIItemStoragePanel* UIItemStoragePanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UIItemStoragePanel>();
  engine::Transform* t = root.transform();
  panel->invenItemControlToggleGroup = root.AddComponent<engine::ToggleGroup>();
  // Lets the group stand with no icon selected, so that a selection can be cleared without making
  // another.
  panel->invenItemControlToggleGroup->SetAllowSwitchOff(true);
  panel->uiBagTab = HeaderTab("BagTab", t);
  panel->uiStorageTab = HeaderTab("StorageTab", t);
  panel->uiInventoryControl = UIInventoryControl::BuildTemplate(*UiParts::Rect(t, "UIInventoryControl"));
  panel->uiItemStorageControl = UIItemStorageControl::BuildTemplate(*UiParts::Rect(t, "UIItemStorageControl"));
  engine::SceneObject* presets = UiParts::Rect(t, UIEquipPresetPanel::kBuilder, {600, 320});
  UIEquipPresetPanel::BuildTemplate(*presets);
  // The template puts the panel component on the object it is given, so it is fetched from there.
  panel->uiEquipItemPanel = presets->GetComponent<UIEquipPresetPanel>();
  panel->acSingleTooltipShow = engine::RectTransform::Of(UiParts::Rect(t, "SingleTooltipShow"));
  return panel;
}

// OnShow may have run before this, so the object is put away only while the screen is not open.
void UIItemStoragePanel::Start() {
  InitControl();
  if (!isShow) sceneObject()->SetActive(false);
}

void UIItemStoragePanel::InitControl() {
  // Start and OnShow both come here. A second pass would add the handlers below to Context again,
  // and one touch would then ask for its move twice.
  if (isInit) return;
  isInit = true;
  engine::ToggleGroup* group = invenItemControlToggleGroup.Get();
  if (UIItemStorageControl* storage = uiItemStorageControl.Get()) {
    storage->SetItemModel(ItemModel(), ChangeControl());
    storage->InitControl(group);
    // Both lists get the same filter, so an item that must stay out of one is missing from the
    // other too.
    storage->_onGetFilteredItemListFuction = FilterInStorage;
  }
  if (UIInventoryControl* bag = uiInventoryControl.Get()) {
    bag->SetItemModel(ItemModel(), ChangeControl());
    bag->Context().IsActiveDisassembleButton = false;
    bag->Context().IsActiveItemExcludeButton = false;
    bag->Context().IsActiveSortButton = true;
    bag->InitControl(group, InventoryControlType::Storage, InventoryBagType::Inventory);
    bag->SetFilterItemListEvent(FilterInStorage);
    bag->InitInvenTabGroup(inventorySubTabTypes, true, InvenType::CharInven);
  }
  ApplyHeader(uiBagTab.Get(), "invenUI_inventory");
  ApplyHeader(uiStorageTab.Get(), "chStorage");
  // The events of the tooltips and double touches the screen opens itself
  // go to the tooltip control of the list they belong to (bag side: to
  // storage; storage side: to the bag), so its rules apply to them too.
  // Without a tooltip service a move goes straight to the item change
  // requests.
  engine::Ref<UIItemStoragePanel> self(this);
  UIInventoryControl* bag = uiInventoryControl.Get();
  UIItemStorageControl* storage = uiItemStorageControl.Get();
  // The choice is made once, while wiring: a grid without a tooltip control at this point keeps
  // the fallback to Move. A missing list passes a null grid and takes the fallback as well.
  auto route = [self](UICommonInvenItemPanel* grid, bool toStorage) -> ItemStoragePanelContext::TooltipEvent {
    if (ItemStoragePanelContext::TooltipEvent handler = GridTooltipEvents(grid)) return handler;
    return [self, toStorage](int eventType, std::int64_t itemId) {
      if (self) self->Move(eventType, itemId, toStorage);
    };
  };
  Context.ItemOnEventItemTooltipEvent.Add(route(bag ? bag->CommonInvenItemPanel() : nullptr, true));
  Context.ItemOnEventLeftItemTooltipEvent.Add(route(storage ? storage->Grid() : nullptr, false));
  if (UIEquipPresetPanel* presets = uiEquipItemPanel.Get()) {
    // Worn items belong to the bag's inventory, so their events take the bag's route: event 5 for
    // worn item 11 asks to move it from the bag into storage.
    presets->Context.TooltipEvent.Add([self](int eventType, std::int64_t itemId) {
      if (self) self->Context.ItemOnEventItemTooltipEvent.Invoke(eventType, itemId);
    });
    presets->Context.SlotDoubleClicked.Add([self](UIInvenItem* icon, int index) {
      if (self) self->OnDoubleClickMoveStorageItemEvent(icon, index);
    });
    presets->SetInit(UIEquipPresetPanel::PresetType::STORAGE, true);
    // The worn slots join the lists' group, so selecting one of them clears a selection in either
    // list.
    presets->SetToggleGroup(group);
  }
}

// Raises the bag side's event instead of sending a request, so the touch follows the same rules as
// a tooltip's move button. An empty slot has no item and ends here.
void UIItemStoragePanel::OnDoubleClickMoveStorageItemEvent(UIInvenItem* icon, int /*index*/) {
  const auto item = icon ? icon->InvenItem() : nullptr;
  if (!item) return;
  Context.ItemOnEventItemTooltipEvent.Invoke(kEventMove, item->Id());
}

void UIItemStoragePanel::ShowPresets() {
  if (UIEquipPresetPanel* presets = uiEquipItemPanel.Get()) presets->Show();
}

// An empty function means no grid or no tooltip control; InitControl takes that as the sign to use
// Move.
ItemStoragePanelContext::TooltipEvent UIItemStoragePanel::GridTooltipEvents(UICommonInvenItemPanel* grid) {
  InventoryTooltipManager* tooltips = grid ? grid->TooltipMgr() : nullptr;
  return tooltips ? TooltipsFace::Get().GridTooltipEventHandler(*tooltips) : nullptr;
}

void UIItemStoragePanel::Move(int eventType, std::int64_t itemId, bool toStorage) const {
  MirelItemQueryManager* model = ItemModel();
  MirelItemChangeControl* changes = ChangeControl();
  if (eventType != kEventMove || !model || !changes) return;
  // The item is looked up in the inventory it would leave, which drops ids of the wrong side: bag
  // item 10 sent towards the bag is not found in storage, and nothing is asked. The count comes
  // from the model at this moment, so the whole current stack moves.
  const auto item = model->GetItem(toStorage ? InvenType::CharInven : InvenType::Depository, itemId);
  if (!item) return;
  if (toStorage) {
    changes->SendItemChangeToStorage(itemId, item->Count());
  } else {
    changes->SendItemChangeToInven(itemId, item->Count());
  }
}

// Works on its own copy of the list and keeps the order of the items that remain.
std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> UIItemStoragePanel::FilterInStorage(
    std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> filteredList) {
  std::erase_if(filteredList, [](const std::shared_ptr<KVNFCopyClass::InvenItem>& item) {
    // Must stay first, as the checks after it read through the pointer.
    if (!item) return true;
    if (item->record().owner_actorkey() != 0) return true;
    // The equipped flag alone is not enough: a potion on a quick slot carries it too, but is no
    // equipment and stays listed.
    if (item->equipped() && DEZExtensions::IsEquipMent(item.get())) return true;
    return DEZExtensions::GetLockState(item->record()) == kQuestLock;
  });
  return filteredList;
}

// The click controls come from the factory and not from this panel, so their events have to be
// taken away again when the screen closes.
void UIItemStoragePanel::SetClickControlEvents(bool open) {
  auto bagSide = ClickControl(InventoryControlType::Storage);
  auto storageSide = ClickControl(InventoryControlType::StorageLeft);
  engine::Ref<UIItemStoragePanel> self(this);
  if (bagSide) {
    // Naming the ScreenEvent type gives both branches a common type; a bare lambda and nullptr
    // have none.
    bagSide->SetScreenEvent(open ? StorageItemControl::ScreenEvent([self](int type, std::int64_t id) {
      if (self) self->Context.ItemOnEventItemTooltipEvent.Invoke(type, id);
    }) : nullptr);
  }
  if (storageSide) {
    storageSide->SetScreenEvent(open ? StorageItemControl::ScreenEvent([self](int type, std::int64_t id) {
      if (self) self->Context.ItemOnEventLeftItemTooltipEvent.Invoke(type, id);
    }) : nullptr);
  }
}

void UIItemStoragePanel::OnShow(ShowUIContentsParam* /*param*/, const std::vector<std::any>& /*paramArray*/) {
  UIInventoryPanel::SendInteraction(kUiTag, 0);
  InitControl();
  // Set ahead of activation: a Start that runs afterwards sees the flag and leaves the object
  // active.
  isShow = true;
  sceneObject()->SetActive(true);
  SetClickControlEvents(true);
  if (UIInventoryControl* bag = uiInventoryControl.Get()) bag->Show(nullptr);
  if (UIItemStorageControl* storage = uiItemStorageControl.Get()) storage->Show();
  ShowPresets();
}

void UIItemStoragePanel::OnHide(ShowUIContentsParam* /*param*/) {
  if (UIInventoryControl* bag = uiInventoryControl.Get()) bag->Hide();
  SetClickControlEvents(false);
  sceneObject()->SetActive(false);
  isShow = false;
  // The counterpart of the 0 that OnShow sends under the same tag.
  UIInventoryPanel::SendInteraction(kUiTag, 1);
  // The storage list hides its tooltips and brings the field's skill bar
  // back in.
  if (UIItemStorageControl* storage = uiItemStorageControl.Get()) storage->Hide();
  WorldFace& world = WorldFace::Get();
  world.EnableFocusSpotLight(true);
  if (world.HasMainLightSetting()) world.SetMainLightActive(true);
  TooltipsFace& tooltips = TooltipsFace::Get();
  tooltips.ClearTooltipPosition();
  tooltips.HideAllTooltip();
}

// Both parts are needed: the flag stays true while a parent is switched off, and a newly built
// screen is active before Start puts it away.
bool UIItemStoragePanel::IsShow() const { return sceneObject()->activeInHierarchy() && isShow; }

void UIItemStoragePanel::OnEnable() {
  SetTooltipPosition();
  MirelItemQueryManager* model = ItemModel();
  // Handles still present mean the handlers are registered, and a second set would redraw twice
  // for each change. Without a model nothing is registered until the next enable.
  if (!model || !changeHandles_.empty()) return;
  engine::Ref<UIItemStoragePanel> self(this);
  if (MirelItemQuery* bag = model->GetItemQuery(InvenType::CharInven)) {
    changeHandles_.emplace_back(static_cast<int>(InvenType::CharInven), bag->AddChangedItemEvent([self] {
      if (self) self->UpdateInventoryItemListUI();
    }));
  }
  if (MirelItemQuery* storage = model->GetItemQuery(InvenType::Depository)) {
    changeHandles_.emplace_back(static_cast<int>(InvenType::Depository), storage->AddChangedItemEvent([self] {
      if (self) self->UpdateItemStorageItemListUI();
    }));
  }
}

// Each query is looked up again by its inventory, so a model or query that is gone is passed over.
// The list is emptied in either case, which lets the next OnEnable register anew.
void UIItemStoragePanel::OnDisable() {
  MirelItemQueryManager* model = ItemModel();
  for (const auto& [inven, handle] : changeHandles_) {
    if (MirelItemQuery* query = model ? model->GetItemQuery(static_cast<InvenType>(inven)) : nullptr) {
      query->RemoveChangedItemEvent(handle);
    }
  }
  changeHandles_.clear();
}

// Repeating OnDisable does nothing once the handles are gone. A screen destroyed while open never
// reached OnHide, so its click events are removed here.
void UIItemStoragePanel::OnDestroy() {
  OnDisable();
  if (isShow) SetClickControlEvents(false);
}

void UIItemStoragePanel::SetTooltipPosition() {
  engine::Ref<UIItemStoragePanel> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::Seconds(kTooltipPositionDelay);
    // The panel can be destroyed during the wait, so it is fetched again before its anchor is
    // read.
    UIItemStoragePanel* panel = self.Get();
    if (!panel || !panel->acSingleTooltipShow) co_return;
    const engine::Vector3 anchor = panel->acSingleTooltipShow->position();
    if (UIItemStorageControl* storage = panel->uiItemStorageControl.Get()) storage->SetToolTipPosition(anchor);
    if (UIInventoryControl* bag = panel->uiInventoryControl.Get()) bag->SetToolTipPosition(anchor);
    if (UIEquipPresetPanel* presets = panel->uiEquipItemPanel.Get()) presets->SetTooltipPosition(anchor);
  });
}

void UIItemStoragePanel::UpdateInventoryItemListUI() {
  // The bag's list follows the bag's pushes itself.
  ShowPresets();
}

void UIItemStoragePanel::UpdateItemStorageItemListUI() {
  // The storage's list follows the storage's pushes itself.
  ShowPresets();
}

std::shared_ptr<KVNFCopyClass::InvenItem> UIItemStoragePanel::GetEquippedNormalWeapon() const {
  MirelItemQueryManager* model = ItemModel();
  if (!model) return nullptr;
  for (const auto& item : model->GetEquippedItemList()) {
    // Costumes and items without a data row are passed over, so a worn weapon costume never hides
    // the real weapon behind it in the list.
    if (item && !item->IsCostumeEquip() && item->itemData() && item->sort() == "weapon") return item;
  }
  return nullptr;
}

void UIItemStoragePanel::OnChangeLookToggle(EquipmentMode equipmentMode, const std::function<void(bool)>& /*callback*/) {
  // Choosing the current mode again ends here and leaves the lists untouched.
  if (equipmentMode == _equipmentMode) return;
  _equipmentMode = equipmentMode;
  if (UIEquipPresetPanel* presets = uiEquipItemPanel.Get()) presets->EquipMode = equipmentMode;
  if (UIInventoryControl* bag = uiInventoryControl.Get()) bag->ChangeInventoryEquipMode(equipmentMode);
  if (UIItemStorageControl* storage = uiItemStorageControl.Get()) storage->ChangeInventoryEquipMode(equipmentMode);
}
