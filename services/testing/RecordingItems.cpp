#include "services/testing/RecordingItems.h"

#include "net/connector/records/items.pb.h"

std::int64_t RecordingItems::SendInvenItemChange(
    const KVNF::cs_management_item_change_req& req,
    std::function<void(const KVNF::sc_management_item_change_res&)> onAnswer, bool busyIndicator) {
  Note("SendInvenItemChange", req.action(), req.id(), req.quick_slot_index());
  if (!hasItemQueryManager) return 0;
  itemChanges.push_back(
      {req.id(), req.action(), req.value(), req.inven_type(), req.quick_slot_index(), busyIndicator, std::move(onAnswer)});
  return static_cast<std::int64_t>(itemChanges.size());
}
