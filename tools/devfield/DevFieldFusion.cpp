/*
 * Serves costume, servant and mileage fusions, from the rows of the scenario's fusion part. Each
 * action first checks what the player named and can pay, then settles success with a repeatable
 * draw, and only then hands costs and products to DevFieldItems::Exchange. The answer is sent, and
 * the draw counted, inside the callback given to Exchange, while a nonzero result from it is
 * answered as a refusal, so each request gets one answer. The number of draws used is the only
 * state kept in this feature's part; items and servants belong to their own classes. CheckScenario
 * tests the types of the scenario's members beforehand, because the handlers read them with calls
 * that throw on a wrong type.
 */
#include "tools/devfield/DevFieldFusion.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/items.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldInventory.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServant.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldFusionTag = "devfield";
constexpr int kCostumeInven = DevItemCatalog::kCostumeInven;

// Sends the answer itself, so a caller has to return right after it. The reason only goes to the
// log; the player gets the number and whatever fields were already set in `res`.
void Refuse(DevFieldCall& call, KVNF::sc_fusion_action_res& res, int result, const char* why) {
  engine::Log::Info(kDevFieldFusionTag, "fusion refused with {}: {}", result, why);
  res.set_result(result);
  call.Answer(res);
}

}  // namespace

void DevFieldFusion::Register(DevFieldRegistry& registry) {
  registry.Add("cs_fusion_info_req", OnInfo);
  registry.Add("cs_fusion_action_req", OnAction);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldFusion::CheckState(const nlohmann::json& part, std::string* why) {
  // An absent count is valid and reads as 0. The unsigned test turns away negative and fractional
  // counts, which Draw could not use as a position in the sequence.
  if (part.is_object() && (!part.contains("draws") || part.at("draws").is_number_unsigned())) return true;
  if (why) *why = "the fusion part is not an object with a count of draws";
  return false;
}

// Gives a number from 0 to 9999 that depends only on the scenario's seed and the count of draws
// used, so a run can be repeated. With seed 1, 5 draws used and `ahead` 2, the generator is seeded
// with 1 + 7 = 8 and its first output is taken. Nothing is advanced here: asking again gives the
// same number until UseDraws moves the count.
int DevFieldFusion::Draw(const DevFieldCall& call, std::uint64_t ahead) {
  const std::uint64_t draws = call.Part(kFeature).value("draws", std::uint64_t{0}) + ahead;
  std::mt19937 random(static_cast<std::uint32_t>(call.Scenario().fusion.value("seed", 1)) +
                      static_cast<std::uint32_t>(draws));
  return static_cast<int>(random() % 10000);
}

// Called from the Exchange callbacks only, so a refused fusion leaves the count alone and the next
// attempt meets the same draw.
void DevFieldFusion::UseDraws(const DevFieldCall& call, std::uint64_t count) {
  nlohmann::json& part = call.Part(kFeature);
  part["draws"] = part.value("draws", std::uint64_t{0}) + count;
}

// Returns a pointer into the scenario's JSON, not a copy, and null when there is no such row. The
// row key is stored as text, so the number is turned into text to compare; the first match wins.
const nlohmann::json* DevFieldFusion::RowOf(const DevFieldCall& call, int key) {
  const nlohmann::json& fusion = call.Scenario().fusion;
  const auto rows = fusion.find("rows");
  if (rows == fusion.end() || !rows->is_array()) return nullptr;
  for (const nlohmann::json& row : *rows) {
    if (row.value("stringKey", std::string()) == std::to_string(key)) return &row;
  }
  return nullptr;
}

// Servant rows are a separate list and carry the actor key as a number, unlike the text key of the
// costume rows.
const nlohmann::json* DevFieldFusion::ServantRowOf(const DevFieldCall& call, int actorKey) {
  const nlohmann::json& fusion = call.Scenario().fusion;
  const auto rows = fusion.find("servants");
  if (rows == fusion.end() || !rows->is_array()) return nullptr;
  for (const nlohmann::json& row : *rows) {
    if (row.is_object() && row.value("actorKey", 0) == actorKey) return &row;
  }
  return nullptr;
}

void DevFieldFusion::OnInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_fusion_info_req>();
  KVNF::sc_fusion_info_res res;
  res.set_type(req.type());
  // Any other type gets an answer with no keys rather than a refusal.
  if (req.type() == 1) {
    for (const nlohmann::json& key : call.Scenario().fusion.value("info", nlohmann::json::array())) {
      if (key.is_number_integer()) res.add_item_keys(key.get<int>());
    }
  }
  call.Answer(res);
}

// Checks one fusion's materials and works out its row and costs without changing anything. The
// single and the batch fusion share it. A caller must look at `refused` before using `row`, which
// may be null in a refused plan.
DevFieldFusion::CostumePlan DevFieldFusion::PlanCostumes(const DevFieldCall& call,
                                                         const google::protobuf::RepeatedPtrField<KVNF::InvenItemId>& ids) {
  CostumePlan plan;
  std::vector<std::int64_t> extras;  // the keys of the extra materials named
  for (const KVNF::InvenItemId& id : ids) {
    // The inventory type decides what the id means: for a costume it is the held item's own id,
    // for type 0 it is the key of a material.
    if (id.inven_type() == kCostumeInven) {
      plan.costumes.push_back(id.item_id());
    } else if (id.inven_type() == 0) {
      extras.push_back(id.item_id());
    } else {
      return plan.Refuse(kRefused, "an item of another inventory");
    }
  }
  for (std::int64_t id : plan.costumes) {
    const int held = DevFieldItems::HeldKeyIn(call, id, kCostumeInven);
    if (held == 0) return plan.Refuse(kNotHeld, "a costume not held");
    // The first costume sets the kind and all the others have to match it, since one row covers
    // the whole fusion.
    if (plan.first == 0) plan.first = held;
    if (held != plan.first) return plan.Refuse(kRefused, "costumes of different kinds");
  }
  // With no costumes named there is no kind to look up, so an empty request ends as a missing row.
  plan.row = plan.costumes.empty() ? nullptr : RowOf(call, plan.first);
  if (!plan.row) return plan.Refuse(kRefused, "no fusion row");
  const nlohmann::json extra = plan.row->value("extra", nlohmann::json::object());
  const int extraKey = extra.value("key", 0);
  // A row without its own count wants three costumes, or two when it also takes an extra material.
  const int wanted = plan.row->value("costumes", extraKey > 0 ? 2 : 3);
  // The extra is named exactly once, however many of it the row costs. For a row with extra key
  // 500 and no costume count, two costumes plus one type 0 id of 500 pass; naming 500 twice, or
  // not at all, is refused.
  if (static_cast<int>(plan.costumes.size()) != wanted || extras.size() != (extraKey > 0 ? 1u : 0u) ||
      (extraKey > 0 && extras[0] != extraKey)) {
    return plan.Refuse(kRefused, "not the row's costumes and material");
  }
  // The amount comes from the row and not from the request, so the player cannot choose how much
  // of the material is paid.
  if (extraKey > 0) plan.costs.push_back({extraKey, extra.value("count", std::int64_t{1})});
  if (plan.row->value("requiredItemkey", 0) > 0) {
    plan.costs.push_back({plan.row->value("requiredItemkey", 0), plan.row->value("itemCount", std::int64_t{0})});
  }
  return plan;
}

// Adds up the costs of each key before comparing. Two batch entries of 600 each would both pass
// alone against a holding of 1000, but their total of 1200 does not.
bool DevFieldFusion::CanPay(const DevFieldCall& call, const std::vector<DevItemCatalog::Count>& costs) {
  std::map<int, std::int64_t> totals;
  for (const DevItemCatalog::Count& cost : costs) totals[cost.key] += cost.count;
  for (const auto& [key, count] : totals) {
    if (DevFieldItems::Holding(call, key) < count) return false;
  }
  return true;
}

// Appends to `outcome`, so one Outcome can collect several fusions. `shown` holds positions in
// `made` of the products the player gets to see. If a first entry fails into an item plus points
// and a second succeeds, `made` is item, points, item and `shown` is 0, 2.
void DevFieldFusion::AddOutcome(const nlohmann::json& row, bool success, Outcome& outcome) {
  const int makes = success ? row.value("success", 0) : row.value("fail", 0);
  if (makes > 0) {
    // Has to be taken before the push, while the size is still the position the new product will
    // get.
    outcome.shown.push_back(outcome.made.size());
    outcome.made.push_back({makes, 1});
  }
  // A failure earns the row's mileage points; the balance is not a product.
  const nlohmann::json points = row.value("failMileage", nlohmann::json::object());
  if (!success && points.value("key", 0) > 0 && points.value("count", std::int64_t{0}) > 0) {
    outcome.made.push_back({points.value("key", 0), points.value("count", std::int64_t{0})});
  }
}

void DevFieldFusion::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_fusion_action_req>();
  KVNF::sc_fusion_action_res res;
  res.set_action(req.action());
  res.set_count(req.count());
  // The state test comes before the dispatch, so the other fusion handlers can rely on it. Only a
  // count of one is served; more fusions at a time go through the entries of a batch.
  if (!call.State() || req.count() != 1) {
    Refuse(call, res, kRefused, "not one fusion");
    return;
  }
  switch (req.action()) {
    // These handlers build and send their own answer, so the `res` prepared here is dropped.
    case kServantFusion: OnServantFusion(call); return;
    case kServantMileageFusion:
    case kCostumeMileageFusion: OnMileageFusion(call); return;
    case kBatchCostumeFusion: OnBatchFusion(call); return;
    case kCostumeFusion: break;
    default: Refuse(call, res, kRefused, "not a fusion served"); return;
  }
  const CostumePlan plan = PlanCostumes(call, req.ids());
  if (plan.refused != 0) {
    Refuse(call, res, plan.refused, plan.why);
    return;
  }
  if (!CanPay(call, plan.costs)) {
    Refuse(call, res, kNotEnough, "short currency or material");
    return;
  }
  // The rate is a fraction scaled to the range of the draw: 0.25 gives 2500, so draws 0 to 2499
  // succeed. A rate of 0 never succeeds and a rate of 1 always does.
  const bool success = Draw(call) < static_cast<int>(plan.row->value("rarityUpRate", 0.0) * 10000);
  Outcome outcome;
  AddOutcome(*plan.row, success, outcome);
  const int result =
      DevFieldItems::Exchange(call, plan.costumes, plan.costs, outcome.made, [&](const std::vector<KVNF::InvenItem>& records) {
        KVNF::MakeResult_Unit& unit = *res.add_result_list();
        UseDraws(call, 1);
        unit.set_make_result(success ? kSuccess : kFailure);
        // Uses positions in `made` to pick from `records`, so the two must stay in the same order.
        // Mileage points are in `made` but not in `shown`, and so are left out of the answer.
        for (std::size_t i : outcome.shown) *unit.add_result_items() = records[i];
        engine::Log::Info(kDevFieldFusionTag, "costume fusion of {}: {}", plan.first, success ? "success" : "failure");
        call.Answer(res);
      });
  if (result != 0) Refuse(call, res, result, "the items did not change");
}

// Fuses several sets of costumes as one exchange: all entries are planned and their costs pooled
// first, and a single bad entry refuses the whole batch before any item changes.
void DevFieldFusion::OnBatchFusion(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_fusion_action_req>();
  KVNF::sc_fusion_action_res res;
  res.set_action(req.action());
  res.set_count(req.count());
  if (req.once().empty() || !req.ids().empty()) {
    Refuse(call, res, kRefused, "a batch names its fusions in its entries only");
    return;
  }
  std::vector<CostumePlan> plans;
  std::vector<std::int64_t> costumes;
  std::vector<DevItemCatalog::Count> costs;
  for (const KVNF::cs_fusion_action_req::action_once& once : req.once()) {
    CostumePlan plan = PlanCostumes(call, once.ids());
    // A batch fuses three costumes a time and nothing else.
    if (plan.refused == 0 && plan.costumes.size() != kBatchCostumes) plan.Refuse(kRefused, "a batch entry not of three costumes");
    // The refusal test comes first because `row` can be null in a refused plan; it also keeps the
    // first reason from being replaced.
    if (plan.refused == 0 && plan.row->value("extra", nlohmann::json::object()).value("key", 0) > 0) {
      plan.Refuse(kRefused, "a batch entry of a row with an extra material");
    }
    const DevItemCatalog::Kind* kind = call.Scenario().items.Find(plan.first);
    // A costume kind the catalog does not know has no rarity to compare and passes this test.
    if (plan.refused == 0 && kind && kind->rarity > kBatchTopRarity) {
      plan.Refuse(kRefused, "a batch entry of a grade above magic");
    }
    if (plan.refused != 0) {
      Refuse(call, res, plan.refused, plan.why);
      return;
    }
    costumes.insert(costumes.end(), plan.costumes.begin(), plan.costumes.end());
    costs.insert(costs.end(), plan.costs.begin(), plan.costs.end());
    // The plan is moved only after its costumes and costs have been copied out. Its `row` points
    // into the scenario, so the move does not disturb it.
    plans.push_back(std::move(plan));
  }
  if (!CanPay(call, costs)) {
    Refuse(call, res, kNotEnough, "short currency for the batch");
    return;
  }
  Outcome outcome;
  std::vector<bool> successes;
  std::vector<std::size_t> firstShown;  // per entry, where its products start in outcome.shown
  for (const CostumePlan& plan : plans) {
    // The number of entries already decided is the offset, so the first entry uses the next draw,
    // the second the one after it, and so on. UseDraws then counts them all at once.
    const int draw = Draw(call, successes.size());
    successes.push_back(draw < static_cast<int>(plan.row->value("rarityUpRate", 0.0) * 10000));
    firstShown.push_back(outcome.shown.size());
    AddOutcome(*plan.row, successes.back(), outcome);
  }
  // Closes the last entry's range, so the loop below can read `e + 1` for every entry. Entries
  // showing 1, 0 and 1 products give 0, 1, 1, 2, and the middle one's range is empty.
  firstShown.push_back(outcome.shown.size());
  // Exchange refuses an id named twice, also across entries.
  const int result =
      DevFieldItems::Exchange(call, costumes, costs, outcome.made, [&](const std::vector<KVNF::InvenItem>& records) {
        UseDraws(call, plans.size());
        for (std::size_t e = 0; e < plans.size(); ++e) {
          // Each entry gets its own once result holding one unit, in the order of the request, so
          // the player can match results to entries.
          KVNF::MakeResult_Unit& unit = *res.add_once_result()->add_result_list();
          unit.set_make_result(successes[e] ? kSuccess : kFailure);
          for (std::size_t s = firstShown[e]; s < firstShown[e + 1]; ++s) {
            *unit.add_result_items() = records[outcome.shown[s]];
          }
        }
        engine::Log::Info(kDevFieldFusionTag, "batch costume fusion of {} entries", plans.size());
        call.Answer(res);
      });
  if (result != 0) Refuse(call, res, result, "the items did not change");
}

const nlohmann::json* DevFieldFusion::MileageRowOf(const DevFieldCall& call, int key) {
  const nlohmann::json& fusion = call.Scenario().fusion;
  const auto rows = fusion.find("mileage");
  if (rows == fusion.end() || !rows->is_array()) return nullptr;
  for (const nlohmann::json& row : *rows) {
    if (row.is_object() && row.value("key", 0) == key) return &row;
  }
  return nullptr;
}

void DevFieldFusion::OnMileageFusion(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_fusion_action_req>();
  KVNF::sc_fusion_action_res res;
  res.set_action(req.action());
  res.set_count(req.count());
  res.set_key(req.key());
  const bool servant = req.action() == kServantMileageFusion;
  // A key of 0 or less is not looked up, since a row without a key reads as 0 and would match it.
  const nlohmann::json* row = req.key() > 0 ? MileageRowOf(call, req.key()) : nullptr;
  // A servant's row makes a servant, a costume's row a costume.
  if (!row || row->contains("servant") != servant || (!servant && row->value("makes", 0) <= 0)) {
    Refuse(call, res, kRefused, "no mileage row of this kind");
    return;
  }
  // "balance" is the item key of the points and "points" is how many the row costs. A price of
  // zero is refused just below, so a row lacking either member cannot give its product away.
  const DevItemCatalog::Count points{row->value("balance", 0), row->value("points", std::int64_t{0})};
  if (points.key <= 0 || points.count <= 0) {
    Refuse(call, res, kRefused, "a mileage row without its price");
    return;
  }
  const nlohmann::json made = servant ? row->at("servant") : nlohmann::json::object();
  // The character keeps one servant of a kind: buying one it owns would
  // spend the points for nothing.
  if (servant && DevFieldServant::Owns(call, made.value("actorKey", 0))) {
    Refuse(call, res, kOwned, "the row's servant is owned already");
    return;
  }
  if (!CanPay(call, {points})) {
    Refuse(call, res, kNotEnough, "short mileage points");
    return;
  }
  std::vector<DevItemCatalog::Count> products;
  // A servant is not an inventory item, so its exchange only takes the points and has no products;
  // the servant itself is added in the callback.
  if (!servant) products.push_back({row->value("makes", 0), 1});
  const int result = DevFieldItems::Exchange(call, {points}, products, [&](const std::vector<KVNF::InvenItem>& records) {
    KVNF::MakeResult_Unit& unit = *res.add_result_list();
    unit.set_make_result(kSuccess);
    for (const KVNF::InvenItem& r : records) *unit.add_result_items() = r;
    if (servant) {
      // No servant is given up: the new one joins the character's.
      DevFieldServant::ReplaceByFusion(call, 0, made);
      // This entry only shows the player a card for the servant, with its key and count; it is not
      // one of the exchange's products.
      KVNF::InvenItem& card = *unit.add_result_items();
      card.mutable_item()->set_key(made.value("item", 0));
      card.mutable_item()->set_count(1);
    }
    engine::Log::Info(kDevFieldFusionTag, "mileage fusion of row {}", req.key());
    call.Answer(res);
  });
  if (result != 0) Refuse(call, res, result, "the items did not change");
}

// Fuses one owned servant, paid for with its own soul stones and the row's currency. The servant
// is replaced only on success; a failure still costs the stones and currency but keeps the
// servant.
void DevFieldFusion::OnServantFusion(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_fusion_action_req>();
  KVNF::sc_fusion_action_res res;
  res.set_action(req.action());
  res.set_count(req.count());
  res.set_actor_key(req.actor_key());
  const nlohmann::json* servant = DevFieldServant::Owned(call, req.actor_key());
  if (!servant) {
    Refuse(call, res, kNotHeld, "a servant not owned");
    return;
  }
  const nlohmann::json* row = ServantRowOf(call, req.actor_key());
  const int stoneKey = servant->value("stoneItem", 0);
  // The stone's key comes from the owned servant while the number of stones comes from the row, so
  // both are needed. A servant without a rank counts as rank 1.
  if (!row || stoneKey <= 0 || servant->value("rank", 1) <= kServantRankBelowFusion) {
    Refuse(call, res, kRefused, "no fusion for this servant or rank");
    return;
  }
  if (servant->value("rarity", std::string()) == kTopRarity) {
    Refuse(call, res, kRefused, "a mythic servant fuses into nothing higher");
    return;
  }
  std::vector<DevItemCatalog::Count> taken{{stoneKey, row->value("stones", std::int64_t{0})}};
  if (row->value("requiredItemkey", 0) > 0) {
    taken.push_back({row->value("requiredItemkey", 0), row->value("itemCount", std::int64_t{0})});
  }
  for (const DevItemCatalog::Count& cost : taken) {
    if (DevFieldItems::Holding(call, cost.key) < cost.count) {
      Refuse(call, res, kNotEnough, "short soul stones or currency");
      return;
    }
  }
  const bool success = Draw(call) < static_cast<int>(row->value("rarityUpRate", 0.0) * 10000);
  // Copied, like the actor key below, so that the callback does not read through the pointer to
  // the owned servant while that servant is being replaced.
  const nlohmann::json makes = row->value("makes", nlohmann::json::object());
  const int used = req.actor_key();
  Outcome outcome;
  AddOutcome(*row, success, outcome);
  // The records go unused: what a failure earns is credited without being shown, and a success
  // shows the new servant's card built below.
  const int result = DevFieldItems::Exchange(call, taken, outcome.made, [&](const std::vector<KVNF::InvenItem>&) {
    UseDraws(call, 1);
    KVNF::MakeResult_Unit& unit = *res.add_result_list();
    unit.set_make_result(success ? kSuccess : kFailure);
    if (success) {
      // The old servant is swapped inside the callback, so it is not lost when the exchange is
      // refused. Its key is also put in the answer as one to remove.
      DevFieldServant::ReplaceByFusion(call, used, makes);
      res.add_del_sm_actor_keys(used);
      KVNF::InvenItem& made = *unit.add_result_items();
      made.mutable_item()->set_key(makes.value("item", 0));
      made.mutable_item()->set_count(1);
    }
    engine::Log::Info(kDevFieldFusionTag, "servant fusion of {}: {}", used, success ? "success" : "failure");
    call.Answer(res);
  });
  if (result != 0) Refuse(call, res, result, "the items did not change");
}

namespace {

// Throws, naming the member, when `object` has `name` and it is not what
// the handlers read there.
void CheckWhole(const nlohmann::json& object, const char* name) {
  // The limits span the whole 64-bit range, so this tests the type and not the size of the value.
  engine::Json::IntegerMember(object, name, 0, std::numeric_limits<std::int64_t>::min(),
                              std::numeric_limits<std::int64_t>::max());
}

void CheckWholes(const nlohmann::json& object, std::initializer_list<const char*> names) {
  for (const char* name : names) CheckWhole(object, name);
}

// Takes the JSON type test as a member pointer, so one helper covers texts, lists and numbers. An
// absent member passes, since the handlers have a default for it.
void CheckKind(const nlohmann::json& object, const char* name, bool (nlohmann::json::*is)() const noexcept,
               const char* kind) {
  const auto it = object.find(name);
  if (it != object.end() && !((*it).*is)()) throw std::runtime_error(std::string("\"") + name + "\" is not " + kind);
}

// Hands the value back so the test can be wrapped around an argument, as the callers below do.
const nlohmann::json& CheckObject(const nlohmann::json& value, const std::string& what) {
  if (!value.is_object()) throw std::runtime_error(what + " is not an object");
  return value;
}

// Covers the nested key and count pairs, such as a row's extra material. An absent pair is fine,
// but one that is present has to be an object.
void CheckCount(const nlohmann::json& row, const char* name) {
  if (!row.contains(name)) return;
  CheckWholes(CheckObject(row.at(name), std::string("\"") + name + "\""), {"key", "count"});
}

// Shared by the "makes" of a servant row and the "servant" of a mileage row, as both are given to
// DevFieldServant::ReplaceByFusion.
void CheckServant(const nlohmann::json& servant) {
  CheckWholes(CheckObject(servant, "a servant made"), {"actorKey", "item", "hp", "stoneItem"});
  CheckKind(servant, "nameKey", &nlohmann::json::is_string, "a text");
}

// Each of the part's `name` rows, which must be objects, through `check`.
template <class Check>
void CheckRows(const nlohmann::json& fusion, const char* name, Check check) {
  const auto rows = fusion.find(name);
  if (rows == fusion.end()) return;
  if (!rows->is_array()) throw std::runtime_error(std::string("\"") + name + "\" is not a list");
  for (std::size_t i = 0; i < rows->size(); ++i) {
    // Counts rows from 1, so the first row of the list is reported as row 1.
    const std::string where = std::string("\"") + name + "\" row " + std::to_string(i + 1);
    try {
      check(CheckObject((*rows)[i], where));
    } catch (const std::exception& e) {
      // Caught and thrown again to put the list and row in front, since the inner checks only know
      // the member's name.
      throw std::runtime_error(where + ": " + e.what());
    }
  }
}

}  // namespace

// Reports a bad part by throwing, unlike CheckState, which returns false with a reason. Without it
// a wrong type would only show when a player's request reads that row. Values are not judged here,
// only types; the handlers refuse rows that lack what they need.
void DevFieldFusion::CheckScenario(const nlohmann::json& fusion) {
  CheckObject(fusion, "the part");
  CheckWhole(fusion, "seed");
  // Has to pass before the loop below, which takes for granted that "info" is a list.
  CheckKind(fusion, "info", &nlohmann::json::is_array, "a list");
  for (const nlohmann::json& key : fusion.value("info", nlohmann::json::array())) {
    if (!key.is_number_integer()) throw std::runtime_error("\"info\" holds a value that is not a whole number");
  }
  CheckRows(fusion, "rows", [](const nlohmann::json& row) {
    CheckKind(row, "stringKey", &nlohmann::json::is_string, "a text");
    CheckWholes(row, {"costumes", "requiredItemkey", "itemCount", "success", "fail"});
    // Any number is accepted, so a rate may be written as 1 as well as 1.0.
    CheckKind(row, "rarityUpRate", &nlohmann::json::is_number, "a number");
    CheckCount(row, "extra");
    CheckCount(row, "failMileage");
  });
  CheckRows(fusion, "servants", [](const nlohmann::json& row) {
    CheckWholes(row, {"actorKey", "stones", "requiredItemkey", "itemCount"});
    CheckKind(row, "rarityUpRate", &nlohmann::json::is_number, "a number");
    if (row.contains("makes")) CheckServant(row.at("makes"));
    CheckCount(row, "failMileage");
  });
  CheckRows(fusion, "mileage", [](const nlohmann::json& row) {
    CheckWholes(row, {"key", "balance", "points", "makes"});
    if (row.contains("servant")) CheckServant(row.at("servant"));
  });
}

}  // namespace devfield
