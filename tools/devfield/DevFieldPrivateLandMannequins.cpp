/*
 * Lets mannequins on a private land wear items of the owner and shows them there as actors. The
 * character's part maps each object id to the item ids it wears; OnAction rewrites that list, Fill
 * and the answers turn it into item records, and WornItems gathers the ids of all mannequins for
 * other code. Register hooks the actors into two answers: the relay start brings those already
 * standing, and an accepted temporary save pushes the ones it placed. Both stay silent unless the
 * session is in the land's capsule.
 */
#include "tools/devfield/DevFieldPrivateLandMannequins.h"

#include <algorithm>
#include <optional>

#include "net/connector/records/channel.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateLand.h"
#include "tools/devfield/DevFieldPrivateLandCrops.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {
namespace land_mannequins {

using Json = nlohmann::json;

// Gives a live reference into the character's part and turns anything but an object into an empty
// one, so callers can index it by id.
Json& Worn(const DevFieldCall& call) {
  Json& part = call.Part(DevFieldPrivateLandMannequins::kFeature);
  if (!part.is_object()) part = Json::object();
  return part;
}

// Unlike the machines, mannequins are a plain array of structure keys, so the key is compared as a
// number with each element.
bool IsMannequin(const DevFieldCall& call, int structureKey) {
  const Json& land = DevFieldPrivateLand::Land(call);
  if (!land.contains("mannequins") || !land.at("mannequins").is_array()) return false;
  const Json& keys = land.at("mannequins");
  return std::any_of(keys.begin(), keys.end(), [structureKey](const Json& k) { return k == structureKey; });
}

// No entry and an empty list both mean that the mannequin wears nothing.
std::vector<std::int64_t> WornBy(const DevFieldCall& call, int id) {
  const Json& worn = Worn(call);
  const auto pieces = worn.find(std::to_string(id));
  return pieces != worn.end() ? pieces->get<std::vector<std::int64_t>>() : std::vector<std::int64_t>{};
}

constexpr int kTemporarySave = 4;

// A land without a capsule matches no session; without the empty check it would match a session
// whose capsule is empty too.
bool InLand(const DevFieldCall& call) {
  const std::string capsule = DevFieldPrivateLand::Land(call).value("capsule", std::string());
  return !capsule.empty() && call.Session().capsule == capsule;
}

// The mannequin's actor in its land; none when the land names no actor.
std::optional<KVNF::PC> ActorOf(const DevFieldCall& call, const Json& object) {
  const Json& land = DevFieldPrivateLand::Land(call);
  if (!land.contains("mannequinActor") || !land.at("mannequinActor").is_object()) return std::nullopt;
  const Json& actor = land.at("mannequinActor");
  const int id = object.value("id", 0);
  KVNF::PC pc;
  // The id is offset by the base shared with the crops code, while the guid uses the bare object
  // id: object 6 becomes "ho@6".
  pc.set_id(DevFieldPrivateLandCrops::kActorBase + id);
  pc.set_guid("ho@" + std::to_string(id));
  pc.set_name("Mannequin");
  pc.set_key(actor.value("actor", 0));
  pc.set_type(actor.value("type", 0));
  pc.set_level(1);
  pc.set_scale(1);
  *pc.mutable_pos()->mutable_current_pos() = DevFieldPrivateLandCrops::TileCentre(call, object);
  // Set after the position is assigned, because that assignment replaces the whole message and
  // would wipe the angle.
  pc.mutable_pos()->mutable_current_pos()->set_degree(static_cast<float>(object.value("rotate", 0)));
  return pc;
}

}  // namespace land_mannequins
}  // namespace

// The handlers cast the answer without a check, so each must stay registered under the name of the
// message it casts to.
void DevFieldPrivateLandMannequins::Register(DevFieldRegistry& registry) {
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStartAnswer);
  registry.AddAnswerPart("sc_housing_action_res", OnHousingAnswer);
  registry.AddState(kFeature, CheckState);
}

void DevFieldPrivateLandMannequins::OnRelayStartAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto& res = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  if (!land_mannequins::InLand(call)) return;
  for (const nlohmann::json& object : DevFieldPrivateLand::Objects(call)) {
    if (!land_mannequins::IsMannequin(call, object.value("key", 0))) continue;
    if (const auto pc = land_mannequins::ActorOf(call, object)) *res.add_pc() = *pc;
  }
}

// An accepted temporary save sets up the mannequins it placed.
void DevFieldPrivateLandMannequins::OnHousingAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  const auto& res = static_cast<const KVNF::sc_housing_action_res&>(answer);
  // Other actions, refused saves and sessions outside the land announce nobody.
  if (res.action() != land_mannequins::kTemporarySave || res.result() != 0 || !land_mannequins::InLand(call)) return;
  const auto& req = call.Request<KVNF::cs_housing_action_req>();
  KVNF::sc_channel_add_push add;
  add.set_timestamp(DevFieldWorld::NowMs());
  // Walks the land's objects instead of the request, so the actor is built from the stored object;
  // the request only tells which ids are new.
  for (const nlohmann::json& object : DevFieldPrivateLand::Objects(call)) {
    const int id = object.value("id", 0);
    const bool added = std::any_of(req.add_housing_data().begin(), req.add_housing_data().end(),
                                   [id](const auto& a) { return a.data().uniqueid() == id; });
    if (!added || !land_mannequins::IsMannequin(call, object.value("key", 0))) continue;
    if (const auto pc = land_mannequins::ActorOf(call, object)) *add.add_pc() = *pc;
  }
  // A save that placed no mannequin sends no empty push.
  if (add.pc_size() > 0) call.Push(add, 1);
}

bool DevFieldPrivateLandMannequins::CheckState(const nlohmann::json& part, std::string* why) {
  bool ok = part.is_object();
  if (ok) {
    for (const auto& [id, pieces] : part.items()) {
      // Once `ok` is false the chain stops at its first term, so later entries are not inspected.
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
  // Starts from what the mannequin wears now, which is the answer for an inform; the two changing
  // actions replace it below.
  std::vector<std::int64_t> pieces = land_mannequins::WornBy(call, id);
  if (req.action() == kActionChange) {
    std::vector<std::int64_t> takenOff;
    // When taking the set off fails, the function returns before the stored list is written, so
    // the mannequin keeps what it wore.
    const int result = DevFieldItems::TakeOffWorn(call, takenOff);
    if (result == DevFieldItems::kFull) return kResultInvenOver;
    if (result != 0) return kResultConditions;
    // The new set replaces the old one instead of joining it, and the old pieces then no longer
    // show up in WornItems.
    pieces = takenOff;
  } else if (req.action() == kActionDetachAll) {
    pieces.clear();
  }
  // Detaching stores an empty list and keeps the entry. An inform writes nothing.
  if (req.action() != kActionInform) land_mannequins::Worn(call)[std::to_string(id)] = pieces;
  for (const KVNF::InvenItem& record : DevFieldItems::Records(call, pieces)) {
    *res.add_equipped_item_detail() = record;
    *res.add_equipped_items() = record.item();
  }
  return 0;
}

// Reads the part directly and skips anything of the wrong type, so it neither creates the part nor
// throws on a malformed one.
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

// Unlike the machines there is nothing to refund: dropping the entry is enough, because WornItems
// then stops listing its pieces.
void DevFieldPrivateLandMannequins::Forget(const DevFieldCall& call, const nlohmann::json& objects) {
  nlohmann::json& worn = land_mannequins::Worn(call);
  std::vector<std::string> gone;
  for (const auto& [id, pieces] : worn.items()) {
    // The object id is turned into text for the comparison, so the stored key never has to be
    // parsed.
    const bool stands = std::any_of(objects.begin(), objects.end(), [&id](const nlohmann::json& o) {
      return o.is_object() && std::to_string(o.value("id", 0)) == id;
    });
    if (!stands) gone.push_back(id);
  }
  // Erased in a second pass, since erasing inside the walk would invalidate its iterator.
  for (const std::string& id : gone) worn.erase(id);
}

void DevFieldPrivateLandMannequins::Fill(const DevFieldCall& call, const nlohmann::json& object,
                                         KVNF::PCControlPrivateStage_State_Items& item) {
  // Items of other structures get no equipped list.
  if (!land_mannequins::IsMannequin(call, object.value("key", 0))) return;
  for (const KVNF::InvenItem& record :
       DevFieldItems::Records(call, land_mannequins::WornBy(call, object.value("id", 0)))) {
    *item.add_equipped_items() = record;
  }
}

}  // namespace devfield
