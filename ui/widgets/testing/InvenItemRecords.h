#pragma once

#include <cstdint>
#include <vector>

#include "net/connector/records/shared_items.pb.h"

namespace KVNF {
class PCControlItem;  // net/connector/records/control.pb.h: a test that reads one includes it
}  // namespace KVNF

// Tests: item records as the server sends them.
namespace InvenItemRecords {

KVNF::InvenItem Record(std::int64_t id, std::int32_t key, std::int64_t count = 1);
google::protobuf::RepeatedPtrField<KVNF::InvenItem> Records(std::vector<KVNF::InvenItem> list);
// A quick-slot control entry: current and total amount `total`, times in ms.
KVNF::PCControlItem Control(std::int64_t id, std::int32_t key, int slot, int total, int durationMs = 0,
                            int cooltimeMs = 0);
KVNF::InvenItemQueryResult List(int invenType, int subscribeId, std::vector<KVNF::InvenItem> items, int size = 10);

}  // namespace InvenItemRecords
