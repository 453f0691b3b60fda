/*
 * Connects the servant tab's widgets to the servant context. A touch in the servant list opens the
 * detail popup, and placing a servant or choosing a gauge changes the context first and then
 * redraws the slot, the cost and the run button from it. An answer goes through ShowResult, the
 * run effect and OnFusionEffectComplete, which shows the reward, runs the caller's finish and
 * settles the slot. Callbacks that may come late look the control up again instead of keeping a
 * pointer to it.
 */
#include "features/enchant/fusion/FusionServantUIControl.h"

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/FusionTabLabels.h"
#include "features/enchant/fusion/UIFusionCountController.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionMileage.h"
#include "features/enchant/fusion/UIFusionMileageItem.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "features/enchant/fusion/UIFusionServantRunEffect.h"
#include "features/enchant/fusion/UIServantFusionTab.h"
#include "features/enchant/fusion/UIServantInventoryControl.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/ExtensionSceneObject.h"

namespace {

constexpr int kFusionServantUIControlHero = FusionServantControlContext::kHero;
constexpr int kFusionServantUIControlLegend = FusionServantControlContext::kLegend;
// Servant rarities above hero (legend, mythic) are never skipped.
constexpr int kHighGradeRarity = 3;
// The detail popup's moving button: take the placed servant out, or place this one.
constexpr int kMoveOut = 0, kMoveIn = 1;

// Null once the fusion controller is gone, so each callback tests the result before using it.
FusionServantUIControl* FusionServantUIControlControl() {
  return FusionControl::IsCheckInstance() ? &FusionControl::Instance()->ServantUIControl() : nullptr;
}

void TopMessage(const std::string& text) { HudFace::Get().OpenTopMessage(text, 3.0f, 100); }

}  // namespace

UIFusionPanel* FusionServantUIControl::Window() { return UIFusionPanel::Get(); }

UIServantFusionTab* FusionServantUIControl::Tab() {
  UIFusionPanel* window = Window();
  return window ? window->ServantFusionTab() : nullptr;
}

void FusionServantUIControl::OnEnable() {
  UIFusionPanel* window = Window();
  UIServantFusionTab* body = Tab();
  if (!window || !body) return;
  Core::ExtensionSceneObject::SetShown(body->sceneObject(), true);
  UIFusionMileage* mileage = window->FusionMileage();
  if (mileage) Core::ExtensionSceneObject::SetShown(mileage->sceneObject(), true);
  // Old handlers go before new ones are attached, so that opening the tab repeatedly leaves one
  // handler on each balance.
  FusionControl::FusionServantMileageHeroObserver.ClearEvent();
  FusionControl::FusionServantMileageLegendObserver.ClearEvent();
  FusionControl::FusionServantMileageHeroObserver.Attach([](const std::int64_t& balance) {
    if (FusionServantUIControl* control = FusionServantUIControlControl()) control->RefreshFusionMileageItem(kFusionServantUIControlHero, balance);
  });
  FusionControl::FusionServantMileageLegendObserver.Attach([](const std::int64_t& balance) {
    if (FusionServantUIControl* control = FusionServantUIControlControl()) control->RefreshFusionMileageItem(kFusionServantUIControlLegend, balance);
  });
  if (UIFusionInventoryControl* list = window->InventoryControlUI()) list->Hide();
  if (UIServantInventoryControl* servants = body->ServantInventoryControl()) {
    servants->IsUpdateSelectedItem = false;
    servants->OnSelectServantItem = [](const Servant& servant) {
      if (FusionServantUIControl* control = FusionServantUIControlControl()) control->ShowDetailPopup(servant);
    };
    // The list shows the owned servants as the server lists them now.
    ServantsFace::Get().SendServantListOwned([] {
      // The answer may come after the window closed or another tab was chosen. The list is shown
      // just when the tab is still there and active.
      FusionServantUIControl* control = FusionServantUIControlControl();
      UIServantFusionTab* tab = control ? control->Tab() : nullptr;
      if (!tab || !tab->sceneObject()->activeInHierarchy()) return;
      if (UIServantInventoryControl* list = tab->ServantInventoryControl()) list->Show();
    });
  }
  SetEmptyServantSlotItem();
  if (mileage) {
    mileage->OnInitialized([](bool selected, int rarity) {
      if (FusionServantUIControl* control = FusionServantUIControlControl()) control->OnSelectedMileageItem(selected, rarity);
    });
    mileage->SetDescText(StringsFace::Text("smfusionUI_mileage"));
  }
}

// Both balances lose their handlers here, so a change made while another tab shows does not draw
// servant numbers on the gauges. The selected type is left alone; the next OnEnable resets it
// through SetEmptyServantSlotItem.
void FusionServantUIControl::OnDisable() {
  ServantsFace::Get().CloseSummonReward();
  if (UIServantFusionTab* body = Tab()) Core::ExtensionSceneObject::SetShown(body->sceneObject(), false);
  FusionControl::FusionServantMileageHeroObserver.ClearEvent();
  FusionControl::FusionServantMileageLegendObserver.ClearEvent();
  _context.SetNormalFusionServant(std::nullopt);
}

void FusionServantUIControl::RefreshFusionMileageItem(int rarity, std::int64_t balance) {
  UIFusionPanel* window = Window();
  // A window that takes no input, as during a fusion, is left unchanged. OnFusionEffectComplete
  // refreshes both balances afterwards to catch up.
  if (!window || !window->IsInteractable()) return;
  UIFusionMileage* mileage = window->FusionMileage();
  UIFusionMileageItem* gauge = mileage ? mileage->MileageItem(rarity == kFusionServantUIControlHero ? 0 : 1) : nullptr;
  if (!gauge) return;
  // The row's price is the full gauge: a balance of 150 against a price of 100 reads "150/100".
  const int need = _context.GetMileageFusionData(rarity).baseitemTypeValue02_01;
  gauge->SetItemRarity(rarity);
  gauge->SetGaugeCountText(CompositeFormat::Format("{0}/{1}", {balance, need}));
  gauge->SetGauge(static_cast<int>(balance), need);
}

// Compares actor keys, not kinds, so a second servant of the placed one's kind is still offered
// for placing.
void FusionServantUIControl::ShowDetailPopup(const Servant& servant) {
  UIServantFusionTab* body = Tab();
  if (!body) return;
  body->SetServantInventoryToggleGroup(true);
  // The servant already placed is offered for removal, any other for placing.
  const std::optional<Servant>& placed = _context.Target();
  const int movingType = placed && placed->actorKey == servant.actorKey ? kMoveOut : kMoveIn;
  ServantsFace::Get().ShowFusionServantDetail(*body->DetailPopup(), static_cast<int>(servant.actorKey), movingType, [] {
    FusionServantUIControl* control = FusionServantUIControlControl();
    if (UIServantFusionTab* tab = control ? control->Tab() : nullptr) tab->OnHideDetailPopup();
  });
}

// The checks run in the order rank, rarity, stones, and the first that fails shows its message. A
// refusal returns before the context is touched, so a servant placed earlier stays.
bool FusionServantUIControl::SetNormalFusionSlotItem(const std::optional<Servant>& servant) {
  if (!servant || !FusionServantControlContext::IsCanNormalFusionRank(*servant)) {
    TopMessage(CompositeFormat::Format(StringsFace::Text("smfusionUI_ev_sysmsg"), {FusionServantControlContext::kMinRank}));
    return false;
  }
  if (!FusionServantControlContext::IsCanNormalFusionMythicRarity(*servant)) {
    TopMessage(StringsFace::Text("smfusionUI_mythic_sysmsg"));
    return false;
  }
  if (!_context.IsCanNormalFusionRequireItemCount(*servant)) {
    TopMessage(StringsFace::Text("smfusionUI_stonenum_sysmsg"));
    return false;
  }
  // The context goes first: it selects NORMAL and the row that the socket, the cost and the run
  // button are drawn from.
  _context.SetNormalFusionServant(servant);
  UIServantFusionTab* body = Tab();
  if (!body) return false;
  const FusionServantControlContext::Row& row = _context.NormalSelectedData();
  body->SetSocketItem(servant, row.get(), FusionTabLabels::kActiveColor, row ? row->rarityUpRate * 100.0f : 0.0f);
  OnFusionCountChanged();
  return true;
}

void FusionServantUIControl::OnSelectedMileageItem(bool selected, int rarity) {
  if (!selected) {
    SetEmptyServantSlotItem();
    return;
  }
  // Both the type and the rarity must be set before the redraw, because the slot reads the rarity
  // and the run button counts the fusions of that rarity's row.
  _context.SetSelectedFusionType(FusionTryType::MILEAGE);
  _context.SelectedMileageItemRarity = rarity == kFusionServantUIControlLegend ? kFusionServantUIControlLegend : kFusionServantUIControlHero;
  SetMileageFusionSlotItem();
  OnFusionCountChanged();
}

void FusionServantUIControl::SetMileageFusionSlotItem() {
  const int rarity = _context.SelectedMileageItemRarity;
  if (UIServantFusionTab* body = Tab()) body->SetMileageSocketItem(rarity, rarity + 1, 100.0f);
}

// Resets the context before the widgets, and does so even without a window. It serves as the
// common way back to an empty tab: on opening, when a gauge is unselected, after a success, and
// after a failure whose servant cannot be placed again.
void FusionServantUIControl::SetEmptyServantSlotItem() {
  _context.SetSelectedFusionType(FusionTryType::NONE);
  _context.SetNormalFusionServant(std::nullopt);
  UIServantFusionTab* body = Tab();
  if (!body) return;
  body->SetSocketItem(std::nullopt, nullptr, FusionTabLabels::kActiveColor, 0.0f);
  body->SetRunFusionBtnStatus(false);
  body->ShowReadyEffect(false);
  body->SetRequiredCurrencyText("0", false);
  if (UIFusionCountController* count = body->FusionCountController()) {
    count->SetCount(0);
    count->SetActiveInteractionButtons(false);
  }
  if (UIFusionPanel* window = Window()) {
    if (UIFusionMileage* mileage = window->FusionMileage()) mileage->Clear();
  }
}

void FusionServantUIControl::OnFusionCountChanged() {
  UIServantFusionTab* body = Tab();
  if (!body) return;
  const FusionTryType type = _context.SelectedFusionType();
  // The cost is marked as unaffordable just for a normal fusion. A mileage fusion shows "0"
  // unmarked even when the points do not suffice; the disabled run button tells that instead.
  body->SetRequiredCurrencyText(_context.GetFusionCostText(type),
                                type == FusionTryType::NORMAL && !_context.IsCanFusionCurrencyItem());
  const bool canFuse = _context.IsCanFusion();
  body->SetRunFusionBtnStatus(canFuse);
  body->ShowReadyEffect(canFuse);
}

void FusionServantUIControl::RefreshServantInventory() {
  UIServantFusionTab* body = Tab();
  if (UIServantInventoryControl* servants = body ? body->ServantInventoryControl() : nullptr) {
    servants->RequestServerDataAndUpdate();
  }
}

engine::Transform* FusionServantUIControl::StatDetailsParent() const {
  UIServantFusionTab* body = Tab();
  return body ? body->_stat_details_parent.Get() : nullptr;
}

// The directing plays from the start rarity to the next one, so a placed hero plays 4 to 5. With
// neither a servant nor a gauge the start stays 0. The outcome is settled only after the
// directing, in OnFusionEffectComplete.
void FusionServantUIControl::ShowResult(const std::vector<KVNF::InvenItem>& items, bool success, bool skip,
                                        std::function<void()> finish) {
  UIServantFusionTab* body = Tab();
  UIFusionServantRunEffect* effect = body ? body->FusionRunEffect() : nullptr;
  int start = 0;
  if (_context.Target()) {
    start = FusionServantControlContext::RarityNum(*_context.Target());
  } else if (_context.SelectedFusionType() == FusionTryType::MILEAGE) {
    start = _context.SelectedMileageItemRarity - 1;
  }
  // The items are copied and the finish is moved in, because the callback runs after this call has
  // returned. If the controller has gone by then, the caller's finish still runs.
  std::function<void(bool)> onFinish = [items, skip, finish = std::move(finish)](bool done) {
    if (FusionServantUIControl* control = FusionServantUIControlControl()) {
      control->OnFusionEffectComplete(done, items, skip, finish);
    } else if (finish) {
      finish();
    }
  };
  // Without a directing the result still ends, so the window takes input again.
  if (!Window() || !effect) {
    onFinish(success);
    return;
  }
  body->ShowReadyEffect(false);
  Core::ExtensionSceneObject::SetShown(effect->sceneObject(), true);
  effect->Play(start, start + 1, success, std::move(onFinish));
}

// The finish comes before the slot and the gauges are refreshed, because a window that still
// refuses input would ignore the new balances.
void FusionServantUIControl::OnFusionEffectComplete(bool success, const std::vector<KVNF::InvenItem>& items, bool skip,
                                                    std::function<void()> finish) {
  if (success && !items.empty()) {
    // A legend or mythic servant is always presented step by step.
    for (const KVNF::InvenItem& item : items) {
      const auto row = GameItemData::Find(item.item().key());
      // This scale differs from RarityNum: here hero is not above 3, while there it is 4. One high
      // servant turns skipping off for the whole list, and an item without a row changes nothing.
      if (row && MirelHelper::GetSMStoneRarityNum(&row->rarity.str()) > kHighGradeRarity) skip = false;
    }
    ServantsFace::Get().ShowSummonFusionReward(items, skip);
  } else {
    PlatformFace::Get().Play2dShot("event:/se2d/item/fusion_fail");
  }
  if (finish) finish();
  SetRefreshRegistedSlotItem(success);
  FusionControl::FusionServantMileageHeroObserver.Refresh();
  FusionControl::FusionServantMileageLegendObserver.Refresh();
}

// Reads the used-up servants from FusionActionRes, so the context must already hold the answer of
// this run.
void FusionServantUIControl::SetRefreshRegistedSlotItem(bool success) {
  if (success) {
    SetEmptyServantSlotItem();
    RefreshServantInventory();
    return;
  }
  if (_context.SelectedFusionType() == FusionTryType::MILEAGE) {
    SetMileageFusionSlotItem();
    return;
  }
  // A copy, because both calls below write the context's target.
  const std::optional<Servant> target = _context.Target();
  bool gone = false;
  for (int key : _context.FusionActionRes.del_sm_actor_keys()) gone = gone || (target && target->actorKey == key);
  // A servant the fusion used up is not placed again.
  if (target && !gone && _context.IsCanFusion()) {
    SetNormalFusionSlotItem(target);
  } else {
    SetEmptyServantSlotItem();
  }
}
