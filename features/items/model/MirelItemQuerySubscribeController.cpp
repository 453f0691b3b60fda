#include "features/items/model/MirelItemQuerySubscribeController.h"

#include <algorithm>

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

void MirelItemQuerySubscribeController::Subscribe(const std::vector<ItemSubscribeType>& types, OnList onAnswer,
                                                  bool towerCheck, bool privateShop) {
  KVNF::cs_management_item_list_req req;
  req.set_privatestore(privateShop);
  req.set_towercheck(towerCheck);
  req.set_pcstat(true);
  for (ItemSubscribeType type : types) {
    const MirelItemQuery* query = findQuery_(type);
    if (!query) continue;
    *req.add_subscribe() = query->itemQuery();
    SetSubscribeStatus(type, true);
  }
  if (req.subscribe().empty()) return;
  // Every request gets its own context, so an answer reaches only its own
  // callback.
  req.set_context(MirelNetowrkEventReceiver::Create<KVNF::sc_management_item_list_res>(std::move(onAnswer), 0));
  subscribe_ = req;
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelItemQuerySubscribeController::UnSubscribe(const std::vector<ItemSubscribeType>& types) {
  KVNF::cs_management_item_list_req req;
  req.set_pcstat(false);
  for (ItemSubscribeType type : types) {
    if (!findQuery_(type) || !IsSubScribeType(type)) continue;
    req.add_unsubscribe(static_cast<int>(type));
    SetSubscribeStatus(type, false);
    auto* kept = subscribe_.mutable_subscribe();
    kept->erase(std::remove_if(kept->begin(), kept->end(),
                               [&](const KVNF::InvenItemQuery& q) { return q.subscribe_id() == static_cast<int>(type); }),
                kept->end());
  }
  if (req.unsubscribe().empty()) return;
  req.set_context(MirelNetowrkEventReceiver::MakeContext());
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelItemQuerySubscribeController::SubscribeCurrent() {
  if (subscribe_.subscribe().empty()) return;
  MirelNetwork::Send(AGENTTYPE::FIELD, subscribe_);
}
