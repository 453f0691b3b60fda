#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/connector/records/items.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "util/ItemListeners.h"
#include "util/Singleton.h"

// The client's crafting service: the player's production record of each
// recipe (level, experience, favourite mark) and the gold surcharges the
// recipe list answer carries, the list and action requests on the field
// agent, and the relay of their answers to the crafting screens. A failed
// action shows its text and tells no screen. It also keeps, per recipe
// result, the preview item the server describes. The server decides every
// outcome. One instance for the run; main thread only.
class MakingManager : public Singleton<MakingManager> {
 public:
  enum class PROTO_PRODUCTION_ACTION_TYPE : int { START_CREATE = 1, SKIP = 2, FAVORITE = 3 };
  enum class PROTO_PRODUCTION_ACTION_RESULT : int {
    SUCCESS = 0,
    ERROR = 1,
    NOT_ENOUGH_MATERIAL = 2,
    NOT_ENOUGH_MONEY = 3,
    ALREADY_MAKING = 4,
    INVENTORY_FULL = 5,
    DIFF_CONTINENT = 6,
    FAILED_CREATE_ITEM = 7,
  };
  enum class MAKE_RESULT : int { FAIL = 1, SUCCESS = 2, HUGE_SUCCESS = 3 };

  using ProductInfo = std::shared_ptr<const KVNF::ProductInfo>;
  using ListListeners = ItemListeners<const KVNF::sc_production_list_res&>;
  using ActionListeners = ItemListeners<const KVNF::sc_production_action_res&>;

  static constexpr float kIndicatorSeconds = 30.0f;

  MakingManager();
  ~MakingManager() override;

  static const MirelNetworkMethodTable<MakingManager>& NetworkMethods();

  int SpendGold = 0;
  float SpendGoldRate = 0.0f;

  void SendProductionListReq(const std::string& createTab);
  void SendProductionActionReq(PROTO_PRODUCTION_ACTION_TYPE action, int recipeId, int makeCount, bool isFavorite);

  ListListeners& EventProductionListRes() { return listListeners_; }
  ActionListeners& EventProductionActionRes() { return actionListeners_; }

  // The first record of the recipe, or none.
  ProductInfo GetProductInfo(int recipeKey) const;
  const std::vector<ProductInfo>& ProductInfoList() const { return productInfoList_; }

  std::optional<KVNF::InvenItem> GetDropInvenItem(int dropGroupItemKey) const;
  void AddDropInvenItem(int dropGroupItemKey, const KVNF::InvenItem& invenItem);
  void ClearDropInvenItem() { dropInvenItems_.clear(); }

  // The gold a craft of `count` items costs: the surcharged price of one
  // item, cut to whole gold, times the count; 0 for a free cost.
  std::int64_t GetTotalMakingCost(std::int64_t cost, int count) const;

  // The text key of a failed action's result; empty for codes without one.
  static std::string FailTextKey(int result);

  void On_sc_production_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_production_list_res& res);
  void On_sc_production_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_production_action_res& res);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowFailure(int result) const;
  void ReplaceProductInfo(const KVNF::ProductInfo& last);

  std::vector<ProductInfo> productInfoList_;
  std::map<int, KVNF::InvenItem> dropInvenItems_;
  KVNF::cs_production_list_req listReq_;
  KVNF::cs_production_action_req actionReq_;
  ListListeners listListeners_;
  ActionListeners actionListeners_;
};
