/*
 * Turns the panel's taps and attach calls into changes of the shared EnchantContext, then has the
 * panel redraw from it. A change of the selection runs in a fixed order: the items, the two lists,
 * the target level with its totals, and last the currency list and the start button. The totals
 * depend on the target level and the button on the totals, so the order can't be turned round. A
 * start opens the process popup, and OnFinishEnchant later takes the selection over from what the
 * run left. The entry points stop at IsValid; the private helpers RedrawLists, DeriveTargetLevel
 * and RefreshStatus rely on their callers for that check.
 */
#include "features/enchant/multi/UIMultipleEnchantPanelControl.h"

#include <memory>
#include <utility>
#include <vector>

#include "data/rows/GameSystemValueData.h"
#include "engine/core/Ref.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/multi/UIMultipleEnchantPanel.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopup.h"
#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"
#include "features/enchant/multi/UIMultipleEnchantTargetLevel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"

void UIMultipleEnchantPanelControl::Dispose() {
  _uiMultipleEnchantPanel = nullptr;
  _isDestroyed = true;
}

int UIMultipleEnchantPanelControl::MaxEnchantCount() {
  // The limit is read from the table on first use and kept; -1 marks it as not read yet.
  if (_maxEnchantCount < 0) _maxEnchantCount = GameSystemValueData::GetValueByKeystring("multi_enchant_max_select");
  return _maxEnchantCount;
}

// Clears the state first, because everything drawn below reads it. The currency list is drawn
// directly here and does not wait for the dirty flag that RefreshStatus looks at.
void UIMultipleEnchantPanelControl::Reset() {
  if (!IsValid()) return;
  EnchantContext::getDefault()->Clear(EnchantContext::EnchantType::MULTI);
  _uiMultipleEnchantPanel->MakeAddedEquipItems();
  if (UIMultipleEnchantTargetLevel* target = _uiMultipleEnchantPanel->EnchantTargetLevel()) target->Reset();
  _uiMultipleEnchantPanel->MakeRequiredCurrency();
  _uiMultipleEnchantPanel->MakeSuccessPercent(false);
  _uiMultipleEnchantPanel->SetEnchantButtonInteractable(EnchantContext::getDefault()->IsCanMultiEnchant());
}

bool UIMultipleEnchantPanelControl::OnAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  if (!IsValid()) return false;
  EnchantContext& context = *EnchantContext::getDefault();
  // The comparison is made before adding: with a limit of 2, the call that finds two items
  // attached shows the message and changes nothing.
  if (context.AddMultiEnchantItemCount() >= MaxEnchantCount()) {
    HudFace::Get().OpenTopMessageByKey("multi_enchant_sysmsg_select_limit");
    return false;
  }
  if (!EnchantContext::IsCheckVisibleItemIcon(&item) || !EnchantContext::IsCanEnchantItem(item)) return false;
  // The selection gets its own copy, so it does not depend on how long the caller's item lives.
  context.AddMultiEnchantItem(std::make_shared<KVNFCopyClass::InvenItem>(item));
  RedrawLists();
  DeriveTargetLevel();
  RefreshStatus();
  return true;
}

bool UIMultipleEnchantPanelControl::OnDeAttachEnchantItem(const KVNFCopyClass::InvenItem& item) {
  if (!IsValid()) return false;
  EnchantContext& context = *EnchantContext::getDefault();
  // The result is kept because the lists are redrawn in either case; an id that was not attached
  // returns false.
  const bool removed = context.RemoveMultiEnchantItemByID(item.Id());
  if (context.AddMultiEnchantItemCount() == 0) {
    OnClearAddedEnchantItem();
    return removed;
  }
  RedrawLists();
  DeriveTargetLevel();
  RefreshStatus();
  return removed;
}

bool UIMultipleEnchantPanelControl::OnClearAddedEnchantItem() {
  if (!IsValid()) return false;
  EnchantContext& context = *EnchantContext::getDefault();
  // Counted before the clear, since the result tells whether there was anything to take out.
  const int had = context.AddMultiEnchantItemCount();
  context.ClearMultiEnchantItems();
  context.SetMultiEnchantTotalNeedItem();
  _uiMultipleEnchantPanel->MakeAddedEquipItems();
  if (UIMultipleEnchantTargetLevel* target = _uiMultipleEnchantPanel->EnchantTargetLevel()) target->Reset();
  _uiMultipleEnchantPanel->MakeSuccessPercent(false);
  RefreshStatus();
  return had > 0;
}

// After a run the items may have new levels or be gone. The selection is refreshed, missing items
// are dropped, and only then is the lowest level worked out from the rest. With no item left, or
// no lowest level to be had, the selection is emptied; this still counts as handled and returns
// true.
bool UIMultipleEnchantPanelControl::OnFinishEnchant() {
  if (!IsValid()) return false;
  EnchantContext& context = *EnchantContext::getDefault();
  context.RefreshMultiEnchantItems();
  context.DeleteMultiEnchantItemsIfNotExist();
  if (context.AddMultiEnchantItemCount() == 0 || !context.SetMutiEnchantItemLowestLevel()) {
    OnClearAddedEnchantItem();
    return true;
  }
  RedrawLists();
  context.SetMultiEnchantTotalNeedItem();
  if (UIMultipleEnchantTargetLevel* target = _uiMultipleEnchantPanel->EnchantTargetLevel()) {
    target->SetMinEnchantLevel(context.StartMultiEnchantLevel());
    target->SetCountText(context.MultiEnchantTargetLevel());
  }
  RefreshStatus();
  return true;
}

void UIMultipleEnchantPanelControl::RedrawLists() {
  _uiMultipleEnchantPanel->MakeAddedEquipItems();
  _uiMultipleEnchantPanel->MakeSuccessPercent(EnchantContext::getDefault()->AddMultiEnchantItemCount() > 0);
}

// Sets the target to the lowest next level of the selection. Items at +3 and +4 have the next
// levels 4 and 5, so start is 4 and the label shows 4. The totals are worked out again after the
// target is set because they cover the levels up to it. With a start of 1 or less the label shows
// 1.
void UIMultipleEnchantPanelControl::DeriveTargetLevel() {
  EnchantContext& context = *EnchantContext::getDefault();
  context.MinMultiEnchantTargetLevel();
  context.SetMultiEnchantTotalNeedItem();
  const int start = context.StartMultiEnchantLevel();
  UIMultipleEnchantTargetLevel* target = _uiMultipleEnchantPanel->EnchantTargetLevel();
  if (start > 1) {
    context.SetMultiEnchantTargetLevel(start);
    context.SetMultiEnchantTotalNeedItem();
  }
  if (target) {
    target->SetMinEnchantLevel(start);
    target->SetCountText(start > 1 ? start : 1);
  }
}

// Shows a target level that the caller has already stored in the context. The buttons do so while
// working out the argument, so the totals computed here belong to the new level.
void UIMultipleEnchantPanelControl::ShowTargetLevel(int level) {
  if (!IsValid()) return;
  EnchantContext::getDefault()->SetMultiEnchantTotalNeedItem();
  if (UIMultipleEnchantTargetLevel* target = _uiMultipleEnchantPanel->EnchantTargetLevel()) target->SetCountText(level);
  RefreshStatus();
}

void UIMultipleEnchantPanelControl::OnEnchantTargetMinBtn() {
  if (!IsValid()) return;
  EnchantContext& context = *EnchantContext::getDefault();
  context.SetMultiEnchantTargetLevel(context.StartMultiEnchantLevel());
  ShowTargetLevel(context.StartMultiEnchantLevel());
}

void UIMultipleEnchantPanelControl::OnEnchantTargetMaxBtn() {
  if (IsValid()) ShowTargetLevel(EnchantContext::getDefault()->MaxMultiEnchantTargetLevel());
}

void UIMultipleEnchantPanelControl::OnEnchantTargetAddBtn() {
  if (IsValid()) ShowTargetLevel(EnchantContext::getDefault()->AddMultiEnchantTargetLevel());
}

void UIMultipleEnchantPanelControl::OnEnchatTargetRemoveBtn() {
  if (IsValid()) ShowTargetLevel(EnchantContext::getDefault()->RemoveMultiEnchantTargetLevel());
}

void UIMultipleEnchantPanelControl::RefreshStatus() {
  EnchantContext& context = *EnchantContext::getDefault();
  // The flag is taken down before drawing, and the currency cells are rebuilt only when the totals
  // have changed. The button is set every time.
  if (context.IsDirtyMultiTotalNeedItems) {
    context.IsDirtyMultiTotalNeedItems = false;
    _uiMultipleEnchantPanel->MakeRequiredCurrency();
  }
  _uiMultipleEnchantPanel->SetEnchantButtonInteractable(context.IsCanMultiEnchant());
}

void UIMultipleEnchantPanelControl::OnClickEnchantBtn() {
  if (!IsValid()) return;
  if (!EnchantContext::getDefault()->IsDestroyableOnEnchant) {
    TryEnchant();
    return;
  }
  UIFrameworkFace::MessageBox box;
  box.text = StringsFace::Text("multi_enchant_desc_destroy_check");
  UIMultipleEnchantPanel* panel = _uiMultipleEnchantPanel;
  // The box can stay open longer than the panel, so the confirm callback holds a Ref and looks the
  // control up again; TryEnchant then checks IsValid once more.
  engine::Ref<UIMultipleEnchantPanel> self(panel);
  box.onConfirm = [self] {
    UIMultipleEnchantPanel* p = self.Get();
    if (p && p->Control()) p->Control()->TryEnchant();
  };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

void UIMultipleEnchantPanelControl::TryEnchant() {
  if (!IsValid()) return;
  // The popup runs the enchant and reports its close (the run's end) on the
  // enchant window's state.
  UIMultipleEnchantProcessPopup::OpenAndGet(std::string());
}

void UIMultipleEnchantPanelControl::OnUpdateCurrencyInvenItem(int index, UIInvenItem* cell) {
  const EnchantContext::EnchantItemNeed* need =
      IsValid() && cell ? EnchantContext::getDefault()->MultiEnchantTotalNeedItemAt(index) : nullptr;
  if (!need) return;
  UIMultipleEnchantRequiredCurrency::SetCell(
      *cell, need->itemKey, need->amount, need->hasEnoughItems,
      UIMultipleEnchantRequiredCurrency::ClickTo(engine::Ref<UIMultipleEnchantPanel>(_uiMultipleEnchantPanel), index));
}

void UIMultipleEnchantPanelControl::OnClickCurrencyInvenItem(UIInvenItem* cell, int index, bool value) {
  // Turning a cell off arrives here with value false and must not ask for a tooltip.
  const EnchantContext::EnchantItemNeed* need =
      value && IsValid() && cell ? EnchantContext::getDefault()->MultiEnchantTotalNeedItemAt(index) : nullptr;
  if (!need) return;
  UIMultipleEnchantRequiredCurrency::RequestNeedItemTooltip(
      *cell, need->itemKey, engine::Ref<UIMultipleEnchantPanel>(_uiMultipleEnchantPanel));
}

void UIMultipleEnchantPanelControl::ShowNeedItemToolTip(std::shared_ptr<KVNFCopyClass::InvenItem> item,
                                                        UIInvenItem* cell) {
  if (IsValid()) UIMultipleEnchantRequiredCurrency::ShowItemTooltip(std::move(item), cell);
}
