/*
 * Dyes the equipment named in one request as a single all-or-nothing step. A first pass checks
 * every item and adds up the price of the changed parts, then the totals are compared with the
 * bag, and only after that are dye items paid and colours written. This order lets each refusal
 * return without undoing anything.
 */
#include "tools/devfield/DevFieldDyeing.h"

#include <map>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldEnchant.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldScenario.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldDyeingTag = "devfield";

}  // namespace

// Null has two meanings, told apart by known: false for a status outside 0 to 2, true for a status
// that is free.
const nlohmann::json* DevFieldDyeing::CostOf(const DevFieldCall& call, int status, bool* known) {
  static const char* const kNames[] = {"default", "table", "palette"};
  *known = status >= 0 && status < 3;
  if (!*known) return nullptr;
  const nlohmann::json& dyeing = call.Scenario().dyeing;
  const auto it = dyeing.find(kNames[status]);
  return it != dyeing.end() && it->is_object() ? &*it : nullptr;
}

// A missing part reads as 0, so a short colour list equals one padded with zeros.
std::uint32_t DevFieldDyeing::PartValue(const std::vector<std::uint32_t>& colors, int part) {
  return part < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(part)] : 0;
}

int DevFieldDyeing::Dye(const DevFieldCall& call, DevFieldInventory& inventory, DevFieldInventory::Changes& changes,
                        const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res) {
  if (req.dye_info_size() == 0) return DevFieldItems::kRefused;
  std::set<std::int64_t> named;
  std::map<int, std::int64_t> costs;
  for (const KVNF::DyeParam& param : req.dye_info()) {
    const DevFieldInventory::Item* item = inventory.Find(param.item_id());
    if (!item || item->inven != DevItemCatalog::kCharInven) return DevFieldEnchant::kNotHeld;
    const DevItemCatalog::Kind* kind = inventory.Catalog().Find(item->key);
    // The insert fails on a repeated item, which would otherwise be priced twice against the same
    // old colours.
    if (!kind || !kind->Equipment() || !named.insert(item->id).second) return DevFieldItems::kRefused;
    if (param.color_size() > kMaxParts) return DevFieldItems::kRefused;
    const std::vector<std::uint32_t> wanted(param.color().begin(), param.color().end());
    // Runs over all parts, not just those sent: one colour sent for an item with three resets the
    // other two to 0, priced as status 0.
    for (int part = 0; part < kMaxParts; ++part) {
      const std::uint32_t value = PartValue(wanted, part);
      if (value == PartValue(item->colors, part)) continue;
      bool known = false;
      const nlohmann::json* cost = CostOf(call, static_cast<int>(value & 0xFF), &known);
      if (!known) return DevFieldItems::kRefused;
      // Summed by item key: two palette parts at 2 each need 4.
      if (cost) costs[cost->value("key", 0)] += cost->value("count", std::int64_t{0});
    }
  }
  for (const auto& [key, count] : costs) {
    if (inventory.Total(key, DevItemCatalog::kCharInven) < count) return DevFieldEnchant::kNotEnough;
  }
  for (const auto& [key, count] : costs) DevFieldEnchant::Pay(inventory, changes, key, count);
  for (const KVNF::DyeParam& param : req.dye_info()) {
    // Looked up again, as paying has changed the inventory since the first pass.
    DevFieldInventory::Item* item = inventory.Find(param.item_id());
    item->colors.assign(param.color().begin(), param.color().end());
    inventory.Touch(*item, changes);
    *res.add_update_items() = DevFieldItems::RecordOf(inventory.Catalog(), *item);
    engine::Log::Info(kDevFieldDyeingTag, "dyed item {} with {} colours", item->id, item->colors.size());
  }
  return 0;
}

}  // namespace devfield
