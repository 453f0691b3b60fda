/*
 * Passes each call straight on to the one manager that the constructor makes, with no checks or
 * state of its own, so a test sees the manager's own behaviour.
 */
#include "features/items/testing/ItemQueryModel.h"

#include "features/items/model/MirelItemQueryManager.h"

namespace items_test {

// manager_ is declared before onAddedItem, so the manager exists when the reference binds to its
// field. The reference stays good because manager_ is not replaced and copying is deleted.
ItemQueryModel::ItemQueryModel()
    : manager_(std::make_unique<MirelItemQueryManager>()), onAddedItem(manager_->onAddedItem) {}

// Defaulted here because unique_ptr needs the complete manager type to delete it.
ItemQueryModel::~ItemQueryModel() = default;

void ItemQueryModel::SetSubscribeData(const KVNF::InvenItemQueryResult& result, bool isRelayStart) {
  manager_->SetSubscribeData(result, isRelayStart);
}

void ItemQueryModel::UpdateSubscribeData(const KVNF::PCControlUpdateSubscribeItem& update,
                                         const std::function<void()>& after) {
  manager_->UpdateSubscribeData(update, after);
}

void ItemQueryModel::On_sc_management_item_change_res(AGENTTYPE agent, std::int64_t context,
                                                      const KVNF::sc_management_item_change_res& res) {
  manager_->On_sc_management_item_change_res(agent, context, res);
}

void ItemQueryModel::On_sc_management_item_list_res(AGENTTYPE agent, std::int64_t context,
                                                    const KVNF::sc_management_item_list_res& res) {
  manager_->On_sc_management_item_list_res(agent, context, res);
}

int ItemQueryModel::GetItemCapacity(Define::Inventory::InvenType type) const {
  return manager_->GetItemCapacity(type);
}

void ItemQueryModel::SetItemCapacity(Define::Inventory::InvenType type, int capacity) {
  manager_->SetItemCapacity(type, capacity);
}

}  // namespace items_test
