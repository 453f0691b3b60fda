#include "tools/devfield/DevFieldFusion.h"

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Log.h"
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
  if (part.is_object() && (!part.contains("draws") || part.at("draws").is_number_unsigned())) return true;
  if (why) *why = "the fusion part is not an object with a count of draws";
  return false;
}

int DevFieldFusion::Draw(const DevFieldCall& call) {
  nlohmann::json& part = call.Part(kFeature);
  const std::uint64_t draws = part.value("draws", std::uint64_t{0});
  part["draws"] = draws + 1;
  std::mt19937 random(static_cast<std::uint32_t>(call.Scenario().fusion.value("seed", 1)) +
                      static_cast<std::uint32_t>(draws));
  return static_cast<int>(random() % 10000);
}

const nlohmann::json* DevFieldFusion::RowOf(const DevFieldCall& call, int key) {
  const nlohmann::json& fusion = call.Scenario().fusion;
  const auto rows = fusion.find("rows");
  if (rows == fusion.end() || !rows->is_array()) return nullptr;
  for (const nlohmann::json& row : *rows) {
    if (row.value("stringKey", std::string()) == std::to_string(key)) return &row;
  }
  return nullptr;
}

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
  if (req.type() == 1) {
    for (const nlohmann::json& key : call.Scenario().fusion.value("info", nlohmann::json::array())) {
      if (key.is_number_integer()) res.add_item_keys(key.get<int>());
    }
  }
  call.Answer(res);
}

void DevFieldFusion::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_fusion_action_req>();
  KVNF::sc_fusion_action_res res;
  res.set_action(req.action());
  res.set_count(req.count());
  if (call.State() && req.action() == kServantFusion && req.count() == 1) {
    OnServantFusion(call);
    return;
  }
  if (!call.State() || req.action() != kCostumeFusion || req.count() != 1) {
    Refuse(call, res, kRefused, "not a single costume fusion");
    return;
  }
  std::vector<std::int64_t> costumes;
  std::vector<std::int64_t> extras;  // the keys of the extra materials named
  for (const KVNF::InvenItemId& id : req.ids()) {
    if (id.inven_type() == kCostumeInven) {
      costumes.push_back(id.item_id());
    } else if (id.inven_type() == 0) {
      extras.push_back(id.item_id());
    } else {
      Refuse(call, res, kRefused, "an item of another inventory");
      return;
    }
  }
  int first = 0;
  for (std::int64_t id : costumes) {
    const int held = DevFieldItems::HeldKeyIn(call, id, kCostumeInven);
    if (held == 0) {
      Refuse(call, res, kNotHeld, "a costume not held");
      return;
    }
    if (first == 0) first = held;
    if (held != first) {
      Refuse(call, res, kRefused, "costumes of different kinds");
      return;
    }
  }
  const nlohmann::json* row = costumes.empty() ? nullptr : RowOf(call, first);
  if (!row) {
    Refuse(call, res, kRefused, "no fusion row");
    return;
  }
  const nlohmann::json extra = row->value("extra", nlohmann::json::object());
  const int extraKey = extra.value("key", 0);
  const int wanted = row->value("costumes", extraKey > 0 ? 2 : 3);
  if (static_cast<int>(costumes.size()) != wanted || extras.size() != (extraKey > 0 ? 1u : 0u) ||
      (extraKey > 0 && extras[0] != extraKey)) {
    Refuse(call, res, kRefused, "not the row's costumes and material");
    return;
  }
  std::vector<DevItemCatalog::Count> taken;
  if (extraKey > 0) taken.push_back({extraKey, extra.value("count", std::int64_t{1})});
  if (row->value("requiredItemkey", 0) > 0) {
    taken.push_back({row->value("requiredItemkey", 0), row->value("itemCount", std::int64_t{0})});
  }
  for (const DevItemCatalog::Count& cost : taken) {
    if (DevFieldItems::Holding(call, cost.key) < cost.count) {
      Refuse(call, res, kNotEnough, "short currency or material");
      return;
    }
  }
  const bool success = Draw(call) < static_cast<int>(row->value("rarityUpRate", 0.0) * 10000);
  const int makes = success ? row->value("success", 0) : row->value("fail", 0);
  std::vector<DevItemCatalog::Count> made;
  if (makes > 0) made.push_back({makes, 1});
  const int result = DevFieldItems::Exchange(call, costumes, taken, made, [&](const std::vector<KVNF::InvenItem>& records) {
    KVNF::MakeResult_Unit& unit = *res.add_result_list();
    unit.set_make_result(success ? kSuccess : kFailure);
    for (const KVNF::InvenItem& r : records) *unit.add_result_items() = r;
    engine::Log::Info(kDevFieldFusionTag, "costume fusion of {}: {}", first, success ? "success" : "failure");
    call.Answer(res);
  });
  if (result != 0) Refuse(call, res, result, "the items did not change");
}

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
  const nlohmann::json makes = row->value("makes", nlohmann::json::object());
  const int used = req.actor_key();
  const int result = DevFieldItems::Exchange(call, taken, {}, [&](const std::vector<KVNF::InvenItem>&) {
    KVNF::MakeResult_Unit& unit = *res.add_result_list();
    unit.set_make_result(success ? kSuccess : kFailure);
    if (success) {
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

}  // namespace devfield
