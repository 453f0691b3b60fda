/*
 * Runs an item list with its tabs, weight bar and button row, and takes the player through picking
 * items and breaking them down. Items come from the item model into the context, which filters
 * them; a tab change or the filtered list's change signal then leads through
 * UpdateInventoryItemList to DrawList, which fills the grid. The grid holds the select mode and
 * the ticks, and OnSelectModeChanged derives the visible buttons from it. Server answers end in
 * OnResponseChangeItemList, which passes most of them to the owner's callback. SetItemModel
 * supplies the model, and InitControl wires the parts before the first Show.
 */
#include "features/items/inventory/screen/UIInventoryControl.h"

#include <fmt/format.h>

#include "core/MirelPlayer.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSmStoneData.h"
#include "data/rows/GameStorageSlotData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/items/inventory/InventoryOptionPopups.h"
#include "features/items/inventory/InventorySlotPurchase.h"
#include "features/items/inventory/InventorySortOptionControl.h"
#include "features/items/inventory/MultiSelectItemInformation.h"
#include "features/items/inventory/UIAutoDisassemblePopup.h"
#include "features/items/inventory/UIItemExcludeFilterPopup.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "net/connector/records/items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ChangeAction.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/framework/UISortOption.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabStrip.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr const char* kTag = "inventory";
// The back of an inventory tab.
const engine::Color kInvenTabColour{0.16f, 0.18f, 0.24f, 1.0f};
using Define::Inventory::ChangeAction;
using Define::Inventory::InvenType;

// The word empty marks a tab without a notice of its own. HideTabNotice compares against this
// exact text, so the two must change together.
const char* NoticeKeyOf(InventorySubTabType subTab) {
  switch (subTab) {
    case InventorySubTabType::WEAPON: return "inventory_weapon";
    case InventorySubTabType::ARMOR: return "inventory_armor";
    case InventorySubTabType::ACCESSORY: return "inventory_accessory";
    default: return "empty";
  }
}

// The grid's ticked items.
std::vector<MultiSelectItemInformation> TickedItems(const UICommonInvenItemPanel& grid) {
  // The entries are copied, so a caller can loop over them without holding on to the grid's own
  // container.
  std::vector<MultiSelectItemInformation> ticked;
  for (const auto& [id, entry] : grid.MultiSelectedItems()) ticked.push_back(entry);
  return ticked;
}

// Below the grid (560 square on the control's centre): the weight bar with
// its plus button, then the row of the sort, disassembly and exclusion
// buttons. The disassembly mode hides that row's buttons and shows its own
// automatic, choice and cancel buttons in the same row. A window's
// template may lay the control out otherwise.
constexpr const char* kControlLayout =
    "WeightLimitBar: 0.5 0.5 0.5 0.5 0 0.5 -280 -315 560 56\n"
    "WeightLimitBar/CapacityText: 0 0 1 1 0.5 0.5 -40 0 -100 0\n"
    "WeightLimitBar/PlusButton: 1 0.5 1 0.5 1 0.5 -10 0 56 56\n"
    "ButtonNormal: 0.5 0.5 0.5 0.5 0 0.5 -280 -380 560 56\n"
    "ButtonNormal/ItemSort: 0 0.5 0 0.5 0 0.5 0 0 150 56\n"
    "ButtonNormal/ItemSort/FilterDropDown: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "ButtonNormal/DisassembleButton: 0 0.5 0 0.5 0 0.5 160 0 160 56\n"
    "ButtonNormal/DisassembleLockButton: 0 0.5 0 0.5 0 0.5 160 0 160 56\n"
    "ButtonNormal/ExcludeButton: 0 0.5 0 0.5 0 0.5 330 0 178 56\n"
    "AutoDisassembleButton: 0.5 0.5 0.5 0.5 0 0.5 -280 -380 160 56\n"
    "ChoiceButton: 0.5 0.5 0.5 0.5 0 0.5 -110 -380 160 56\n"
    "DisassembleCancelButton: 0.5 0.5 0.5 0.5 0 0.5 60 -380 160 56\n";

}  // namespace

// The layout group sizes the tabs, so they need no rectangles of their own. Six tabs leave five
// gaps of 8, so 40 units of the strip's width go to spacing before the rest is shared out. A tab
// without an image keeps its look.
void UIInventoryControl::BuildTabStrip(engine::SceneObject& strip, const char* tabName, int count) {
  auto* row = strip.AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(8.0f);
  row->SetChildControlWidth(true);
  row->SetChildControlHeight(true);
  row->SetChildForceExpandWidth(true);
  row->SetChildForceExpandHeight(true);
  for (engine::SceneObject* item : UICatagoryTabStrip::Build(strip, UICatagoryTabStrip::Alike(tabName, count), {}))
    if (auto* back = item->GetComponent<engine::Image>()) back->SetColor(kInvenTabColour);
}

UIInventoryControl::UIInventoryControl() : context_(std::make_unique<InventoryControlContext>()) {
  // The callback holds a bare this, so the token is kept for OnDestroy to remove it.
  itemsChangedToken_ = context_->FilteredItems().Changed().Add([this] { OnItemsChanged(); });
}

UIInventoryControl::~UIInventoryControl() = default;

// Creates the parts and fills the control's references first, then places the parts by name. The
// names given here must match the paths in kControlLayout, such as WeightLimitBar/PlusButton, or
// the part is not placed.
UIInventoryControl* UIInventoryControl::BuildTemplate(engine::SceneObject& root) {
  auto* control = root.AddComponent<UIInventoryControl>();
  engine::Transform* t = root.transform();
  engine::SceneObject* tabs = UiParts::Rect(t, "InventoryTabGroup");
  BuildTabStrip(*tabs, "Tab", 6);
  control->acInventoryTabGroup = tabs->AddComponent<UICatagoryTab>();
  // The grid's own size: five cells across and five rows in view (a bare
  // rectangle is smaller than one cell, so a scroll to the second item
  // would put the first out of view).
  engine::SceneObject* grid = UiParts::Rect(t, "CommonInvenItemPanel", {560, 560});
  control->uiCommonInvenItemPanel = UICommonInvenItemPanel::BuildTemplate(*grid);
  engine::SceneObject* bar = UiParts::Rect(t, "WeightLimitBar");
  control->acWeightLimtBar = bar;
  InventoryOptionPopups::Build({{"PlusButton", bar->transform(), &control->acPlusButton, nullptr}});
  control->_uiCapacityText = UiParts::WithoutTouches(UiParts::RichLabel(bar->transform(), "CapacityText"));
  control->acInfinity = UiParts::Rect(bar->transform(), "Infinity");
  engine::SceneObject* normal = UiParts::Rect(t, "ButtonNormal");
  control->_buttonNormal = normal;
  engine::SceneObject* sort = UiParts::Rect(normal->transform(), "ItemSort");
  control->itemSort = sort;
  InventoryOptionPopups::Build(
      {{"FilterDropDown", sort->transform(), &control->acFilterDropDown, &control->acFilterDropDownText}});
  control->_inventorySortOptionControl = InventorySortOptionControl::BuildTemplate(sort->transform());
  InventoryOptionPopups::Build(
      {{"DisassembleButton", normal->transform(), &control->acItemDisassembleButton, &control->disassembleBtnText},
       {"DisassembleLockButton", normal->transform(), &control->acItemDiassembleLockButton, nullptr},
       {"ExcludeButton", normal->transform(), &control->acItemExcludeButton, &control->excludeBtnText},
       {"ChoiceButton", t, &control->acItemDisassemChoiceButton, &control->disassembleChoiceBtnText}});
  control->textPositionHalf = engine::RectTransform::Of(UiParts::Rect(t, "TextPositionHalf"));
  control->textPositionFull = engine::RectTransform::Of(UiParts::Rect(t, "TextPositionFull"));
  InventoryOptionPopups::Build(
      {{"AutoDisassembleButton", t, &control->autoDisassembleButton, &control->autoDisassembleButtonText},
       {"DisassembleCancelButton", t, &control->acItemDisassembleCancelButton, &control->disassembleCancelBtnText}});
  control->acDisassembleDimPanel = UiParts::Rect(t, "DisassembleDimPanel");
  // The control starts in normal mode. The select mode's buttons share the row with the normal
  // ones: the sort button spans -280 to -130 and the automatic button -280 to -120, so showing
  // both sets would make them overlap.
  for (engine::SceneObject* hidden :
       {control->acItemDisassemChoiceButton->sceneObject(), control->autoDisassembleButton->sceneObject(),
        control->acItemDisassembleCancelButton->sceneObject(), control->acDisassembleDimPanel.Get(),
        control->acItemDiassembleLockButton->sceneObject()}) {
    hidden->SetActive(false);
  }
  std::string error;
  // A layout error is only logged; the control is still returned with its parts wired to its
  // fields.
  if (!engine::RectLayout::ApplyAll(*t, kControlLayout, &error)) engine::Log::Warning("UIInventoryControl", "{}", error);
  return control;
}

// Can be called again with another model. The old subscription is removed while changeControl_
// still points to its source; after the assignment the handle would belong to the wrong object. A
// handle of 0 means not subscribed.
void UIInventoryControl::SetItemModel(MirelItemQueryManager* itemModel, MirelItemChangeControl* changeControl) {
  if (changeControl_ && changeEventHandle_ != 0) changeControl_->OnItemChangeEvent().Remove(changeEventHandle_);
  changeEventHandle_ = 0;
  itemModel_ = itemModel;
  changeControl_ = changeControl;
  context_->SetItemModel(itemModel);
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) {
    grid->Context().ItemModel = itemModel;
    grid->Context().ChangeControl = changeControl;
  }
  // The engine does not call OnEnable again on a control that is already active, so the new change
  // control is subscribed to by hand here. An inactive control subscribes when it is next enabled.
  if (enabled() && sceneObject()->activeInHierarchy()) OnEnable();
  if (InventorySortOptionControl* sort = _inventorySortOptionControl.Get()) sort->SetItemModel(itemModel);
}

UICatagoryTab* UIInventoryControl::InventoryTabGroup() const { return acInventoryTabGroup.Get(); }
UICommonInvenItemPanel* UIInventoryControl::CommonInvenItemPanel() const { return uiCommonInvenItemPanel.Get(); }
engine::SceneObject* UIInventoryControl::ButtonNormal() const { return _buttonNormal.Get(); }

// The grid is the one holder of the mode; a control without a grid counts as not selecting.
bool UIInventoryControl::IsMultiSelect() const {
  UICommonInvenItemPanel* grid = CommonInvenItemPanel();
  return grid && grid->IsMultiSelectMode();
}

// The context and the grid each keep the bag type, so it is set through this method to keep the
// two in step.
void UIInventoryControl::SetBagType(InventoryBagType bagType) {
  context_->BagType = bagType;
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) grid->SetBagType(bagType);
}

// A missing part is skipped, so a window's template may leave out buttons without each caller
// having to test for them.
void UIInventoryControl::SetShown(engine::Component* part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

void UIInventoryControl::SetShown(engine::SceneObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

// The bag type is set before anything that reads it. The three button calls pass the context's own
// flags, so those flags should be set before this call to count from the start.
void UIInventoryControl::InitControl(engine::ToggleGroup* toggleGroup, InventoryControlType type,
                                     InventoryBagType bagType) {
  SetBagType(bagType);
  SetActiveDisassembleButtion(context_->IsActiveDisassembleButton);
  SetActiveItemExcludeBtn(context_->IsActiveItemExcludeButton);
  SetActiveSortButton(context_->IsActiveSortButton);
  // When the context turns the type down, the grid is not set up and nothing is wired, so the
  // buttons stay without listeners.
  if (!context_->OnInitialize(type)) return;
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) {
    grid->InitControl(type, toggleGroup);
    // SetItemModel hands these two over only if the grid was there at the time; this also covers a
    // grid attached afterwards.
    grid->Context().ItemModel = itemModel_;
    grid->Context().ChangeControl = changeControl_;
  }
  Wire();
}

// Runs once per control, however often InitControl is called. With listeners added twice, one
// click on the disassembly button would turn the select mode on and, with nothing ticked yet,
// straight off again.
void UIInventoryControl::Wire() {
  if (wired_) return;
  wired_ = true;
  // The callbacks test this reference before use, so one that fires after the control is gone does
  // nothing.
  engine::Ref<UIInventoryControl> self(this);
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) {
    grid->SetOnValueChangedInventoryItemListEvent([self] { if (self) self->OnSelectModeChanged(); });
    grid->SetDoDisassembleEvent([self] { if (self) self->OnClickedDisassembleButton(); });
    // The listed item of that id; else the bag's (a worn item the screen
    // shows outside the list, as the enchant window's strip of worn
    // equipment, whose tooltips report through this list's control).
    auto findItem = [self](std::int64_t id) -> InventoryControlContext::Item {
      if (!self) return nullptr;
      for (const auto& item : self->context_->InvenItemList()) {
        if (item && item->Id() == id) return item;
      }
      const auto held = self->itemModel_ ? self->itemModel_->GetItem(id) : nullptr;
      if (!held) return nullptr;
      // The held item is turned into a fresh record of the type the list uses, so callbacks
      // receive one kind of item. Changes to this copy do not reach the bag, whereas a listed item
      // is handed out as the shared entry itself.
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(held->record());
      return copy;
    };
    // Answers false when the control is gone or no callback is set. The callback itself may get a
    // null item, when the id is neither listed nor held in the bag.
    grid->SetAttachItemCallback([self, findItem](std::int64_t id) {
      return self && self->context_->OnAttachItemCallbackEvent && self->context_->OnAttachItemCallbackEvent(findItem(id));
    });
    grid->SetDeAttachItemCallback([self, findItem](std::int64_t id) {
      if (self && self->context_->OnDeAttachItemCallback) self->context_->OnDeAttachItemCallback(findItem(id));
    });
    grid->SetItemLockCallback([self](std::int64_t id, int lockState) {
      if (self && self->context_->OnItemLockCallback) self->context_->OnItemLockCallback(id, lockState);
    });
  }
  // A template that did not fill in the plus button gets the first button found under the weight
  // bar.
  if (engine::SceneObject* bar = acWeightLimtBar.Get(); bar && !acPlusButton) {
    acPlusButton = bar->GetComponentInChildren<engine::Button>();
  }
  auto listen = [self](engine::Button* button, void (UIInventoryControl::*method)()) {
    if (!button) return;
    EngineEventExtensions::AddListener(
        button->onClick, [self, method] { if (UIInventoryControl* c = self.Get()) (c->*method)(); },
        UISoundType::ButtonClick);
  };
  listen(acPlusButton.Get(), &UIInventoryControl::OnClickedExtendButton);
  listen(acFilterDropDown.Get(), &UIInventoryControl::OnClickReorderingInventory);
  // Three buttons and the grid's own disassembly event share one handler, which tells the cases
  // apart by the current state and not by the button pressed.
  listen(acItemDisassembleButton.Get(), &UIInventoryControl::OnClickedDisassembleButton);
  listen(acItemDiassembleLockButton.Get(), &UIInventoryControl::OnClickedDisassembleButton);
  listen(acItemDisassemChoiceButton.Get(), &UIInventoryControl::OnClickedDisassembleButton);
  listen(acItemExcludeButton.Get(), &UIInventoryControl::OnClickExcludeButton);
  listen(acItemDisassembleCancelButton.Get(), &UIInventoryControl::OnClickedDisassembleCancelButton);
  listen(autoDisassembleButton.Get(), &UIInventoryControl::OnClickAutoDisassembleButton);
  auto label = [](const engine::Ref<engine::RichTextLabel>& text, const char* key) {
    if (engine::RichTextLabel* l = text.Get()) l->SetText(StringsFace::Text(key));
  };
  label(acFilterDropDownText, "invenUI_lineupBtn");
  label(disassembleBtnText, "invenUI_disassemble");
  label(disassembleChoiceBtnText, "invenUI_disassemble_choice");
  label(excludeBtnText, "ui_auto_breakdown_btn");
  label(disassembleCancelBtnText, "popUp_btn_cancel");
  label(autoDisassembleButtonText, "ui_decomposition_msg_07");
}

// Reached both from the engine and from SetItemModel; the test for handle 0 keeps one answer from
// being handled twice through a second subscription.
void UIInventoryControl::OnEnable() {
  if (changeControl_ && changeEventHandle_ == 0) {
    changeEventHandle_ = changeControl_->OnItemChangeEvent().Add(
        [this](const KVNF::sc_management_item_change_res& res) { OnResponseChangeItemList(res); });
  }
}

// The subscription is kept while the control is disabled, so answers that arrive while it is
// hidden are still handled. OnDestroy or a new SetItemModel ends it.
void UIInventoryControl::OnDisable() {}

// Both subscriptions hold a bare this, so they have to be removed before the control goes away.
void UIInventoryControl::OnDestroy() {
  if (changeControl_ && changeEventHandle_ != 0) changeControl_->OnItemChangeEvent().Remove(changeEventHandle_);
  changeEventHandle_ = 0;
  context_->FilteredItems().Changed().Remove(itemsChangedToken_);
}

// Only stores the filter; the list is not rebuilt here, so call ManualUpdateListItem if the change
// should show at once.
void UIInventoryControl::SetFilterItemListEvent(
    std::function<InventoryControlContext::ItemList(InventoryControlContext::ItemList)> filter) {
  context_->OnGetFilteredItemListFuction = std::move(filter);
}

// The order of the types fixes the tab indexes: the type at position 2 belongs to tab 2, here and
// in ShowTabNotice. If no looks are found for the types, they are still stored in the context, but
// tabs, grid and notices stay as they were.
void UIInventoryControl::InitInvenTabGroup(const std::vector<InventorySubTabType>& subTabTypes, bool isStartToggleOn,
                                           Define::Inventory::InvenType invenType) {
  context_->SubTabTypes = subTabTypes;
  InventoryControlContext::SubTabLooks looks;
  if (!InventoryControlContext::TryGetSubInventoryTabs(subTabTypes, looks)) return;
  if (UICatagoryTab* tabs = InventoryTabGroup()) {
    engine::Ref<UIInventoryControl> self(this);
    ApplySubTabLooks(*tabs, looks, [self](int index) { if (self) self->OnValueChangedInvenTab(index); },
                     isStartToggleOn);
  }
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) grid->SetInvenType(invenType);
  ShowTabNotice(subTabTypes);
}

// The setters only gather settings, and Apply comes last to put them into effect. The start flag
// is turned round on the way: isStartToggleOn true lets the first tab report its selection, false
// marks tab 0 without calling onChanged, so the list waits for Show.
void UIInventoryControl::ApplySubTabLooks(UICatagoryTab& tabs, const InventoryControlContext::SubTabLooks& looks,
                                          std::function<void(int)> onChanged, bool isStartToggleOn) {
  tabs.SetTabNames(looks.names)
      ->SetValueChangedEvent(std::move(onChanged))
      ->SetIsShowTabNames(looks.showNames)
      ->SetCheckIconPath(looks.iconPaths)
      ->SetCheckIconNativeSize(true)
      ->SetCheckIconSprites(looks.sprites)
      ->SetToggleOnIndex(0)
      ->SetStartToggleOnWithoutNotify(!isStartToggleOn)
      ->Apply();
}

void UIInventoryControl::SetCheckVisibleIconCallback(std::function<bool(const InventoryControlContext::Item&)> callback) {
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) grid->SetCheckVisibleIconCallback(std::move(callback));
}

void UIInventoryControl::SetToolTipPosition(const engine::Vector3& position) {
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) grid->SetToolTipPosition(position);
}

// The object is made active first, because IsShow reads the active state and OnItemsChanged
// ignores changes while it is false. Showing goes back to tab 0, through the tab group if it has
// tabs and directly through the tab handler if not.
void UIInventoryControl::Show(std::function<void(const google::protobuf::Message&)> onReceive) {
  sceneObject()->SetActive(true);
  if (UICatagoryTab* tabs = InventoryTabGroup(); tabs && tabs->GetTabCount() > 0) {
    tabs->SetToggleOn(0, true);
  } else {
    OnValueChangedInvenTab(0);
  }
  context_->OnListShown(std::move(onReceive));
  UpdateContentsOpenState();
}

// The select mode is left while the parts are still active, so the next showing starts with the
// normal button row.
void UIInventoryControl::Hide() {
  HideAllTabNotice();
  SetMultipleSelectMode(false);
  TooltipsFace::Get().HideAllTooltip();
  context_->OnListHidden();
  sceneObject()->SetActive(false);
}

bool UIInventoryControl::IsShow() const { return sceneObject()->activeInHierarchy(); }

// Does nothing before the context is initialised. Redraws even if the context finds nothing to
// rebuild, since callers use it after changes the context may not notice, such as a new capacity.
void UIInventoryControl::ManualUpdateListItem() {
  if (context_->IsInit()) UpdateInventoryItemList(false, true);
}

// Rebuilding the list can itself raise the change signal that leads here; listing_ breaks that
// circle. A hidden control skips the redraw, as Show selects a tab again.
void UIInventoryControl::OnItemsChanged() {
  if (listing_ || !IsShow()) return;
  ManualUpdateListItem();
}

// The flag covers only the rebuild and is cleared before drawing. Drawing happens when the context
// rebuilt its list or the caller forces it; a tab change does not force it, while
// ManualUpdateListItem does.
void UIInventoryControl::UpdateInventoryItemList(bool isChangeTab, bool isForceUpdate) {
  listing_ = true;
  const bool rebuilt = context_->CheckUpdateInvenItems();
  listing_ = false;
  if (rebuilt || isForceUpdate) DrawList(isChangeTab);
}

// The capacity bar belongs to tab 0 and is brought up to date before the early return, so it is
// right even when there is no grid or the filtering yields nothing to draw.
void UIInventoryControl::DrawList(bool isChangeTab) {
  UICommonInvenItemPanel* grid = CommonInvenItemPanel();
  // Worn items are looked up in the whole list, not the filtered one, and before the cells are
  // made.
  if (grid && !context_->InvenItemList().empty()) grid->FindAllEquipItem(context_->InvenItemList());
  if (context_->categoryIndex == 0) {
    UpdateInventoryCapacity();
  } else {
    HideInventoryCapacity();
  }
  if (!grid || !context_->FilteringListItem()) return;
  grid->SetStorageUIType(context_->GetSecondTabName());
  grid->MakeList(isChangeTab, context_->FilteredItems(), context_->OpenSlotCount(), context_->SlotMaxCount(),
                 context_->InvenControlType());
  // The grid decides what it finally shows, so its result goes back to the context after MakeList,
  // not before.
  context_->SetShownItems(grid->ShownItems());
}

void UIInventoryControl::SetRefreshScrollView() {
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) grid->RefreshScrollView();
}

// Only the character's bag has a limit: it shows the capacity text and the plus button. Other bag
// types hide both and show the infinity part in their place. Controls without bottom buttons are
// left alone.
void UIInventoryControl::UpdateInventoryCapacity() {
  if (!context_->HasBottomButtons()) return;
  engine::SceneObject* bar = acWeightLimtBar.Get();
  // The bar is not brought back during the select mode, whose buttons take over the lower area.
  if (bar && CommonInvenItemPanel() && !bar->activeSelf() && !IsMultiSelect()) bar->SetActive(true);
  const bool limited = context_->BagType == InventoryBagType::Inventory;
  if (engine::RichTextLabel* text = _uiCapacityText.Get()) {
    if (limited) text->SetText(context_->CapacityString());
    text->SetEnabled(limited);
  }
  SetShown(acPlusButton.Get(), limited);
  SetShown(acInfinity.Get(), !limited);
}

void UIInventoryControl::HideInventoryCapacity() {
  if (context_->HasBottomButtons()) SetShown(acWeightLimtBar.Get(), false);
}

// The index is stored first because the notice, the list and the sort button all read it from the
// context. Ticks are dropped on the way, so items picked on one tab cannot be broken down unseen
// from another.
void UIInventoryControl::OnValueChangedInvenTab(int index) {
  context_->categoryIndex = index;
  HideTabNotice();
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) {
    grid->SetCategoryIndex(index);
    grid->ToggleAllOff();
    grid->Clear();
  }
  UpdateInventoryItemList(true, false);
  // The scroll is set after the list is filled, as the old position belonged to the previous tab's
  // items.
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) grid->MoveScrollTo(1);
  TooltipsFace::Get().HideAllTooltip();
  SetShown(itemSort.Get(), context_->IsSortButtonView() && context_->IsActiveSortButton);
}

// Sets each icon on or off, so it also clears old ones. With the weapon type at position 1 and a
// notice value of 2, icon 1 is turned on; for a bag type other than the character's, all listed
// icons go off.
void UIInventoryControl::ShowTabNotice(const std::vector<InventorySubTabType>& subTabTypes) {
  UICatagoryTab* tabs = InventoryTabGroup();
  if (!tabs) return;
  const bool bag = context_->BagType == InventoryBagType::Inventory;
  for (std::size_t i = 0; i < subTabTypes.size(); ++i) {
    const bool on = bag && HudFace::Get().GetNoticeValue(NoticeKeyOf(subTabTypes[i])) > 0;
    tabs->SetNoticeIcon(static_cast<int>(i), on);
  }
}

// Opening a tab uses up its notice: both the stored value and the icon are cleared. Other bag
// types return early, so looking into them leaves the character bag's notices in place.
void UIInventoryControl::HideTabNotice() {
  if (context_->BagType != InventoryBagType::Inventory) return;
  const InventorySubTabType subTab = context_->GetSubTabType();
  const std::string key = NoticeKeyOf(subTab);
  if (key == "empty") return;
  HudFace& hud = HudFace::Get();
  if (hud.GetNoticeValue(key) > 0) hud.SetNotice(key, false);
  if (UICatagoryTab* tabs = InventoryTabGroup()) tabs->SetNoticeIcon(context_->categoryIndex, false);
}

// Clears only the icons. The stored notice values stay, so ShowTabNotice can bring the icons back.
void UIInventoryControl::HideAllTabNotice() {
  if (UICatagoryTab* tabs = InventoryTabGroup()) {
    for (int i = 0; i < tabs->GetTabCount(); ++i) tabs->SetNoticeIcon(i, false);
  }
}

void UIInventoryControl::SetMultipleSelectMode(bool value) {
  UICommonInvenItemPanel* grid = CommonInvenItemPanel();
  // The grid changes first, because OnSelectModeChanged reads the mode back from it. If the grid
  // turns the change down, the dim panel and the buttons stay as they are.
  if (grid && !grid->SetMultipleSelectMode(value, context_->ShowItemCount())) return;
  SetShown(acDisassembleDimPanel.Get(), value);
  OnSelectModeChanged();
}

// The request counts only if the context allows disassembly. The choice button's label moves
// along: to the half position while the automatic button is shown, to the full position otherwise.
void UIInventoryControl::SetAutoDisassembleButton(bool requested) {
  const bool shown = context_->IsCanDisassemble() && requested;
  SetShown(autoDisassembleButton.Get(), shown);
  engine::RichTextLabel* label = disassembleChoiceBtnText.Get();
  engine::RectTransform* anchor = shown ? textPositionHalf.Get() : textPositionFull.Get();
  if (label && anchor) {
    if (auto* rect = engine::RectTransform::Of(label->sceneObject())) rect->SetAnchoredPosition(anchor->anchoredPosition());
  }
}

// Works out the whole button row from the grid's mode and ticks instead of switching parts one by
// one, so repeated calls end in the same state. The grid calls it on its own changes, and
// SetMultipleSelectMode calls it as well.
void UIInventoryControl::OnSelectModeChanged() {
  if (!context_->HasBottomButtons()) return;
  const bool multi = IsMultiSelect();
  UICommonInvenItemPanel* grid = CommonInvenItemPanel();
  if (multi) {
    SetShown(acItemDisassembleButton.Get(), false);
    SetShown(acItemDiassembleLockButton.Get(), !context_->IsOpenContentDisassemble);
    SetShown(acItemExcludeButton.Get(), false);
    if (engine::Button* choice = acItemDisassemChoiceButton.Get()) {
      choice->sceneObject()->SetActive(true);
      // With no item ticked the choice button is visible but cannot be pressed; the first tick
      // enables it.
      choice->SetInteractable(grid && grid->SelectedItemCount() > 0);
    }
    SetAutoDisassembleButton(true);
  } else {
    // True is a request here, not an order: a button whose flag is off in the context stays
    // hidden.
    SetActiveDisassembleButtion(true);
    SetActiveItemExcludeBtn(true);
    SetShown(acItemDisassemChoiceButton.Get(), false);
    SetAutoDisassembleButton(false);
  }
  SetShown(acItemDisassembleCancelButton.Get(), multi);
  // The bar needs both normal mode and tab 0, so leaving the select mode on tab 2 keeps it hidden.
  if (multi || context_->categoryIndex != 0) {
    HideInventoryCapacity();
  } else {
    UpdateInventoryCapacity();
  }
  SetShown(itemSort.Get(), !multi && context_->IsActiveSortButton && context_->IsSortButtonView());
}

// The lock button has the same place and size as the disassembly button in the layout, so it lies
// over it and the latter need not be hidden. The grid gets the same state for its own button.
void UIInventoryControl::UpdateContentsOpenState() {
  const bool locked = !context_->IsOpenContentDisassemble;
  SetActiveLockDisassembleButton(locked);
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) grid->SetLockDisassembleButton(locked);
}

// One handler for three steps. While the feature is closed it only shows the opening condition.
// Otherwise the first press enters the select mode, a press with nothing ticked leaves it, and a
// press with ticked items asks for confirmation before anything is sent.
void UIInventoryControl::OnClickedDisassembleButton() {
  if (!context_->IsOpenContentDisassemble) {
    TutorialsFace::Get().ShowOpeningCondition(InventoryControlContext::kItemDismantleContents);
    return;
  }
  UICommonInvenItemPanel* grid = CommonInvenItemPanel();
  if (!IsMultiSelect()) {
    SetMultipleSelectMode(true);
  } else if (!grid || grid->SelectedItemCount() == 0) {
    SetMultipleSelectMode(false);
  } else {
    engine::Ref<UIInventoryControl> self(this);
    auto node = Shortcut::Popup::UIPopupOpen::Get();
    node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSizeByKey("disassemble_alert02");
    // Cancelling the question leaves the select mode altogether instead of returning to the
    // selection.
    node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Cancel)
        ->SetOnClick([self] { if (self) self->SetMultipleSelectMode(false); })
        ->SetClickSound(EngineEventExtensions::PlainSoundPath(UISoundType::ButtonCancel));
    node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm)->SetOnClick([self] {
      if (self) self->NetSendDisassemble();
    });
    node->Execute();
  }
  if (grid) grid->ToggleAllOff();
}

void UIInventoryControl::OnClickedDisassembleCancelButton() {
  SetMultipleSelectMode(false);
  // SetMultipleSelectMode can return before it reaches this button, when the grid turns the change
  // down or the control has no bottom buttons, so it is hidden here directly.
  SetShown(acItemDisassembleCancelButton.Get(), false);
}

// Sends all ticked items in one request, each with its own amount: 3 of one item and 1 of another
// make two entries. Without a model or a grid nothing is sent.
void UIInventoryControl::NetSendDisassemble() {
  UICommonInvenItemPanel* grid = CommonInvenItemPanel();
  if (!itemModel_ || !grid) return;
  ItemChangeRequest req(ChangeAction::Disassemble, 0);
  req.invenType = static_cast<int>(context_->GetCurrentInvenType());
  for (const MultiSelectItemInformation& entry : TickedItems(*grid)) req.itemAmounts.push_back({entry.Id, entry.Count});
  engine::Ref<UIInventoryControl> self(this);
  itemModel_->SendItemChange(req, [self](const KVNF::sc_management_item_change_res& res) {
    if (UIInventoryControl* control = self.Get()) control->OnDisassembleAnswer(res);
  }, true);
}

// On success the order matters: the notices are worked out from the ticks and the popup from the
// answer, and only at the end is the select mode left, since that ends the selection.
void UIInventoryControl::OnDisassembleAnswer(const KVNF::sc_management_item_change_res& res) {
  if (res.result() != 0) {
    // The server kept the items: the selection stays for another try.
    OnResponseChangeItemList(res);
    return;
  }
  UICommonInvenItemPanel* grid = CommonInvenItemPanel();
  HudFace& hud = HudFace::Get();
  if (grid) {
    for (const MultiSelectItemInformation& entry : TickedItems(*grid)) {
      // Only stone pieces carry a purchase notice; for other entries there is nothing to clear.
      if (entry.SubTab != "contentsMaterial" || entry.ItemType != "stonePiece") continue;
      const auto stone = GameSmStoneData::FindByItemKey_Single(entry.Key);
      if (!stone) continue;
      const std::string key = fmt::format("inven_notice_purchaseable#{0}", stone->actorKey);
      if (hud.GetNoticeValue(key) <= 0) continue;
      // The notice goes when what is left no longer pays for a summon. With 30 pieces before, 25
      // broken down and 10 required, 5 remain and it is cleared; with 20 broken down, 10 remain
      // and it stays, unless the player's stone magic is below the price.
      if (entry.BeforeCount - entry.Count < stone->smRequirePieceNum ||
          MirelPlayer::StoneMagic.Value() < stone->smSummonItemValue) {
        hud.SetNotice(key, false);
      }
    }
  }
  // Fills the context's ItemChangeList, which the result popup reads a few lines further on, so it
  // has to come first.
  context_->SetDisassembleChangedItems(res);
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetSoundOpen(EngineEventExtensions::PlainSoundPath(UISoundType::UpgradeSuccess));
  node->AddContens<UI::Common::PopupWindow::ContextPopupItemIcon>()->Set(context_->ItemChangeList)->SetUseToggle(false);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm);
  node->Execute();
  OnResponseChangeItemList(res);
  SetMultipleSelectMode(false);
}

// Takes answers from the change event as well as from this control's own requests. Capacity
// answers are dealt with here and end here; what is left goes to the owner's callback, refusals
// included.
void UIInventoryControl::OnResponseChangeItemList(const KVNF::sc_management_item_change_res& res) {
  // A used item's count comes with the bag's push, which the list follows.
  if (res.action() == static_cast<int>(ChangeAction::Use)) return;
  if (res.action() == static_cast<int>(ChangeAction::IncreaseCapacity)) {
    // A refused purchase carries no size (0): the bag keeps the slots it has.
    if (res.result() != 0) {
      engine::Log::Warning(kTag, "a slot purchase was refused with {}", res.result());
    } else if (res.inven_size() < 0) {
      engine::Log::Warning(kTag, "a bag size of {} is refused", res.inven_size());
    } else if (itemModel_) {
      itemModel_->SetItemCapacity(InvenType::CharInven, res.inven_size());
    }
    // The list is redrawn after a refusal too, so the slots shown match the capacity the model
    // holds.
    ManualUpdateListItem();
    return;
  }
  // A full bag brings a message chosen by the screen mode, and the answer is still passed on
  // afterwards.
  if (res.result() == kResultOverSlot) {
    HudFace::Get().OpenTopMessageByKey(context_->ScreenMode().overSlotMessageKey);
  }
  if (context_->OnResponseChangeItemList) context_->OnResponseChangeItemList(res);
}

// Works in two steps: the offer first, and the request only from the offer's callback. Both are
// tied to the character's bag, whatever bag type is shown.
void UIInventoryControl::OnClickedExtendButton() {
  engine::Ref<UIInventoryControl> self(this);
  InventorySlotPurchase::Offer(InventoryControlContext::kCharacterInventoryStorage, context_->OpenSlotCount(), [self] {
    UIInventoryControl* control = self.Get();
    // Control and model are tested again, because either may have gone while the offer was open.
    if (!control || !control->itemModel_) return;
    InventorySlotPurchase::Send(*control->itemModel_, static_cast<int>(InvenType::CharInven),
                                [self](const KVNF::sc_management_item_change_res& res) {
                                  if (UIInventoryControl* c = self.Get()) c->OnResponseChangeItemList(res);
                                });
  });
}

void UIInventoryControl::OnClickReorderingInventory() {
  if (InventorySortOptionControl* sort = _inventorySortOptionControl.Get()) sort->Open(InvenType::CharInven);
}

void UIInventoryControl::OnClickExcludeButton() {
  if (UIItemExcludeFilterPopup* popup = UIItemExcludeFilterPopup::CreateOrGetDefault()) popup->Show();
}

void UIInventoryControl::OnClickAutoDisassembleButton() {
  UIAutoDisassemblePopup* popup = UIAutoDisassemblePopup::CreateOrGetDefault();
  if (!popup) return;
  engine::Ref<UIInventoryControl> self(this);
  // The action is set on each click and before showing, so an apply reaches the control that
  // opened the popup and not one that used it earlier.
  popup->SetApplyAction([self] { if (self) self->SelectAllDisassemble(); });
  popup->Show();
}

// Only ticks the items that pass the context's filter; nothing is sent yet, and the player still
// has to press the choice button. The button row is refreshed afterwards because that button
// depends on the number of ticks.
void UIInventoryControl::SelectAllDisassemble() {
  if (UICommonInvenItemPanel* grid = CommonInvenItemPanel()) {
    const InventoryControlContext* context = context_.get();
    grid->SelectAllTargetItems([context](const InventoryControlContext::Item& item) {
      // The null test comes first, as the filter takes the item by reference.
      return item && context->SelectAllDisassembleFilter(*item);
    });
  }
  OnSelectModeChanged();
  ManualUpdateListItem();
}

// Limits the tabs to what the mode can use: NORMAL leaves 0 to 4 open, LOOK only 0 to 2, and ORB
// only 4. Tabs past index 4 are not touched.
void UIInventoryControl::ChangeInventoryEquipMode(EquipmentMode mode) {
  UICommonInvenItemPanel* grid = CommonInvenItemPanel();
  if (grid) grid->SetInventoryEquipMode(mode);
  if (UICatagoryTab* tabs = InventoryTabGroup()) {
    // The selection is moved off a tab before that tab is disabled; otherwise LOOK could leave the
    // player on tab 3 or 4 with its list still shown.
    if (mode == EquipmentMode::LOOK && (tabs->IsToggleOn(3) || tabs->IsToggleOn(4))) tabs->SetToggleOn(0, false);
    if (mode == EquipmentMode::ORB) tabs->SetToggleOn(4, false);
    for (int i = 0; i < 3; ++i) tabs->SetToggleInteractable(i, mode != EquipmentMode::ORB);
    tabs->SetToggleInteractable(3, mode == EquipmentMode::NORMAL);
    tabs->SetToggleInteractable(4, mode != EquipmentMode::LOOK);
  }
  ManualUpdateListItem();
}

void UIInventoryControl::RefreshButtons() {
  SetShown(itemSort.Get(), context_->IsSortButtonView() && context_->IsActiveSortButton);
  SetActiveDisassembleButtion(true);
}

// The argument can hide the button but cannot force it to show: with the context's flag off,
// passing true still hides it. The exclusion button follows the same rule.
void UIInventoryControl::SetActiveDisassembleButtion(bool active) {
  SetShown(acItemDisassembleButton.Get(), active && context_->IsActiveDisassembleButton);
}

void UIInventoryControl::SetActiveItemExcludeBtn(bool active) {
  SetShown(acItemExcludeButton.Get(), active && context_->IsActiveItemExcludeButton);
}

void UIInventoryControl::SetActiveSortButton(bool active) {
  // Does not ask IsSortButtonView, unlike the tab and mode handlers, so a later tab change may
  // hide the button again.
  SetShown(itemSort.Get(), context_->IsActiveSortButton && active);
}

// Has no flag in the context to hold it back, so the caller's value decides alone.
void UIInventoryControl::SetActiveLockDisassembleButton(bool active) { SetShown(acItemDiassembleLockButton.Get(), active); }

void UIInventoryControl::SetFilerDropdwon(bool active) { SetActiveSortButton(active); }
