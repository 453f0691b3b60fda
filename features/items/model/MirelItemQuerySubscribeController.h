#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "features/items/model/ItemSubscribeType.h"
#include "net/connector/records/items.pb.h"

class MirelItemQuery;

// Which item subscriptions the client asked for, and the requests that ask
// for them. The last subscribe request is kept and sent again at every
// relay start; an unsubscribe sends nothing (the server keeps what it was
// given) and leaves the ended ones as the kept request. Main thread only.
class MirelItemQuerySubscribeController {
 public:
  using FindQuery = std::function<const MirelItemQuery*(Define::Inventory::ItemSubscribeType)>;
  using OnList = std::function<void(const KVNF::sc_management_item_list_res&)>;

  explicit MirelItemQuerySubscribeController(FindQuery findQuery);

  void SetSubscribeStatus(Define::Inventory::ItemSubscribeType type, bool enable);
  bool IsSubScribeType(Define::Inventory::ItemSubscribeType type) const;
  void ClearSubscribeID() { status_.clear(); }

  // Subscribes the types that have an inventory; nothing goes out when
  // none has. The answer reaches `onAnswer`.
  void Subscribe(const std::vector<Define::Inventory::ItemSubscribeType>& types, OnList onAnswer, bool towerCheck,
                 bool privateShop);
  // Marks the active ones among the types ended; they become the kept
  // request (pcstat off). A group without types changes nothing.
  void UnSubscribe(const std::vector<Define::Inventory::ItemSubscribeType>& types);
  // The kept subscribe request again, when it subscribes anything.
  void SubscribeCurrent();
  const KVNF::cs_management_item_list_req& CurrentRequest() const { return subscribe_; }

 private:
  FindQuery findQuery_;
  std::map<Define::Inventory::ItemSubscribeType, bool> status_;
  KVNF::cs_management_item_list_req subscribe_;
};
