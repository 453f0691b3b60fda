/*
 * Keeps the crafting records and surcharges that the field agent's answers bring, and passes those
 * answers on to listeners. A list answer replaces the surcharges and all records, while a
 * successful action answer replaces at most one record. In both cases the listeners are called
 * last, so a screen that reads back through GetProductInfo sees the new state. Awake registers the
 * handlers named in NetworkMethods, and OnDestroy takes them off again.
 */
#include "features/enchant/crafting/MakingManager.h"

#include "engine/core/Log.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"

MakingManager::MakingManager() = default;
MakingManager::~MakingManager() = default;

const MirelNetworkMethodTable<MakingManager>& MakingManager::NetworkMethods() {
  static const MirelNetworkMethodTable<MakingManager> table = {
      MIREL_NETWORK_METHOD(MakingManager, On_sc_production_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MakingManager, On_sc_production_action_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MakingManager::Awake() { MirelNetwork::AssignMethod(this); }

void MakingManager::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  Singleton<MakingManager>::OnDestroy();
}

void MakingManager::SendProductionListReq(const std::string& createTab) {
  listReq_.set_create_tab(createTab);
  MirelNetwork::Send(AGENTTYPE::FIELD, listReq_);
}

void MakingManager::SendProductionActionReq(PROTO_PRODUCTION_ACTION_TYPE action, int recipeId, int makeCount,
                                            bool isFavorite) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  // The request is a member reused by each send, so all its fields must be set here; one left out
  // would go out with the previous action's value.
  actionReq_.set_action(static_cast<int>(action));
  actionReq_.set_recipe_id(recipeId);
  actionReq_.set_make_count(makeCount);
  actionReq_.set_favorite(isFavorite);
  MirelNetwork::Send(AGENTTYPE::FIELD, actionReq_);
}

// A linear search over the records. The result shares ownership, so a caller's record stays valid
// after a list answer clears the vector.
MakingManager::ProductInfo MakingManager::GetProductInfo(int recipeKey) const {
  for (const ProductInfo& info : productInfoList_) {
    if (info->recipe_id() == recipeKey) return info;
  }
  return nullptr;
}

std::optional<KVNF::InvenItem> MakingManager::GetDropInvenItem(int dropGroupItemKey) const {
  auto it = dropInvenItems_.find(dropGroupItemKey);
  if (it == dropInvenItems_.end()) return std::nullopt;
  return it->second;
}

void MakingManager::AddDropInvenItem(int dropGroupItemKey, const KVNF::InvenItem& invenItem) {
  dropInvenItems_[dropGroupItemKey] = invenItem;
}

std::int64_t MakingManager::GetTotalMakingCost(std::int64_t cost, int count) const {
  // Returns before the flat SpendGold is added, so a free recipe stays free whatever the
  // surcharges are.
  if (cost == 0) return 0;
  // The rate is added in single precision, as the server computes it.
  const float factor = SpendGoldRate + 1.0f;
  // For a cost of 1000 and a rate of 0.15 the factor is 1.14999998, which gives 1149 once cut; a
  // sum in double precision would give 1150. The cut comes before the count: cost 5 at rate 0.1 is
  // 5.5, so four items cost 20, not 22.
  const double perItem = static_cast<double>(cost) * static_cast<double>(factor) + static_cast<double>(SpendGold);
  return static_cast<std::int64_t>(perItem) * static_cast<std::int64_t>(count);
}

std::string MakingManager::FailTextKey(int result) {
  switch (static_cast<PROTO_PRODUCTION_ACTION_RESULT>(result)) {
    case PROTO_PRODUCTION_ACTION_RESULT::ERROR: return "System_error";
    case PROTO_PRODUCTION_ACTION_RESULT::NOT_ENOUGH_MATERIAL: return "create_sysmsg_10";
    case PROTO_PRODUCTION_ACTION_RESULT::NOT_ENOUGH_MONEY: return "create_sysmsg_11";
    case PROTO_PRODUCTION_ACTION_RESULT::ALREADY_MAKING: return "create_sysmsg_12";
    // The bag cannot take the crafted items: said with the shop's text.
    case PROTO_PRODUCTION_ACTION_RESULT::INVENTORY_FULL: return "cash_ui_inventoryFull";
    case PROTO_PRODUCTION_ACTION_RESULT::DIFF_CONTINENT: return "create_sysmsg_23";
    case PROTO_PRODUCTION_ACTION_RESULT::FAILED_CREATE_ITEM: return "comn_FailMsg_fail";
    // Success and unknown codes both end here; ShowFailure takes the empty key as a sign to log
    // and show no popup.
    default: return {};
  }
}

void MakingManager::ShowFailure(int result) const {
  const std::string key = FailTextKey(result);
  if (key.empty()) {
    engine::Log::Warning("Making", "production action failed with unknown result {}", result);
    return;
  }
  UIFrameworkFace::Get().ShowNoticePopup(StringsFace::Get().Find2(key));
}

void MakingManager::On_sc_production_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_production_list_res& res) {
  SpendGold = res.spendgold();
  SpendGoldRate = res.spendgoldrate();
  // The answer is the full new list, so an empty one leaves no records.
  productInfoList_.clear();
  for (const KVNF::ProductInfo& info : res.products()) {
    productInfoList_.push_back(std::make_shared<const KVNF::ProductInfo>(info));
  }
  listListeners_.Call(res);
}

// The replaced record moves to the end of the list, so positions do not hold across actions. A
// recipe not yet in the list is simply added.
void MakingManager::ReplaceProductInfo(const KVNF::ProductInfo& last) {
  for (auto it = productInfoList_.begin(); it != productInfoList_.end(); ++it) {
    if ((*it)->recipe_id() == last.recipe_id()) {
      productInfoList_.erase(it);
      // The erase makes the iterator invalid, so the loop must stop here.
      break;
    }
  }
  // A new record: a screen holding the old one keeps the state before.
  productInfoList_.push_back(std::make_shared<const KVNF::ProductInfo>(last));
}

void MakingManager::On_sc_production_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_production_action_res& res) {
  // Stopped before the result is looked at, because a failure returns early and would otherwise
  // leave the indicator up.
  UIFrameworkFace::Get().StopIndicator();
  if (res.result() != 0) {
    ShowFailure(res.result());
    return;
  }
  if (res.action() == static_cast<int>(PROTO_PRODUCTION_ACTION_TYPE::FAVORITE)) {
    HudFace::Get().OpenTopMessageByKey(res.favorite() ? "sysmsg_favorites_register" : "sysmsg_favorites_cancel");
  }
  // Without this test an answer that carries no record would be read as a default one, and that
  // would be put in the list.
  if (res.has_last_product()) ReplaceProductInfo(res.last_product());
  actionListeners_.Call(res);
}
