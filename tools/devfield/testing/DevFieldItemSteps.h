#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/testing/DevFieldPlayer.h"

namespace devfield::testing {

// Steps of the field's item tests, compiled once for the files that share
// them: the main road's scenario, a relay start that subscribes to the
// inventories, and the item change and list requests. Fixtures take them in
// as a base.
class DevFieldItemSteps {
 public:
  using Amounts = std::vector<std::pair<std::int64_t, std::int64_t>>;
  // The subscriptions of Subscribing: the common items, the user's, the storage and the bag.
  static constexpr int kCommonSubscription = 1, kUserSubscription = 2, kBagSubscription = 3, kStorageSubscription = 6;

  static DevFieldScenario MainRoad();
  static KVNF::cs_channel_relaystart_req Subscribing();
  static const KVNF::InvenItemQueryResult* Result(const KVNF::sc_channel_relaystart_res& res, int sub);
  template <class List>
  static const KVNF::InvenItem* ByKey(const List& items, int key) {
    for (const KVNF::InvenItem& i : items) {
      if (i.item().key() == key) return &i;
    }
    return nullptr;
  }
  // The item changes of the next push to a subscription.
  static std::optional<KVNF::PCControlUpdateSubscribeItem> NextChange(DevFieldPlayer& p, int sub, int ms = 1000);
  static KVNF::sc_management_item_change_res Change(DevFieldPlayer& p, int action, std::int64_t id,
                                                    std::int64_t value = 0, int inven = 2, const Amounts& amounts = {});
  // An inventory as an item list request answers it.
  static KVNF::InvenItemQueryResult Listed(DevFieldPlayer& p, int inven = 2);
};

}  // namespace devfield::testing
