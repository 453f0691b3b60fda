/*
 * Keeps one planting time for each crop object in the character's part and works out gauge,
 * ripeness and remaining growth from it. An answered temporary save matches those times to the
 * land's objects, a relay start sends the planted crops again, and a gather of a full gauge pays
 * the harvest and resets the time. Each of these paths starts a timer that carries the planting
 * time it was started for, so a timer whose crop was replanted or removed does nothing. The save
 * must have changed the land's objects before its answer gets here, because they are read from
 * DevFieldPrivateLand at that moment.
 */
#include "tools/devfield/DevFieldPrivateLandCrops.h"

#include <algorithm>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldPrivateLand.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;

constexpr int kDevFieldPrivateLandCropsActionTemporarySave = 4;
constexpr float kTileSize = 0.5f;

const Json& DevFieldPrivateLandCropsLand(const DevFieldCall& call) { return DevFieldPrivateLand::Land(call); }

// Returns a copy, so callers can hold iterators into the objects without depending on the part
// that Objects refers to.
Json DevFieldPrivateLandCropsObjects(const DevFieldCall& call) { return DevFieldPrivateLand::Objects(call); }

// Object id (as text) to the millisecond of the timers' clock it was planted.
Json& Planted(const DevFieldCall& call) {
  // A null or misshapen part is replaced here, so callers can index "planted" without checks. They
  // write through the returned reference and must call MarkChanged themselves.
  Json& part = call.Part(DevFieldPrivateLandCrops::kFeature);
  if (!part.is_object()) part = Json::object();
  if (!part.contains("planted") || !part.at("planted").is_object()) part["planted"] = Json::object();
  return part["planted"];
}

// Growth since planting, held between 0 and growMs: with growMs 400 and a planting at 1000, the
// clock at 1250 gives 250 and at 1700 gives 400. A crop is ripe when this equals growMs, so a kind
// without growMs is ripe at once. growMs must not be negative, since std::clamp needs its low
// bound no higher than its high one.
std::int64_t Elapsed(const DevFieldWorld& world, const Json& kind, std::int64_t since) {
  const std::int64_t grow = kind.value("growMs", std::int64_t{0});
  return std::clamp<std::int64_t>(world.TimerNowMs() - since, 0, grow);
}

void SetGauge(const DevFieldWorld& world, KVNF::PCGauge& gauge, const Json& kind, std::int64_t since) {
  gauge.set_type(1);
  gauge.set_duration(Elapsed(world, kind, since));
  gauge.set_total_duration(kind.value("growMs", std::int64_t{0}));
}

KVNF::PC CropRecord(const DevFieldCall& call, const Json& object, const Json& kind, std::int64_t since) {
  const int id = object.value("id", 0);
  KVNF::PC pc;
  // Object 9 becomes actor 880009. OnGather subtracts the same base to find the object again, so
  // both must use kActorBase.
  pc.set_id(DevFieldPrivateLandCrops::kActorBase + id);
  pc.set_guid("ho@" + std::to_string(id));
  pc.set_name("Crop");
  pc.set_key(kind.value("actor", 0));
  pc.set_type(kind.value("type", 0));
  pc.set_level(1);
  pc.set_scale(1);
  *pc.mutable_pos()->mutable_current_pos() = DevFieldPrivateLandCrops::TileCentre(call, object);
  SetGauge(call.World(), *pc.mutable_gauge_state(), kind, since);
  pc.mutable_interaction_state()->mutable_housing_crops()->set_drop_id(kind.value("drop", 0));
  return pc;
}

// The empty check matters: without it a land that names no capsule would match a session whose
// capsule is also empty.
bool InLand(const DevFieldCall& call) {
  const std::string capsule = DevFieldPrivateLandCropsLand(call).value("capsule", std::string());
  return !capsule.empty() && call.Session().capsule == capsule;
}

void StartRipening(const DevFieldCall& call, int objectId, const Json& kind, std::int64_t since);

std::vector<DevItemCatalog::Count> Harvest(const Json& kind) {
  std::vector<DevItemCatalog::Count> harvest;
  for (const Json& h : kind.value("harvest", Json::array())) harvest.push_back({h.value("key", 0), h.value("count", std::int64_t{0})});
  return harvest;
}

// The gauge of a crop, as a change of its actor.
void PushGauge(const DevFieldCall& call, int objectId, const Json& kind, std::int64_t since) {
  KVNF::sc_channel_update_push push;
  // Two clocks are in play: the push is stamped with NowMs, while planting times and gauges use
  // TimerNowMs. A planting time taken from NowMs would give wrong gauges.
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCUpdate& update = *push.add_pcupdate();
  update.set_id(DevFieldPrivateLandCrops::kActorBase + objectId);
  SetGauge(call.World(), *update.mutable_gauge_state(), kind, since);
  update.mutable_update_interaction_state()->add_update_housing_crops()->set_drop_id(kind.value("drop", 0));
  call.Push(push, 1);
}

// Waits for the growth still missing, so it serves a new crop and one that is half grown: growMs
// 400 with 250 elapsed starts a timer of 150. A crop that is already full gets 0.
void StartRipening(const DevFieldCall& call, int objectId, const Json& kind, std::int64_t since) {
  const std::int64_t left = kind.value("growMs", std::int64_t{0}) - Elapsed(call.World(), kind, since);
  // The callback holds copies of the kind and the planting time, because it runs after this call
  // and its references are gone.
  call.World().StartTimer(call.Session(), "crop-" + std::to_string(objectId), static_cast<int>(std::max<std::int64_t>(left, 0)),
                          [objectId, kind, since](DevFieldCall& later) {
                            // The planting time identifies the planting this timer belongs to.
                            // After a gather replants the crop, or a save removes it (read as -1),
                            // the values differ and the old timer must not announce a ripe crop.
                            if (Planted(later).value(std::to_string(objectId), std::int64_t{-1}) != since) return;
                            // Ripening needs no push to be true: an owner who is elsewhere gets
                            // the full gauge from the next relay start in the land.
                            if (InLand(later)) PushGauge(later, objectId, kind, since);
                          });
}

}  // namespace

void DevFieldPrivateLandCrops::Register(DevFieldRegistry& registry) {
  registry.AddAnswerPart("sc_housing_action_res", OnHousingAnswer);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStartAnswer);
  registry.AddAction(kGatherAction, OnGather);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldPrivateLandCrops::CheckState(const Json& part, std::string* why) {
  // A part without "planted" passes, since Planted adds the map on first use.
  if (part.is_object() && (!part.contains("planted") || part.at("planted").is_object())) return true;
  if (why) *why = "\"privatelandcrops\" is an object whose \"planted\" is an object";
  return false;
}

// The pointer leads into the land's own JSON, so it must not outlive it. Null also serves as the
// test for an object that is no crop.
const Json* DevFieldPrivateLandCrops::Kind(const DevFieldCall& call, int structureKey) {
  const Json& land = DevFieldPrivateLandCropsLand(call);
  if (!land.contains("crops") || !land.at("crops").is_array()) return nullptr;
  for (const Json& kind : land.at("crops")) {
    if (kind.value("key", 0) == structureKey) return &kind;
  }
  return nullptr;
}

// Half a tile is added before scaling to reach the middle: origin x 96 and tile 2 give 96 + 2.5 *
// 0.5 = 97.25. The height is the origin's, whatever the tile's y is. Both arrays need three
// numbers, as at() throws on a shorter one.
KVNF::Position DevFieldPrivateLandCrops::TileCentre(const DevFieldCall& call, const Json& object) {
  const Json origin = DevFieldPrivateLandCropsLand(call).value("tileOrigin", Json::array({0, 0, 0}));
  const Json tile = object.value("tile", Json::array({0, 0, 0}));
  KVNF::Position at;
  at.set_x(origin.at(0).get<float>() + (tile.at(0).get<float>() + 0.5f) * kTileSize);
  at.set_y(origin.at(1).get<float>());
  at.set_z(origin.at(2).get<float>() + (tile.at(2).get<float>() + 0.5f) * kTileSize);
  return at;
}

std::vector<DevItemCatalog::Count> DevFieldPrivateLandCrops::HarvestOfDrop(const DevFieldCall& call, int dropId) {
  const Json& land = DevFieldPrivateLandCropsLand(call);
  // Drop id 0 is turned away first, because a crop kind without "drop" reads as 0 and would
  // otherwise match.
  if (dropId == 0 || !land.contains("crops") || !land.at("crops").is_array()) return {};
  for (const Json& kind : land.at("crops")) {
    if (kind.value("drop", 0) == dropId) return Harvest(kind);
  }
  return {};
}

// An accepted temporary save plants the crops it placed and forgets those
// it took away.
void DevFieldPrivateLandCrops::OnHousingAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  // The cast is unchecked and relies on Register tying this handler to sc_housing_action_res.
  const auto& res = static_cast<const KVNF::sc_housing_action_res&>(answer);
  if (res.action() != kDevFieldPrivateLandCropsActionTemporarySave) return;
  Json& planted = Planted(call);
  const Json objects = DevFieldPrivateLandCropsObjects(call);
  for (auto it = planted.begin(); it != planted.end();) {
    const int id = std::stoi(it.key());
    const bool kept = std::any_of(objects.begin(), objects.end(), [id](const Json& o) { return o.value("id", 0) == id; });
    // erase returns the iterator after the removed entry, so the loop advances in one place
    // whether the entry stays or goes.
    it = kept ? std::next(it) : planted.erase(it);
  }
  KVNF::sc_channel_add_push add;
  add.set_timestamp(DevFieldWorld::NowMs());
  for (const Json& object : objects) {
    const Json* kind = Kind(call, object.value("key", 0));
    const std::string id = std::to_string(object.value("id", 0));
    // A crop that already has a planting time keeps it, so moving it to another tile does not
    // restart its growth. Crops standing from the scenario without a time are planted here too.
    if (!kind || planted.contains(id)) continue;
    const std::int64_t now = call.World().TimerNowMs();
    // Stored before the timer starts, since the timer compares its own planting time with this
    // entry.
    planted[id] = now;
    *add.add_pc() = CropRecord(call, object, *kind, now);
    StartRipening(call, object.value("id", 0), *kind, now);
  }
  call.World().MarkChanged();
  // Planting counts even when the owner is outside the land; just the push is left out.
  if (add.pc_size() > 0 && InLand(call)) call.Push(add, 1);
}

void DevFieldPrivateLandCrops::OnRelayStartAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto& res = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  if (!InLand(call)) return;
  const Json& planted = Planted(call);
  for (const Json& object : DevFieldPrivateLandCropsObjects(call)) {
    const Json* kind = Kind(call, object.value("key", 0));
    const std::string id = std::to_string(object.value("id", 0));
    // A crop object with no planting time yet is not shown; the next temporary save plants it.
    if (!kind || !planted.contains(id)) continue;
    const std::int64_t since = planted.at(id).get<std::int64_t>();
    *res.add_pc() = CropRecord(call, object, *kind, since);
    StartRipening(call, object.value("id", 0), *kind, since);
  }
}

void DevFieldPrivateLandCrops::OnGather(DevFieldCall& call) {
  const std::int64_t target = call.Request<KVNF::cs_channel_action_req>().command().target_id();
  // Rejecting the base itself as well keeps the object id at 1 or more.
  if (target <= kActorBase || !InLand(call)) return;
  const int objectId = static_cast<int>(target - kActorBase);
  Json& planted = Planted(call);
  const std::string id = std::to_string(objectId);
  if (!planted.contains(id)) return;
  const Json objects = DevFieldPrivateLandCropsObjects(call);
  auto object = std::find_if(objects.begin(), objects.end(), [objectId](const Json& o) { return o.value("id", 0) == objectId; });
  const Json* kind = object != objects.end() ? Kind(call, object->value("key", 0)) : nullptr;
  const std::int64_t since = planted.at(id).get<std::int64_t>();
  if (!kind || Elapsed(call.World(), *kind, since) < kind->value("growMs", std::int64_t{0})) return;
  const std::vector<DevItemCatalog::Count> harvest = Harvest(*kind);
  // The harvest goes into the bag before the crop is reset, so an exchange that does not return 0
  // leaves the crop ripe and it can be gathered again.
  if (DevFieldItems::Exchange(call, {}, harvest, [](const std::vector<KVNF::InvenItem>&) {}) != 0) return;
  const std::int64_t now = call.World().TimerNowMs();
  planted[id] = now;
  call.World().MarkChanged();
  PushGauge(call, objectId, *kind, now);
  StartRipening(call, objectId, *kind, now);
}

}  // namespace devfield
