/*
 * Drives the storage side of an item screen: it subscribes to the depository's items, narrows them
 * by filter and tab, and hands the result to a grid. Show activates the panel and sends the
 * subscription; the reply sets hasList_, and only then does UpdateInventoryItemList draw anything.
 * Later model changes, tab clicks and capacity answers run through that same method, which remakes
 * the filtered lists and chooses the slot counts. Answers to item changes arrive through a
 * listener on the change control, held while the panel is enabled. SetItemModel supplies the model
 * and that control, and InitControl wires the widgets once.
 */
#include "features/items/storage/UIItemStorageControl.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/rows/GameStorageSlotData.h"
#include "data/rows/GameStorageUIData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/items/inventory/InventoryControlContext.h"
#include "features/items/inventory/InventoryOptionPopups.h"
#include "features/items/inventory/InventorySlotPurchase.h"
#include "features/items/inventory/InventorySortOptionControl.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kTag = "storage";
using Define::Inventory::InvenType;
using QueryType = MirelItemQueryManager::ItemSubscribeQueryType;

void SetShown(engine::SceneObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// Sets up two filter stages, the screen's callback and then the tab's types. A change in the
// tab-filtered list leads back to OnItemsChanged, so the grid follows the model without a new
// request.
UIItemStorageControl::UIItemStorageControl() {
  // The screen's filter and the tab are read when the list is made.
  screenFiltered_.SetSelect([this](ItemList list) {
    // With no filter callback set, this stage yields an empty list rather than an unfiltered one.
    return _onGetFilteredItemListFuction ? _onGetFilteredItemListFuction(std::move(list)) : ItemList();
  });
  tabFiltered_.SetSelect([this](ItemList list) { return FilterByTab(std::move(list)); });
  tabFiltered_.Changed().Add(this, &UIItemStorageControl::OnItemsChanged);
}

UIItemStorageControl::~UIItemStorageControl() { LeaveChangeEvent(); }

// The tab strip gets as many tabs as inventorySubTabTypes has entries, so the strip and the looks
// fetched in InitTabGroup come from the same list. PlusButton is parented to the weight bar, so
// hiding the bar on the other tabs hides the button as well.
UIItemStorageControl* UIItemStorageControl::BuildTemplate(engine::SceneObject& root) {
  auto* control = root.AddComponent<UIItemStorageControl>();
  engine::Transform* t = root.transform();
  engine::SceneObject* tabs = UiParts::Rect(t, "InventoryTabGroup");
  UICatagoryTabStrip::Build(*tabs, UICatagoryTabStrip::Alike("Tab", static_cast<int>(control->inventorySubTabTypes.size())), {});
  control->acInventoryTabGroup = tabs->AddComponent<UICatagoryTab>();
  control->uiCommonInvenItemPanel = UICommonInvenItemPanel::BuildTemplate(*UiParts::Rect(t, "CommonInvenItemPanel"));
  engine::SceneObject* bar = UiParts::Rect(t, "WeightLimitBar");
  control->acWeightLimtBar = bar;
  control->acTitleText = UiParts::RichLabel(bar->transform(), "TitleText");
  InventoryOptionPopups::Build({{"PlusButton", bar->transform(), &control->acPlusButton, nullptr},
                                {"FilterDropDown", t, &control->acFilterDropDown, &control->acFilterDropDownText}});
  control->_inventorySortOptionControl = InventorySortOptionControl::BuildTemplate(t);
  return control;
}

void UIItemStorageControl::SetItemModel(MirelItemQueryManager* itemModel, MirelItemChangeControl* changeControl) {
  // Must run before changeControl_ is replaced: changeHandle_ was given out by the old control's
  // event and can only be removed there.
  LeaveChangeEvent();
  itemModel_ = itemModel;
  changeControl_ = changeControl;
  source_.SetAccess(itemModel ? itemModel->ListAccess() : ItemQueryList::Access{});
  if (UICommonInvenItemPanel* grid = Grid()) {
    grid->Context().ItemModel = itemModel;
    grid->Context().ChangeControl = changeControl;
  }
  if (InventorySortOptionControl* sort = _inventorySortOptionControl.Get()) sort->SetItemModel(itemModel);
  // If the panel was already active, its OnEnable found no change control and returned without
  // listening, so it is run again here. The handle check in OnEnable keeps this from adding a
  // second listener.
  if (enabled() && sceneObject()->activeInHierarchy()) OnEnable();
}

UICommonInvenItemPanel* UIItemStorageControl::Grid() const { return uiCommonInvenItemPanel.Get(); }

// Only the first call does the wiring; a second one would add each click listener twice. The
// grid's context gets the model here and in SetItemModel, so the two may be called in either
// order.
void UIItemStorageControl::InitControl(engine::ToggleGroup* group) {
  if (isInit) return;
  isInit = true;
  engine::Ref<UIItemStorageControl> self(this);
  if (UICommonInvenItemPanel* grid = Grid()) {
    grid->InitControl(invenControlType, group);
    grid->Context().ItemModel = itemModel_;
    grid->Context().ChangeControl = changeControl_;
    // _onItemLockCallback is looked up when a lock changes, not now, so the screen may set it
    // after InitControl.
    grid->SetItemLockCallback([self](std::int64_t id, int lockState) {
      if (self && self->_onItemLockCallback) self->_onItemLockCallback(id, lockState);
    });
  }
  if (engine::Button* plus = acPlusButton.Get()) {
    EngineEventExtensions::AddListener(plus->onClick, [self] { if (self) self->OnClickedExtendButton(); },
                                       UISoundType::ButtonClick);
  }
  if (engine::Button* sort = acFilterDropDown.Get()) {
    // The sort button belongs to the StorageLeft layout alone; under other control types it is
    // hidden and gets no listener.
    const bool shown = invenControlType == InventoryControlType::StorageLeft;
    sort->sceneObject()->SetActive(shown);
    if (shown) {
      EngineEventExtensions::AddListener(sort->onClick, [self] { if (self) self->OnClickReorderingInventory(); },
                                         UISoundType::ButtonClick);
    }
  }
  UiParts::Write(acFilterDropDownText, "invenUI_lineupBtn");
  InitTabGroup();
}

void UIItemStorageControl::InitTabGroup() {
  InventoryControlContext::SubTabLooks looks;
  // When no looks can be found for the sub tabs, the tab group is left as built, with no
  // value-changed handler.
  if (!InventoryControlContext::TryGetSubInventoryTabs(inventorySubTabTypes, looks)) return;
  UICatagoryTab* tabs = acInventoryTabGroup.Get();
  if (!tabs) return;
  engine::Ref<UIItemStorageControl> self(this);
  const float grey = 130.0f / 255.0f;
  tabs->SetSpriteColor(engine::Color(grey, grey, grey, 1))
      ->SetTabNames(looks.names)
      ->SetValueChangedEvent([self](int index) { if (self) self->OnValueChangedInvenTab(index); })
      ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
      ->SetCheckIconPath(looks.iconPaths)
      ->SetCheckIconNativeSize(true)
      ->SetCheckIconSprites(looks.sprites)
      ->Apply();
}

// A changeHandle_ of 0 means "not listening". Calling this twice is therefore harmless, and
// calling it before a change control is set does nothing.
void UIItemStorageControl::OnEnable() {
  if (!changeControl_ || changeHandle_ != 0) return;
  engine::Ref<UIItemStorageControl> self(this);
  changeHandle_ = changeControl_->OnItemChangeEvent().Add([self](const KVNF::sc_management_item_change_res& res) {
    if (self) self->OnResponseChangeItemList(res);
  });
}

// Going back to category 0 makes the next opening list the whole storage. The depository
// subscription is dropped here, which is why Show asks for it each time.
void UIItemStorageControl::OnDisable() {
  _currentCategoryIndex = 0;
  if (itemModel_) itemModel_->SendUnSubScribeReq(QueryType::Depository);
  LeaveChangeEvent();
}

void UIItemStorageControl::OnDestroy() {
  // Makes a list reply that arrives late return before it touches the grid.
  _isDestory = true;
  LeaveChangeEvent();
}

// May be called repeatedly: zeroing the handle turns later calls into no-ops, so disable, destroy
// and the destructor can all use it.
void UIItemStorageControl::LeaveChangeEvent() {
  if (changeControl_ && changeHandle_ != 0) changeControl_->OnItemChangeEvent().Remove(changeHandle_);
  changeHandle_ = 0;
}

void UIItemStorageControl::Show() {
  sceneObject()->SetActive(true);
  ReqSubscribe();
  if (_onShowEvent) _onShowEvent();
}

void UIItemStorageControl::Hide() {
  sceneObject()->SetActive(false);
  HideTooltip();
  // The field's skill bar comes back in under the closed storage.
  CombatFace::Get().PlayAnimationActiveSkillSlot();
  if (_onHideEvent) _onHideEvent();
}

// Looks at the whole hierarchy, so a panel under an inactive parent counts as closed.
bool UIItemStorageControl::IsOpened() const { return sceneObject()->activeInHierarchy(); }

void UIItemStorageControl::ReqSubscribe() {
  // Cleared before the request, so nothing is drawn from an earlier subscription until the new
  // reply comes. A tab clicked in between clears the grid and leaves it empty until then.
  hasList_ = false;
  if (!itemModel_) return;
  engine::Ref<UIItemStorageControl> self(this);
  itemModel_->SendSubscribeReq(QueryType::Depository, [self](const KVNF::sc_management_item_list_res& msg) {
    if (self) self->OnResponseItemSotrageList(msg);
  }, false, false);
}

void UIItemStorageControl::OnResponseItemSotrageList(const KVNF::sc_management_item_list_res& msg) {
  if (_isDestory || !itemModel_) return;
  // Has to precede the update, which returns at once while hasList_ is false. The items drawn come
  // from the model's list; the message itself is only passed on to the screen.
  hasList_ = true;
  UpdateInventoryItemList(true);
  if (_onReceivedItemListPacket) _onReceivedItemListPacket(msg);
}

// Category 0 passes the list through untouched, including entries without item data. Other
// categories keep an item only if its type is among those registered for the tab's name, so an
// empty type list leaves nothing.
UIItemStorageControl::ItemList UIItemStorageControl::FilterByTab(ItemList list) const {
  if (_currentCategoryIndex == 0 || list.empty()) return list;
  const GameStorageUIData::TypeList& types = GameStorageUIData::FindAllTypeList(GetSecondTabName());
  std::erase_if(list, [&types](const Item& item) {
    if (!item || !item->itemData()) return true;
    const std::string& type = item->itemType();
    return std::none_of(types.begin(), types.end(), [&](const NullableString& t) { return t.str() == type; });
  });
  return list;
}

// Prefers the list the grid is showing and falls back to the tab's filtered list when there is no
// grid or it shows none.
const UIItemStorageControl::ItemList& UIItemStorageControl::FilteringListItem() const {
  const UICommonInvenItemPanel* grid = Grid();
  const ItemListModel* shown = grid ? grid->ShownItems() : nullptr;
  return shown ? shown->Items() : tabFiltered_.Items();
}

void UIItemStorageControl::OnItemsChanged() {
  // listing_ stops a change notice raised during UpdateInventoryItemList from starting that method
  // again inside itself.
  if (!listing_ && IsOpened()) UpdateInventoryItemList(true);
}

void UIItemStorageControl::UpdateInventoryItemList(bool isChangeTab) {
  if (!hasList_ || !_onGetFilteredItemListFuction) return;
  UICommonInvenItemPanel* grid = Grid();
  // Equipped items are looked up in the unfiltered source, so the result doesn't depend on the tab
  // or the screen's filter.
  if (grid && !source_.Items().empty()) grid->FindAllEquipItem(source_.Items());
  listing_ = true;
  // The filters read outside state, the callback and _currentCategoryIndex, which can change while
  // the items stay the same. Both stages are therefore invalidated by hand, and the list is read
  // while listing_ is still set.
  screenFiltered_.Invalidate();
  tabFiltered_.Invalidate();
  const int shown = static_cast<int>(tabFiltered_.Items().size());
  listing_ = false;
  // Category 0 shows the table's full slot count, with the capacity bar. Another tab has just as
  // many slots as matches: 12 matching items give a _slotMaxCount of 12, and the bar is hidden.
  // _openSlotCount is refreshed only for category 0.
  if (_currentCategoryIndex == 0) {
    _slotMaxCount = GameStorageSlotData::GetSlotMaxCount(kCharStorage);
    UpdateCapacity();
  } else {
    _slotMaxCount = shown;
    SetShown(acWeightLimtBar.Get(), false);
  }
  if (!grid) return;
  grid->SetStorageUIType(GetSecondTabName());
  grid->MakeList(isChangeTab, tabFiltered_, _openSlotCount, _slotMaxCount, invenControlType);
}

void UIItemStorageControl::UpdateCapacity() {
  SetShown(acWeightLimtBar.Get(), true);
  if (itemModel_) _openSlotCount = itemModel_->GetItemCapacity(InvenType::Depository);
  if (engine::RichTextLabel* text = acTitleText.Get()) {
    // Counts the listed items against the open slots: 37 items with 50 open slots read "37 / 50".
    // Items the screen's filter leaves out are not counted.
    text->SetText(fmt::format("{0} / {1}", tabFiltered_.Items().size(), _openSlotCount));
  }
}

void UIItemStorageControl::OnValueChangedInvenTab(int index) {
  // Stored first, because the tab filter and GetSecondTabName both read it during the update
  // below. The grid's selection and contents are cleared before the refill, and the scroll is
  // moved once the new list is in.
  _currentCategoryIndex = index;
  UICommonInvenItemPanel* grid = Grid();
  if (grid) {
    grid->SetBagType(static_cast<InventoryBagType>(index));
    grid->SetCategoryIndex(index);
    grid->ToggleAllOff();
    grid->Clear();
  }
  UpdateInventoryItemList(true);
  if (grid) grid->MoveScrollTo(1);
  HideTooltip();
}

// Both callbacks can run after this control is gone, so each checks self again. The purchase's
// answer goes through OnResponseChangeItemList, where the new size is taken up.
void UIItemStorageControl::OnClickedExtendButton() {
  engine::Ref<UIItemStorageControl> self(this);
  InventorySlotPurchase::Offer(kCharStorage, _openSlotCount, [self] {
    UIItemStorageControl* control = self.Get();
    if (!control || !control->itemModel_) return;
    InventorySlotPurchase::Send(*control->itemModel_, static_cast<int>(InvenType::Depository),
                                [self](const KVNF::sc_management_item_change_res& res) {
                                  if (UIItemStorageControl* c = self.Get()) c->OnResponseChangeItemList(res);
                                });
  });
}

void UIItemStorageControl::OnResponseChangeItemList(const KVNF::sc_management_item_change_res& res) {
  // An over-slot result ends here: no size is read, no popup opens and the screen's callback is
  // not called.
  if (res.result() == kResultOverSlot) {
    HudFace::Get().OpenTopMessageByKey("chStorage_overslot_storage");
    return;
  }
  // Only an answer about the storage carries its size: a bag purchase's
  // size is the bag's. The items an answer moved come with the storage's
  // push, which the list follows; the size alone is drawn here.
  if (res.inven_size() != 0 && res.inven_type() == static_cast<int>(InvenType::Depository)) {
    // A size of 0 is skipped as carrying no news, and a negative one is logged and never stored;
    // the popup and callback below still run. A size of 60 is saved in the model and, on category
    // 0, redraws the bar as "37 / 60".
    if (res.inven_size() < 0) {
      engine::Log::Warning(kTag, "a storage size of {} is refused", res.inven_size());
    } else if (itemModel_) {
      itemModel_->SetItemCapacity(InvenType::Depository, res.inven_size());
      UpdateInventoryItemList(false);
    }
  }
  ShowDisassembleResults(res);
  if (_onResponseChangeItemList) _onResponseChangeItemList(res);
}

// Opens a popup of the items ChangedItemsOf finds in the answer, or none when it finds nothing.
// The list stays in itemChangeList until the next answer replaces it.
void UIItemStorageControl::ShowDisassembleResults(const KVNF::sc_management_item_change_res& res) {
  itemChangeList = InventoryControlContext::ChangedItemsOf(res);
  if (itemChangeList.empty()) return;
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupItemIcon>()->Set(itemChangeList)->SetUseToggle(false);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm);
  node->Execute();
}

void UIItemStorageControl::SetToolTipPosition(const engine::Vector3& position) {
  if (UICommonInvenItemPanel* grid = Grid()) grid->SetToolTipPosition(position);
}

void UIItemStorageControl::HideTooltip() { TooltipsFace::Get().HideAllTooltip(); }

void UIItemStorageControl::OnClickReorderingInventory() {
  if (InventorySortOptionControl* sort = _inventorySortOptionControl.Get()) sort->Open(InvenType::Depository);
}

void UIItemStorageControl::ChangeInventoryEquipMode(EquipmentMode mode) {
  if (UICommonInvenItemPanel* grid = Grid()) grid->SetInventoryEquipMode(mode);
}

// The name selects both the tab's type list and the grid's storage type. An index outside
// inventoryTabNames gives an empty string instead of reading past the end.
std::string UIItemStorageControl::GetSecondTabName() const {
  if (_currentCategoryIndex < 0 || _currentCategoryIndex >= static_cast<int>(inventoryTabNames.size())) return {};
  return inventoryTabNames[static_cast<std::size_t>(_currentCategoryIndex)];
}

void UIItemStorageControl::SendItemChangeToInven(std::int64_t itemId, std::int64_t count) {
  if (changeControl_) changeControl_->SendItemChangeToInven(itemId, count);
}

// A lower number sorts earlier. Filters not listed share 100 and come after the named ones.
int UIItemStorageControl::TypePriority(int filter) {
  switch (filter) {
    case 9: return 0;    // weapon
    case 10: return 1;   // armour
    case 11: return 2;   // accessory
    case 12: return 3;   // orb
    case 7: return 10;   // potion
    case 4: return 30;   // material
    case 5: return 31;   // contents material
    default: return 100;
  }
}

// Three-way compare: negative puts lhs first, 0 is a tie. Equipped items lead, and among
// themselves are ordered by type priority alone.
int UIItemStorageControl::ItemSortCompare(const KVNFCopyClass::InvenItem& lhs, const KVNFCopyClass::InvenItem& rhs) {
  const auto order = [](auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); };
  const int lp = TypePriority(lhs.record().filter());
  const int rp = TypePriority(rhs.record().filter());
  if (lhs.equipped() || rhs.equipped()) {
    if (lhs.equipped() != rhs.equipped()) return lhs.equipped() ? -1 : 1;
    return order(lp, rp);
  }
  // The swapped arguments make tier, rarity and elv descend while type priority ascends. A tier 5
  // potion against a tier 3 weapon gives order(3, 5) = -1, so the potion comes first; at equal
  // tier the weapon wins, 0 against 10.
  if (int c = order(rhs.tier(), lhs.tier())) return c;
  if (int c = order(lp, rp)) return c;
  if (int c = order(rhs.rarity(), lhs.rarity())) return c;
  return order(rhs.elv(), lhs.elv());
}
