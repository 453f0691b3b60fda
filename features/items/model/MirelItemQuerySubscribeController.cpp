#include "features/items/model/MirelItemQuerySubscribeController.h"

#include "features/items/model/MirelItemQuery.h"
#include "net/session/MirelNetowrkEventReceiver.h"
#include "net/session/MirelNetwork.h"

using Define::Inventory::ItemSubscribeType;

MirelItemQuerySubscribeController::MirelItemQuerySubscribeController(FindQuery findQuery)
    : findQuery_(std::move(findQuery)) {}

void MirelItemQuerySubscribeController::SetSubscribeStatus(ItemSubscribeType type, bool enable) {
  auto it = status_.find(type);
  if (it != status_.end()) {
    it->second = enable;
  } else if (enable) {
    status_.emplace(type, true);
  }
}

bool MirelItemQuerySubscribeController::IsSubScribeType(ItemSubscribeType type) const {
  auto it = status_.find(type);
  return it != status_.end() && it->second;
}

// The kept request is rebuilt for the types (a group without types leaves
// it alone); when none of them has an inventory it stays empty, so the
// relay start has nothing to send again.
void MirelItemQuerySubscribeController::Subscribe(const std::vector<ItemSubscribeType>& types, OnList onAnswer,
                                                  bool towerCheck, bool privateShop) {
  if (types.empty()) return;
  subscribe_.set_privatestore(privateShop);
  subscribe_.set_towercheck(towerCheck);
  subscribe_.clear_query();
  subscribe_.clear_subscribe();
  subscribe_.set_pcstat(true);
  for (ItemSubscribeType type : types) {
    const MirelItemQuery* query = findQuery_(type);
    if (!query) continue;
    *subscribe_.add_subscribe() = query->itemQuery();
    SetSubscribeStatus(type, true);
  }
  if (subscribe_.subscribe().empty()) return;
  // Every request gets its own context, so an answer reaches only its own
  // callback.
  subscribe_.set_context(
      MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_list_res>(std::move(onAnswer), 0));
  MirelNetwork::Send(AGENTTYPE::FIELD, subscribe_);
}

// The server keeps every subscription it was given (the storage and the
// housing among the relay start's), so nothing goes out here: the client
// marks the active ones ended and keeps them, with pcstat off, as the
// request the next relay start sends again.
void MirelItemQuerySubscribeController::UnSubscribe(const std::vector<ItemSubscribeType>& types) {
  if (types.empty()) return;
  subscribe_.set_towercheck(false);
  subscribe_.set_privatestore(false);
  subscribe_.clear_query();
  subscribe_.clear_subscribe();
  subscribe_.set_pcstat(false);
  for (ItemSubscribeType type : types) {
    const MirelItemQuery* query = findQuery_(type);
    if (!query || !IsSubScribeType(type)) continue;
    *subscribe_.add_subscribe() = query->itemQuery();
    SetSubscribeStatus(type, false);
  }
}

void MirelItemQuerySubscribeController::SubscribeCurrent() {
  if (subscribe_.subscribe().empty()) return;
  MirelNetwork::Send(AGENTTYPE::FIELD, subscribe_);
}
