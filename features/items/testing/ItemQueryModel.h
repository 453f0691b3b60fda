#pragma once

// Tests: the item query manager held behind a pointer, with the calls the
// tests of the screens and controls make on it, so that a test that only
// fills, resizes or answers the model parses neither the manager's header
// nor the channel, control and quest records it includes (its body is in
// ItemQueryModel.cpp, compiled once). A test that reads the manager deeper
// includes its header and uses manager().

#include <cstdint>
#include <functional>
#include <memory>

#include "net/connector/AgentTypes.h"
#include "services/InvenType.h"

class MirelItemQueryManager;

namespace KVNF {
class InvenItem;
class InvenItemQueryResult;
class PCControlUpdateSubscribeItem;
class sc_management_item_change_res;
class sc_management_item_list_res;
}  // namespace KVNF

namespace items_test {

class ItemQueryModel {
 public:
  ItemQueryModel();
  ~ItemQueryModel();
  ItemQueryModel(const ItemQueryModel&) = delete;
  ItemQueryModel& operator=(const ItemQueryModel&) = delete;

  MirelItemQueryManager& manager() { return *manager_; }

  void SetSubscribeData(const KVNF::InvenItemQueryResult& result, bool isRelayStart);
  void UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& update, const std::function<void()>& after);
  void On_sc_management_item_change_res(AGENTTYPE agent, std::int64_t context,
                                        const KVNF::sc_management_item_change_res& res);
  void On_sc_management_item_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_management_item_list_res& res);
  int GetItemCapacity(Define::Inventory::InvenType type) const;
  void SetItemCapacity(Define::Inventory::InvenType type, int capacity);

 private:
  std::unique_ptr<MirelItemQueryManager> manager_;

 public:
  // The manager's own listener of added items.
  std::function<void(Define::Inventory::InvenType, const KVNF::InvenItem&)>& onAddedItem;
};

}  // namespace items_test
