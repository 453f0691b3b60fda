/*
 * Shows, places and hides the item and monster tooltips, and fills the item detail panels that
 * other windows embed. The single and the twin item tooltip live in shortCut_, which the openers
 * and the grid managers share: an opener clears the tooltip's context, chains the request into it
 * and only then shows it. The two icon openers read the position kept in shortCut_, so it has to
 * be set before they are called, and they end by hiding the other tooltip. Item grids get managers
 * built on the same shortCut_; their screens own them, while grids_ only watches them.
 */
#include "features/tooltips/MirelTooltips.h"

#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/tooltips/controls/InventoryTooltipManager.h"
#include "features/tooltips/controls/ToolTipControl.h"
#include "features/tooltips/detail/DetailTooltipTemplates.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/monster/UIMonsterTooltipPanel.h"
#include "features/tooltips/single/UIItemSingleTooltip.h"
#include "features/tooltips/source/UIItemDropInfomationPanel.h"
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/ViewTemplates.h"

MirelTooltips::MirelTooltips()
    : playScene_(SceneLifecycle::Listen(LifecycleScene::Play, {.unload =
                                                                   [] {
                                                                     UIItemSingleTooltip::ClearPool();
                                                                     UIItemDetailTwinTooltip::ClearPool();
                                                                   },
                                                               .end = [this] { CloseQuietly(); }})) {
  DetailTooltipTemplates::Register();
  Core::UI::ViewTemplates::Register(UIItemSingleTooltip::kBuilder, &UIItemSingleTooltip::BuildTemplate);
  Core::UI::ViewTemplates::Register(UIItemDetailTwinTooltip::kBuilder, &UIItemDetailTwinTooltip::BuildTemplate);
  Core::UI::ViewTemplates::Register("UIMonsterTooltipPanel", &UIMonsterTooltipPanel::BuildTemplate);
}

MirelTooltips::~MirelTooltips() {
  // Grid managers are owned by their screens and may outlive this object, which built them on
  // shortCut_, so those still alive are detached here. An expired entry has nothing left to
  // detach.
  for (const std::weak_ptr<InventoryTooltipManager>& grid : grids_) {
    if (const auto manager = grid.lock()) manager->Detach();
  }
}

// Called when the Play scene ends. It goes through HideOnly, not the Hide that HideSingleTooltip
// and HideTwinTooltip use for an ordinary close.
void MirelTooltips::CloseQuietly() {
  shortCut_.ItemSingleTooltip.HideOnly();
  shortCut_.ItemDetailTwinTooltip.HideOnly();
}

// The position stays in shortCut_ until it is replaced or cleared. ShowItemIconTwinTooltip and
// ShowItemIconSingleTooltip read it at the moment they open, while the At variants are given their
// own.
void MirelTooltips::SetTooltipPosition(const engine::Vector3& position) { shortCut_.SetTooltipPosition(position); }

void MirelTooltips::ClearTooltipPosition() { shortCut_.ClearTooltipPosition(); }

engine::Vector3 MirelTooltips::TooltipPosition() { return shortCut_.TooltipPosition; }

void MirelTooltips::HideAllTooltip() { shortCut_.HideAllTooltip(); }

void MirelTooltips::ShowMonsterTooltip(int actorKey, const std::string& monsterSuid, const std::string& levelText,
                                       bool isAttributeIcon, std::function<void()> onCloseEvent) {
  if (UIMonsterTooltipPanel* tooltip = UIMonsterTooltipPanel::CreateOrGetDefault()) {
    tooltip->Show(actorKey, monsterSuid, levelText, isAttributeIcon, std::move(onCloseEvent));
  }
}

void MirelTooltips::HideMonsterTooltip() {
  // Looks the panel up without creating it, so hiding a tooltip that was never shown does not
  // build one.
  if (UIMonsterTooltipPanel* tooltip = UIMonsterTooltipPanel::GetDefault()) tooltip->Hide();
}


void MirelTooltips::SetMonsterTooltipPosition(const engine::Vector3& position) {
  if (UIMonsterTooltipPanel* tooltip = UIMonsterTooltipPanel::CreateOrGetDefault()) tooltip->SetPosition(position);
}

void MirelTooltips::ReleaseMonsterTooltip() {
  if (UIMonsterTooltipPanel::GetDefault()) UIMonsterTooltipPanel::ReleaseDefault();
}

void MirelTooltips::HideSingleTooltip() { shortCut_.ItemSingleTooltip.Hide(); }

void MirelTooltips::HideTwinTooltip() { shortCut_.ItemDetailTwinTooltip.Hide(); }

void MirelTooltips::ShowItemSummary(int itemKey, std::function<void()> onClose) {
  shortCut_.ItemSingleTooltip.ClearContext(true)
      .SetItemType(itemKey)
      .SetAutoClose(true)
      .SetCloseCallback(std::move(onClose))
      .SummarizedView();
}

bool MirelTooltips::IsSingleTooltipShow() { return shortCut_.ItemSingleTooltip.IsShow(); }

engine::RectTransform* MirelTooltips::SingleTooltipViewRect() {
  UIItemSingleTooltip* view = shortCut_.ItemSingleTooltip.View();
  // The view can exist while hidden, so both are checked: a caller gets a rectangle only for a
  // tooltip that is showing, and null otherwise.
  return view && shortCut_.ItemSingleTooltip.IsShow() ? engine::RectTransform::Of(view->sceneObject()) : nullptr;
}

void MirelTooltips::AddSingleTooltipExtraInsideArea(engine::SceneObject& object) {
  UIItemSingleTooltip* view = shortCut_.ItemSingleTooltip.View();
  if (!view || !shortCut_.ItemSingleTooltip.IsShow()) return;
  // A list of the tooltip's own: the opener's shared list stays as it gave it.
  auto own = view->extraInsideArea ? std::make_shared<std::vector<engine::Ref<engine::SceneObject>>>(*view->extraInsideArea)
                                   : std::make_shared<std::vector<engine::Ref<engine::SceneObject>>>();
  // With two objects given by the opener, the view ends up with a new list of three while the
  // opener's still has two.
  own->emplace_back(&object);
  view->extraInsideArea = std::move(own);
}

void MirelTooltips::RemoveSingleTooltipExtraInsideArea(engine::SceneObject& object) {
  UIItemSingleTooltip* view = shortCut_.ItemSingleTooltip.View();
  if (!view || !view->extraInsideArea) return;
  // Matches by the object's address and removes every match, so an object that was added twice is
  // gone after one call.
  std::erase_if(*view->extraInsideArea, [&object](const engine::Ref<engine::SceneObject>& kept) {
    return kept.Get() == &object;
  });
}

std::function<void()> MirelTooltips::SingleTooltipEquipButtonAction() {
  return shortCut_.ItemSingleTooltip.Context().EquipButtonAction;
}

void MirelTooltips::SetTwinTooltipExtraInsideArea(
    std::shared_ptr<std::vector<engine::Ref<engine::SceneObject>>> objects) {
  shortCut_.ItemDetailTwinTooltip.SetExtraInsideArea(std::move(objects));
}

bool MirelTooltips::IsTwinTooltipShow() { return shortCut_.ItemDetailTwinTooltip.IsShow(); }

void MirelTooltips::InputTwinTooltipEquipButton() { shortCut_.ItemDetailTwinTooltip.InputEquipButton(); }

void MirelTooltips::PlaceTwinTooltipRightPanel(const engine::Vector2& anchoredPosition) {
  if (!shortCut_.ItemDetailTwinTooltip.IsShow()) return;
  UIItemDetailTwinTooltip* view = shortCut_.ItemDetailTwinTooltip.View();
  // Each step may come up null (view, right panel, rectangle), and then the call has no effect.
  // The right panel is the one for the item itself; the left one holds the item it is compared
  // with.
  UIItemDetailTooltipInvenPanel* right = view ? view->RightPanel() : nullptr;
  if (engine::RectTransform* rect = right ? engine::RectTransform::Of(right->sceneObject()) : nullptr) {
    rect->SetAnchoredPosition(anchoredPosition);
  }
}

// Optional parts are chained in only when the request carries them: a lock type of 0 means no lock
// button, an empty object list or event handler is left unset, and a shortcut flag of 0 means no
// shortcut buttons. All of it has to come between ClearContext, which empties the context, and
// Show.
void MirelTooltips::ShowItemIconTwinTooltip(const ItemIconTooltipRequest& request) {
  ItemDetailTwinTooltip& twin = shortCut_.ItemDetailTwinTooltip.ClearContext(true);
  twin.SetParent(request.parent)
      .SetTooltipPosition(shortCut_.TooltipPosition)
      .SetRightInvenItem(request.item)
      .SetCloseEventCallBack(request.onClose);
  if (request.lockInvenType != 0)
    twin.SetEnableLockItemBtn(request.lockEnabled, request.lockInvenType).SetDisassembleLockCallback(request.onLockChange);
  if (!request.extraInsideObjects.empty())
    twin.SetExtraInsideArea(std::make_shared<ItemDetailTwinTooltip::Objects>(request.extraInsideObjects));
  // The handler is copied into the callback because the request is only a reference, and the
  // tooltip's events can come after this call has returned. The event type is handed on as an int,
  // so callers do not need the tooltip's enum.
  if (request.onRightEvent)
    twin.SetRightEventCallBack([handler = request.onRightEvent](UIItemTooltipEventType type, std::int64_t itemId) {
      handler(static_cast<int>(type), itemId);
    });
  if (request.shortCutFlag != 0) twin.SetShortCutButton(static_cast<unsigned>(request.shortCutFlag), request.shortCutEvent);
  twin.SetLeftInvenItem(request.compareItem);
  using Buttons = ItemIconTooltipRequest::Buttons;
  // EquipAndMove passes both this test and the next, so it gets the equip and the move button;
  // Equip gets the first only. Choice and Cancel each add their one button, and any other value
  // adds none.
  if (request.buttons == Buttons::Equip || request.buttons == Buttons::EquipAndMove) twin.SetEquipButton();
  if (request.buttons == Buttons::EquipAndMove) twin.SetMoveButton();
  if (request.buttons == Buttons::Choice) twin.SetChoiceButton(request.choiceEnabled);
  if (request.buttons == Buttons::Cancel) twin.SetCancelButton();
  twin.Show();
  if (shortCut_.ItemSingleTooltip.IsShow()) shortCut_.ItemSingleTooltip.Hide();
}

void MirelTooltips::ShowTwinTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position,
                                      const std::vector<engine::Ref<engine::SceneObject>>& extraInsideObjects) {
  ItemDetailTwinTooltip& twin = shortCut_.ItemDetailTwinTooltip.ClearContext(true);
  // The parent is set only when there is one. The objects that count as inside come from the
  // separate argument, and the request's comparison item, button choice and right-side handler are
  // not read by this variant.
  if (request.parent) twin.SetParent(request.parent);
  twin.SetTooltipPosition(position)
      .SetRightInvenItem(request.item)
      .SetExtraInsideArea(std::make_shared<ItemDetailTwinTooltip::Objects>(extraInsideObjects));
  if (request.lockInvenType != 0)
    twin.SetEnableLockItemBtn(request.lockEnabled, request.lockInvenType).SetDisassembleLockCallback(request.onLockChange);
  if (request.shortCutFlag != 0) twin.SetShortCutButton(static_cast<unsigned>(request.shortCutFlag), request.shortCutEvent);
  twin.SetCloseEventCallBack(request.onClose).Show();
  if (shortCut_.ItemSingleTooltip.IsShow()) shortCut_.ItemSingleTooltip.Hide();
}

void MirelTooltips::ShowSingleTooltipAt(const ItemIconTooltipRequest& request, const engine::Vector3& position) {
  ItemSingleTooltip& single = shortCut_.ItemSingleTooltip.ClearContext(true);
  single.SetParent(request.parent).SetInvenItem(request.item).SetPosition(position, false).SetCloseCallback(request.onClose);
  single.Show();
  if (shortCut_.ItemDetailTwinTooltip.IsShow()) shortCut_.ItemDetailTwinTooltip.Hide();
}

void MirelTooltips::ShowServantItemTwinTooltip(const ServantItemTooltipRequest& request) {
  ItemDetailTwinTooltip& twin = shortCut_.ItemDetailTwinTooltip.ClearContext(true);
  // One callback serves both sides. It is set even when the request has no handler, so the check
  // inside is needed: calling an empty std::function throws std::bad_function_call.
  const auto onEvent = [handler = request.onEvent](UIItemTooltipEventType type, std::int64_t itemId) {
    if (handler) handler(static_cast<int>(type), itemId);
  };
  twin.SetTooltipPosition(request.position);
  // Without an equipped item the left side gets neither item nor callback, and the new item has
  // nothing to be compared with.
  if (request.equippedItem) twin.SetLeftInvenItem(request.equippedItem).SetLeftEventCallBack(onEvent);
  twin.SetCloseEventCallBack(request.onClose)
      .SetTargetLevel(request.targetLevel)
      .SetRightInvenItem(request.item)
      .SetRightEventCallBack(onEvent);
  if (request.unequip) {
    twin.SetServantUnEquipButton();
  } else {
    twin.SetServantEquipButton();
  }
  twin.SetExtraInsideArea(std::make_shared<ItemDetailTwinTooltip::Objects>(request.extraInsideObjects)).Show();
}

void MirelTooltips::ShowItemIconSingleTooltip(const ItemIconTooltipRequest& request) {
  ItemSingleTooltip& single = shortCut_.ItemSingleTooltip.ClearContext(true);
  single.SetParent(request.parent)
      .SetInvenItem(request.item)
      .SetPosition(shortCut_.TooltipPosition, false)
      .SetCloseCallback(request.onClose);
  if (request.shortCutFlag != 0) single.SetShortCutButton(static_cast<unsigned>(request.shortCutFlag), request.shortCutEvent);
  single.Show();
  if (shortCut_.ItemDetailTwinTooltip.IsShow()) shortCut_.ItemDetailTwinTooltip.Hide();
}

void MirelTooltips::ShowItemDetailPanel(engine::SceneObject& panel, const ItemDetailPanelRequest& request) {
  auto* view = panel.GetComponent<UIItemDetailTooltipInvenPanel>();
  if (!view) {
    // The first call builds the panel into the given object and looks it up again; later calls
    // find and refill the same one. If it still cannot be found, the call ends without showing
    // anything.
    UIItemDetailTooltipInvenPanel::BuildTemplate(panel);
    view = panel.GetComponent<UIItemDetailTooltipInvenPanel>();
  }
  if (!view) return;
  // Since the panel is reused, Clear comes first and the options below are all assigned anew, so
  // none of them is left from the item before. Show comes last, when they are in place.
  view->Clear();
  view->isAutoClose = false;
  view->bShowLockImg = request.showLockImg;
  view->lockItemInvenType = request.lockItemInvenType;
  view->bForceDisableBtn = request.forceDisableButtons;
  view->bShowRequireLv = request.showRequireLv;
  view->bOverFlowItem = request.overFlowItem;
  view->Show(request.item, request.diffItem);
}

namespace {

// The crafting window's detail panel: the panel's own packed template placed in the window's area, so its
// pictures (the capability symbols) come with it; built in place only where no template is packed.
UIItemDetailTooltipInvenPanel* MakingDetailPanel(engine::SceneObject& area) {
  // A panel placed by an earlier call sits below the area, so it is found here and used again; a
  // second one is not stacked on it.
  if (auto* view = area.GetComponentInChildren<UIItemDetailTooltipInvenPanel>(true)) return view;
  if (UIItemDetailTooltipInvenPanel* view = UIItemDetailTooltipInvenPanel::Instantiate()) {
    view->transform()->SetParent(area.transform(), false);
    if (engine::RectTransform* rect = engine::RectTransform::Of(view->sceneObject())) rect->SetStretch();
    view->sceneObject()->SetActive(true);
    return view;
  }
  UIItemDetailTooltipInvenPanel::BuildTemplate(area);
  return area.GetComponent<UIItemDetailTooltipInvenPanel>();
}

}  // namespace

void MirelTooltips::ShowItemDetailPanelForMaking(engine::SceneObject& panel,
                                                 std::shared_ptr<KVNFCopyClass::InvenItem> item) {
  UIItemDetailTooltipInvenPanel* view = MakingDetailPanel(panel);
  if (!view || !item) return;
  view->Clear();
  view->isAutoClose = false;
  // Reads the item, so it has to come before the next line, which moves the pointer away.
  view->PlaceNameForMaking(*item);
  view->SetForMaking(std::move(item));
}

void MirelTooltips::ShowItemSinglePanel(engine::SceneObject& panel, std::shared_ptr<KVNFCopyClass::InvenItem> item) {
  auto* view = panel.GetComponent<UIItemSingleTooltip>();
  if (!view) {
    UIItemSingleTooltip::BuildTemplate(panel);
    view = panel.GetComponent<UIItemSingleTooltip>();
  }
  if (!view) return;
  view->isAutoClose = false;
  view->isShowRequireLv = true;
  view->Show(std::move(item));
}

void MirelTooltips::ShowAbilityComparison(engine::SceneObject& row, const std::string& statNameKey, double value,
                                          double comparedValue) {
  // Reuses the row's ability entry if there is one; otherwise one is built under the row and
  // activated. Calling this again for the same row updates the entry and adds nothing.
  auto* ability = row.GetComponentInChildren<UIItemTooltipAbilityItem>(true);
  if (!ability) {
    engine::SceneObject* built = UIItemTooltipAbilityItem::Build(row.transform());
    built->SetActive(true);
    ability = built->GetComponent<UIItemTooltipAbilityItem>();
  }
  if (!ability) return;
  ability->Clear();
  ability->StatName = statNameKey;
  ability->DiffItemValue = comparedValue;
  ability->ItemValue = value;
  ability->SetValue(fmt::format("{}", value));
  // SetDiffValue takes no arguments and works from the fields, so ItemValue and DiffItemValue have
  // to be set before it.
  ability->SetDiffValue();
}

void MirelTooltips::ShowItemDropInfomationPanel(const GameItemData& itemData, int rarity) {
  UIItemDropInfomationPanel::OpenAndShow(itemData, rarity);
}

// ---- the item grids' tooltip services ----

bool MirelTooltips::OpenGridTooltip(InventoryTooltipManager& manager, const GridTooltipRequest& request) {
  if (!request.item || !manager.TooltipControl()) return false;
  manager.ShowTooltip(request.item, request.equippedItem, request.parent, request.isDisableButtons,
                      &request.extraInsideObjects);
  return true;
}

std::shared_ptr<InventoryTooltipManager> MirelTooltips::CreateGridTooltipManager(int controlType,
                                                                                 std::function<void()> toggleAllOff) {
  auto manager = std::make_shared<InventoryTooltipManager>(shortCut_);
  manager->Initialize(static_cast<InventoryControlType>(controlType));
  manager->SetToggleAllOffEvent(std::move(toggleAllOff));
  // The returned pointer is the owner. grids_ keeps only a weak one, so a closed screen's manager
  // can go away, and its expired entry is dropped when the next manager is made.
  std::erase_if(grids_, [](const std::weak_ptr<InventoryTooltipManager>& grid) { return grid.expired(); });
  grids_.push_back(manager);
  return manager;
}

void MirelTooltips::SetGridTooltipInvenType(InventoryTooltipManager& manager, int invenType) {
  manager.SetInvenType(invenType);
}

void MirelTooltips::SetGridTooltipPosition(InventoryTooltipManager& manager, const engine::Vector3& position) {
  manager.SetTooltipPosition(position);
}

void MirelTooltips::SetGridTooltipSettings(InventoryTooltipManager& manager, const GridTooltipSettings& settings) {
  // An empty callback is passed on as nullptr and not wrapped, because a lambda around it would
  // count as set and then fail when called. Every setting is assigned on each call, so one left
  // empty clears what an earlier call had set.
  if (auto orb = settings.orbEquipCallback) {
    manager.SetOrbEquipCallback(
        [orb](UIItemTooltipEventType type, std::int64_t id) { orb(static_cast<int>(type), id); });
  } else {
    manager.SetOrbEquipCallback(nullptr);
  }
  manager.SetDoDisassembleEvent(settings.doDisassembleEvent);
  manager.SetLockDisassembleButton(settings.lockDisassembleButton);
  if (auto attach = settings.attachItemCallback) {
    manager.SetAttachItemCallback([attach](const ToolTipControl::Item& item) { return attach(item->Id()); });
  } else {
    manager.SetAttachItemCallback(nullptr);
  }
  if (auto detach = settings.detachItemCallback) {
    manager.SetDetachItemCallback([detach](const ToolTipControl::Item& item) { detach(item->Id()); });
  } else {
    manager.SetDetachItemCallback(nullptr);
  }
  manager.SetItemLockCallback(settings.itemLockCallback);
}

int MirelTooltips::GridTooltipEquipMode(InventoryTooltipManager& manager) {
  return static_cast<int>(manager.InventoryEquipMode());
}

void MirelTooltips::SetGridTooltipEquipMode(InventoryTooltipManager& manager, int equipMode) {
  manager.SetInventoryEquipMode(static_cast<EquipmentMode>(equipMode));
}

void MirelTooltips::GridControlHideTooltip(InventoryTooltipManager& manager, int index, int selectedIndex,
                                           bool anyToggleOn) {
  manager.ControlHideTooltip(index, selectedIndex, anyToggleOn);
}

void MirelTooltips::HideGridTooltip(InventoryTooltipManager& manager) { manager.HideTooltip(); }

void MirelTooltips::HideAllGridTooltips(InventoryTooltipManager& manager) { manager.HideAllTooltips(); }

void MirelTooltips::CleanupGridTooltip(InventoryTooltipManager& manager) { manager.Cleanup(); }

std::function<void(int, std::int64_t)> MirelTooltips::GridTooltipEventHandler(InventoryTooltipManager& manager) {
  // A manager without a control gives an empty function, so a caller has to test the result before
  // calling it.
  if (!manager.TooltipControl()) return nullptr;
  // The manager comes in as a plain reference, so its weak pointer is found by comparing addresses
  // in grids_. For a manager that is not listed, grid stays empty and the returned handler drops
  // its events.
  std::weak_ptr<InventoryTooltipManager> grid;
  for (const auto& known : grids_)
    if (known.lock().get() == &manager) grid = known;
  return [grid](int eventType, std::int64_t itemId) {
    // The grid's service may be gone since (its screen closed).
    const std::shared_ptr<InventoryTooltipManager> live = grid.lock();
    if (ToolTipControl* control = live ? live->TooltipControl() : nullptr)
      control->OnEventItemTooltip(static_cast<UIItemTooltipEventType>(eventType), itemId);
  };
}
