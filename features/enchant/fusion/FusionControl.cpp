/*
 * Runs the fusion window for servants and costumes: it turns window events into network requests
 * and hands the answers to the UI control of the matching tab. Open subscribes to the window state
 * and enters the servant tab, which first fetches its information if there is none. A single
 * fusion goes through SendAction, which locks input and starts a reply timer; the answer, or the
 * timeout in Update, ends in one of the two OnShow...Result methods, which unlock input again. The
 * batch fusion is sent from a confirmation box without that lock. Mileage counts flow separately
 * from item updates into static observers.
 */
#include "features/enchant/fusion/FusionControl.h"

#include "engine/core/Time.h"
#include "features/enchant/fusion/FusionCostumeBatch.h"
#include "features/enchant/fusion/FusionWindowState.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/CompositeFormat.h"

using Define::Inventory::kCostumeInven;

namespace {

// The type of an information request; it shares its value with kServantFusion below, which is an
// action code in a different message.
constexpr int kServantInfo = 1;
constexpr int kServantFusion = 1;
constexpr int kServantMileageFusion = 2;
constexpr int kCostumeFusion = 3;
constexpr int kCostumeMileageFusion = 4;
constexpr int kBatchCostumeFusion = 5;
// The make_result of a unit that succeeded. It is separate from the answer's own result, where 0
// means accepted.
constexpr int kSuccess = 2;
constexpr const char* kProgressSound = "event:/se2d/item/fusion_progress";

// Gives null for an item that is not one of the four mileage items, which the update callback
// relies on to ignore other items.
DataObserver<std::int64_t>* MileageObserver(int itemKey) {
  switch (itemKey) {
    case FusionControl::kServantHeroMileage: return &FusionControl::FusionServantMileageHeroObserver;
    case FusionControl::kServantLegendMileage: return &FusionControl::FusionServantMileageLegendObserver;
    case FusionControl::kCostumeUniqueMileage: return &FusionControl::FusionCostumeMileageUniqueObserver;
    case FusionControl::kCostumeHeroMileage: return &FusionControl::FusionCostumeMileageHeroObserver;
    default: return nullptr;
  }
}

}  // namespace

const MirelNetworkMethodTable<FusionControl>& FusionControl::NetworkMethods() {
  // Built once on the first call and shared afterwards; the two handlers listed here receive the
  // answers to the requests sent below.
  static const MirelNetworkMethodTable<FusionControl> table = {
      MIREL_NETWORK_METHOD(FusionControl, On_sc_fusion_info_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(FusionControl, On_sc_fusion_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void FusionControl::Awake() {
  MirelNetwork::AssignMethod(this);
  WatchMileage();
}

void FusionControl::WatchMileage() {
  ItemsFace& items = ItemsFace::Get();
  // Gives each observer the count already held, so it is right before the first update event
  // arrives. The keys are exactly those MileageObserver knows, so its result needs no null test
  // here.
  for (int key : {kServantHeroMileage, kServantLegendMileage, kCostumeUniqueMileage, kCostumeHeroMileage}) {
    MileageObserver(key)->SetValue(items.GetHaveInvenItemCount(key));
  }
  mileageHandle_ = items.AddUpdateResourceItemsEvent([](int itemKey, std::int64_t count) {
    if (DataObserver<std::int64_t>* observer = MileageObserver(itemKey)) observer->SetValue(count);
  });
}

void FusionControl::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  // A handle of 0 stands for no subscription; it is reset after removal so the event is not
  // removed twice.
  if (mileageHandle_ != 0) ItemsFace::Get().RemoveUpdateResourceItemsEvent(mileageHandle_);
  mileageHandle_ = 0;
  Singleton<FusionControl>::OnDestroy();
}

void FusionControl::Release() {
  // The observers are static and outlive a controller, and OnDestroy does not touch them, so they
  // are cleared separately here.
  FusionServantMileageHeroObserver.Clear();
  FusionServantMileageLegendObserver.Clear();
  FusionCostumeMileageUniqueObserver.Clear();
  FusionCostumeMileageHeroObserver.Clear();
}

void FusionControl::Update() {
  // A negative value means that no answer is awaited. SendAction sets the timer and both result
  // handlers put it back to -1. Unscaled time keeps the wait the same when the game's time scale
  // changes.
  if (replyLeft_ < 0) return;
  replyLeft_ -= engine::Time::unscaledDeltaTime();
  if (replyLeft_ >= 0) return;
  // An answer that never comes would leave the window without input.
  if (awaitServant_) {
    // A null answer yields kNoReply, so the timeout takes the same Reject path as a refused answer
    // and gives the input back.
    OnShowServantResult(nullptr);
  } else {
    OnShowCostumeResult(nullptr);
  }
}

void FusionControl::Open() {
  UIFusionPanel* panel = UIFusionPanel::OpenAndGet();
  // OnSetFusionTab does nothing without a panel, so there is no point in going on.
  if (!panel) return;
  ObserveWindow(*FusionWindowState::getDefault());
  OnSetFusionTab(static_cast<int>(FusionTabType::Servant));
}

namespace {

// Observes `event` with the controller's method once, however often asked.
template <class Event, class Method>
void ObserveOnce(Event& event, FusionControl* control, Method method) {
  // Removing first keeps a second opening from adding the method again, which would send a request
  // twice for one press.
  event.Remove(control, method);
  event.Add(control, method);
}

}  // namespace

// Runs at every successful opening, while OnClosed leaves the subscriptions in place; that is why
// each goes through ObserveOnce.
void FusionControl::ObserveWindow(FusionWindowState& state) {
  ObserveOnce(state.TabChosen, this, &FusionControl::OnSetFusionTab);
  ObserveOnce(state.SkipToggled, this, &FusionControl::OnSkipToggleChanged);
  ObserveOnce(state.Closed, this, &FusionControl::OnClosed);
  ObserveOnce(state.ServantRunRequested, this, &FusionControl::SendServantFusionActionReq);
  ObserveOnce(state.ServantSocketCleared, this, &FusionControl::OnServantSocketCleared);
  ObserveOnce(state.CostumeRunRequested, this, &FusionControl::SendCostumeFusionActionReq);
  ObserveOnce(state.CostumeAutoRunRequested, this, &FusionControl::SendAutoCostumeFusionActionReq);
  ObserveOnce(state.CostumeSlotRemoved, this, &FusionControl::OnCostumeSlotRemoved);
}

void FusionControl::OnServantSocketCleared() { _ServantUIControl.SetEmptyServantSlotItem(); }

void FusionControl::OnCostumeSlotRemoved(int index) { _CosmeticUIControl.OnRemoveButtonClicked(index); }

void FusionControl::OnSetFusionTab(int tab) {
  UIFusionPanel* panel = UIFusionPanel::Get();
  if (!panel) return;
  FusionTabTypeValue = static_cast<FusionTabType>(tab);
  if (tab == static_cast<int>(FusionTabType::Servant)) {
    // Without servant information the tab is not entered yet: the request goes out, and
    // On_sc_fusion_info_res calls this method again once the information is stored. The tab value
    // is already set by then, though the panel still shows no tab.
    if (!_servantContext.HasInfo()) {
      UIFrameworkFace::Get().StartIndicator();
      KVNF::cs_fusion_info_req req;
      req.set_type(kServantInfo);
      MirelNetwork::Send(AGENTTYPE::FIELD, req);
      return;
    }
    // The other tab's control is switched off before this one is switched on; the costume branch
    // keeps the same order.
    _CosmeticUIControl.OnDisable();
    _ServantUIControl.OnEnable();
    panel->SetActiveSkipToggle(true);
    panel->SetTopBarParentId("fusion_sm");
  } else if (IsCostumeTab()) {
    _ServantUIControl.OnDisable();
    _CosmeticUIControl.OnEnable(FusionTabTypeValue);
    panel->SetActiveSkipToggle(false);
    panel->SetTopBarParentId("fusion_cos");
  }
  panel->SetActiveFusionTab(true);
}

void FusionControl::OnClosed() {
  _cosmeticContext.Clear();
  // OnSetFusionTab asks for the information only while there is none, so forgetting it makes the
  // next opening fetch it afresh.
  _servantContext.ForgetInfo();
  _ServantUIControl.OnDisable();
  _CosmeticUIControl.OnDisable();
  // A window closed while an answer was awaited does not wait for it.
  replyLeft_ = -1.0f;
  interactable_ = true;
}

void FusionControl::OnSkipToggleChanged(bool isOn) {
  // Both contexts get the value, whichever tab is open, although the toggle is shown only on the
  // servant tab.
  _cosmeticContext.IsSkipFusion = isOn;
  _servantContext.IsSkipFusion = isOn;
}

void FusionControl::SetInteraction(bool value) {
  // The flag is kept even when there is no panel to pass it to.
  interactable_ = value;
  if (UIFusionPanel* panel = UIFusionPanel::Get()) panel->SetCanvasGroupInteraction(value);
}

void FusionControl::SendAction(const KVNF::cs_fusion_action_req& req, bool servant) {
  // Lock, timer and kind of answer are all set before the request leaves, so an answer always
  // finds them in place. awaitServant_ tells Update which result handler to call on a timeout.
  SetInteraction(false);
  replyLeft_ = kReplySeconds;
  awaitServant_ = servant;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void FusionControl::SendCostumeFusionActionReq() {
  PlatformFace::Get().Play2dShot(kProgressSound);
  KVNF::cs_fusion_action_req req;
  req.set_count(1);
  switch (_cosmeticContext.SelectedFusionTryType()) {
    case FusionTryType::NORMAL:
    case FusionTryType::LEGEND:
      req.set_action(kCostumeFusion);
      for (int i = 0; i < FusionCostumeControlContext::kSlotCount; ++i) {
        // Empty slots are skipped, so the request lists only the costumes present: with one slot
        // filled it carries one costume id.
        if (FusionCostumeControlContext::Item item = _cosmeticContext.SlotItem(i)) {
          KVNF::InvenItemId& id = *req.add_ids();
          id.set_inven_type(kCostumeInven);
          id.set_item_id(item->item().id());
        }
      }
      // The extra material is named by its item key rather than the id of an owned item, and goes
      // with inventory type 0. A key below 1 adds no entry.
      if (_cosmeticContext.ExtraNeedItemKey() >= 1) {
        KVNF::InvenItemId& id = *req.add_ids();
        id.set_inven_type(0);
        id.set_item_id(_cosmeticContext.ExtraNeedItemKey());
      }
      break;
    case FusionTryType::MILEAGE:
      req.set_action(kCostumeMileageFusion);
      // A mileage fusion names no costumes, only the key of the chosen mileage entry.
      req.set_key(_cosmeticContext.CurrentMileageDataKey());
      break;
    // Leaves before SendAction, so the input is not locked for a request that was not sent.
    case FusionTryType::NONE: return;
  }
  SendAction(req, false);
}

void FusionControl::SendServantFusionActionReq() {
  PlatformFace::Get().Play2dShot(kProgressSound);
  KVNF::cs_fusion_action_req req;
  req.set_count(1);
  switch (_servantContext.SelectedFusionType()) {
    case FusionTryType::MILEAGE:
      req.set_action(kServantMileageFusion);
      // The key follows from the rarity chosen for the mileage item; no servant is needed for this
      // kind.
      req.set_key(_servantContext.GetMileageFusionData(_servantContext.SelectedMileageItemRarity).key);
      break;
    case FusionTryType::NORMAL:
      // A normal fusion needs a servant in the socket; without one nothing is sent and the input
      // stays open.
      if (!_servantContext.Target()) return;
      req.set_action(kServantFusion);
      req.set_actor_key(static_cast<std::int32_t>(_servantContext.Target()->actorKey));
      break;
    default: return;
  }
  SendAction(req, true);
}

void FusionControl::SendAutoCostumeFusionActionReq() {
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemQueryManager()) return;
  const std::vector<std::shared_ptr<KVNF::InvenItem>>* list =
      items.GetInvenItemList(kCostumeInven);
  // A missing inventory list is treated as an empty one and ends in the message for too few
  // costumes.
  const std::vector<FusionCostumeBatch::Item> eligible =
      FusionCostumeBatch::Eligible(list ? *list : std::vector<FusionCostumeBatch::Item>{});
  if (eligible.size() <= 2) {
    HudFace::Get().OpenTopMessage("일괄 합성 가능한 아이템이 부족합니다.", 3.0f, 100);
    return;
  }
  const FusionCostumeBatch batch = FusionCostumeBatch::Plan(eligible);
  StringsFace& strings = StringsFace::Get();
  // The plan can hold fewer ids than there were eligible costumes, so the minimum of three is
  // tested again. Its leak flag picks which of the two messages explains the shortage.
  if (batch.ids.size() < 3) {
    HudFace::Get().OpenTopMessage(strings.Find2(batch.leak ? "smfusionUI_fusion_all_mana" : "smfusionUI_fusion_all_lack"),
                                  3.0f, 100);
    return;
  }
  KVNF::cs_fusion_action_req req;
  req.set_action(kBatchCostumeFusion);
  req.set_count(1);
  // Each group of three ids becomes one attempt. With seven ids, groups start at 0 and 3; at 6 the
  // test 9 <= 7 fails, so the last id is left out.
  for (std::size_t i = 0; i + 3 <= batch.ids.size(); i += 3) {
    KVNF::cs_fusion_action_req::action_once& once = *req.add_once();
    for (std::size_t k = i; k < i + 3; ++k) {
      KVNF::InvenItemId& id = *once.add_ids();
      id.set_inven_type(kCostumeInven);
      id.set_item_id(batch.ids[k]);
    }
  }
  UIFrameworkFace::MessageBox box;
  // The plan counts costumes, and three make one attempt, so a normalCount of 6 is shown as 2.
  box.text = strings.Find2("smfusionUI_fusion_all_try") + "\n" +
             CompositeFormat::Format(strings.Find2("smfusionUI_fusion_all_normal_num"), {batch.normalCount / 3}) + "\n" +
             CompositeFormat::Format(strings.Find2("smfusionUI_fusion_all_magic_num"), {batch.magicCount / 3});
  box.modal = false;
  // The request is copied into the callback because the box can be confirmed after this method has
  // returned. It is sent directly, so neither the input lock nor the reply timer applies to a
  // batch.
  box.onConfirm = [req] { MirelNetwork::Send(AGENTTYPE::FIELD, req); };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

void FusionControl::On_sc_fusion_info_res(AGENTTYPE, std::int64_t, const KVNF::sc_fusion_info_res& res) {
  if (res.result() != 0) {
    // The window then has no tab to enter and can only be closed.
    engine::Log::Warning("Fusion", "[FUSION] the servant fusion information was refused: {}", res.result());
  } else if (res.type() == kServantInfo) {
    // The information must be stored before the tab is entered again, since OnSetFusionTab would
    // otherwise send another request.
    _servantContext.SetInfo(res);
    OnSetFusionTab(static_cast<int>(FusionTabType::Servant));
  }
  // Stopped for a refused answer too, so the indicator started with the request does not stay on.
  UIFrameworkFace::Get().StopIndicator();
}

// Gives 0 for an answer that can be shown and otherwise the code to report: kNoReply for a missing
// answer, the server's own result, or a code for a missing costume unit.
int FusionControl::IsCheckResultValidation(bool costume, const KVNF::sc_fusion_action_res* res) {
  if (!res) return kNoReply;
  if (res->result() != 0) return res->result();
  // A list on the wire is never absent, only empty: a servant answer without
  // units is a failure to show, and a costume answer without its first unit
  // is told by the single or batch code.
  if (!costume) return 0;
  // Only the first attempt of a batch is checked here; OnShowCostumeResult deals with a later one
  // that has no units.
  if (!res->once_result().empty()) return res->once_result(0).result_list().empty() ? kNoBatchUnit : 0;
  return res->result_list().empty() ? kNoSingleUnit : 0;
}

void FusionControl::Reject(int code) {
  UIFrameworkFace::Get().ShowNoticePopup(
      CompositeFormat::Format("abnormal response has occurred - result:{0}", {code}));
  // The input was locked when the request was sent, so a rejected answer has to give it back; no
  // Finish callback follows on this path.
  SetInteraction(true);
}

std::function<void()> FusionControl::Finish(bool success) {
  // The callback may run after the controller is gone, hence the Ref. Input stays locked until it
  // is called, and a failed fusion then adds its message.
  engine::Ref<FusionControl> self(this);
  return [self, success] {
    if (!self) return;
    self->SetInteraction(true);
    if (!success) HudFace::Get().OpenTopMessageByKey("fusionUI_fail_sysmsg");
  };
}

void FusionControl::OnShowCostumeResult(const KVNF::sc_fusion_action_res* res) {
  // Stops the timer first, so an answered request cannot time out as well.
  replyLeft_ = -1.0f;
  if (const int code = IsCheckResultValidation(true, res)) {
    Reject(code);
    // A rejected costume fusion also empties the slots and the context, whereas a rejected servant
    // fusion keeps its selection.
    _CosmeticUIControl.SetClearFusionSlots();
    _cosmeticContext.Clear();
    return;
  }
  _cosmeticContext.FusionActionRes = *res;
  if (!res->once_result().empty()) {
    std::vector<std::shared_ptr<KVNF::InvenItem>> made;
    // Collects the first item of each successful attempt: success, failure, success gives two
    // items. An attempt without units ends the loop, but the items found before it are still
    // shown.
    for (const KVNF::FusionOnce_Result& once : res->once_result()) {
      if (once.result_list().empty()) {
        engine::Log::Warning("Fusion", "[FUSION] OnShowResult() - 일괄 합성 결과 데이터의 result_list가 없습니다. fusionType : {}",
                             static_cast<int>(FusionTabType::CostumeEquip));
        break;
      }
      const KVNF::MakeResult_Unit& unit = once.result_list(0);
      if (unit.make_result() == kSuccess && !unit.result_items().empty()) {
        made.push_back(std::make_shared<KVNF::InvenItem>(unit.result_items(0)));
      }
    }
    // The slots are emptied only if something was made. No Finish callback is passed, as sending a
    // batch does not lock the input.
    if (!made.empty()) _CosmeticUIControl.SetClearFusionSlots();
    _CosmeticUIControl.ShowResult(made, !made.empty());
    return;
  }
  // The first unit exists here, because the validation above rejects a single answer with an empty
  // list.
  const KVNF::MakeResult_Unit& unit = res->result_list(0);
  const bool success = unit.make_result() == kSuccess;
  // Stays null when the unit brings no item, so ShowResult can be given a result without one.
  std::shared_ptr<KVNF::InvenItem> made =
      unit.result_items().empty() ? nullptr : std::make_shared<KVNF::InvenItem>(unit.result_items(0));
  _CosmeticUIControl.ShowResult(made, success, Finish(success));
}

void FusionControl::OnShowServantResult(const KVNF::sc_fusion_action_res* res) {
  replyLeft_ = -1.0f;
  if (const int code = IsCheckResultValidation(false, res)) {
    Reject(code);
    return;
  }
  _servantContext.FusionActionRes = *res;
  std::vector<KVNF::InvenItem> items;
  bool success = false;
  // One successful unit makes the whole fusion a success, while the items are gathered from every
  // unit, including those that did not succeed.
  for (const KVNF::MakeResult_Unit& unit : res->result_list()) {
    success = success || unit.make_result() == kSuccess;
    items.insert(items.end(), unit.result_items().begin(), unit.result_items().end());
  }
  // The servants the fusion used up leave the servant information; an
  // answer without units used none.
  if (!res->result_list().empty()) {
    for (const int actorKey : res->del_sm_actor_keys()) ServantsFace::Get().RemoveServant(actorKey);
  }
  _ServantUIControl.ShowResult(items, success, _servantContext.IsSkipFusion, Finish(success));
}

void FusionControl::On_sc_fusion_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_fusion_action_res& res) {
  const int action = res.action();
  // The action in the answer picks the handler, so it does not depend on the tab now open. Another
  // action is ignored and leaves the reply timer running.
  if (action == kCostumeFusion || action == kCostumeMileageFusion || action == kBatchCostumeFusion) {
    OnShowCostumeResult(&res);
  } else if (action == kServantFusion || action == kServantMileageFusion) {
    OnShowServantResult(&res);
  }
}

bool FusionControl::IsCostumeTab() const {
  return FusionTabTypeValue == FusionTabType::CostumeEquip || FusionTabTypeValue == FusionTabType::CostumeEquip_Legend;
}

bool FusionControl::IsCanAddFusionItem() const {
  // Each tab has its own idea of room: a free slot for normal costumes, slot 0 alone for legend
  // ones, and an empty socket for a servant.
  switch (FusionTabTypeValue) {
    case FusionTabType::CostumeEquip: return _cosmeticContext.GetPossibleRegisterIndex() >= 0;
    case FusionTabType::CostumeEquip_Legend: return !_cosmeticContext.IsSlotTaken(0);
    case FusionTabType::Servant: return !_servantContext.Target().has_value();
  }
  return false;
}

void FusionControl::OnAttachFusionItem(std::int64_t itemId) {
  if (!IsCostumeTab()) return;
  if (UIFusionPanel::Get()) {
    _CosmeticUIControl.SetFusionSlotItem(itemId, FusionTabTypeValue);
    return;
  }
  // Without the window the costume still joins the tab's state.
  if (_cosmeticContext.SelectedFusionTryType() == FusionTryType::NONE ||
      _cosmeticContext.SelectedFusionTryType() == FusionTryType::MILEAGE) {
    _cosmeticContext.SetSelectedFusionTryType(FusionTabTypeValue == FusionTabType::CostumeEquip_Legend
                                                  ? FusionTryType::LEGEND
                                                  : FusionTryType::NORMAL);
  }
  _cosmeticContext.SetFusionSlotItem(itemId);
}

bool FusionControl::IsContainRegitedItem(std::int64_t itemId) const {
  // False on the servant tab, even if the costume context still holds the item.
  return IsCostumeTab() && _cosmeticContext.IsRegistedItem(itemId);
}

bool FusionControl::IsAllRegistedItem() const { return IsCostumeTab() && _cosmeticContext.IsRegistedAllItems(); }

bool FusionControl::OnAttachServantItem(const Servant& servant) {
  // False tells the caller that the servant was not taken because another tab is open.
  if (FusionTabTypeValue != FusionTabType::Servant) return false;
  return _ServantUIControl.SetNormalFusionSlotItem(servant);
}

// Empties the socket as OnServantSocketCleared does, but by a direct call instead of a window
// event.
void FusionControl::OnDeattachServantFusionTime() { _ServantUIControl.SetEmptyServantSlotItem(); }

void FusionControl::RefreshServantInventory() { _ServantUIControl.RefreshServantInventory(); }
