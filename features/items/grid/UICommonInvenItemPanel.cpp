/*
 * Shows a sorted view of the owner's item model as recycled icon cells and keeps one selected
 * index for them. InitControl must run first, since MakeList, cell drawing and touch handling
 * return early until it has set IsInit. MakeList then sorts and counts, BuildCells makes or
 * redraws cells, and each cell is filled through UpdateCell and SetItem. Touches come back through
 * the icon listeners and go to the multi-select manager or to the item control of the show type.
 * The context object holds the state shared by these paths, and OnDestroy takes the links down
 * again.
 */
#include "features/items/grid/UICommonInvenItemPanel.h"

#include <algorithm>

#include "core/MirelPlayer.h"
#include "data/rows/GameSmStoneData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/items/inventory/IInventoryItemControl.h"
#include "features/items/inventory/InventoryItemControlFactory.h"
#include "features/items/inventory/InventoryMultiSelectManager.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/InventoryScreenMode.h"
#include "services/TutorialsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "util/CompositeFormat.h"

namespace {

constexpr int kEnableDisassemble = 1;
constexpr const char* kTutorialItemTag = "d_inventory_item";
constexpr int kEnableEquip = 6;
constexpr int kWeaponFilter = 9;
// The backing colour of the item list.
const engine::Color kInvenGridBacking{0.08f, 0.10f, 0.14f, 0.92f};

// A null entry and an entry whose record has no item both count as empty, so UpdateCell draws the
// same empty slot for either.
bool HasItemRecord(const UICommonInvenItemPanel::Item& item) { return item && item->record().has_item(); }

}  // namespace

// The context exists from construction on, so the setters may store values in it before
// InitControl has made the managers.
UICommonInvenItemPanel::UICommonInvenItemPanel() : _context(std::make_unique<UICommonInvenItemPanelContext>()) {}

// Defaulted here and not in the header, because the unique_ptr members need the complete type of
// InventoryMultiSelectManager, which the header only declares.
UICommonInvenItemPanel::~UICommonInvenItemPanel() = default;

// ---------------------------------------------------------------- template

UICommonInvenItemPanel* UICommonInvenItemPanel::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform* frame = engine::RectTransform::Of(&root);
  // A frame that already has a width keeps its size. Only the width is tested, so a frame of width
  // 0 gets 560 by 560 whatever height it had.
  if (frame && frame->sizeDelta().x <= 0.0f) frame->SetSizeDelta({560, 560});
  // The list's own backing: the cells read on a dark panel.
  if (!root.GetComponent<engine::Image>()) root.AddComponent<engine::Image>()->SetColor(kInvenGridBacking);
  auto* panel = root.AddComponent<UICommonInvenItemPanel>();
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterScrollTarget(root, *panel, *panel, kTutorialScrollTag);
  }
  // The grid keeps the cell maker beyond this call, so the lambda holds a Ref and asks it each
  // time; without a live panel it returns null instead of a cell.
  engine::Ref<UICommonInvenItemPanel> self(panel);
  panel->_itemListScrollView = RecyclingRows::Grid(root, kCellTemplateName,
                                                   [self](engine::Transform* parent) -> engine::SceneObject* {
                                                     UICommonInvenItemPanel* owner = self.Get();
                                                     return owner ? owner->MakeCell(parent) : nullptr;
                                                   },
                                                   {110, 110}, {2, 2});
  return panel;
}

engine::SceneObject* UICommonInvenItemPanel::MakeCell(engine::Transform* parent) {
  engine::SceneObject* cell = engine::SceneObject::CreateWith<engine::RectTransform>("UIInvenItem", parent);
  engine::RectTransform::Of(cell)->SetSizeDelta({110, 110});
  UIInvenItem* icon = UIInvenItemTemplate::BuildTemplate(*cell);
  // The group is read from the context when the cell is made. SetParentToggleGroup only changes
  // the context, so it affects cells made after it.
  if (engine::Toggle* toggle = icon->Toggle()) toggle->SetGroup(_context->UiItemListToggleGroup.Get());
  // Each cell is a tutorial target of its own: a step names the inventory
  // item by the cell's index or its item's key.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*cell, *icon, *icon, kTutorialItemTag);
  }
  return cell;
}

// ---------------------------------------------------------------- set-up

void UICommonInvenItemPanel::InitControl(InventoryControlType controlType, engine::ToggleGroup* toggleGroup) {
  // Only the first call counts: a later one with another control type or toggle group changes
  // nothing.
  if (_context->IsInit) return;
  _context->UiItemListToggleGroup = toggleGroup;
  _context->ShowType = controlType;
  _context->IsInit = true;
  engine::Ref<UICommonInvenItemPanel> self(this);
  _tooltipMgr = TooltipsFace::Get().CreateGridTooltipManager(static_cast<int>(controlType), [self] {
    if (UICommonInvenItemPanel* panel = self.Get()) panel->ToggleAllOff();
  });
  _context->TooltipService = _tooltipMgr;
  _multiSelectMgr = std::make_unique<InventoryMultiSelectManager>();
  _multiSelectMgr->Initialize();
  _itemControl = InventoryItemControlFactory::Get(controlType);
  // Must follow the creation of the manager, because HandMultiSelectCallbacks uses _multiSelectMgr
  // without a null test.
  HandMultiSelectCallbacks();
  multiSelectModeToken_ = _multiSelectMgr->OnMultiSelectModeChanged.Add([self](bool on) {
    if (UICommonInvenItemPanel* panel = self.Get()) panel->OnMultiSelectModeChanged(on);
  });
  _multiSelectMgr->SetShownIconLookup([self](std::int64_t id) -> UIInvenItem* {
    UICommonInvenItemPanel* panel = self.Get();
    return panel ? panel->GetShownUIInvenItemById(id) : nullptr;
  });
  MirelItemChangeControl* changes = _context->ChangeControl;
  // The panel subscribes only while the event has no listener. Otherwise itemChangeHandle_ stays 0
  // and OnDestroy has nothing to remove.
  if (changes && changes->OnItemChangeEvent().Empty()) {
    // An answer ends the selection. The items a change moved come with the
    // inventory's push, which the owner's model follows; a refusal has no
    // push, so its cleared selection is drawn here.
    itemChangeHandle_ = changes->OnItemChangeEvent().Add([self](const MirelItemChangeControl::Answer& res) {
      UICommonInvenItemPanel* panel = self.Get();
      if (!panel) return;
      panel->_context->CurrentSelectItemIndex = -1;
      if (res.result() != 0) panel->RefreshScrollView();
    });
  }
}

void UICommonInvenItemPanel::SetInvenType(Define::Inventory::InvenType invenType) {
  _context->InvenType = invenType;
  if (_tooltipMgr) TooltipsFace::Get().SetGridTooltipInvenType(*_tooltipMgr, static_cast<int>(invenType));
}

void UICommonInvenItemPanel::SetParentToggleGroup(engine::ToggleGroup* toggleGroup) {
  _context->UiItemListToggleGroup = toggleGroup;
}

void UICommonInvenItemPanel::FindAllEquipItem(const ItemList& items) {
  // The list is replaced, not extended. CompareEquip and GetEquippedItem read it, so it has to be
  // filled before the cells are drawn for the comparison arrows to match the equipment.
  _context->EquippedInvenItemList.clear();
  KVNFCopyClass::InvenItem::FindAllEquipItem(items, _context->EquippedInvenItemList);
}

void UICommonInvenItemPanel::SetOnValueChangedInventoryItemListEvent(std::function<void()> callback) {
  _context->OnValueChangedInventoryItemList = std::move(callback);
}

void UICommonInvenItemPanel::SetCheckVisibleIconCallback(std::function<bool(const Item&)> predicate) {
  _context->OnCheckVisibleItemIcon = std::move(predicate);
  // The manager is handed the predicate itself, so a new one needs another SetCallbacks. Before
  // InitControl there is no manager, and InitControl hands over whatever is stored by then.
  if (_multiSelectMgr) HandMultiSelectCallbacks();
}

void UICommonInvenItemPanel::HandMultiSelectCallbacks() {
  engine::Ref<UICommonInvenItemPanel> self(this);
  _multiSelectMgr->SetCallbacks(
      [self] {
        UICommonInvenItemPanel* panel = self.Get();
        // The owner's callback is looked up at the time of the call, so replacing it needs no new
        // SetCallbacks, unlike the visibility predicate passed last.
        if (panel && panel->_context->OnValueChangedInventoryItemList) panel->_context->OnValueChangedInventoryItemList();
      },
      [self] {
        if (UICommonInvenItemPanel* panel = self.Get()) panel->ToggleAllOff();
      },
      [self](const Item& item, int equippedType, const ItemList* list) -> Item {
        UICommonInvenItemPanel* panel = self.Get();
        return panel ? panel->GetEquippedItem(item, equippedType, list) : nullptr;
      },
      [self](const Item& item, const Item& equipped, engine::Transform* parent, engine::SceneObject* target,
             engine::SceneObject* extra) {
        UICommonInvenItemPanel* panel = self.Get();
        if (!panel || !panel->_tooltipMgr) return;
        GridTooltipRequest request;
        request.item = item;
        request.equippedItem = equipped;
        request.parent = parent;
        request.isDisableButtons = true;
        request.extraInsideObjects = {engine::Ref<engine::SceneObject>(target), engine::Ref<engine::SceneObject>(extra)};
        TooltipsFace::Get().OpenGridTooltip(*panel->_tooltipMgr, request);
      },
      [self] {
        UICommonInvenItemPanel* panel = self.Get();
        if (panel && panel->_tooltipMgr) TooltipsFace::Get().HideAllGridTooltips(*panel->_tooltipMgr);
      },
      _context->OnCheckVisibleItemIcon);
}

int UICommonInvenItemPanel::AddItemChangeEvent(std::function<void()> callback) {
  MirelItemChangeControl* changes = _context->ChangeControl;
  if (!changes || !callback) return 0;
  // The answer is dropped before the callback runs, so the listener is told of refusals and
  // successes alike and cannot tell them apart.
  return changes->OnItemChangeEvent().Add(
      [callback = std::move(callback)](const MirelItemChangeControl::Answer&) { callback(); });
}

void UICommonInvenItemPanel::RemoveItemChangeEvent(int handle) {
  if (MirelItemChangeControl* changes = _context->ChangeControl) changes->OnItemChangeEvent().Remove(handle);
}

// ---------------------------------------------------------------- tooltip settings

void UICommonInvenItemPanel::PushTooltipSettings() {
  // The whole settings struct is sent each time, so a setter that changes one field also sends the
  // values set earlier. Without a tooltip manager the change is only kept in tooltipSettings_.
  if (_tooltipMgr) TooltipsFace::Get().SetGridTooltipSettings(*_tooltipMgr, tooltipSettings_);
}

void UICommonInvenItemPanel::SetToolTipPosition(const engine::Vector3& position) {
  // The position is not a field of tooltipSettings_; it goes straight to the manager, so the call
  // has an effect only after InitControl.
  if (_tooltipMgr) TooltipsFace::Get().SetGridTooltipPosition(*_tooltipMgr, position);
}

void UICommonInvenItemPanel::SetOrbEquipCallback(std::function<void(int, std::int64_t)> callback) {
  // The callback is needed in two places: the context gets a copy first, and only then is the
  // original moved into the settings. The other order would store an emptied function in the
  // context.
  _context->OrbEquipCallback = callback;
  tooltipSettings_.orbEquipCallback = std::move(callback);
  PushTooltipSettings();
}

void UICommonInvenItemPanel::SetDoDisassembleEvent(std::function<void()> callback) {
  tooltipSettings_.doDisassembleEvent = std::move(callback);
  PushTooltipSettings();
}

void UICommonInvenItemPanel::SetLockDisassembleButton(bool value) {
  tooltipSettings_.lockDisassembleButton = value;
  PushTooltipSettings();
}

void UICommonInvenItemPanel::SetAttachItemCallback(std::function<bool(std::int64_t)> predicate) {
  tooltipSettings_.attachItemCallback = std::move(predicate);
  PushTooltipSettings();
}

void UICommonInvenItemPanel::SetDeAttachItemCallback(std::function<void(std::int64_t)> callback) {
  tooltipSettings_.detachItemCallback = std::move(callback);
  PushTooltipSettings();
}

void UICommonInvenItemPanel::SetItemLockCallback(std::function<void(std::int64_t, int)> callback) {
  tooltipSettings_.itemLockCallback = std::move(callback);
  PushTooltipSettings();
}

EquipmentMode UICommonInvenItemPanel::InventoryEquipMode() const {
  // The mode is read back from the tooltip service and not from the context's EquipMode. Without a
  // tooltip manager the answer is NORMAL.
  if (!_tooltipMgr) return EquipmentMode::NORMAL;
  return static_cast<EquipmentMode>(TooltipsFace::Get().GridTooltipEquipMode(*_tooltipMgr));
}

void UICommonInvenItemPanel::SetInventoryEquipMode(EquipmentMode mode) {
  _context->EquipMode = mode;
  if (_tooltipMgr) TooltipsFace::Get().SetGridTooltipEquipMode(*_tooltipMgr, static_cast<int>(mode));
}

// ---------------------------------------------------------------- multi-select

bool UICommonInvenItemPanel::SetMultipleSelectMode(bool value, int maxCount) {
  if (!_multiSelectMgr) return true;
  // The check applies only to turning the mode on, and it comes before the switch so that a
  // refusal leaves the mode and the selection as they were. With nothing selected, the manager is
  // asked about a null item.
  if (value && !_multiSelectMgr->CheckDisassemble(GetSelectedInvenItem())) return false;
  _multiSelectMgr->SetMultipleSelectMode(value, maxCount);
  return true;
}

void UICommonInvenItemPanel::SelectAllTargetItems(const std::function<bool(const Item&)>& predicate) {
  const ItemList* list = ShownList();
  if (!_multiSelectMgr || !list || !predicate) return;
  _multiSelectMgr->SelectAllTargetItems(*list, [&predicate, list](const KVNFCopyClass::InvenItem& item) {
    // The manager tests plain items while the owner's predicate wants the shared pointer, so the
    // entry is found again by address. An equal copy of an item would not match, and every test
    // walks the list from its start.
    const auto found = std::find_if(list->begin(), list->end(), [&item](const Item& entry) { return entry.get() == &item; });
    return found != list->end() && predicate(*found);
  });
}

void UICommonInvenItemPanel::Clear() {
  if (_multiSelectMgr) _multiSelectMgr->Clear();
}

bool UICommonInvenItemPanel::IsMultiSelectMode() const { return _multiSelectMgr && _multiSelectMgr->IsMultiSelectMode(); }

std::map<std::int64_t, MultiSelectItemInformation> UICommonInvenItemPanel::MultiSelectedItems() const {
  return _multiSelectMgr ? _multiSelectMgr->MultiSelectedItems() : std::map<std::int64_t, MultiSelectItemInformation>();
}

int UICommonInvenItemPanel::SelectedItemCount() const { return _multiSelectMgr ? _multiSelectMgr->SelectedItemCount() : 0; }

void UICommonInvenItemPanel::OnMultiSelectModeChanged(bool on) {
  if (on) {
    // The item selected before the switch is passed on to the manager, so it enters multi-select
    // as if it had just been touched.
    const Item selected = GetSelectedInvenItem();
    if (selected) {
      // The scroll view needs no null test here: GetSelectedInvenItem returns an item only if the
      // grid exists and shows the selected cell.
      engine::RecyclingListItem* cell = _itemListScrollView->GetShownItemByItemIndex(_context->CurrentSelectItemIndex);
      UIInvenItem* icon = cell ? cell->sceneObject()->GetComponent<UIInvenItem>() : nullptr;
      _multiSelectMgr->HandleItemSelection(icon, selected, _context->ShowType, InventoryEquipMode(),
                                           &_context->EquippedInvenItemList);
    }
    RefreshScrollView();
    return;
  }
  RefreshScrollView();
  _context->CurrentSelectItemIndex = -1;
}

// ---------------------------------------------------------------- building

bool UICommonInvenItemPanel::Before(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b,
                                    bool slotOrder, bool tutorialOrder) {
  // The first key that differs decides. In the normal order tier 3 comes before tier 2, and within
  // one tier orderByType 1 comes before 4. In slot order slot 2 comes before slot 5 whatever their
  // tiers are. A running tutorial puts the higher tutoSort first in both orders.
  if (tutorialOrder && a.tutoSort() != b.tutoSort()) return a.tutoSort() > b.tutoSort();
  if (!slotOrder) {
    if (a.tier() != b.tier()) return a.tier() > b.tier();
    if (a.orderByType() != b.orderByType()) return a.orderByType() < b.orderByType();
    if (a.rarity() != b.rarity()) return a.rarity() > b.rarity();
    if (a.attribute() != b.attribute()) return a.attribute() > b.attribute();
    if (a.Key() != b.Key()) return a.Key() < b.Key();
    if (a.Count() != b.Count()) return a.Count() < b.Count();
  }
  // The slot is the last tie-breaker of the normal order and the main key of slot order. Two items
  // equal in everything compare false both ways, as a sort's comparator must.
  return a.record().slot() < b.record().slot();
}

void UICommonInvenItemPanel::MakeList(bool isChangeTab, ItemListModel& filtered, int open_slot_count,
                                      int slot_max_count, InventoryControlType /*show_type*/) {
  if (!_context->IsInit) return;
  _context->OpenSlotCount = open_slot_count;
  // The sorted view is kept while the owner passes the same model object, compared by address; a
  // different model gets a new view.
  if (!order_ || order_->Base() != &filtered) {
    // Entries without an item go last, in their order.
    order_ = std::make_unique<SortedItemList>(filtered, [this](const KVNFCopyClass::InvenItem& a,
                                                               const KVNFCopyClass::InvenItem& b) {
      // Capturing this is enough, since the panel owns order_ and drops it in OnDestroy. The two
      // flags are read at each comparison, not fixed when the view is made.
      return Before(a, b, slotOrder_, tutorialOrder_);
    });
  }
  // Runs after order_ is set, because it may invalidate it without a null test, and before Items()
  // is read below, so that the list is taken under the current settings.
  FollowOrderSettings();
  // There is a cell for every slot, and more if the items outnumber the slots. With a maximum of
  // 60, 45 items give 60 cells, 15 of them empty, while 70 items give 70 cells.
  _context->MakeCnt = std::max(slot_max_count, static_cast<int>(order_->Items().size()));
  // While the panel is disabled the count stays in MakeCnt, and OnEnable builds from it. A value
  // of 0 means that no build is waiting.
  if (!_context->IsEnabled) return;
  BuildCells(_context->MakeCnt, isChangeTab);
  _context->MakeCnt = 0;
}

void UICommonInvenItemPanel::FollowOrderSettings() {
  const MirelItemQueryManager* model = _context->ItemModel;
  // Without an item model the bag counts as not slot-sorted, so the normal order applies.
  const bool slotOrder = model && model->GetSortType(static_cast<int>(_context->BagType)) == 1;
  const bool tutorialOrder = TutorialsFace::Get().IsPlayingAll();
  if (slotOrder == slotOrder_ && tutorialOrder == tutorialOrder_) return;
  slotOrder_ = slotOrder;
  tutorialOrder_ = tutorialOrder;
  // The comparator reads these flags, so an order worked out under the old values no longer holds.
  // The early return above spares a new sort when neither flag has changed.
  order_->Invalidate();
}

void UICommonInvenItemPanel::BuildCells(int count, bool isChangeTab) {
  engine::RecyclingGridView* grid = _itemListScrollView.Get();
  if (!grid) return;
  // A first show, an empty list, a new tab or a new count makes the cells
  // in view again; otherwise the shown cells are drawn again in place.
  if (!grid->isInitialized() || count < 1 || isChangeTab || count != grid->itemCount()) {
    engine::Ref<UICommonInvenItemPanel> self(this);
    RecyclingRows::Show(grid, kCellTemplateName, std::max(count, 0),
                        [self](engine::RecyclingListItem* cell, int index) {
                          if (UICommonInvenItemPanel* panel = self.Get()) panel->OnUpdateInventoryItemList(cell, index);
                        });
    return;
  }
  // Icons with Index -1 or on an inactive object stand for no visible slot and are skipped. The
  // others keep their index and read the item now at that place.
  for (UIInvenItem* icon : grid->sceneObject()->GetComponentsInChildren<UIInvenItem>(true))
    if (icon->Index != -1 && icon->sceneObject()->activeSelf()) UpdateCell(*icon, icon->Index);
}

void UICommonInvenItemPanel::RefreshScrollView() {
  if (engine::RecyclingGridView* grid = _itemListScrollView.Get())
    if (grid->isInitialized()) grid->RefreshAllShownItems();
}

void UICommonInvenItemPanel::RebindShown() { RefreshScrollView(); }

void UICommonInvenItemPanel::MoveScrollTo(int item_index) {
  if (engine::RecyclingGridView* grid = _itemListScrollView.Get()) grid->MovePanelToItemIndex(item_index);
}

void UICommonInvenItemPanel::OnUpdateInventoryItemList(engine::RecyclingListItem* cell, int index) {
  if (!cell) return;
  UIInvenItem* icon = cell->sceneObject()->GetComponent<UIInvenItem>();
  if (!icon) return;
  // A recycled cell comes through here again for other indices, so its icon is remembered only
  // once. GetShownUIInvenItemById searches this list.
  const bool known = std::any_of(_shownUIInvenItems.begin(), _shownUIInvenItems.end(),
                                 [icon](const engine::Ref<UIInvenItem>& shown) { return shown.Get() == icon; });
  if (!known) _shownUIInvenItems.emplace_back(icon);
  UpdateCell(*icon, index);
}

// ---------------------------------------------------------------- cells

void UICommonInvenItemPanel::UpdateCell(UIInvenItem& icon, int index) {
  if (!_context->IsInit) return;
  const bool locked = _context->IsLock(index);
  // Set without notifying, because a redraw is not a touch: a notification would enter
  // OnValueChangedInventoryItemList and change the selection while cells are being drawn.
  icon.SetIsOnWithoutNotify(index == _context->CurrentSelectItemIndex);
  icon.Index = index;
  const ItemList* list = ShownList();
  Item item;
  // An index beyond the list is an empty slot and leaves the item null. With 45 items in 60 cells,
  // index 44 is the last with an item and 45 to 59 are drawn empty.
  if (list && index >= 0 && index < static_cast<int>(list->size())) item = (*list)[static_cast<std::size_t>(index)];
  if (HasItemRecord(item)) {
    SetItem(index, icon, item);
    if (IsMultiSelectMode()) {
      // The tick belongs to the item id and is kept by the manager, not by the icon, so it has to
      // be put back whenever a cell is filled.
      if (const MultiSelectItemInformation* ticked = _multiSelectMgr->GetSelectedItemInfo(item->Id()))
        icon.ActiveCheckIcon(true, ticked->Count);
      // Comes after SetItem, whose filter step may also set the active look; in multi-select mode
      // it is the disassemble flag that has the last word.
      icon.SetUIActive(DEZExtensions::IsEnable(item->record(), kEnableDisassemble), ActorKlassType::None);
    }
  } else {
    icon.SetData(nullptr, InvenItemIconPreset::None, false, locked);
    // An entry without a record may still be a non-null pointer. It is cleared so that the dot
    // calls below treat the slot as empty.
    item = nullptr;
  }
  // Must come before IsReddot: it may switch off the notice that IsReddot reads, and in the other
  // order the cell would show an outdated dot until its next redraw.
  RefreshReddot(item);
  icon.SetReddot(IsReddot(item));
}

void UICommonInvenItemPanel::SetItem(int index, UIInvenItem& icon, const Item& item) {
  if (!_context->IsInit) return;
  icon.SetIsOnWithoutNotify(index == _context->CurrentSelectItemIndex);
  icon.Index = index;
  engine::Ref<UICommonInvenItemPanel> self(this);
  icon.AddToggleListener([self](UIInvenItem* target, bool value) {
    if (UICommonInvenItemPanel* panel = self.Get()) panel->OnValueChangedInventoryItemList(target, value);
  });
  icon.AddDoubleClickListener([self](UIInvenItem* target, int targetIndex) {
    if (UICommonInvenItemPanel* panel = self.Get()) panel->OnDoubleClickInvenItem(target, targetIndex);
  });
  // The listeners above are attached even without an item control, but then nothing is drawn into
  // the icon here.
  if (!_itemControl) return;
  _itemControl->SetItem(icon, item, *_context);
  // The control fills the icon first; the arrow and the filter look are then laid over it, each
  // only if the control asks for it.
  if (_itemControl->ShouldCompareEquipItem()) CompareEquip(icon, item);
  if (_itemControl->ShouldCheckFilter()) _itemControl->SetUIActive(icon, item, *_context);
}

void UICommonInvenItemPanel::CompareEquip(UIInvenItem& icon, const Item& item) {
  // No arrows are drawn in LOOK mode, whatever the fighting power of the items.
  if (!_context->IsInit || InventoryEquipMode() == EquipmentMode::LOOK) return;
  if (_context->EquippedInvenItemList.empty() || !DEZExtensions::IsEnable(item->record(), kEnableEquip)) return;
  Item counterpart;
  // Items with the weapon filter are matched by that filter alone; the others need their data row
  // to look for an equipped item by type. If nothing matches, the arrow is left untouched.
  if (item->record().filter() == kWeaponFilter) {
    counterpart = KVNFCopyClass::InvenItem::FindByFilter(_context->EquippedInvenItemList, kWeaponFilter, 1);
  } else if (const auto row = item->itemData()) {
    counterpart = KVNFCopyClass::InvenItem::FindByItemType(_context->EquippedInvenItemList, *row, 1);
  }
  if (!counterpart) return;
  // With an equipped fp of 100, an item of 120 gives (true, true), one of 80 gives (true, false),
  // and one of exactly 100 gives (false, false).
  if (counterpart->fp() < item->fp()) {
    icon.SetArrowIcon(true, true);
  } else {
    icon.SetArrowIcon(item->fp() < counterpart->fp(), false);
  }
}

UICommonInvenItemPanel::Item UICommonInvenItemPanel::GetEquippedItem(const Item& item, int equipped_type,
                                                                    const ItemList* list) const {
  // A null list means the equipped items of the context. An empty list that is passed in is
  // searched as it is, without falling back.
  const ItemList* source = list ? list : &_context->EquippedInvenItemList;
  if (!item) return nullptr;
  if (item->record().filter() == kWeaponFilter)
    return KVNFCopyClass::InvenItem::FindByFilter(*source, item->record().filter(), equipped_type);
  if (DEZExtensions::IsEnable(item->record(), kEnableEquip))
    if (const auto row = item->itemData()) return KVNFCopyClass::InvenItem::FindByItemType(*source, *row, equipped_type);
  return nullptr;
}

// ---------------------------------------------------------------- servant stone dot

bool UICommonInvenItemPanel::IsServantStoneDotItem(const Item& item) const {
  // The null test comes first, since the item is read in the later conditions. Both dot methods
  // start from this test, so other screens and other items never touch the notices.
  return item && InventoryScreenMode::Of(_context->ShowType).isBagScreen &&
         item->GetSecondTabName() == "contentsMaterial" && item->itemType() == "stonePiece";
}

std::string UICommonInvenItemPanel::ServantStoneNoticeKey(const Item& item) const {
  const auto row = GameSmStoneData::FindByItemKey_Single(item->Key());
  // An item without a stone row yields the key with actor 0, so the lookup still has a well-formed
  // name.
  return CompositeFormat::Format("inven_notice_purchaseable#{0}", {row ? row->actorKey : 0});
}

bool UICommonInvenItemPanel::IsReddot(const Item& item) const {
  if (!IsServantStoneDotItem(item)) return false;
  return HudFace::Get().GetNoticeValue(ServantStoneNoticeKey(item)) > 0;
}

// This only ever switches a notice off; it does not raise one when the player can afford the
// summon again.
void UICommonInvenItemPanel::RefreshReddot(const Item& item) const {
  if (!IsServantStoneDotItem(item)) return;
  const auto row = GameSmStoneData::FindByItemKey_Single(item->Key());
  if (!row) return;
  const std::string key = CompositeFormat::Format("inven_notice_purchaseable#{0}", {row->actorKey});
  if (HudFace::Get().GetNoticeValue(key) <= 0) return;
  // Both conditions must hold for the dot to stay. If 30 pieces and a price of 1000 are required,
  // 30 pieces with 1000 stones keep it, while 29 pieces or 999 stones clear it.
  if (item->Count() < row->smRequirePieceNum || MirelPlayer::StoneMagic.Value() < row->smSummonItemValue)
    HudFace::Get().SetNotice(key, false);
}

// ---------------------------------------------------------------- touches

void UICommonInvenItemPanel::TellPotionSlots(bool value, UIInvenItem* icon) const {
  // Without an icon or an item the listeners get id 0, an empty sort and equipped type 0. A double
  // touch uses this form to report that nothing is selected.
  const Item item = icon ? icon->InvenItem() : nullptr;
  CombatFace::Get().OnSelectedInvenItem(static_cast<int>(_context->ShowType), value, item ? item->Id() : 0,
                                        item ? item->sort() : std::string(), item ? item->record().equipped_type() : 0);
}

void UICommonInvenItemPanel::OnValueChangedInventoryItemList(UIInvenItem* icon, bool value) {
  if (!_context->IsInit || !icon) return;
  const int index = icon->Index;
  const ItemList* list = ShownList();
  if (value) {
    // The icon carries its index from the last time it was drawn, so it is checked against the
    // present list, which may have become shorter; empty slots end here too.
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return;
    const Item item = (*list)[static_cast<std::size_t>(index)];
    if (item) icon->ActiveOverFlowItemLayer(item->overFlowItem());
    // When the manager takes the touch, the single selection, the item control and the potion
    // slots are all left out. If it returns false, the touch goes on as a normal selection.
    if (IsMultiSelectMode() && _multiSelectMgr->HandleItemSelection(icon, item, _context->ShowType, InventoryEquipMode(),
                                                                     &_context->EquippedInvenItemList))
      return;
    // The control runs before the new index is stored, so in the context it still sees the
    // previous selection.
    if (_itemControl) _itemControl->HandleItemSelection(icon, item, *_context, _tooltipMgr.get());
    _context->CurrentSelectItemIndex = index;
  } else {
    // Only the selected cell may clear the index. When the selection moves from 3 to 5 and the on
    // event of 5 comes first, the off event of 3 finds 5 stored and leaves it alone.
    if (index == _context->CurrentSelectItemIndex) _context->CurrentSelectItemIndex = -1;
    if (_tooltipMgr && !IsMultiSelectMode()) {
      engine::ToggleGroup* group = _context->UiItemListToggleGroup.Get();
      // Needs the index as updated above: the tooltip service gets both the cell that went off and
      // the one still selected, if there is one.
      TooltipsFace::Get().GridControlHideTooltip(*_tooltipMgr, index, _context->CurrentSelectItemIndex,
                                                 group && group->AnyTogglesOn());
    }
    if (InventoryScreenMode::Of(_context->ShowType).isBagScreen) icon->ActiveDoubleClickButton(false, std::string());
    if (_itemControl) _itemControl->HandleItemUnSelection(icon);
  }
  // In multi-select mode the slots are told false even for a cell going on, so a tick is not
  // reported as a selected item.
  TellPotionSlots(value && !IsMultiSelectMode(), icon);
}

void UICommonInvenItemPanel::OnDoubleClickInvenItem(UIInvenItem* icon, int /*index*/) {
  if (!_context->IsInit || !icon) return;
  // The control acts first, while the selected index and the tooltip are still in place; the lines
  // below then end the selection by hand.
  if (_itemControl) _itemControl->HandleDoubleClick(icon, icon->InvenItem(), *_context, _tooltipMgr.get());
  if (engine::ToggleGroup* group = _context->UiItemListToggleGroup.Get()) group->SetAllTogglesOff(false);
  if (_tooltipMgr) TooltipsFace::Get().HideGridTooltip(*_tooltipMgr);
  _context->CurrentSelectItemIndex = -1;
  TellPotionSlots(false, nullptr);
}

void UICommonInvenItemPanel::ToggleAllOff() {
  if (engine::ToggleGroup* group = _context->UiItemListToggleGroup.Get()) group->SetAllTogglesOff(true);
}

UIInvenItem* UICommonInvenItemPanel::GetShownUIInvenItemById(std::int64_t id) const {
  for (const auto& shown : _shownUIInvenItems) {
    UIInvenItem* icon = shown.Get();
    // The id is compared with the item the icon holds now, since a recycled icon may have changed
    // items after it was remembered. Null is returned if no icon holds the id.
    if (icon && icon->InvenItem() && icon->InvenItem()->Id() == id) return icon;
  }
  return nullptr;
}

UICommonInvenItemPanel::Item UICommonInvenItemPanel::GetSelectedInvenItem() const {
  engine::RecyclingGridView* grid = _itemListScrollView.Get();
  if (!grid || _context->CurrentSelectItemIndex < 0) return nullptr;
  // The item comes from the shown cell and not from the list, so the result is null when the
  // selected index has no cell in view, even though the index itself is still set.
  engine::RecyclingListItem* cell = grid->GetShownItemByItemIndex(_context->CurrentSelectItemIndex);
  UIInvenItem* icon = cell ? cell->sceneObject()->GetComponent<UIInvenItem>() : nullptr;
  return icon ? icon->InvenItem() : nullptr;
}

int UICommonInvenItemPanel::TutorialMoveToScrollView(int valueType, int value) {
  engine::RecyclingGridView* grid = _itemListScrollView.Get();
  const ItemList* list = ShownList();
  if (!grid || valueType != 0 || !list) return kNotYet;
  // Empty entries are passed over, and if several entries share the key, the first one in the
  // grid's order is taken.
  const auto found = std::find_if(list->begin(), list->end(), [value](const Item& item) { return item && item->Key() == value; });
  if (found == list->end()) return kNoSuchItem;
  const int index = static_cast<int>(found - list->begin());
  // The list can be ahead of the cells, for instance while a disabled panel has a build waiting.
  // An item at index 12 in a grid of 10 cells therefore means try again later, not that the item
  // is missing.
  if (!grid->isInitialized() || index >= grid->itemCount()) return kNotYet;
  grid->MovePanelToItemIndex(index);
  return kMoved;
}

// ---------------------------------------------------------------- lifecycle

void UICommonInvenItemPanel::OnEnable() {
  _context->IsEnabled = true;
  // Builds only what MakeList left waiting while the panel was disabled; otherwise the cells stay
  // as they are.
  if (_context->MakeCnt <= 0) return;
  BuildCells(_context->MakeCnt, false);
  _context->MakeCnt = 0;
}

// The cells remain; the flag only makes MakeList put off its build until the next OnEnable.
void UICommonInvenItemPanel::OnDisable() { _context->IsEnabled = false; }

void UICommonInvenItemPanel::OnDestroy() {
  if (itemChangeHandle_) RemoveItemChangeEvent(itemChangeHandle_);
  itemChangeHandle_ = 0;
  if (_multiSelectMgr) {
    // The mode listener is removed before Cleanup, so the clean-up cannot call back into
    // OnMultiSelectModeChanged and redraw a grid that is being taken down.
    _multiSelectMgr->OnMultiSelectModeChanged.Remove(multiSelectModeToken_);
    _multiSelectMgr->Cleanup();
  }
  if (_tooltipMgr) TooltipsFace::Get().CleanupGridTooltip(*_tooltipMgr);
  _tooltipMgr = nullptr;
  // The owner's model may already be gone with its owner: the grid's order
  // over it goes, the owner's list stays as it is.
  order_ = nullptr;
  // Comes last because RemoveItemChangeEvent above finds the change control through the context.
  _context->Reset();
}
