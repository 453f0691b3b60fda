/*
 * Shared steps for item tests: each sends a request as a player or picks the wanted piece out of
 * an answer or push. Failures are reported as non-fatal expectations and an empty record is
 * returned, so the calling test carries on and can check further.
 */
#include "tools/devfield/testing/DevFieldItemSteps.h"

#include <string>

#include <gtest/gtest.h>

namespace devfield::testing {

DevFieldScenario DevFieldItemSteps::MainRoad() {
  std::string error;
  std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  EXPECT_TRUE(s) << error;
  return s.value_or(DevFieldScenario{});
}

// Asks for four subscriptions. Inventory 2 appears twice, once narrowed by keys and filters and
// once without either, so only the subscribe id tells their results apart.
KVNF::cs_channel_relaystart_req DevFieldItemSteps::Subscribing() {
  KVNF::cs_channel_relaystart_req relay;
  KVNF::InvenItemQuery& common = *relay.add_subscribe();
  common.set_inven_type(2);
  common.set_subscribe_id(kCommonSubscription);
  for (int key : {110, 109, 7000, 8003}) common.add_itemkey(key);
  for (int filter : {7, 3}) common.add_filter(filter);
  KVNF::InvenItemQuery& user = *relay.add_subscribe();
  user.set_inven_type(1);
  user.set_subscribe_id(kUserSubscription);
  for (int filter : {1, 22}) user.add_filter(filter);
  for (auto [inven, sub] : {std::pair{3, kStorageSubscription}, std::pair{2, kBagSubscription}}) {
    KVNF::InvenItemQuery& q = *relay.add_subscribe();
    q.set_inven_type(inven);
    q.set_subscribe_id(sub);
  }
  return relay;
}

// The pointer leads into the given answer and is valid only while that answer lives; null means
// the subscription has no result there.
const KVNF::InvenItemQueryResult* DevFieldItemSteps::Result(const KVNF::sc_channel_relaystart_res& res, int sub) {
  for (const KVNF::InvenItemQueryResult& r : res.subscribe()) {
    if (r.subscribe_id() == sub) return &r;
  }
  return nullptr;
}

// Returns the first matching item and drops the rest of that push, so a second change in the same
// push is not seen by the next call. The time applies to each push waited for, so pushes for other
// subscriptions can stretch the total beyond it.
std::optional<KVNF::PCControlUpdateSubscribeItem> DevFieldItemSteps::NextChange(DevFieldPlayer& p, int sub, int ms) {
  while (const auto push = p.Next<KVNF::sc_channel_update_push>(ms)) {
    for (const KVNF::PCControlUpdate& c : push->controlupdate()) {
      for (const KVNF::PCControlUpdateSubscribeItem& i : c.update_subscribe().item()) {
        if (i.subscribe_id() == sub) return i;
      }
    }
  }
  return std::nullopt;
}

KVNF::sc_management_item_change_res DevFieldItemSteps::Change(DevFieldPlayer& p, int action, std::int64_t id,
                                                              std::int64_t value, int inven, const Amounts& amounts) {
  KVNF::cs_management_item_change_req req;
  // An arbitrary context that the answer must echo, which ties it to this request. With no answer,
  // the comparison below sees 0 and fails as well.
  req.set_context(42);
  req.set_action(action);
  req.set_id(id);
  req.set_value(value);
  req.set_inven_type(inven);
  for (auto [item, amount] : amounts) {
    KVNF::ItemIdAmountParam& a = *req.add_itemidamounts();
    a.set_itemids(item);
    a.set_amount(amount);
  }
  p.Send(req);
  const auto res = p.Next<KVNF::sc_management_item_change_res>();
  EXPECT_TRUE(res);
  EXPECT_EQ(res ? res->context() : 0, 42);
  return res.value_or(KVNF::sc_management_item_change_res{});
}

// Sends a single query, so exactly one result is expected. Any other number fails the test and
// gives an empty result, which a caller could mistake for an empty inventory if it ignored the
// failure.
KVNF::InvenItemQueryResult DevFieldItemSteps::Listed(DevFieldPlayer& p, int inven) {
  KVNF::cs_management_item_list_req req;
  req.set_context(9);
  req.add_query()->set_inven_type(inven);
  p.Send(req);
  const auto res = p.Next<KVNF::sc_management_item_list_res>();
  EXPECT_TRUE(res && res->query_size() == 1);
  return res && res->query_size() == 1 ? res->query(0) : KVNF::InvenItemQueryResult{};
}

}  // namespace devfield::testing
