/*
 * Raises equipment levels for gold and materials, passes a level from one item to another, and
 * answers previews of both items and drop groups. The item changes check everything they can
 * refuse before they pay or alter an item, so a refusal leaves the inventory as it was. Steps and
 * prices come from the scenario's JSON, while the number of random draws lives in the character's
 * own state part. Changed items are recorded in the shared change list and, unless they are gone,
 * also copied into the answer.
 */
#include "tools/devfield/DevFieldEnchant.h"

#include <algorithm>
#include <random>

#include "engine/io/Json.h"
#include "engine/core/Log.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldExchange.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldEnchantTag = "devfield";
using Item = DevFieldInventory::Item;

// A missing amount reads as 0, so a step without a price costs no gold.
std::int64_t Count(const nlohmann::json& j, const char* name) { return j.value(name, std::int64_t{0}); }

}  // namespace

void DevFieldEnchant::Register(DevFieldRegistry& registry) {
  registry.Add("cs_management_item_info_req", OnInfo);
  registry.AddState(kFeature, CheckState);
}

// A part without a draw count passes, because Draw then starts from 0. A negative or fractional
// count does not, since Draw reads it as an unsigned number.
bool DevFieldEnchant::CheckState(const nlohmann::json& part, std::string* why) {
  if (part.is_object() && (!part.contains("draws") || part.at("draws").is_number_unsigned())) return true;
  if (why) *why = "the enchant part is not {\"draws\": N}: " + engine::Json::Excerpt(part);
  return false;
}

// Finds the step by the level it reaches, not the level it starts from: an item at level 2 needs
// step 3. The pointer refers into the scenario's own JSON; it is null when there is no such step,
// as above the highest level.
const nlohmann::json* DevFieldEnchant::StepOf(const DevFieldCall& call, int level) {
  const nlohmann::json& enchant = call.Scenario().enchant;
  const auto steps = enchant.find("steps");
  if (steps == enchant.end() || !steps->is_array()) return nullptr;
  for (const nlohmann::json& step : *steps) {
    if (step.value("level", 0) == level) return &step;
  }
  return nullptr;
}

// Gold is counted in the account's inventory and materials in the character's bag. With a price of
// 10, one material and `times` 3, it asks for 30 gold and 3 of the material.
bool DevFieldEnchant::Affordable(const DevFieldInventory& inventory, const nlohmann::json& step, std::int64_t times) {
  if (inventory.Total(kGoldKey, DevItemCatalog::kUserInven) < Count(step, "price") * times) return false;
  for (const nlohmann::json& stuff : step.value("stuffs", nlohmann::json::array())) {
    if (inventory.Total(stuff.value("key", 0), DevItemCatalog::kCharInven) < Count(stuff, "count") * times) return false;
  }
  return true;
}

// Works through the stacks until the count is met: 5 out of stacks of 3 and 4 takes 3, then 2. It
// takes what there is and reports no shortfall, so callers check what is held first.
void DevFieldEnchant::Pay(DevFieldInventory& inventory, DevFieldInventory::Changes& changes, int key,
                          std::int64_t count) {
  const int inven = key == kGoldKey ? DevItemCatalog::kUserInven : DevItemCatalog::kCharInven;
  for (const Item* item : inventory.In(inven)) {
    if (count <= 0) return;
    if (item->key != key) continue;
    const std::int64_t taken = std::min(count, item->count);
    count -= taken;
    inventory.Take(item->id, taken, changes);
  }
}

// Each draw seeds a fresh generator with the seed plus the draws made so far and uses its first
// number, so only the stored count is needed to continue the sequence. With seed 7 and 2 draws
// made, the generator starts from 9 and the count becomes 3.
int DevFieldEnchant::Draw(const DevFieldCall& call) {
  nlohmann::json& part = call.Part(kFeature);
  const std::uint64_t draws = part.value("draws", std::uint64_t{0});
  part["draws"] = draws + 1;
  std::mt19937 random(static_cast<std::uint32_t>(call.Scenario().enchant.value("seed", 1)) +
                      static_cast<std::uint32_t>(draws));
  return static_cast<int>(random() % 10000);
}

// Refuses first, then pays, then draws; the price is therefore gone whatever the outcome.
int DevFieldEnchant::Enchant(const DevFieldCall& call, DevFieldInventory& inventory,
                             DevFieldInventory::Changes& changes, const KVNF::cs_management_item_change_req& req,
                             KVNF::sc_management_item_change_res& res) {
  Item* item = inventory.Find(req.id());
  if (!item || item->inven != DevItemCatalog::kCharInven) return kNotHeld;
  const DevItemCatalog::Kind* kind = inventory.Catalog().Find(item->key);
  const nlohmann::json* step = StepOf(call, item->elv + 1);
  if (!kind || !kind->Equipment() || !step) return DevFieldItems::kRefused;
  if (!Affordable(inventory, *step)) return kNotEnough;
  // Paying can use up stacks in the inventory, so the item is looked up again by this id before it
  // is changed.
  const std::int64_t id = item->id;
  Pay(inventory, changes, kGoldKey, Count(*step, "price"));
  for (const nlohmann::json& stuff : step->value("stuffs", nlohmann::json::array())) {
    Pay(inventory, changes, stuff.value("key", 0), Count(stuff, "count"));
  }
  item = inventory.Find(id);
  const int protectKey = call.Scenario().enchant.value("protectKey", 0);
  // Counted after the payment, so a protect item that was just spent as a material no longer
  // protects.
  const bool protect = req.value() == 1 && protectKey > 0 && inventory.Total(protectKey, DevItemCatalog::kCharInven) > 0;
  int result = kUpgrade;
  // Draws run from 0 to 9999, so a success of 10000 cannot fail and 0 cannot succeed. The second
  // draw is made only after a failure, which means an enchant moves the count on by one or two.
  if (Draw(call) < step->value("success", 0)) {
    ++item->elv;
  } else if (Draw(call) < static_cast<int>(step->value("destroy", 0.0) * 10000)) {
    result = kBreak;
  } else if (protect) {
    result = kFail;
    res.set_value_result(1);
    Pay(inventory, changes, protectKey, 1);
  } else if (step->value("back", 0) >= 1 && item->elv > 0) {
    result = kDowngrade;
    --item->elv;
  } else {
    result = kFail;
  }
  engine::Log::Info(kDevFieldEnchantTag, "enchant of item {} to level {}: result {}", id, step->value("level", 0), result);
  // A destroyed item has no record to answer with, so its removal shows only in the changes and
  // the result.
  if (result == kBreak) {
    inventory.Take(id, item->count, changes);
    return result;
  }
  inventory.Touch(*item, changes);
  *res.add_update_items() = DevFieldItems::RecordOf(inventory.Catalog(), *item);
  return result;
}

// Checks the whole list before the first enchant, so one bad item refuses them all without a
// payment.
int DevFieldEnchant::MultiEnchant(const DevFieldCall& call, DevFieldInventory& inventory,
                                  DevFieldInventory::Changes& changes, const KVNF::cs_management_item_change_req& req,
                                  KVNF::sc_management_item_change_res& res) {
  const int level = static_cast<int>(req.value());
  const nlohmann::json* step = StepOf(call, level);
  if (req.parts_size() == 0 || !step) return DevFieldItems::kRefused;
  std::vector<std::int64_t> ids;
  for (const std::int64_t id : req.parts()) {
    const Item* item = inventory.Find(id);
    if (!item || item->inven != DevItemCatalog::kCharInven) return kNotHeld;
    const DevItemCatalog::Kind* kind = inventory.Catalog().Find(item->key);
    const bool twice = std::find(ids.begin(), ids.end(), id) != ids.end();
    if (!kind || !kind->Equipment() || item->elv + 1 != level || twice) return DevFieldItems::kRefused;
    ids.push_back(id);
  }
  // Each enchant below pays for itself; checking the sum here keeps a later one from running short
  // halfway through.
  if (!Affordable(inventory, *step, static_cast<std::int64_t>(ids.size()))) return kNotEnough;
  for (const std::int64_t id : ids) {
    // The value is left unset, so no protect item is used. A broken item still gets its entry in
    // the result list but no updated item, so the two lists can differ in length.
    KVNF::cs_management_item_change_req one;
    one.set_action(kEnchant);
    one.set_inven_type(DevItemCatalog::kCharInven);
    one.set_id(id);
    KVNF::sc_management_item_change_res outcome;
    res.add_result_list(Enchant(call, inventory, changes, one, outcome));
    for (const KVNF::InvenItem& changed : outcome.update_items()) *res.add_update_items() = changed;
  }
  return 0;
}

// Only the source has to be unlocked; a locked target passes.
int DevFieldEnchant::Pair(const DevFieldInventory& inventory, const KVNF::cs_management_item_change_req& req) {
  if (req.parts_size() != 1) return DevFieldItems::kRefused;
  const Item* target = inventory.Find(req.id());
  const Item* source = inventory.Find(req.parts(0));
  if (!target || !source || target->inven != DevItemCatalog::kCharInven || source->inven != DevItemCatalog::kCharInven)
    return kNotHeld;
  const DevItemCatalog::Kind* targetKind = inventory.Catalog().Find(target->key);
  const DevItemCatalog::Kind* sourceKind = inventory.Catalog().Find(source->key);
  if (target->id == source->id || !targetKind || !sourceKind || !targetKind->Equipment() || !sourceKind->Equipment())
    return DevFieldItems::kRefused;
  // The source is consumed: a locked one stays.
  if (target->InUse() || source->InUse() || source->locked || targetKind->equipSlot != sourceKind->equipSlot)
    return DevFieldItems::kRefused;
  return 0;
}

int DevFieldEnchant::EnchantSuccession(const DevFieldCall& call, DevFieldInventory& inventory,
                                       DevFieldInventory::Changes& changes,
                                       const KVNF::cs_management_item_change_req& req,
                                       KVNF::sc_management_item_change_res& res) {
  if (const int refused = Pair(inventory, req)) return refused;
  const nlohmann::json rule = call.Scenario().enchant.value("succession", nlohmann::json::object());
  Item* target = inventory.Find(req.id());
  const Item* source = inventory.Find(req.parts(0));
  if (target->elv > 0 || source->elv < rule.value("minLevel", 4)) return DevFieldItems::kRefused;
  // With the defaults a source at level 4 gives the target level 3; a large decrease stops at 0.
  target->elv = std::max(0, source->elv - rule.value("decrease", 1));
  engine::Log::Info(kDevFieldEnchantTag, "enchant succession from item {} to item {}: level {}", source->id, target->id, target->elv);
  inventory.Touch(*target, changes);
  *res.add_update_items() = DevFieldItems::RecordOf(inventory.Catalog(), *target);
  // Taken last, because the source's level and id are still read above.
  inventory.Take(source->id, source->count, changes);
  return 0;
}

// Every path refuses; the pair check only decides whether the answer is kNotHeld or kRefused.
int DevFieldEnchant::OptionSuccession(const DevFieldInventory& inventory, const KVNF::cs_management_item_change_req& req) {
  if (const int refused = Pair(inventory, req)) return refused;
  if (req.parts_option_size() != 1 || req.target_option_size() != 1) return DevFieldItems::kRefused;
  // The field's items carry no sub options: neither item has the named one.
  return DevFieldItems::kRefused;
}

// Answers one result for each query in order, with the query copied in, so a query that finds
// nothing still has its empty result.
void DevFieldEnchant::OnInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_management_item_info_req>();
  KVNF::sc_management_item_info_res res;
  res.set_context(req.context());
  if (!call.State()) {
    res.set_error_code(DevFieldItems::kRefused);
    call.Answer(res);
    return;
  }
  const DevFieldInventory inventory(call.Scenario().items, call.Part(DevFieldItems::kFeature));
  for (const KVNF::InvenItemInfoQuery& q : req.query()) {
    KVNF::InvenItemInfoQueryResult& result = *res.add_result();
    *result.mutable_query() = q;
    if (DevFieldExchange::AnswerItemInfo(call, q, result)) continue;
    if (q.item_id() == 0 && q.drop_key() != 0) {
      // What a drop group makes: the sample's groups are named by the one
      // item each makes.
      if (inventory.Catalog().Find(q.drop_key())) {
        Item preview;
        preview.key = q.drop_key();
        preview.count = 1;
        *result.add_item() = DevFieldItems::RecordOf(inventory.Catalog(), preview);
      }
      continue;
    }
    const Item* item = inventory.Find(q.item_id());
    if (!item || item->inven != q.inven_type()) continue;
    // The level is raised on a copy, so a preview leaves the held item alone.
    Item preview = *item;
    preview.elv += q.add_elv();
    *result.add_item() = DevFieldItems::RecordOf(inventory.Catalog(), preview);
    // Only the step that reaches the previewed level is read: raising level 1 by 2 lists the
    // materials of step 3, without those of step 2.
    const nlohmann::json* step = StepOf(call, item->elv + q.add_elv());
    if (!step) continue;
    result.add_enchant_destroy(static_cast<float>(step->value("destroy", 0.0)));
    for (const nlohmann::json& stuff : step->value("stuffs", nlohmann::json::array())) {
      const int key = stuff.value("key", 0);
      KVNF::InvenItem& need = *result.add_need_items();
      need.mutable_item()->set_key(key);
      // The count is how many the bag holds, not how many the step takes.
      need.mutable_item()->set_count(inventory.Total(key, DevItemCatalog::kCharInven));
    }
  }
  call.Answer(res);
}

}  // namespace devfield
