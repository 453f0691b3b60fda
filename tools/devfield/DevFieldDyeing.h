#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldInventory.h"

namespace devfield {

class DevFieldCall;

// Dyeing in the field: the item change's action 17 gives, per item, the
// colour value of each dye part (red, green, blue and the part's status in
// the low byte: 0 its own colour, 1 a colour of the dye table, 2 a palette
// colour). Every part whose value changes costs the dye item of its
// status, from the scenario's "dyeing" part:
//
//   {"default": {"key": 900, "count": 1}, "table": {"key": 901, "count": 1},
//    "palette": {"key": 902, "count": 2}}
//
// (a status without an entry costs nothing). The items then carry the
// new values and are pushed as changed.
//
// Refused, changing nothing: an item the character does not hold in the
// bag (DevFieldEnchant::kNotHeld), no items, an item named twice, one that
// is no equipment, more than three values or an unknown status
// (DevFieldItems::kRefused), short dye items (DevFieldEnchant::kNotEnough).
class DevFieldDyeing {
 public:
  static constexpr int kDye = 17;
  static constexpr int kMaxParts = 3;

  static int Dye(const DevFieldCall& call, DevFieldInventory& inventory, DevFieldInventory::Changes& changes,
                 const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res);

 private:
  // The cost entry of a part's status; none for an unknown status.
  static const nlohmann::json* CostOf(const DevFieldCall& call, int status, bool* known);
  static std::uint32_t PartValue(const std::vector<std::uint32_t>& colors, int part);
};

}  // namespace devfield
