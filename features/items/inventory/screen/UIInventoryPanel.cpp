/*
 * Runs the full inventory screen: an item list on the right, a preset panel for worn equipment,
 * and four bag tabs that decide what the list shows. One-time wiring in InitControl connects these
 * parts through callbacks, and both Start and OnShow call it, so either may come first. A tab
 * change rebuilds the list's sub-tabs and may switch the equipment view, and a view change can in
 * turn send the tabs back to the first bag, so _tabIndex and _equipmentMode must be current before
 * either path calls the other. OnShow and OnHide are a pair: the HUD, combat and top bar parts
 * that one puts away, the other brings back. Item pushes arrive through handlers registered in
 * Start and removed in OnDestroy, and are ignored while the screen is closed.
 */
#include "features/items/inventory/screen/UIInventoryPanel.h"

#include "core/MirelHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/items/grid/UICommonInvenItemPanel.h"
#include "features/items/inventory/InventoryOptionPopups.h"
#include "features/items/inventory/screen/Inventory.h"
#include "features/items/inventory/screen/UIInventoryControl.h"
#include "features/items/model/MirelItemChangeControl.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/presets/UIEquipPresetPanel.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRectFrameSafeArea.h"
#include "ui/framework/UIViewState.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/EngineEventExtensions.h"

namespace {

using Define::Inventory::InvenType;

// Plain pointers that this code stores and hands on but never deletes. Either may be null, so
// users of the slot check before calling through it.
struct ItemModelSlot {
  MirelItemQueryManager* itemModel = nullptr;
  MirelItemChangeControl* changeControl = nullptr;
};

// One slot shared by the whole process, created on first use, which lets the static accessors work
// without a panel instance.
ItemModelSlot& Model() {
  static ItemModelSlot slot;
  return slot;
}

// The inventories whose changes Start subscribes to. They are kept as int because CheckNeedUpdate
// and the stored handle pairs use int.
constexpr int kWatched[] = {static_cast<int>(InvenType::RawMaterial), static_cast<int>(InvenType::Housing),
                            static_cast<int>(InvenType::CharInven), static_cast<int>(InvenType::CostumeInven)};

}  // namespace

// Call this before the first InitControl: the list is handed the two pointers once, there, and a
// later change of the slot is not passed on to it. Start, OnDestroy and the unequip request read
// the slot anew each time.
void UIInventoryPanel::SetItemModel(MirelItemQueryManager* itemModel, MirelItemChangeControl* changeControl) {
  Model() = {itemModel, changeControl};
}

MirelItemQueryManager* UIInventoryPanel::ItemModel() { return Model().itemModel; }

MirelItemChangeControl* UIInventoryPanel::ChangeControl() { return Model().changeControl; }

// Builds the screen's parts in code under the given root and fills the references that InitControl
// later wires. No callbacks are attached here, so a freshly built panel does not react until
// InitControl has run.
UIInventoryPanel* UIInventoryPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UIInventoryPanel>();
  engine::Transform* t = root.transform();
  panel->invenItemControlToggleGroup = root.AddComponent<engine::ToggleGroup>();
  // Lets the group have no item selected, the state OnDoubleClickUnEquipItemEvent puts it in after
  // a successful unequip.
  panel->invenItemControlToggleGroup->SetAllowSwitchOff(true);
  panel->closeButton = UiParts::Button(t, "CloseButton", InventoryOptionPopups::kButtonColour);
  engine::SceneObject* bagTabs = UiParts::Rect(t, "BagTabGroup");
  // The four tabs match the four name keys set in InitControl and the cases 0 to 3 in
  // OnValueChangedUpperCategoryTab. Change all three together.
  UIInventoryControl::BuildTabStrip(*bagTabs, "BagTab", 4);
  panel->acBagTabGroup = bagTabs->AddComponent<UICatagoryTab>();
  engine::SceneObject* presets = UiParts::Rect(t, UIEquipPresetPanel::kBuilder, {600, 320});
  UIEquipPresetPanel::BuildTemplate(*presets);
  panel->_UIEquipItemPresetPanel = presets->GetComponent<UIEquipPresetPanel>();
  engine::SceneObject* right = UiParts::Rect(t, "RightDivision");
  panel->acRightDivision = right;
  engine::SceneObject* list = UiParts::Rect(right->transform(), "UIInventoryControl");
  panel->_UIInventoryControl = UIInventoryControl::BuildTemplate(*list);
  panel->acRightDivisionShow = UiParts::Rect(t, "RightDivisionShow")->transform();
  panel->acRightDivisionHide = UiParts::Rect(t, "RightDivisionHide")->transform();
  panel->acSingleTooltipShow = engine::RectTransform::Of(UiParts::Rect(t, "SingleTooltipShow"));
  panel->_sceneObjectRedDotSoulStone = UiParts::Rect(t, "RedDotSoulStone");
  return panel;
}

// Goes through the top bar's content stack instead of activating the object directly. If the first
// parameter is an int, OnShow takes it as the bag tab to select: 2 opens on materials.
void UIInventoryPanel::Open(const std::vector<std::any>& paramArray) {
  UIContentsTopbar::PushContents<UIInventoryPanel>(paramArray);
}

void UIInventoryPanel::Close() {
  if (IsOpen()) UIContentsTopbar::PopContent<UIInventoryPanel>();
}

bool UIInventoryPanel::IsOpen() { return UIContentsTopbar::IsShow<UIInventoryPanel>(); }

void UIInventoryPanel::Start() {
  InitControl();
  engine::Ref<UIInventoryPanel> self(this);
  // An inventory without a query is skipped, and so is every one of them when no item model is
  // set. The screen still works then, but gets no pushes from it.
  for (int inven : kWatched) {
    MirelItemQueryManager* model = ItemModel();
    MirelItemQuery* query = model ? model->GetItemQuery(static_cast<InvenType>(inven)) : nullptr;
    if (!query) continue;
    // The handler stays registered while the screen is hidden, so it holds a checked reference to
    // the panel and leaves the test for an open screen to CheckNeedUpdate.
    const int handle = query->AddChangedItemEvent([self, inven] {
      if (self) self->CheckNeedUpdate(inven);
    });
    // The handle is kept with its inventory because OnDestroy must look up the same query again to
    // remove it.
    changeHandles_.emplace_back(inven, handle);
  }
  // When OnShow has already finished, isShow is true and the object stays active. Otherwise the
  // panel hides itself here until it is first shown.
  if (!isShow) sceneObject()->SetActive(false);
}

void UIInventoryPanel::OnEnable() {
  // Zero means not subscribed. The check keeps a repeated enable from taking a second
  // subscription, whose token would overwrite the first and leave that one impossible to remove.
  if (noticeToken_ != 0) return;
  const engine::Ref<UIInventoryPanel> self(this);
  noticeToken_ = HudFace::Get().SubscribeNoticeInfo([self] {
    if (UIInventoryPanel* panel = self.Get()) panel->NoticeUpdate();
  }, true);
}

void UIInventoryPanel::OnDisable() {
  if (noticeToken_ != 0) HudFace::Get().UnsubscribeNoticeInfo(noticeToken_);
  noticeToken_ = 0;
}

// Marks notices on the list's sub-tabs for the first bag's tab types, whichever bag tab is open,
// and sets the soul stone dot from the HUD's notice state.
void UIInventoryPanel::NoticeUpdate() {
  if (UIInventoryControl* list = InventoryControl()) list->ShowTabNotice(inventorySubTabTypes);
  UiParts::Show(_sceneObjectRedDotSoulStone.Get(), HudFace::Get().GetNoticeState(kSoulStoneNotice));
}

// Removes the handlers added in Start. With no model left there is nothing to remove them from,
// and the stored handles are just dropped.
void UIInventoryPanel::OnDestroy() {
  MirelItemQueryManager* model = ItemModel();
  for (const auto& [inven, handle] : changeHandles_) {
    if (MirelItemQuery* query = model ? model->GetItemQuery(static_cast<InvenType>(inven)) : nullptr) {
      query->RemoveChangedItemEvent(handle);
    }
  }
  changeHandles_.clear();
}

// Runs once per panel; the flag is set before the work so that a nested call returns at once.
// Callbacks hold a checked reference to the panel and do nothing once it is gone.
void UIInventoryPanel::InitControl() {
  if (isInit) return;
  isInit = true;
  engine::Ref<UIInventoryPanel> self(this);
  // The screen's frame keeps clear of notches and rounded corners.
  UIRectFrameSafeArea::SetSafeAreaAnchor(engine::RectTransform::Of(sceneObject()));
  if (UIInventoryControl* list = InventoryControl()) {
    // The order matters: the list needs its model, type and filter before InitInvenTabGroup,
    // because that call turns the first sub-tab on and raises its event, which can already make
    // the list.
    list->SetItemModel(Model().itemModel, Model().changeControl);
    list->InitControl(invenItemControlToggleGroup.Get(), InventoryControlType::Inventory, InventoryBagType::Inventory);
    list->SetFilterItemListEvent(FilterInInventory);
    list->InitInvenTabGroup(inventorySubTabTypes, true, InvenType::CharInven);
    if (engine::RectTransform* anchor = acSingleTooltipShow.Get()) list->SetToolTipPosition(anchor->position());
    // The bag's tooltip control also takes the buttons of the tooltips the
    // screen opens itself (the worn equipment's).
    UICommonInvenItemPanel* grid = list->CommonInvenItemPanel();
    if (InventoryTooltipManager* tooltips = grid ? grid->TooltipMgr() : nullptr)
      _ItemOnEventItemTooltip = TooltipsFace::Get().GridTooltipEventHandler(*tooltips);
  }
  if (UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get()) {
    // The stored handler is read when the event fires, not copied here. It stays empty when the
    // grid has no tooltip manager, hence the test before the call.
    presets->Context.TooltipEvent.Add([self](int eventType, std::int64_t itemId) {
      if (self && self->_ItemOnEventItemTooltip) self->_ItemOnEventItemTooltip(eventType, itemId);
    });
    presets->Context.SlotDoubleClicked.Add([self](UIInvenItem* icon, int index) {
      if (self) self->OnDoubleClickUnEquipItemEvent(icon, index);
    });
    if (engine::RectTransform* anchor = acSingleTooltipShow.Get()) presets->SetTooltipPosition(anchor->position());
    // The preset panel asks for a view change through this callback and learns from result whether
    // it was accepted; OnChangeLookToggle answers false during multi-selection.
    presets->SetInit(UIEquipPresetPanel::PresetType::INVENTORY, true, [self](int mode, std::function<void(bool)> result) {
      if (self) self->OnChangeLookToggle(static_cast<EquipmentMode>(mode), result);
    });
  }
  if (UICatagoryTab* tabs = acBagTabGroup.Get()) {
    // The order of the keys is the tab index that OnValueChangedUpperCategoryTab switches on: 0
    // inventory, 1 costume, 2 material, 3 furniture.
    tabs->SetTabNamesKey({"invenUI_inventory", "invenUI_costume", "invenUI_material", "invenUI_furniture"})
        ->SetValueChangedEvent([self](int index) { if (self) self->OnValueChangedUpperCategoryTab(index); })
        ->SetUnCheckTextColor(engine::Color(1, 1, 1, 1))
        ->Apply();
  }
  if (engine::Button* close = closeButton.Get()) {
    // The button can only be clicked while the screen is active, so the toggle takes its hiding
    // branch here.
    EngineEventExtensions::AddListener(close->onClick, [self] { if (self) self->SetActiveToggle(); },
                                       UISoundType::PopupClose);
  }
}

UIInventoryControl* UIInventoryPanel::InventoryControl() const { return _UIInventoryControl.Get(); }

bool UIInventoryPanel::IsMultiSelect() const {
  UIInventoryControl* list = InventoryControl();
  return list && list->IsMultiSelect();
}

bool UIInventoryPanel::IsShow() const { return sceneObject()->activeInHierarchy() && isShow; }

// Hides the screen when it is active. Otherwise it opens through the shortcut node if there is
// one, and directly through the top bar if not.
void UIInventoryPanel::SetActiveToggle() {
  if (sceneObject()->activeInHierarchy()) {
    UIContentsTopbar::Hide(true, false);
  } else if (auto node = Shortcut::Inventory::Inventory::Get()) {
    node->Open().Execute();
  } else {
    Open();
  }
}

// Works on its own copy of the list, though the items themselves are shared. It drops null
// entries, items with a nonzero owner actor key, and equipped equipment in slot 0. An equipped
// piece with slot 1 therefore stays in the list, as does an equipped item that is not equipment.
std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> UIInventoryPanel::FilterInInventory(
    std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> list) {
  std::erase_if(list, [](const std::shared_ptr<KVNFCopyClass::InvenItem>& item) {
    if (!item) return true;
    if (item->record().owner_actorkey() != 0) return true;
    return item->equipped() && DEZExtensions::IsEquipMent(item.get()) && item->record().slot() == 0;
  });
  return list;
}

// The screen sends event type 0 from OnShow and 1 from OnHide, both under the same tag.
void UIInventoryPanel::SendInteraction(const char* uiTag, int eventType) {
  KVNF::cs_ui_interaction_push push;
  push.set_context(0);
  push.set_ui_tagid(uiTag);
  push.set_event_type(eventType);
  MirelNetworkFieldServer::SendUIInteractionPush(push);
}

// Prepares the surroundings first, then picks the tab, and only then shows the list, so the list
// comes up for the tab already chosen. Without a tooltip anchor the tooltip position is the zero
// vector.
void UIInventoryPanel::OnShow(ShowUIContentsParam* param, const std::vector<std::any>& paramArray) {
  SendInteraction(kUiTag, 0);
  InitControl();
  isEndAnim = false;
  sceneObject()->SetActive(true);
  UIInventoryControl* list = InventoryControl();
  const engine::Vector3 anchor = acSingleTooltipShow ? acSingleTooltipShow->position() : engine::Vector3();
  if (list) list->SetToolTipPosition(anchor);
  if (UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get()) presets->SetTooltipPosition(anchor);
  // The top bar's own widgets and the HUD parts that do not follow content
  // screens make room for the screen.
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->HideTopbarUI();
  if (UIManager::CheckInstantiation()) UIManager::Instance()->HideSynchrolessHUD();
  CombatFace::Get().ShowSkillHudInventory(true);
  CombatFace::Get().ShowUseItemDeleteBtns(true);
  if (!paramArray.empty()) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a first
    // parameter that is not an int leaves the tab as it was.
    if (const int* tab = std::any_cast<int>(&paramArray.front()); tab && acBagTabGroup) {
      acBagTabGroup->SetToggleOn(*tab, false);
    }
  }
  HudFace::Get().SetMinimapHudPanelShown(false);
  HudFace::Get().SetWealthInfoShowActive(false);
  // Comes after the parameter's tab on purpose: during a normal tutorial the first bag wins, even
  // if the caller asked for tab 2.
  if (TutorialsFace::Get().IsPlayingNormal() && acBagTabGroup) acBagTabGroup->SetToggleOn(0, false);
  if (list) list->Show(nullptr);
  if (UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get()) presets->Show();
  TooltipsFace::Get().SetTooltipPosition(anchor);
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->SetTitle(StringsFace::Text("invenUI_inventory"));
  engine::Ref<UIInventoryPanel> self(this);
  StartRoutine([self]() -> engine::Routine {
    // Waits as long as the slide's delay and duration together. With a delay of 0.1 and a slide of
    // 0.3 seconds, both end at 0.4, so the effect plays once the list has arrived. The panel is
    // looked up again afterwards because it may be gone by then.
    co_await engine::Seconds(MirelHelper::uiAnimShowTime + MirelHelper::uiAnimWaitShowTime);
    if (UIInventoryPanel* panel = self.Get()) {
      panel->PlayWornAttributeEffect();
      panel->isEndAnim = true;
    }
  });
  SlideInRightDivision();
  // The screen closes with its own button: the bar shows neither its back
  // image nor its back and exit buttons over it.
  if (param) {
    param->IsActiveTopbarBackImage = false;
    param->IsActiveTopbarBtn = false;
  }
  EngineEventExtensions::Play(UISoundType::WindowOpen);
  // Set near the end, so item changes raised while the screen is still being set up are ignored by
  // CheckNeedUpdate.
  isShow = true;
  UI::Util::UIViewState::SetIsInventoryOpen(true);
}

// Moves the right part from its hidden marker to its shown marker, and leaves it where it is if a
// marker is missing.
void UIInventoryPanel::SlideInRightDivision() {
  if (!acRightDivision || !acRightDivisionHide || !acRightDivisionShow) return;
  engine::Transform* right = acRightDivision->transform();
  // A slide still running from an earlier opening would pull the same transform along with the new
  // one.
  engine::Tween::Cancel(right);
  right->SetPosition(acRightDivisionHide->position());
  const engine::Vector3 shown = acRightDivisionShow->position();
  // The markers give world positions, but MoveLocal wants the target in the parent's space. With
  // an unrotated, unscaled parent at x 100 and the marker at x 700, the target is x 600. Without a
  // parent the two spaces are the same.
  const engine::Vector3 target = right->parent() ? right->parent()->InverseTransformPoint(shown) : shown;
  engine::Tween::MoveLocal(right, target, MirelHelper::uiAnimShowTime)
      .SetDelay(MirelHelper::uiAnimWaitShowTime)
      .SetEase(engine::Ease::OutCubic);
}

// Does nothing without a preset panel or a controlled actor, or when no vitals are found for that
// actor.
void UIInventoryPanel::PlayWornAttributeEffect() {
  UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get();
  ActorsFace& actors = ActorsFace::Get();
  if (!presets || !actors.HasControlActor()) return;
  // The worn pieces of the player's attack element light up.
  if (const auto vitals = actors.ActorVitals(actors.ControlActorId()))
    presets->UpdateAttributeEffect(vitals->attackerOpposition, true);
}

void UIInventoryPanel::OnHide(ShowUIContentsParam* /*param*/) {
  CombatFace::Get().ShowSkillHudInventory(false);
  CombatFace::Get().ShowUseItemDeleteBtns(false);
  HudFace& hud = HudFace::Get();
  hud.SetMinimapHudPanelShown(true);
  // Closing before the slide has ended must also end the waiting routine, or it would play the
  // worn effect and set isEndAnim on a closed screen.
  StopAllRoutines();
  hud.SetMultiNotice({"inventory_weapon", "inventory_armor", "inventory_accessory"}, 0);
  if (UIInventoryControl* list = InventoryControl()) list->Hide();
  SendInteraction(kUiTag, 1);
  // The field's skill bar comes back in under the closed inventory, the top
  // bar's widgets and the HUD with it.
  CombatFace::Get().PlayAnimationActiveSkillSlot();
  if (UIContentsTopbar* bar = UIContentsTopbar::GetDefault()) bar->ShowTopbarUI(true);
  if (UIManager::CheckInstantiation()) UIManager::Instance()->RevertToSynchroHUD();
  TooltipsFace::Get().ClearTooltipPosition();
  sceneObject()->SetActive(false);
  isShow = false;
  UI::Util::UIViewState::SetIsInventoryOpen(false);
  hud.RefreshWealthInfo();
}

void UIInventoryPanel::OnRefresh() {
  if (UIInventoryControl* list = InventoryControl()) list->ManualUpdateListItem();
}

// A push for any watched inventory refreshes an open status popup, but only costume and character
// pushes redraw the preset panel. A raw material push, for example, leaves the presets alone.
void UIInventoryPanel::CheckNeedUpdate(int invenType) {
  // The list follows its inventory's pushes itself.
  if (!isShow) return;
  const bool worn = invenType == static_cast<int>(InvenType::CostumeInven) || invenType == static_cast<int>(InvenType::CharInven);
  if (UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get(); presets && worn) presets->Show();
  // What the player wears or carries moves the stats an open status popup lists.
  if (HudFace& hud = HudFace::Get(); hud.IsActorStatusInfoPopupShow()) hud.UpdateActorStatusInfoStatData();
}

// Sets the list up for one bag: its type, sub-tabs, allowed buttons and matching equipment view.
// The button flags go into the list's context first, and RefreshButtons runs after them.
void UIInventoryPanel::OnValueChangedUpperCategoryTab(int index) {
  UIInventoryControl* list = InventoryControl();
  if (!list) return;
  list->SetBagType(static_cast<InventoryBagType>(index));
  // Must be stored before EnsureEquipmentMode. Going from materials (2) to costumes (1) asks for
  // LOOK, and with the old index still 2, OnChangeLookToggle would send the tabs back to 0.
  _tabIndex = index;
  // Unlocks all the views first, since the previous category may have locked one; the cases below
  // then lock only their own.
  if (UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get()) presets->SetAllActiveInteractionEquipPreset();
  list->Context().IsActiveItemExcludeButton = index == 0;
  list->SetActiveItemExcludeBtn(index == 0);
  list->Context().categoryIndex = 0;
  UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get();
  // The view a category cannot show is not offered on the preset panel.
  const auto lockView = [presets](EquipmentMode mode) {
    if (presets) presets->SetInteractionEquipPreset(static_cast<int>(mode), false);
  };
  bool startOn = false;
  switch (index) {
    case 0:
      // This bag keeps the current view and locks none. Its strip starts with the event raised, so
      // the case returns without the manual update and scroll reset below.
      list->InitInvenTabGroup(inventorySubTabTypes, true, InvenType::CharInven);
      list->Context().IsActiveDisassembleButton = true;
      list->RefreshButtons();
      return;
    case 1:
      list->Context().IsActiveDisassembleButton = false;
      // Read before EnsureEquipmentMode, which can change the view. Coming from NORMAL, startOn is
      // false: the strip is built without raising its event, the view switches to LOOK, and the
      // list is updated and scrolled to its top below.
      startOn = _equipmentMode == EquipmentMode::LOOK;
      list->InitInvenTabGroup(costumeSubTabTypes, startOn, InvenType::CostumeInven);
      lockView(EquipmentMode::NORMAL);
      EnsureEquipmentMode(EquipmentMode::LOOK);
      break;
    case 2:
      list->Context().IsActiveDisassembleButton = false;
      startOn = _equipmentMode == EquipmentMode::NORMAL;
      list->InitInvenTabGroup(contentsMaterialSubTabTypes, startOn, InvenType::CharInven);
      lockView(EquipmentMode::LOOK);
      EnsureEquipmentMode(EquipmentMode::NORMAL);
      break;
    case 3:
      list->Context().IsActiveDisassembleButton = true;
      startOn = _equipmentMode == EquipmentMode::NORMAL;
      list->InitInvenTabGroup(housingSubTabTypes, startOn, InvenType::CharInven);
      lockView(EquipmentMode::LOOK);
      EnsureEquipmentMode(EquipmentMode::NORMAL);
      break;
    default: break;
  }
  list->ManualUpdateListItem();
  // A list the strip did not build anew starts at its top, not where the
  // previous category left it.
  if (!startOn) {
    if (UICommonInvenItemPanel* grid = list->CommonInvenItemPanel()) grid->MoveScrollTo(1);
  }
  list->RefreshButtons();
}

// The target is a request, not a guarantee: OnChangeLookToggle refuses it during multi-selection,
// and _equipmentMode then keeps its old value.
void UIInventoryPanel::EnsureEquipmentMode(EquipmentMode target) {
  // The preset panel reports the view it selects back here; without one
  // the screen takes the view at once.
  if (_equipmentMode == target) return;
  if (UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get()) {
    presets->SetSelectPreset(static_cast<int>(target), false, nullptr);
  } else {
    OnChangeLookToggle(target, nullptr);
  }
}

// Takes a new equipment view, or answers false and changes nothing while multi-selection is on.
// The callback may be empty and, if given, is called once on either path.
void UIInventoryPanel::OnChangeLookToggle(EquipmentMode mode, const std::function<void(bool)>& callback) {
  if (IsMultiSelect()) {
    if (callback) callback(false);
    return;
  }
  _equipmentMode = mode;
  if (UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get()) presets->EquipMode = mode;
  // Materials and furniture do not offer the LOOK view, so choosing LOOK or ORB there returns to
  // the first bag: tab 3 with LOOK goes to 0, while tab 1 stays. The tab handler's case 0 never
  // asks for a view, so this cannot loop.
  if ((mode == EquipmentMode::LOOK || mode == EquipmentMode::ORB) && (_tabIndex == 2 || _tabIndex == 3) &&
      acBagTabGroup) {
    acBagTabGroup->SetToggleOn(0, false);
  }
  if (UIInventoryControl* list = InventoryControl()) list->ChangeInventoryEquipMode(mode);
  if (callback) callback(true);
}

// Asks for the worn item to be taken off. The selection is cleared only when the answer reports
// success, and the panel is checked again because it may be destroyed before then.
void UIInventoryPanel::OnDoubleClickUnEquipItemEvent(UIInvenItem* icon, int /*index*/) {
  MirelItemChangeControl* control = ChangeControl();
  if (!icon || !icon->InvenItem() || !control) return;
  engine::Ref<UIInventoryPanel> self(this);
  control->NetSendItemUnEquipRequest(*icon->InvenItem(), [self](bool success) {
    UIInventoryPanel* panel = self.Get();
    if (!success || !panel) return;
    if (engine::ToggleGroup* group = panel->invenItemControlToggleGroup.Get()) group->SetAllTogglesOff();
  });
}

// Passes the lock state on to the preset panel only; without that panel the call has no effect.
void UIInventoryPanel::UpdateDisasembleLock(std::int64_t id, int lockState) {
  if (UIEquipPresetPanel* presets = _UIEquipItemPresetPanel.Get()) presets->UpdateDisassembleLock(id, lockState);
}
