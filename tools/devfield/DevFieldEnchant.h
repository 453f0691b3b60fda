#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldInventory.h"

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// Enchanting in the field: the preview of a piece of equipment one level
// up with the materials it costs (the item info request; a query by drop
// group instead previews the item the group makes, for the crafting
// window: the sample's groups are named by their one item), and the enchant
// itself (the item change's action 4), which takes the gold and materials
// of the step and then succeeds, fails keeping or dropping the level, or
// destroys the item by the step's chances, drawn from a seeded random whose
// draws are counted per character, so a run is repeatable. The scenario's
// "enchant" part gives the steps by the level they reach:
//
//   {"seed": 7, "protectKey": 1101,
//    "steps": [{"level": 1, "success": 10000, "price": 10,
//               "stuffs": [{"key": 1001, "count": 1}], "back": 0, "destroy": 0.0}]}
//
// ("success" in hundredths of a percent, "back" 1 when a failure drops the
// level, "destroy" the chance of a failure to destroy the item). A protect
// item, when asked for and held, is spent on a failure and keeps the level.
//
// The multi-level enchant (action 18) enchants every item of `parts` to
// the level `value` in one go, each by the same rules, and answers each
// item's result in `result_list`, in order.
//
// The enchant succession (action 11) passes the level of the source
// (`parts`, consumed) to the target (`id`), less the scenario's
// "succession" part's "decrease" (default 1): {"minLevel": 4, "decrease": 1}.
// Refused, changing nothing: either item not held (kNotHeld); the same
// item twice, either not equipment or worn, a target of another slot or
// already enchanted, a source below "minLevel" (DevFieldItems::kRefused).
// The option succession (action 7) is refused the same way, and when the
// source or the target does not carry the named sub option — the field's
// items carry none, so it never succeeds here.
//
// Refused, changing nothing: an item the character does not hold in the
// bag (kNotHeld: the items' own code is the downgrade's), no equipment or
// no step to its next level (DevFieldItems::kRefused), short gold or
// materials (kNotEnough); for the multi-level enchant also no items, an
// item named twice or one that is not one level below `value`
// (DevFieldItems::kRefused), or gold and materials short for all of them.
class DevFieldEnchant {
 public:
  static constexpr const char* kFeature = "enchant";
  static constexpr int kEnchant = 4;
  static constexpr int kMultiEnchant = 18;
  static constexpr int kOptionSuccession = 7;
  static constexpr int kEnchantSuccession = 11;
  static constexpr int kNotEnough = 7;
  static constexpr int kNotHeld = 12;
  static constexpr int kGoldKey = 101;
  // Results of an enchant.
  static constexpr int kUpgrade = 0;
  static constexpr int kDowngrade = 2;
  static constexpr int kFail = 3;
  static constexpr int kBreak = 10;

  static void Register(DevFieldRegistry& registry);
  // An enchant result that changed the item (not a refusal).
  static bool IsOutcome(int result) {
    return result == kUpgrade || result == kDowngrade || result == kFail || result == kBreak;
  }
  static bool CheckState(const nlohmann::json& part, std::string* why);
  // The enchant of an item change; the result, the answer's `value_result`
  // set (bit 0: the protect item was spent).
  static int Enchant(const DevFieldCall& call, DevFieldInventory& inventory, DevFieldInventory::Changes& changes,
                     const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res);

  // The multi-level enchant of an item change: every item's result goes to
  // `result_list`; the answer's result is 0 unless it was refused.
  static int MultiEnchant(const DevFieldCall& call, DevFieldInventory& inventory, DevFieldInventory::Changes& changes,
                          const KVNF::cs_management_item_change_req& req, KVNF::sc_management_item_change_res& res);

  static int EnchantSuccession(const DevFieldCall& call, DevFieldInventory& inventory,
                               DevFieldInventory::Changes& changes, const KVNF::cs_management_item_change_req& req,
                               KVNF::sc_management_item_change_res& res);
  static int OptionSuccession(const DevFieldInventory& inventory, const KVNF::cs_management_item_change_req& req);

  // Takes `count` of the item key from the bag (gold from the account).
  static void Pay(DevFieldInventory& inventory, DevFieldInventory::Changes& changes, int key, std::int64_t count);
 private:
  static void OnInfo(DevFieldCall& call);
  // The source and target of a succession, both held, free and of one
  // slot; the refusal otherwise (0 when they pass).
  static int Pair(const DevFieldInventory& inventory, const KVNF::cs_management_item_change_req& req);
  static const nlohmann::json* StepOf(const DevFieldCall& call, int level);
  static bool Affordable(const DevFieldInventory& inventory, const nlohmann::json& step, std::int64_t times = 1);
  // The next draw of the character's random, 0 to 9999.
  static int Draw(const DevFieldCall& call);
};

}  // namespace devfield
