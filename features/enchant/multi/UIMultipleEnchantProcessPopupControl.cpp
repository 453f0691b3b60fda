/*
 * Drives the multi-level enchant popup from one routine, with server answers and cell drawing
 * coming in as callbacks. Initialize fills the popup and starts Run, which goes level by level:
 * pay, mark the items, send, wait, re-read the items, pick the next level. Run and
 * OnResponseItemChange work together through _reqContext, _replyFailed and _curEnchantLvItems.
 * Item outcomes and remaining amounts are kept in the shared EnchantContext, where the cells read
 * them when drawn. Once Dispose has made IsValid false, the draw and answer callbacks return at
 * once.
 */
#include "features/enchant/multi/UIMultipleEnchantProcessPopupControl.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "engine/ui/RecyclingListItem.h"
#include "features/enchant/multi/EnchantProcessInvenItemEffect.h"
#include "features/enchant/multi/UIMultipleEnchantLevelItem.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopup.h"
#include "features/enchant/multi/UIMultipleEnchantRequiredCurrency.h"
#include "net/connector/records/items.pb.h"
#include "services/ClientCoreFace.h"
#include "services/FaceSlot.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"

namespace {

constexpr const char* kTag = "Enchant";
using Define::Inventory::kCharInven;

// The outcome effect of an item's state in the run, -1 for none.
int EffectOf(int state) {
  // The server's result for an item is stored unchanged as its state, so these numbers are result
  // values; kEnchantingState is the one Run sets itself before sending.
  if (state == 0) return EnchantProcessInvenItemEffect::EFFECT_TYPE_SUCCESS;
  if (state == 1 || state == 2 || state == 3 || state == 10) return EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL;
  if (state == EnchantContext::kEnchantingState) return EnchantProcessInvenItemEffect::EFFECT_TYPE_TARGET;
  return -1;
}

}  // namespace

// An EnchantContext must already exist, as it is used unchecked. The remaining amounts are set up
// before RefreshCurrency because the currency cells read them while being drawn, and the routine
// starts last, once the levels and cells are in place.
void UIMultipleEnchantProcessPopupControl::Initialize(UIMultipleEnchantProcessPopup& popup) {
  _uiProcessPopup = &popup;
  EnchantContext& context = *EnchantContext::getDefault();
  context.SetStartMultiEnchantRemainItems();
  RefreshItems();
  _startLV = context.StartMultiEnchantLevel();
  _endLV = context.MultiEnchantTargetLevel();
  const std::vector<int> levels = GenerateLevelRange(_startLV, _endLV, UIMultipleEnchantProcessPopup::kLevelCells);
  for (std::size_t i = 0; i < popup._levelItems.size() && i < levels.size(); ++i) {
    UIMultipleEnchantLevelItem* cell = popup._levelItems[i].Get();
    if (!cell) continue;
    cell->Level = levels[i];
    cell->SetNumber(levels[i]);
    // Levels below the start count as done: with a start of 3, cells 1 and 2 are full and the rest
    // begin empty.
    cell->SetCompleteRatio(levels[i] < _startLV ? 1.0f : 0.0f);
    cell->SetSelectImg(static_cast<int>(i) == _endLV - 1);
    cell->SetEffectActive(false);
  }
  RefreshCurrency();
  popup.SetProgressText(StringsFace::Text("multi_enchant_desc_proceed"));
  StartEnchantProcess();
}

// With ten cells, 8 to 12 spans only five levels, so the window is moved back to end at the target
// and shows 3 to 12. For 3 to 5 it would begin at -4, is held at 1 and shows 1 to 10. A span that
// fills the cells, such as 1 to 15, begins at the start level and shows 1 to 10.
std::vector<int> UIMultipleEnchantProcessPopupControl::GenerateLevelRange(int startLV, int endLV, int maxCount) {
  const int first = endLV - startLV + 1 < maxCount ? std::max(1, endLV - (maxCount - 1)) : startLV;
  std::vector<int> levels;
  for (int i = 0; i < maxCount; ++i) levels.push_back(first + i);
  return levels;
}

void UIMultipleEnchantProcessPopupControl::StartEnchantProcess() {
  if (!IsValid()) return;
  // Two runs would share _reqContext and the item states, so an earlier one is stopped first.
  StopRun();
  engine::Behaviour* host =
      FaceSlot<ClientCoreFace>::IsProvided() ? ClientCoreFace::Get().MainSceneRoutineHost() : nullptr;
  if (!host) host = _uiProcessPopup;
  running_ = true;
  _runHost = host;
  _runRoutine = host->StartRoutine(Run());
}

void UIMultipleEnchantProcessPopupControl::StopRun() {
  if (engine::Behaviour* host = _runHost.Get(); host && _runRoutine.IsRunning()) host->StopRoutine(_runRoutine);
  _runHost = nullptr;
  _runRoutine = {};
}

engine::Routine UIMultipleEnchantProcessPopupControl::Run() {
  // Looked up at each use: the window (and its state) may go mid-run.
  const std::function<EnchantContext*()> context = [] { return EnchantContext::getDefault(); };
  bool isSuccess = true;
  int curTryLV = _startLV;
  co_await engine::Seconds(0.5);
  while (curTryLV <= _endLV && !_isClickStopBtn && IsValid()) {
    // The cover test comes before the spending step, which is not reached when it fails; the
    // redraw then shows which entries fall short.
    if (!context()->SetEnoughEnchantCurLvNeedItem(curTryLV)) {
      isSuccess = false;
      RefreshCurrency();
      _uiProcessPopup->SetProgressText(StringsFace::Text("multi_enchant_desc_stop_money"));
      break;
    }
    context()->SetSpentMultipleEnchantItem();
    RefreshCurrency();
    std::unique_ptr<std::vector<EnchantContext::Item>> atLevel = context()->GetMultiEnchantTargetItemsByEnchantLV(curTryLV);
    // Kept as a member because OnResponseItemChange pairs the results with these items by
    // position.
    _curEnchantLvItems = atLevel ? *atLevel : std::vector<EnchantContext::Item>();
    // No item is due at this level, so its cell is filled and the run moves up without sending an
    // empty request.
    if (_curEnchantLvItems.empty()) {
      if (UIMultipleEnchantLevelItem* cell = _uiProcessPopup->GetLevelItem(curTryLV)) cell->SetCompleteRatio(1.0f);
      ++curTryLV;
      continue;
    }
    if (UIMultipleEnchantLevelItem* cell = _uiProcessPopup->GetLevelItem(curTryLV)) cell->PlayCompleteRatio(2.0f);
    // Old outcomes go first, so the redraw marks only the items of this request and does not
    // replay the last level's effects.
    context()->ClearMultiEnchantItemState();
    for (const EnchantContext::Item& item : _curEnchantLvItems) {
      context()->SetMultiEnchantItemState(item->Id(), EnchantContext::kEnchantingState);
    }
    RefreshItems();
    _replyFailed = false;
    if (!SendReqMultiEnchant(_curEnchantLvItems, curTryLV)) {
      // Nothing went out: the run cannot go on.
      isSuccess = false;
      _uiProcessPopup->SetProgressText(StringsFace::Text("multi_enchant_desc_stop_error"));
      break;
    }
    float elapsed = 0.0f;
    // OnResponseItemChange ends this wait by setting _reqContext back to -1. The other ways out
    // are the time limit, summed from frame times, a stop click and the loss of the popup. A stop
    // click does not withdraw the request already sent.
    while (_reqContext != -1 && elapsed < kReplyTimeout && !_isClickStopBtn && IsValid()) {
      co_await engine::NextFrame();
      elapsed += engine::Time::deltaTime();
    }
    if (!IsValid()) co_return;
    // Both tests are needed: an answer arriving in the frame that passes the limit has already
    // reset _reqContext and still counts, while a stop click can leave it set before the time is
    // up.
    if (_reqContext != -1 && elapsed >= kReplyTimeout) {
      engine::Log::Warning(kTag, "no answer to the multi-level enchant at level {} within {} s", curTryLV, kReplyTimeout);
      _reqContext = -1;
      isSuccess = false;
      _uiProcessPopup->SetProgressText(StringsFace::Text("multi_enchant_desc_stop_error"));
      break;
    }
    // A refused level, like the attached items gone below, ends the run
    // with the close button shown: the popup has no other way out.
    if (_replyFailed) {
      isSuccess = false;
      break;
    }
    if (!_isClickStopBtn) co_await engine::Seconds(2.0);
    if (!IsValid()) co_return;
    context()->RefreshMultiEnchantItems();
    const int tried = curTryLV;
    // The next level comes from the refreshed items, not from adding one. If one of three items
    // tried at level 5 still needs it, the lowest level is 5 again and the run retries; once none
    // does, it moves on.
    curTryLV = context()->GetMultiEnchantTargetLowLevel();
    if (curTryLV > tried) PlatformFace::PlayIfPresent("event:/se2d/item/multi_enchant_gonext");
    if (curTryLV == tried) PlatformFace::PlayIfPresent("event:/se2d/item/multi_enchant_retry");
    if (curTryLV < 1) {
      isSuccess = false;
      _uiProcessPopup->SetProgressText(StringsFace::Text("multi_enchant_desc_stop_error"));
      break;
    }
    // The outcomes are drawn before items that are gone get dropped, and the grid is drawn again
    // after the 0.8 second pause.
    RefreshItems();
    if (context()->DeleteMultiEnchantItemsIfNotExist()) {
      HudFace::Get().OpenTopMessageByKey("multi_enchant_sysmsg_destroy");
      co_await engine::Seconds(0.8);
      if (!IsValid()) co_return;
      curTryLV = context()->GetMultiEnchantTargetLowLevel();
      RefreshItems();
      // ShowEnd is called directly because isSuccess is still true here and End would replace this
      // text with the completion text.
      if (curTryLV == 0 || curTryLV > _endLV) {
        _uiProcessPopup->SetProgressText(StringsFace::Text("multi_enchant_sysmsg_stop"));
        ShowEnd();
        co_return;
      }
      context()->SetStartMultiEnchantLevel(curTryLV);
    }
    SetLevelItemUI(curTryLV);
    co_await engine::Seconds(1.0);
  }
  if (!IsValid()) co_return;
  End(isSuccess);
}

// A stop click is tested first because Run can leave its loop that way with isSuccess still true.
// After a failure without a click, the text set before the break stays.
void UIMultipleEnchantProcessPopupControl::End(bool isSuccess) {
  if (!IsValid()) return;
  if (_isClickStopBtn) {
    _uiProcessPopup->SetProgressText(StringsFace::Text("multi_enchant_desc_stop_button"));
  } else if (isSuccess) {
    _uiProcessPopup->SetProgressText(StringsFace::Text("multi_enchant_desc_stop_complete"));
  }
  ShowEnd();
}

// The handle is cleared, not stopped, since Run itself is the caller and is about to return.
void UIMultipleEnchantProcessPopupControl::ShowEnd() {
  running_ = false;
  _runRoutine = {};
  if (!IsValid()) return;
  _uiProcessPopup->ShowStopBtn(false);
  _uiProcessPopup->ShowCloseBtn(true);
}

bool UIMultipleEnchantProcessPopupControl::SendReqMultiEnchant(
    const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& items, int level) {
  if (!IsValid() || !ItemsFace::Get().HasItemQueryManager()) return false;
  ItemChangeRequest req(Define::Inventory::ChangeAction::MultiEnchant, 0, level);
  req.invenType = kCharInven;
  for (const auto& item : items) req.parts.push_back(item->Id());
  // The answer can outlive the popup, so the callback holds a Ref to it and reaches the control
  // through that instead of capturing this.
  engine::Ref<UIMultipleEnchantProcessPopup> popup(_uiProcessPopup);
  const std::int64_t context = ItemsFace::Get().SendItemChange(req, [popup](const KVNF::sc_management_item_change_res& res) {
    UIMultipleEnchantProcessPopup* p = popup.Get();
    if (p && p->Control()) p->Control()->OnResponseItemChange(res);
  }, true);
  // Contexts of 0 or less count as not sent, so an awaited one never equals the idle value -1.
  if (context <= 0) return false;
  _reqContext = context;
  return true;
}

// Only the awaited context is accepted, so answers that come after a time-out or OnStop are
// dropped. For three items, results 0, 2, 0 mark the first and third as successes and the second
// as failed; Run redraws them after its pause. A result count that differs from the item count is
// handled as a refusal, since pairing by position would not hold.
void UIMultipleEnchantProcessPopupControl::OnResponseItemChange(const KVNF::sc_management_item_change_res& res) {
  if (!IsValid() || res.context() != _reqContext) return;
  _reqContext = -1;
  if (res.result() == 0 && res.result_list_size() == static_cast<int>(_curEnchantLvItems.size())) {
    EnchantContext& context = *EnchantContext::getDefault();
    for (std::size_t i = 0; i < _curEnchantLvItems.size(); ++i) {
      context.SetMultiEnchantItemState(_curEnchantLvItems[i]->Id(), res.result_list(static_cast<int>(i)));
    }
    return;
  }
  engine::Log::Warning(kTag, "multi-level enchant refused: result {}, {} results for {} items", res.result(),
                       res.result_list_size(), _curEnchantLvItems.size());
  _uiProcessPopup->SetProgressText(StringsFace::Text("multi_enchant_desc_stop_error"));
  _replyFailed = true;
}

// Resetting _reqContext makes an answer still under way be ignored. Run is cut off where it waits,
// so End is not reached.
void UIMultipleEnchantProcessPopupControl::OnStop() {
  _reqContext = -1;
  running_ = false;
  StopRun();
  if (!IsValid()) return;
  _uiProcessPopup->ShowStopBtn(false);
}

// Only raises the flag that Run polls, so the run still finishes through End.
void UIMultipleEnchantProcessPopupControl::OnClickSkipBtn() {
  _isClickStopBtn = true;
  if (IsValid()) _uiProcessPopup->SetStopBtnInteraction(false);
}

void UIMultipleEnchantProcessPopupControl::OnClickCloseBtn() {
  if (IsValid()) _uiProcessPopup->Close();
}

void UIMultipleEnchantProcessPopupControl::RefreshItems() {
  if (!IsValid() || !EnchantContext::IsDefault()) return;
  _uiProcessPopup->MakeEnchantItem(static_cast<int>(EnchantContext::getDefault()->MultiEnchantItems().size()));
}

void UIMultipleEnchantProcessPopupControl::OnUpdateEnchantItem(int index, engine::RecyclingListItem* cell) {
  if (!cell || !IsValid() || !EnchantContext::IsDefault()) return;
  EnchantContext& context = *EnchantContext::getDefault();
  const std::vector<EnchantContext::Item>& attached = context.MultiEnchantItems();
  // The attached list can change after RefreshItems sized the grid, so an index past its end or an
  // empty entry leaves the cell untouched.
  if (index < 0 || index >= static_cast<int>(attached.size()) || !attached[static_cast<std::size_t>(index)]) return;
  const KVNFCopyClass::InvenItem& item = *attached[static_cast<std::size_t>(index)];
  engine::SceneObject& object = *cell->sceneObject();
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(object, item, InvenItemIconPreset::InvnetoryEquipment, false, false);
  items.SetInvenItemUseTooltip(object, true);
  const int effect = EffectOf(context.GetMultiEnchantState(item.Id()));
  if (effect == EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL)
    PlatformFace::PlayIfPresent("event:/se2d/item/multi_enchant_fail");
  EnchantProcessInvenItemEffect* effects = _uiProcessPopup->_enchantProcessInvenItemEffect.Get();
  if (!effects) return;
  if (effect == EnchantProcessInvenItemEffect::EFFECT_TYPE_SUCCESS) effects->PlaySuccessEffect(object.transform());
  if (effect == EnchantProcessInvenItemEffect::EFFECT_TYPE_FAIL) effects->PlayFailEffect(object.transform());
  if (effect == EnchantProcessInvenItemEffect::EFFECT_TYPE_TARGET) effects->PlayTargetEffect(object.transform());
}

void UIMultipleEnchantProcessPopupControl::RefreshCurrency() {
  if (IsValid()) _uiProcessPopup->MakeRequiredCurrency();
}

void UIMultipleEnchantProcessPopupControl::OnUpdateCurrencyInvenItem(int index, UIInvenItem* cell) {
  EnchantContext* context = IsValid() && cell && EnchantContext::IsDefault() ? EnchantContext::getDefault() : nullptr;
  const EnchantContext::EnchantItemNeed* need = context ? context->MultiEnchantTotalNeedItemAt(index) : nullptr;
  if (!need) return;
  // A key with no entry among the remaining amounts is shown as 0.
  const auto left = context->RemainMultipleEnchantItems.find(need->itemKey);
  UIMultipleEnchantRequiredCurrency::SetCell(
      *cell, need->itemKey, left == context->RemainMultipleEnchantItems.end() ? 0 : left->second,
      context->IsEnoughEnchantCurLvNeedItemByKey(need->itemKey),
      UIMultipleEnchantRequiredCurrency::ClickTo(engine::Ref<UIMultipleEnchantProcessPopup>(_uiProcessPopup), index));
}

void UIMultipleEnchantProcessPopupControl::OnClickCurrencyInvenItem(UIInvenItem* cell, int index, bool value) {
  // A touch that turns the toggle off comes with value false and opens nothing.
  const bool asked = value && IsValid() && cell && EnchantContext::IsDefault();
  const EnchantContext::EnchantItemNeed* need =
      asked ? EnchantContext::getDefault()->MultiEnchantTotalNeedItemAt(index) : nullptr;
  if (need) {
    UIMultipleEnchantRequiredCurrency::RequestNeedItemTooltip(
        *cell, need->itemKey, engine::Ref<UIMultipleEnchantProcessPopup>(_uiProcessPopup));
  }
}

void UIMultipleEnchantProcessPopupControl::ShowNeedItemToolTip(std::shared_ptr<KVNFCopyClass::InvenItem> item,
                                                               UIInvenItem* cell) {
  if (IsValid()) UIMultipleEnchantRequiredCurrency::ShowItemTooltip(std::move(item), cell);
}

// Every cell is emptied first, so a level to be retried loses its fill: for level 4, cells 1 to 3
// end up full and 4 is empty. Levels outside the shown range have no cell and are skipped.
void UIMultipleEnchantProcessPopupControl::SetLevelItemUI(int level) {
  if (!IsValid()) return;
  for (const engine::Ref<UIMultipleEnchantLevelItem>& ref : _uiProcessPopup->_levelItems) {
    if (UIMultipleEnchantLevelItem* cell = ref.Get()) cell->SetCompleteRatio(0.0f);
  }
  for (int lv = 1; lv < level; ++lv) {
    if (UIMultipleEnchantLevelItem* cell = _uiProcessPopup->GetLevelItem(lv)) cell->SetCompleteRatio(1.0f);
  }
}

// OnStop comes first because it needs the popup pointer to hide the stop control. The amounts and
// item states belong to the shared context, so they are cleared here and do not carry over.
void UIMultipleEnchantProcessPopupControl::Dispose() {
  OnStop();
  _uiProcessPopup = nullptr;
  _isDestroyed = true;
  if (EnchantContext::IsDefault()) {
    EnchantContext::getDefault()->RemainMultipleEnchantItems.clear();
    EnchantContext::getDefault()->ClearMultiEnchantItemState();
  }
}
