#include "tools/devfield/DevFieldPrivateLandMannequins.h"

#include <algorithm>

#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateLand.h"

namespace devfield {

namespace {
namespace land_mannequins {

using Json = nlohmann::json;

Json& Worn(const DevFieldCall& call) {
  Json& part = call.Part(DevFieldPrivateLandMannequins::kFeature);
  if (!part.is_object()) part = Json::object();
  return part;
}

bool IsMannequin(const DevFieldCall& call, int structureKey) {
  const Json& land = DevFieldPrivateLand::Land(call);
  if (!land.contains("mannequins") || !land.at("mannequins").is_array()) return false;
  const Json& keys = land.at("mannequins");
  return std::any_of(keys.begin(), keys.end(), [structureKey](const Json& k) { return k == structureKey; });
}

std::vector<std::int64_t> WornBy(const DevFieldCall& call, int id) {
  const Json& worn = Worn(call);
  const auto pieces = worn.find(std::to_string(id));
  return pieces != worn.end() ? pieces->get<std::vector<std::int64_t>>() : std::vector<std::int64_t>{};
}

}  // namespace land_mannequins
}  // namespace

bool DevFieldPrivateLandMannequins::CheckState(const nlohmann::json& part, std::string* why) {
  bool ok = part.is_object();
  if (ok) {
    for (const auto& [id, pieces] : part.items()) {
      ok = ok && !id.empty() && id.size() < 10 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }) && pieces.is_array() &&
           std::all_of(pieces.begin(), pieces.end(), [](const nlohmann::json& p) { return p.is_number_integer(); });
    }
  }
  if (!ok && why) *why = "\"privatelandmannequins\" maps object ids (decimal) to arrays of item ids";
  return ok;
}

int DevFieldPrivateLandMannequins::OnAction(DevFieldCall& call, const KVNF::cs_housing_action_req& req,
                                            const nlohmann::json& objects, KVNF::sc_housing_action_res& res) {
  const int id = req.target_unique_id();
  const auto object = std::find_if(objects.begin(), objects.end(),
                                   [id](const nlohmann::json& o) { return o.is_object() && o.value("id", 0) == id; });
  if (object == objects.end() || !land_mannequins::IsMannequin(call, object->value("key", 0))) return kResultNotFound;
  std::vector<std::int64_t> pieces = land_mannequins::WornBy(call, id);
  if (req.action() == kActionChange) {
    std::vector<std::int64_t> takenOff;
    const int result = DevFieldItems::TakeOffWorn(call, takenOff);
    if (result == DevFieldItems::kFull) return kResultInvenOver;
    if (result != 0) return kResultConditions;
    pieces = takenOff;
  } else if (req.action() == kActionDetachAll) {
    pieces.clear();
  }
  if (req.action() != kActionInform) land_mannequins::Worn(call)[std::to_string(id)] = pieces;
  for (const KVNF::InvenItem& record : DevFieldItems::Records(call, pieces)) {
    *res.add_equipped_item_detail() = record;
    *res.add_equipped_items() = record.item();
  }
  return 0;
}

std::vector<std::int64_t> DevFieldPrivateLandMannequins::WornItems(const DevFieldCall& call) {
  std::vector<std::int64_t> ids;
  const nlohmann::json& part = call.Part(kFeature);
  if (!part.is_object()) return ids;
  for (const auto& [id, pieces] : part.items()) {
    if (!pieces.is_array()) continue;
    for (const nlohmann::json& piece : pieces) {
      if (piece.is_number_integer()) ids.push_back(piece.get<std::int64_t>());
    }
  }
  return ids;
}

void DevFieldPrivateLandMannequins::Forget(const DevFieldCall& call, const nlohmann::json& objects) {
  nlohmann::json& worn = land_mannequins::Worn(call);
  std::vector<std::string> gone;
  for (const auto& [id, pieces] : worn.items()) {
    const bool stands = std::any_of(objects.begin(), objects.end(), [&id](const nlohmann::json& o) {
      return o.is_object() && std::to_string(o.value("id", 0)) == id;
    });
    if (!stands) gone.push_back(id);
  }
  for (const std::string& id : gone) worn.erase(id);
}

void DevFieldPrivateLandMannequins::Fill(const DevFieldCall& call, const nlohmann::json& object,
                                         KVNF::PCControlPrivateStage_State_Items& item) {
  if (!land_mannequins::IsMannequin(call, object.value("key", 0))) return;
  for (const KVNF::InvenItem& record :
       DevFieldItems::Records(call, land_mannequins::WornBy(call, object.value("id", 0)))) {
    *item.add_equipped_items() = record;
  }
}

}  // namespace devfield
