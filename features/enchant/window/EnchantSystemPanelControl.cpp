/*
 * Connects the enchant window's item list, its tabs and the result screen through the shared
 * EnchantContext. OnInitialize registers the handlers; after that a touch in the list or an event
 * on the state arrives here, is handed to the main panel, and leads to a list refresh only if the
 * panel reports that it did something. Results take a separate path, straight from the state to
 * the result screen, which reports its close back to the state.
 */
#include "features/enchant/window/EnchantSystemPanelControl.h"

#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/result/UIEnchantResultPanel.h"
#include "features/enchant/window/UIEnchantMainPanel.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"

// Needs the item list to exist already: without it nothing at all is registered, not even the
// result handlers. Each call adds the handlers to the state again, so it belongs once in a
// window's set-up.
void EnchantSystemPanelControl::OnInitialize() {
  UIEnchantInventoryControl* list = _uiEnchantSystemPanel->InventoryControl();
  if (!list) return;
  EnchantContext::getDefault()->ItemListChanged.Add(list, &UIEnchantInventoryControl::RefreshInventory);
  list->SetAttachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnAttachEnchantItem(item); });
  list->SetDetachItemCallbackEvent([this](const KVNFCopyClass::InvenItem& item) { return OnDeAttachEnchantItem(item); });
  EnchantContext& state = *EnchantContext::getDefault();
  ObserveTabs(state, *list);
  ObserveResults(state);
}

void EnchantSystemPanelControl::ObserveTabs(EnchantContext& state, UIEnchantInventoryControl& list) {
  // The window's control lives as long as the window.
  engine::Ref<UIEnchantSystemPanel> window(_uiEnchantSystemPanel);
  // The handlers stored on the state hold this lookup instead of the control itself. It asks the
  // window for its control at the time of each event, and gives null once the window is gone, so a
  // late event does nothing.
  const auto control = [window]() { return window ? window->Control() : nullptr; };
  state.AttachedItemsCleared.Add([control] {
    if (EnchantSystemPanelControl* c = control()) c->OnClearAttachEnchantItem();
  });
  state.ItemDetachRequested.Add([control](const KVNFCopyClass::InvenItem& item) {
    if (EnchantSystemPanelControl* c = control()) c->OnDeAttachEnchantItem(item);
  });
  state.MultiEnchantFinished.Add([control] {
    if (EnchantSystemPanelControl* c = control()) c->OnFinishEnchant();
  });
  // The single enchant's test marks the items it can take.
  engine::Ref<UIEnchantInventoryControl> shownList(&list);
  // Installs the single enchant's test as the list's icon filter. The list is held by a Ref
  // because the state may raise the event after the list is gone.
  const auto markSingleEnchantable = [shownList] {
    if (UIEnchantInventoryControl* items = shownList.Get()) {
      items->SetVisibleIconCallback(
          [](const KVNFCopyClass::InvenItem& item) { return UIEnchantPanel::OnCheckVisibleItemIcon(&item); });
    }
  };
  state.SingleEnchantShown.Add(markSingleEnchantable);
  UIEnchantPanel* single = _uiEnchantSystemPanel->EnchantPanel();
  // The single enchant may already be on screen before the observer above is added, and its event
  // would then be missed, so the marking is run once by hand. activeInHierarchy also requires the
  // panel's parents to be active.
  if (single && single->sceneObject()->activeInHierarchy()) markSingleEnchantable();
}

// These handlers capture nothing, so they depend neither on this control nor on its window. Each
// passes NotifyResultClosed along, which is how the announcing tab learns that the screen has
// closed.
void EnchantSystemPanelControl::ObserveResults(EnchantContext& state) {
  // The screen's close is told on the state, to the tab that announced it.
  state.EnchantResult.Add([](const ItemChangeResCopyData& result, const KVNFCopyClass::InvenItem& item) {
    if (UIEnchantResultPanel* screen = ResultScreen()) screen->ShowEnchant(result, item, &EnchantContext::NotifyResultClosed);
  });
  state.EnchantSuccessionResult.Add([](const ItemChangeResCopyData& reply, const KVNFCopyClass::InvenItem& target,
                                       const KVNFCopyClass::InvenItem& after) {
    if (UIEnchantResultPanel* screen = ResultScreen())
      screen->ShowEnchantSuccession(reply, target, after, &EnchantContext::NotifyResultClosed);
  });
  state.OptionSuccessionResult.Add([](const ItemChangeResCopyData& reply, const KVNF::TextItem& carried,
                                      const KVNFCopyClass::InvenItem& source) {
    if (UIEnchantResultPanel* screen = ResultScreen())
      screen->ShowOptionSuccession(reply, carried, source, &EnchantContext::NotifyResultClosed);
  });
}

// False means the item was not taken, either because there is no main panel or because the panel
// refused it; the list is then left as it is.
bool EnchantSystemPanelControl::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  UIEnchantMainPanel* host = _uiEnchantSystemPanel->MainPanel();
  const bool attached = host && host->OnAttachEnchantItem(item);
  if (attached) RefreshInventory();
  return attached;
}

bool EnchantSystemPanelControl::OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  UIEnchantMainPanel* host = _uiEnchantSystemPanel->MainPanel();
  const bool detached = host && host->OnDeAttachEnchantItem(item);
  if (detached) RefreshInventory();
  return detached;
}

void EnchantSystemPanelControl::OnClearAttachEnchantItem() {
  UIEnchantMainPanel* host = _uiEnchantSystemPanel->MainPanel();
  if (host && host->OnClearAttachEnchantItem()) RefreshInventory();
}

void EnchantSystemPanelControl::OnFinishEnchant() {
  UIEnchantMainPanel* host = _uiEnchantSystemPanel->MainPanel();
  if (host && host->OnFinishEnchantItem()) RefreshInventory();
}

// Goes through the state instead of calling the list directly, so whatever observes the item
// list's changes is told, not just this window's list.
void EnchantSystemPanelControl::RefreshInventory() { EnchantContext::NotifyItemListChanged(); }

// A null return has already reported the close, so a caller should just skip showing and not
// report it again. For the same reason, call this only when there is a result to show.
UIEnchantResultPanel* EnchantSystemPanelControl::ResultScreen() {
  UIEnchantResultPanel* screen = UIEnchantResultPanel::CreateOrGetDefault();
  // Without the screen the answer is processed at once.
  if (!screen) EnchantContext::NotifyResultClosed();
  return screen;
}
