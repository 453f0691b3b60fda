/*
 * Runs the enchant window's item side: a grid of the character's items with a strip of worn
 * equipment, and a second tab with the servants and their equipment. InitControl wires the grid,
 * the strip and the tabs once, while the servants' list is built when its tab is first opened.
 * Items chosen in any of these places end at the owner's attach and detach handlers. The flag
 * gridShown_ records which tab is up and decides what a refresh draws, so tab changes must go
 * through SetGridShown.
 */
#include "features/enchant/list/UIEnchantInventoryControl.h"

#include <memory>
#include <string>

#include "data/rows/GameItemSuccessionData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "features/enchant/fusion/UIServantInventoryControl.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CombatFace.h"
#include "services/InvenType.h"
#include "services/InventoryBagType.h"
#include "services/InventoryControlType.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

namespace {

using Define::Inventory::kCharInven;
// These two are the values ChangeFilter takes and are separate from the indexes of the inventory
// and servant tabs.
constexpr int kEnchantTab = 0;
constexpr int kOptionSuccessionTab = 1;
// The tooltip buttons (UIItemTooltipEventType) of the preset strip.
constexpr int kChoiceEvent = 1;
// Choice and cancel are the two events handled here when the grid has given no tooltip route.
constexpr int kCancelEvent = 6;

template <class Keep>
std::vector<UIEnchantInventoryControl::Item> KeepOnly(std::vector<UIEnchantInventoryControl::Item> items, Keep keep) {
  // Null entries are dropped before the test runs, so the filters can take their item by
  // reference.
  std::erase_if(items, [&keep](const UIEnchantInventoryControl::Item& item) { return !item || !keep(*item); });
  return items;
}

}  // namespace

// Builds the places and the grid but leaves the servants' place empty and inactive;
// ServantInventoryControl fills it on first use. The strip is likewise left to BuildPreset.
UIEnchantInventoryControl* UIEnchantInventoryControl::BuildTemplate(engine::SceneObject& root) {
  auto* control = root.AddComponent<UIEnchantInventoryControl>();
  control->listRoot = UiParts::Rect(root.transform(), "listRoot");
  control->_UIInventoryControl =
      ItemsFace::Get().BuildInventoryControl(control->listRoot->transform(), "UIInventoryControl");
  control->presetRoot = UiParts::Rect(root.transform(), "presetRoot");
  // The items' and the servants' tabs side by side above the list.
  engine::SceneObject* tabs = UiParts::Rect(root.transform(), "SelectRaceToggles", {600, 60}, {0, 445});
  // The first tab sits at x -150 and the step of 300 puts the second at 150, which leaves a gap of
  // 20 between tabs 280 wide.
  UICatagoryTabStrip::Build(*tabs, {"InventoryTab", "ServantTab"},
                            {.size = engine::Vector2{280, 56}, .first = engine::Vector2{-150, 0}, .step = {300, 0}});
  control->SelectRaceToggles = tabs->AddComponent<UICatagoryTab>();
  control->servantListRoot =
      UiParts::Rect(root.transform(), "UIServantInventoryControl");
  control->servantListRoot->SetActive(false);
  control->_inventoryTooltipPosition = engine::RectTransform::Of(
      UiParts::Rect(root.transform(), "InventoryTooltipPosition"));
  control->_servantTooltipPosition = engine::RectTransform::Of(
      UiParts::Rect(root.transform(), "ServantTooltipPosition"));
  return control;
}

void UIEnchantInventoryControl::Start() { StartRoutine(PlaceInventoryTooltipAtEndOfFrame()); }

// The inventory tab's frame has its place once the first layout has run.
engine::Routine UIEnchantInventoryControl::PlaceInventoryTooltipAtEndOfFrame() {
  co_await engine::EndOfFrame();
  SetTooltipPosition(_inventoryTooltipPosition.Get());
}

void UIEnchantInventoryControl::InitControl(engine::ToggleGroup* group) {
  // Only the first call counts. Show calls this without a group, so an owner that wants its toggle
  // group shared must call InitControl before the first Show.
  if (isInit_) return;
  isInit_ = true;
  SetUpInventoryList(group);
  BuildPreset(group);
  if (UICatagoryTab* tabs = SelectRaceToggles.Get()) {
    // The callbacks in this class hold a Ref and test it on each call, so one that fires after the
    // control is gone does nothing.
    engine::Ref<UIEnchantInventoryControl> self(this);
    // The starting tab is switched on without raising the handler; Show applies the inventory tab
    // itself.
    tabs->SetTabNamesKey({"invenUI_inventory", "smUI_Guardian"})
        ->SetValueChangedEvent([self](int index) {
          if (UIEnchantInventoryControl* list = self.Get()) list->OnValueChangedRace(index);
        })
        ->SetStartToggleOnWithoutNotify(true)
        ->Apply();
  }
}

const std::vector<InventorySubTabType>& UIEnchantInventoryControl::InventorySubTabTypes() {
  using T = InventorySubTabType;
  static const std::vector<InventorySubTabType> kSubTabs{T::ALL, T::WEAPON, T::ARMOR, T::ACCESSORY};
  return kSubTabs;
}

// The grid gets the filter and the visible test as they stand now, and later changes are pushed by
// SetFilter and SetVisibleIconCallback. The attach and detach handlers are read at the moment of
// the event, so they may be set after this.
void UIEnchantInventoryControl::SetUpInventoryList(engine::ToggleGroup* group) {
  engine::SceneObject* control = _UIInventoryControl.Get();
  if (!control) return;
  engine::Ref<UIEnchantInventoryControl> self(this);
  InventoryControlSetup setup;
  setup.type = InventoryControlType::Enchant;
  setup.bagType = InventoryBagType::Inventory;
  setup.toggleGroup = group;
  setup.isActiveDisassembleButton = false;
  setup.isActiveItemExcludeButton = false;
  setup.isActiveSortButton = false;
  setup.filter = filter_;
  setup.onAttach = [self](const Item& item) {
    UIEnchantInventoryControl* list = self.Get();
    // An attach counts as refused when the control is gone, the item is null, no handler is set or
    // the handler says no.
    return list && item && list->onAttach_ && list->onAttach_(*item);
  };
  setup.onDetach = [self](const Item& item) {
    UIEnchantInventoryControl* list = self.Get();
    if (list && item && list->onDetach_) list->onDetach_(*item);
  };
  setup.onItemLock = [self](std::int64_t itemId, int lockState) {
    if (UIEnchantInventoryControl* list = self.Get()) list->OnItemLockCallback(itemId, lockState);
  };
  if (visibleIcon_) setup.visibleIcon = [visible = visibleIcon_](const Item& item) { return item && visible(*item); };
  // The strip is drawn again whenever the grid reports its item list.
  setup.onItemList = [self] {
    if (UIEnchantInventoryControl* list = self.Get()) list->ShowPreset();
  };
  ItemsFace& items = ItemsFace::Get();
  items.SetUpInventoryControl(*control, std::move(setup));
  items.SetInventoryControlSubTabs(*control, InventorySubTabTypes(), false, kCharInven);
  // The tooltips the list opens itself (the preset strip's) route their
  // buttons into the grid's tooltip control, so they meet the same refusals
  // and close the grid's toggles as the grid's own tooltips.
  _ItemOnEventItemTooltip = items.InventoryControlTooltipEvent(*control);
  // A servants' list built before this point holds an empty route, so it is given the real one
  // now. One built later takes it in ServantInventoryControl.
  if (UIServantInventoryControl* servants = _UIServantInventoryControl.Get()) {
    servants->_onEventItemTooltip = _ItemOnEventItemTooltip;
  }
}

void UIEnchantInventoryControl::BuildPreset(engine::ToggleGroup* group) {
  engine::SceneObject* place = presetRoot.Get();
  // A strip that already exists is kept, so its handlers are not set twice.
  if (!place || _UIEquipItemPanel) return;
  ItemsFace& items = ItemsFace::Get();
  engine::SceneObject* strip = items.BuildEquipPresetPanel(place->transform(), kEnchantUserPreset);
  if (!strip) return;
  _UIEquipItemPanel = strip;
  engine::Ref<UIEnchantInventoryControl> self(this);
  items.SetEquipPresetTooltipEvent(*strip, [self](int eventType, std::int64_t itemId) {
    if (UIEnchantInventoryControl* list = self.Get()) list->OnPresetTooltipEvent(eventType, itemId);
  });
  // A lock change made on the strip redraws the strip and tells the listener, without the grid
  // refresh that OnItemLockCallback does.
  items.SetEquipPresetItemLockCallback(*strip, [self](std::int64_t itemId, int lockState) {
    UIEnchantInventoryControl* list = self.Get();
    if (!list) return;
    list->ShowPreset();
    if (list->_onItemLockCallback) list->_onItemLockCallback(itemId, lockState);
  });
  if (group) items.SetEquipPresetToggleGroup(*strip, group);
}

void UIEnchantInventoryControl::ShowPreset() {
  if (engine::SceneObject* strip = _UIEquipItemPanel.Get()) ItemsFace::Get().ShowEquipPresetPanel(*strip);
}

// The grid's route takes every event when there is one. Without it, event 1 attaches the item,
// event 6 detaches it and other events are dropped.
void UIEnchantInventoryControl::OnPresetTooltipEvent(int eventType, std::int64_t itemId) {
  if (_ItemOnEventItemTooltip) {
    _ItemOnEventItemTooltip(eventType, itemId);
    return;
  }
  if (eventType == kChoiceEvent || eventType == kCancelEvent) ChoosePresetItem(itemId, eventType == kChoiceEvent);
}

// Handles an item of the strip by id. It must be in the character inventory and still be equipped,
// otherwise nothing is relayed and the result is false. True means the item was relayed; the
// handler's own answer is not passed back.
bool UIEnchantInventoryControl::ChoosePresetItem(std::int64_t itemId, bool attach) {
  const std::shared_ptr<KVNF::InvenItem> record =
      _UIEquipItemPanel ? ItemsFace::Get().GetItem(kCharInven, itemId) : nullptr;
  if (!record || !record->equipped()) return false;
  // The handlers take the client's item class, so the network record is copied into one that lives
  // for this call.
  KVNFCopyClass::InvenItem item;
  item.CopyEx(*record);
  Relay(item, attach);
  return true;
}

// Builds the servants' list on first use and hands it copies of the callbacks known so far. The
// setters for the attach handler and the visible test repeat the hand-over, because a copy does
// not follow later changes.
UIServantInventoryControl* UIEnchantInventoryControl::ServantInventoryControl() {
  if (!_UIServantInventoryControl && servantListRoot) {
    _UIServantInventoryControl = UIServantInventoryControl::BuildTemplate(*servantListRoot);
    if (onAttach_) _UIServantInventoryControl->_onAttachItemCallback = onAttach_;
    // The servant's equipment tooltips choose and take back through the
    // same handler as the preset strip's.
    _UIServantInventoryControl->_onEventItemTooltip = _ItemOnEventItemTooltip;
    // A lock change of a servant's item draws its equipment again and tells
    // the listener.
    engine::Ref<UIEnchantInventoryControl> self(this);
    _UIServantInventoryControl->_onItemLockCallback = [self](std::int64_t itemId, int lockState) {
      if (UIEnchantInventoryControl* list = self.Get()) list->OnItemLockCallback(itemId, lockState);
    };
    if (visibleIcon_) _UIServantInventoryControl->SetCheckVisibleIconCallback(visibleIcon_);
  }
  return _UIServantInventoryControl.Get();
}

void UIEnchantInventoryControl::SetAttachItemCallbackEvent(ItemEvent onAttach) {
  onAttach_ = std::move(onAttach);
  // The grid needs no such update, since its callback reads onAttach_ when it fires.
  if (UIServantInventoryControl* servants = _UIServantInventoryControl.Get()) servants->_onAttachItemCallback = onAttach_;
}

void UIEnchantInventoryControl::SetVisibleIconCallback(VisibleIcon visible) {
  visibleIcon_ = std::move(visible);
  if (engine::SceneObject* control = _UIInventoryControl.Get()) {
    // The test stays empty when no callback is given. Wrapping an empty std::function would make
    // the grid throw at its first item.
    std::function<bool(const Item&)> test;
    if (visibleIcon_) test = [visible = visibleIcon_](const Item& item) { return item && visible(*item); };
    ItemsFace::Get().SetInventoryControlVisibleIcon(*control, std::move(test));
  }
  if (UIServantInventoryControl* servants = _UIServantInventoryControl.Get()) servants->SetCheckVisibleIconCallback(visibleIcon_);
}

// Applies a tab change; an index other than the two tabs changes nothing. The tooltip place moves
// first, so tooltips opened from the new tab appear beside it.
void UIEnchantInventoryControl::OnValueChangedRace(int index) {
  if (index == kServantTab) {
    SetTooltipPosition(_servantTooltipPosition.Get());
    SetGridShown(false);
    if (UIServantInventoryControl* servants = ServantInventoryControl()) servants->Show();
  } else if (index == kInventoryTab) {
    SetTooltipPosition(_inventoryTooltipPosition.Get());
    // The grid is not refreshed while its tab is hidden, so it is brought up to date when it
    // returns. Choosing the inventory tab again while it is up skips that work.
    if (!gridShown_) {
      SetGridShown(true);
      RefreshInventory();
    }
    // This reads the field rather than calling ServantInventoryControl, so leaving a tab that was
    // never opened does not build the servants' list.
    if (UIServantInventoryControl* servants = _UIServantInventoryControl.Get()) servants->Hide();
  }
}

void UIEnchantInventoryControl::SetGridShown(bool shown) {
  // The flag is set even when the parts are absent, because RefreshInventory and
  // RefreshBesideInventory branch on it.
  gridShown_ = shown;
  if (engine::SceneObject* control = _UIInventoryControl.Get()) ItemsFace::Get().ShowInventoryControl(*control, shown);
  if (engine::SceneObject* grid = listRoot.Get()) grid->SetActive(shown);
  if (engine::SceneObject* preset = presetRoot.Get()) preset->SetActive(shown);
}

// The place goes both to the shared tooltips and to the grid, which is given its own copy of the
// position. A missing frame leaves the last place in use.
void UIEnchantInventoryControl::SetTooltipPosition(engine::RectTransform* frame) {
  if (!frame) return;
  TooltipsFace::Get().SetTooltipPosition(frame->position());
  if (engine::SceneObject* control = _UIInventoryControl.Get()) {
    ItemsFace::Get().SetInventoryControlTooltipPosition(*control, frame->position());
  }
}

void UIEnchantInventoryControl::OnItemLockCallback(std::int64_t itemId, int lockState) {
  // This also serves lock changes of a servant's item: with the servants' tab up, the refresh
  // skips the grid and redraws the servant's equipment.
  RefreshInventory();
  if (_onItemLockCallback) _onItemLockCallback(itemId, lockState);
}

void UIEnchantInventoryControl::HideTooltip() {
  if (!isInit_) return;
  TooltipsFace::Get().HideSingleTooltip();
  TooltipsFace::Get().HideTwinTooltip();
}

// Opens on the inventory tab whatever tab was up before. The tab handler is called directly, so
// the grid, the tooltip place and the servants' list are set to match the toggle.
void UIEnchantInventoryControl::Show() {
  InitControl();
  shown_ = true;
  sceneObject()->SetActive(true);
  ShowPreset();
  if (UICatagoryTab* tabs = SelectRaceToggles.Get()) tabs->SetToggleOn(kInventoryTab, false);
  OnValueChangedRace(kInventoryTab);
  // A handle of 0 means no watch is registered, so showing the control twice does not add a second
  // handler.
  if (changedHandle_ == 0) {
    engine::Ref<UIEnchantInventoryControl> self(this);
    changedHandle_ = ItemsFace::Get().AddChangedItemEvent(kCharInven, [self] {
      // A change in the character inventory redraws the strip or the servant's equipment from
      // here, not the grid.
      if (UIEnchantInventoryControl* list = self.Get(); list && list->shown_) list->RefreshBesideInventory();
    });
  }
  // Covers a Show while the grid was already up, where the tab change above does no refresh.
  RefreshInventory();
}

// Ends the watch and marks the grid hidden, so the next Show finds gridShown_ false and fills the
// grid again.
void UIEnchantInventoryControl::Hide() {
  shown_ = false;
  Unwatch();
  sceneObject()->SetActive(false);
  SetGridShown(false);
  if (UIServantInventoryControl* servants = _UIServantInventoryControl.Get()) servants->Hide();
  // The field's skill bar comes back in under the closed window.
  CombatFace::Get().PlayAnimationActiveSkillSlot();
}

// Can be called repeatedly: the handle goes back to 0, which also lets the next Show register
// again.
void UIEnchantInventoryControl::Unwatch() {
  if (changedHandle_ != 0) ItemsFace::Get().RemoveChangedItemEvent(changedHandle_);
  changedHandle_ = 0;
}

// Removes the watch when the control is destroyed without a Hide before it.
void UIEnchantInventoryControl::OnDestroy() { Unwatch(); }

// An attribute other than these two keeps the current filter. The grid receives the new filter
// here but is not asked to refresh.
void UIEnchantInventoryControl::ChangeFilter(int tabAttribute) {
  if (tabAttribute == kEnchantTab) SetFilter(FilterInEnchant);
  if (tabAttribute == kOptionSuccessionTab) SetFilter(FilterInSuccession);
}

void UIEnchantInventoryControl::SetFilter(Filter filter) {
  // The filter is kept as well as sent, since SetUpInventoryList passes it on when the grid is set
  // up later.
  filter_ = std::move(filter);
  if (engine::SceneObject* control = _UIInventoryControl.Get()) ItemsFace::Get().SetInventoryControlFilter(*control, filter_);
}

// Free means that no owner key is set and the item is not equipped.
bool UIEnchantInventoryControl::IsFreeEquipment(const KVNFCopyClass::InvenItem& item) {
  return item.record().owner_actorkey() == 0 && !item.equipped() && DEZExtensions::IsEquipMent(&item);
}

// Applies the same test as IsFreeEquipment but also lets orbs through: a loose orb passes, while
// an orb with an owner key or a worn weapon does not.
std::vector<UIEnchantInventoryControl::Item> UIEnchantInventoryControl::FilterInEnchant(std::vector<Item> items) {
  return KeepOnly(std::move(items), [](const KVNFCopyClass::InvenItem& item) {
    return item.record().owner_actorkey() == 0 && !item.equipped() &&
           (DEZExtensions::IsEquipMent(&item) || item.sort() == "orb");
  });
}

std::vector<UIEnchantInventoryControl::Item> UIEnchantInventoryControl::FilterInSuccession(std::vector<Item> items) {
  return KeepOnly(std::move(items), [](const KVNFCopyClass::InvenItem& item) {
    return IsFreeEquipment(item) && IsSuccessionAble(item);
  });
}

// The row is looked up by the item's sort, type and tier. An item without a row cannot be used,
// and one with a row must pass both its tier and its enchant level check.
bool UIEnchantInventoryControl::IsSuccessionAble(const KVNFCopyClass::InvenItem& item) {
  const std::shared_ptr<GameItemSuccessionData> row =
      GameItemSuccessionData::FindSingle(NullableString(item.sort()), NullableString(item.itemType()), item.tier());
  return row && row->IsTierAllowed(item.tier(), std::nullopt) && row->IsEnchantLevelAllowed(item.elv(), std::nullopt);
}

// The grid is refreshed only while its tab is up; the part beside it follows in either case.
void UIEnchantInventoryControl::RefreshInventory() {
  if (isInit_ && gridShown_) {
    if (engine::SceneObject* control = _UIInventoryControl.Get()) ItemsFace::Get().RefreshInventoryControl(*control);
  }
  RefreshBesideInventory();
}

void UIEnchantInventoryControl::RefreshBesideInventory() {
  if (!isInit_) return;
  if (!gridShown_) {
    // The servants' tab: the selected servant's equipment drawn again.
    if (UIServantInventoryControl* servants = _UIServantInventoryControl.Get()) servants->UpdateServantEquipments();
    return;
  }
  ShowPreset();
}

// A missing handler is skipped, and the answer of one that runs is dropped.
void UIEnchantInventoryControl::Relay(const KVNFCopyClass::InvenItem& item, bool attach) {
  const ItemEvent& event = attach ? onAttach_ : onDetach_;
  if (event) event(item);
}
