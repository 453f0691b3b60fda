/*
 * Builds the protobuf item messages that tests feed to the code under test. Record makes one item,
 * and Records and List take a vector of such items by value and move each element into a repeated
 * field, keeping the input order.
 */
#include "ui/widgets/testing/InvenItemRecords.h"

#include "net/connector/records/control.pb.h"

namespace InvenItemRecords {

KVNF::InvenItem Record(std::int64_t id, std::int32_t key, std::int64_t count) {
  KVNF::InvenItem r;
  r.mutable_item()->set_id(id);
  r.mutable_item()->set_key(key);
  r.mutable_item()->set_count(count);
  return r;
}

google::protobuf::RepeatedPtrField<KVNF::InvenItem> Records(std::vector<KVNF::InvenItem> list) {
  google::protobuf::RepeatedPtrField<KVNF::InvenItem> out;
  for (auto& r : list) *out.Add() = std::move(r);
  return out;
}

// `total` fills both amounts; a caller that wants them to differ changes one afterwards.
KVNF::PCControlItem Control(std::int64_t id, std::int32_t key, int slot, int total, int durationMs, int cooltimeMs) {
  KVNF::PCControlItem c;
  c.set_id(id);
  c.set_key(key);
  c.set_current_amount(total);
  c.set_total_amount(total);
  c.set_slot(slot);
  c.set_duration(durationMs);
  c.set_cooltime(cooltimeMs);
  return c;
}

// `size` is not checked against the items: inven_size may be 10 with two items.
KVNF::InvenItemQueryResult List(int invenType, int subscribeId, std::vector<KVNF::InvenItem> items,
                                                  int size) {
  KVNF::InvenItemQueryResult r;
  r.set_inven_type(invenType);
  r.set_subscribe_id(subscribeId);
  r.set_inven_size(size);
  for (auto& item : items) *r.add_item() = std::move(item);
  return r;
}

}  // namespace InvenItemRecords
