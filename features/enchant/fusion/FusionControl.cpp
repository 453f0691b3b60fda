#include "features/enchant/fusion/FusionControl.h"

#include "engine/core/Time.h"
#include "features/enchant/fusion/FusionCostumeBatch.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "services/ItemsFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "util/CompositeFormat.h"

namespace {

constexpr int kCostumeFusion = 3;
constexpr int kCostumeMileageFusion = 4;
constexpr int kBatchCostumeFusion = 5;
constexpr int kSuccess = 2;

}  // namespace

const MirelNetworkMethodTable<FusionControl>& FusionControl::NetworkMethods() {
  static const MirelNetworkMethodTable<FusionControl> table = {
      MIREL_NETWORK_METHOD(FusionControl, On_sc_fusion_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void FusionControl::Awake() { MirelNetwork::AssignMethod(this); }

void FusionControl::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  Singleton<FusionControl>::OnDestroy();
}

void FusionControl::Update() {
  if (replyLeft_ < 0) return;
  replyLeft_ -= engine::Time::unscaledDeltaTime();
  if (replyLeft_ >= 0) return;
  // An answer that never comes would leave the window without input.
  OnShowCostumeResult(nullptr);
}

void FusionControl::SendCostumeFusionActionReq() {
  PlatformFace::Get().Play2dShot("event:/se2d/item/fusion_progress");
  KVNF::cs_fusion_action_req req;
  req.set_count(1);
  switch (_cosmeticContext.SelectedFusionTryType()) {
    case FusionTryType::NORMAL:
    case FusionTryType::LEGEND:
      req.set_action(kCostumeFusion);
      for (int i = 0; i < FusionCostumeControlContext::kSlotCount; ++i) {
        if (FusionCostumeControlContext::Item item = _cosmeticContext.SlotItem(i)) {
          KVNF::InvenItemId& id = *req.add_ids();
          id.set_inven_type(FusionCostumeControlContext::kCostumeInven);
          id.set_item_id(item->item().id());
        }
      }
      if (_cosmeticContext.ExtraNeedItemKey() >= 1) {
        KVNF::InvenItemId& id = *req.add_ids();
        id.set_inven_type(0);
        id.set_item_id(_cosmeticContext.ExtraNeedItemKey());
      }
      break;
    case FusionTryType::MILEAGE:
      req.set_action(kCostumeMileageFusion);
      req.set_key(_cosmeticContext.CurrentMileageDataKey());
      break;
    case FusionTryType::NONE: return;
  }
  interactable_ = false;
  replyLeft_ = kReplySeconds;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void FusionControl::SendAutoCostumeFusionActionReq() {
  ItemsFace& items = ItemsFace::Get();
  if (!items.HasItemQueryManager()) return;
  const std::vector<std::shared_ptr<KVNF::InvenItem>>* list =
      items.GetInvenItemList(FusionCostumeControlContext::kCostumeInven);
  const std::vector<FusionCostumeBatch::Item> eligible =
      FusionCostumeBatch::Eligible(list ? *list : std::vector<FusionCostumeBatch::Item>{});
  if (eligible.size() <= 2) {
    HudFace::Get().OpenTopMessage("일괄 합성 가능한 아이템이 부족합니다.", 3.0f, 100);
    return;
  }
  const FusionCostumeBatch batch = FusionCostumeBatch::Plan(eligible);
  StringsFace& strings = StringsFace::Get();
  if (batch.ids.size() < 3) {
    HudFace::Get().OpenTopMessage(strings.Find2(batch.leak ? "smfusionUI_fusion_all_mana" : "smfusionUI_fusion_all_lack"),
                                  3.0f, 100);
    return;
  }
  KVNF::cs_fusion_action_req req;
  req.set_action(kBatchCostumeFusion);
  req.set_count(1);
  for (std::size_t i = 0; i + 3 <= batch.ids.size(); i += 3) {
    KVNF::cs_fusion_action_req::action_once& once = *req.add_once();
    for (std::size_t k = i; k < i + 3; ++k) {
      KVNF::InvenItemId& id = *once.add_ids();
      id.set_inven_type(FusionCostumeControlContext::kCostumeInven);
      id.set_item_id(batch.ids[k]);
    }
  }
  UIFrameworkFace::MessageBox box;
  box.text = strings.Find2("smfusionUI_fusion_all_try") + "\n" +
             CompositeFormat::Format(strings.Find2("smfusionUI_fusion_all_normal_num"), {batch.normalCount / 3}) + "\n" +
             CompositeFormat::Format(strings.Find2("smfusionUI_fusion_all_magic_num"), {batch.magicCount / 3});
  box.modal = false;
  box.onConfirm = [req] { MirelNetwork::Send(AGENTTYPE::FIELD, req); };
  box.onCancel = [] {};
  UIFrameworkFace::Get().Show(std::move(box));
}

int FusionControl::IsCheckResultValidation(bool costume, const KVNF::sc_fusion_action_res* res) {
  if (!res) return kNoReply;
  if (res->result() != 0) return res->result();
  // A batch answer carries its units per fusion instead.
  if (res->result_list().empty() && res->once_result().empty()) return kNoResultList;
  if (!costume) return 0;
  if (!res->once_result().empty()) return res->once_result(0).result_list().empty() ? kNoBatchUnit : 0;
  return res->result_list().empty() ? kNoSingleUnit : 0;
}

void FusionControl::Reject(int code) {
  UIFrameworkFace::Get().ShowNoticePopup(
      CompositeFormat::Format("abnormal response has occurred - result:{0}", {code}));
  interactable_ = true;
}

void FusionControl::OnShowCostumeResult(const KVNF::sc_fusion_action_res* res) {
  replyLeft_ = -1.0f;
  if (const int code = IsCheckResultValidation(true, res)) {
    Reject(code);
    _cosmeticContext.Clear();
    return;
  }
  _cosmeticContext.FusionActionRes = *res;
  const KVNF::MakeResult_Unit& unit = res->once_result().empty() ? res->result_list(0) : res->once_result(0).result_list(0);
  const bool success = unit.make_result() == kSuccess;
  std::shared_ptr<KVNF::InvenItem> made =
      unit.result_items().empty() ? nullptr : std::make_shared<KVNF::InvenItem>(unit.result_items(0));
  engine::Ref<FusionControl> self(this);
  std::function<void()> finish = [self, success] {
    if (!self) return;
    self->interactable_ = true;
    if (!success) HudFace::Get().OpenTopMessageByKey("fusionUI_fail_sysmsg");
  };
  if (onCostumeResult) {
    onCostumeResult(std::move(made), success, std::move(finish));
  } else {
    finish();
  }
}

void FusionControl::On_sc_fusion_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_fusion_action_res& res) {
  const int action = res.action();
  if (action == kCostumeFusion || action == kCostumeMileageFusion || action == kBatchCostumeFusion) {
    OnShowCostumeResult(&res);
  }
}

bool FusionControl::IsCostumeTab() const {
  return FusionTabTypeValue == FusionTabType::CostumeEquip || FusionTabTypeValue == FusionTabType::CostumeEquip_Legend;
}

void FusionControl::OnSetFusionTab(int tab) {
  if (tab < 0 || tab > static_cast<int>(FusionTabType::CostumeEquip_Legend)) return;
  FusionTabTypeValue = static_cast<FusionTabType>(tab);
  _cosmeticContext.Clear();
}

void FusionControl::OnClosed() { _cosmeticContext.Clear(); }

bool FusionControl::IsCanAddFusionItem() const {
  switch (FusionTabTypeValue) {
    case FusionTabType::CostumeEquip: return _cosmeticContext.GetPossibleRegisterIndex() >= 0;
    case FusionTabType::CostumeEquip_Legend: return !_cosmeticContext.IsSlotTaken(0);
    // No servant can be placed on the servant tab yet.
    case FusionTabType::Servant: return true;
  }
  return false;
}

void FusionControl::OnAttachFusionItem(std::int64_t itemId) {
  if (!IsCostumeTab()) return;
  // The first costume decides the kind of fusion by the tab.
  if (_cosmeticContext.SelectedFusionTryType() != FusionTryType::LEGEND &&
      FusionTabTypeValue == FusionTabType::CostumeEquip_Legend) {
    _cosmeticContext.SetSelectedFusionTryType(FusionTryType::LEGEND);
  } else if (_cosmeticContext.SelectedFusionTryType() == FusionTryType::NONE) {
    _cosmeticContext.SetSelectedFusionTryType(FusionTryType::NORMAL);
  }
  _cosmeticContext.SetFusionSlotItem(itemId);
}

bool FusionControl::IsContainRegitedItem(std::int64_t itemId) const {
  return IsCostumeTab() && _cosmeticContext.IsRegistedItem(itemId);
}

bool FusionControl::IsAllRegistedItem() const { return IsCostumeTab() && _cosmeticContext.IsRegistedAllItems(); }
