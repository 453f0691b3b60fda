#include "tools/devfield/DevFieldPrivateLand.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldPrivateLandInfo.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

using Json = nlohmann::json;

constexpr int kActionEditStart = 1;
constexpr int kActionSaveAndExit = 2;
constexpr int kActionExit = 3;
constexpr int kActionTemporarySave = 4;
constexpr int kActionRemoveAll = 6;
constexpr int kRootObject = 1;

const Json& DevFieldPrivateLandLand(const DevFieldCall& call) { return DevFieldPrivateLand::Land(call); }

bool HasLand(const DevFieldCall& call) { return !DevFieldPrivateLandLand(call).value("capsule", std::string()).empty(); }

// The character's objects: its own once it changed them, else the scenario's.
Json& Objects(const DevFieldCall& call) {
  Json& part = call.Part(DevFieldPrivateLand::kFeature);
  if (!part.is_object()) part = Json::object();
  if (!part.contains("objects")) part["objects"] = DevFieldPrivateLandLand(call).value("objects", Json::array());
  return part["objects"];
}

bool IsEditing(const DevFieldCall& call) {
  const Json& part = call.Part(DevFieldPrivateLand::kFeature);
  return part.is_object() && part.value("editing", false);
}

KVNF::Housing_Structure StructureOf(const Json& o) {
  KVNF::Housing_Structure s;
  s.set_uniqueid(o.value("id", 0));
  s.set_structure(o.value("key", 0));
  s.set_parent(o.value("parent", 0));
  s.set_parentnode(o.value("panel", 0));
  const Json tile = o.value("tile", Json::array({0, 0, 0}));
  auto* local = s.mutable_localtileindex();
  local->set_x(tile.size() > 0 ? tile[0].get<int>() : 0);
  local->set_y(tile.size() > 1 ? tile[1].get<int>() : 0);
  local->set_z(tile.size() > 2 ? tile[2].get<int>() : 0);
  s.set_rotate(o.value("rotate", 0));
  return s;
}

Json ObjectOf(const KVNF::Housing_Structure& s, std::int64_t item) {
  return Json{{"id", s.uniqueid()},
              {"key", s.structure()},
              {"item", item},
              {"parent", s.parent()},
              {"panel", s.parentnode()},
              {"tile", Json::array({s.localtileindex().x(), s.localtileindex().y(), s.localtileindex().z()})},
              {"rotate", s.rotate()}};
}

bool ContainsId(const Json& objects, int id) {
  return std::any_of(objects.begin(), objects.end(), [id](const Json& o) { return o.value("id", 0) == id; });
}

Json* FindObject(Json& objects, int id) {
  for (Json& o : objects) {
    if (o.value("id", 0) == id) return &o;
  }
  return nullptr;
}

void AddItems(const Json& objects, google::protobuf::RepeatedPtrField<KVNF::PCControlPrivateStage_State_Items>& items) {
  for (const Json& o : objects) {
    auto* item = items.Add();
    item->set_data_id(o.value("id", 0));
    item->set_item_id(o.value("item", std::int64_t{0}));
  }
}

void FillDefaultInfo(const DevFieldCall& call, KVNF::PrivateStage_Default_Info& info) {
  const DevFieldScenario::Character* pc = call.Character();
  info.set_friend_guid(pc ? pc->guid : std::string());
  info.set_name(pc ? pc->name : std::string());
  info.set_level(DevFieldPrivateLandLand(call).value("level", 1));
  info.set_housing_open(2);
  // The land's cost limits ("costs": type and max); the client counts what
  // its placed objects use.
  for (const Json& cost : DevFieldPrivateLandLand(call).value("costs", Json::array())) {
    auto* limit = info.add_cost_infos();
    limit->set_point_type(cost.value("type", std::string("bp")));
    limit->set_max(cost.value("max", 0));
  }
}

void OnChannelEnterAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto& res = static_cast<KVNF::sc_channel_enter_res&>(answer);
  if (!HasLand(call) || res.field().guid() != DevFieldPrivateLandLand(call).value("capsule", std::string())) return;
  res.set_room_type(DevFieldPrivateLand::kRoomTypePrivateLand);
  KVNF::Field& field = *res.mutable_field();
  field.set_housing_skin_structure_key(DevFieldPrivateLandLand(call).value("skin", 0));
  field.clear_housing_structures();
  for (const Json& o : Objects(call)) *field.add_housing_structures() = StructureOf(o);
}

void OnRelayStartAnswer(const DevFieldCall& call, google::protobuf::Message& answer) {
  auto& res = static_cast<KVNF::sc_channel_relaystart_res&>(answer);
  if (!HasLand(call) || call.Session().capsule != DevFieldPrivateLandLand(call).value("capsule", std::string())) return;
  KVNF::PCControlPrivateStage_State& state = *res.mutable_control()->mutable_private_stage_state();
  FillDefaultInfo(call, *state.mutable_default_info());
  state.set_state(IsEditing(call) ? 1 : 0);
  state.set_temp_edit_count(0);
  AddItems(Objects(call), *state.mutable_items());
}

// The channel update after an accepted action: the changed and removed
// structures and the owner's private-stage update.
void PushChange(const DevFieldCall& call, const Json& changed, const std::vector<int>& removed) {
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  if (!changed.empty() || !removed.empty()) {
    KVNF::FieldUpdate& field = *push.add_fieldupdate();
    for (const Json& o : changed) *field.add_update_housing_structures() = StructureOf(o);
    for (int id : removed) field.add_del_housing_structures(id);
  }
  KVNF::PCControlPrivateStage_State_Update& state = *push.add_controlupdate()->mutable_update_private_stage_state();
  state.set_state(IsEditing(call) ? 1 : 0);
  AddItems(changed, *state.mutable_update_items());
  for (int id : removed) state.add_del_items(id);
  call.Push(push, 1);
}

// The tiles an object takes on the panel it stands on: its footprint
// ("sizes" by structure key: tiles along x and z and its height, 1 x 1 x 0
// when missing) from its corner tile, turned by quarter turns
// (x, z) -> (z, -x), at its height (the tile's y) up to its top.
struct Tiles {
  int x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // [x0, x1) x [z0, z1)
  int y0 = 0, y1 = 0;                  // [y0, y1)
};

bool StandsOnLand(const Json& o) {
  const int parent = o.value("parent", 0);
  return parent == 0 || parent == kRootObject;
}

int At(const Json& array, std::size_t i, int otherwise) {
  return array.is_array() && array.size() > i && array[i].is_number_integer() ? array[i].get<int>() : otherwise;
}

// The offset (a, b) from an object's corner turned with the object.
void Turn(int rotate, int a, int b, int& x, int& z) {
  switch (((rotate % 360) + 360) % 360 / 90) {
    case 1: x = b; z = -a; break;
    case 2: x = -a; z = -b; break;
    case 3: x = -b; z = a; break;
    default: x = a; z = b; break;
  }
}

// The rectangle of `size` tiles at offset `offset` from the corner of an
// object at `tile` turned by `rotate`, as tiles of the panel it stands on.
Tiles Rect(const Json& tile, int rotate, int ax, int az, int w, int d) {
  const int x = At(tile, 0, 0);
  const int z = At(tile, 2, 0);
  int x0 = 0, z0 = 0, x1 = 0, z1 = 0;
  Turn(rotate, ax, az, x0, z0);
  Turn(rotate, ax + w, az + d, x1, z1);
  return {x + std::min(x0, x1), z + std::min(z0, z1), x + std::max(x0, x1), z + std::max(z0, z1)};
}

Tiles TilesOf(const Json& land, const Json& o) {
  const Json size = land.value("sizes", Json::object()).value(std::to_string(o.value("key", 0)), Json::array());
  const Json tile = o.value("tile", Json::array({0, 0, 0}));
  Tiles t = Rect(tile, o.value("rotate", 0), 0, 0, At(size, 0, 1), At(size, 1, 1));
  t.y0 = At(tile, 1, 0);
  t.y1 = t.y0 + At(size, 2, 0);
  return t;
}

// The top panels of a structure ("tops" by key: id, corner offset [x, y, z]
// in tiles from the object's corner and base, size [x, z]).
const Json& TopsOf(const Json& land, const Json& o) {
  static const Json kNone = Json::array();
  const Json& tops = land.contains("tops") ? land.at("tops") : kNone;
  const std::string key = std::to_string(o.value("key", 0));
  return tops.is_object() && tops.contains(key) ? tops.at(key) : kNone;
}

// The object's height limit in tiles ("heightLimits" by key; none: any).
std::optional<int> HeightLimit(const Json& land, int key) {
  const Json limits = land.value("heightLimits", Json::object());
  const std::string k = std::to_string(key);
  if (!limits.is_object() || !limits.contains(k) || !limits.at(k).is_number_integer()) return std::nullopt;
  return limits.at(k).get<int>();
}

bool Inside(const Tiles& t, const Tiles& area) {
  return t.x0 >= area.x0 && t.z0 >= area.z0 && t.x1 <= area.x1 && t.z1 <= area.z1;
}

// Boxes that share a tile and a height overlap; touching ones do not. A
// flat object is one tile tall here.
bool Overlap(const Tiles& a, const Tiles& b) {
  const int ay1 = std::max(a.y1, a.y0 + 1);
  const int by1 = std::max(b.y1, b.y0 + 1);
  return a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1 && a.y0 < by1 && b.y0 < ay1;
}

// An object standing on the land lies on its grid at height 0, or wholly on
// the top of another object standing there, at that top's height.
bool IsSupported(const Json& land, const Json& objects, const Json& o, const Tiles& t) {
  const Json grid = land.value("grid", Json::array());
  if (t.y0 == 0) return Inside(t, {0, 0, At(grid, 0, 0), At(grid, 1, 0)});
  for (const Json& under : objects) {
    if (&under == &o || !StandsOnLand(under)) continue;
    const Json tile = under.value("tile", Json::array({0, 0, 0}));
    for (const Json& top : TopsOf(land, under)) {
      const Json at = top.value("tile", Json::array({0, 0, 0}));
      const Json size = top.value("size", Json::array({0, 0}));
      if (At(tile, 1, 0) + At(at, 1, 0) != t.y0) continue;
      const Tiles area = Rect(tile, under.value("rotate", 0), At(at, 0, 0), At(at, 2, 0), At(size, 0, 0), At(size, 1, 0));
      if (Inside(t, area)) return true;
    }
  }
  return false;
}

const Json* FindById(const Json& objects, int id) {
  for (const Json& o : objects) {
    if (o.value("id", 0) == id) return &o;
  }
  return nullptr;
}

// An object on a panel of another object (its parent) lies wholly on that
// panel, shares no tile with another object there and keeps under the
// parent's height limit; a parent without "tops" takes anything.
bool FitsOnParent(const Json& land, const Json& objects, const Json& o, const Tiles& t) {
  const Json* parent = FindById(objects, o.value("parent", 0));
  if (parent == nullptr) return false;
  const Json& tops = TopsOf(land, *parent);
  if (tops.empty()) return true;
  for (const Json& top : tops) {
    if (top.value("id", 0) != o.value("panel", 0)) continue;
    const Json size = top.value("size", Json::array({0, 0}));
    if (!Inside(t, {0, 0, At(size, 0, 0), At(size, 1, 0)})) return false;
    const std::optional<int> limit = HeightLimit(land, parent->value("key", 0));
    const int base = At(top.value("tile", Json::array({0, 0, 0})), 1, 0);
    if (limit && *limit < base + t.y1) return false;
    for (const Json& other : objects) {
      if (&other == &o || other.value("parent", 0) != o.value("parent", 0)) continue;
      if (other.value("panel", 0) == o.value("panel", 0) && Overlap(t, TilesOf(land, other))) return false;
    }
    return true;
  }
  return false;
}

// Every object stands where the client lets it: on the land's grid
// ("grid": tiles along x and z) or a top of an object on it, sharing no
// tile of a height with another, under the land's height limit (its skin's
// key in "heightLimits"); objects on another object's panel as
// FitsOnParent says. A land without a grid takes any place.
// Tiles the client sends are bounded before any sum of them is formed.
constexpr int kTileBound = 1 << 20;

bool TileInBounds(const Json& o) {
  const Json tile = o.value("tile", Json::array({0, 0, 0}));
  for (std::size_t i = 0; i < 3; ++i) {
    const int v = At(tile, i, 0);
    if (v < -kTileBound || v > kTileBound) return false;
  }
  return true;
}

bool TilesAreFree(const Json& land, const Json& objects) {
  const Json grid = land.value("grid", Json::array());
  if (grid.size() < 2) return true;
  if (!std::all_of(objects.begin(), objects.end(), TileInBounds)) return false;
  const std::optional<int> limit = HeightLimit(land, land.value("skin", 0));
  std::vector<Tiles> taken;
  for (const Json& o : objects) {
    const Tiles t = TilesOf(land, o);
    if (!StandsOnLand(o)) {
      if (!FitsOnParent(land, objects, o, t)) return false;
      continue;
    }
    if (!IsSupported(land, objects, o, t) || (limit && *limit < t.y1)) return false;
    for (const Tiles& other : taken) {
      if (Overlap(t, other)) return false;
    }
    taken.push_back(t);
  }
  return true;
}

// Checks the whole save first, then applies it: nothing changes on a refusal.
int TemporarySave(const DevFieldCall& call, const KVNF::cs_housing_action_req& req, Json& changed,
                  std::vector<int>& removed) {
  Json& objects = Objects(call);
  std::set<int> ids;
  for (const Json& o : objects) ids.insert(o.value("id", 0));
  for (const auto& add : req.add_housing_data()) {
    const int id = add.data().uniqueid();
    if (id == 0 || id == kRootObject || !ids.insert(id).second) return DevFieldPrivateLand::kResultIdUsed;
  }
  for (const auto& update : req.update_housing_data()) {
    if (!ids.contains(update.data().uniqueid())) return DevFieldPrivateLand::kResultInvalidId;
  }
  for (int id : req.del_housing_data()) {
    if (id == kRootObject || !ids.contains(id)) return DevFieldPrivateLand::kResultInvalidId;
  }
  Json after = objects;
  for (const auto& add : req.add_housing_data()) after.push_back(ObjectOf(add.data(), add.item_id()));
  for (const auto& update : req.update_housing_data()) {
    Json* o = FindObject(after, update.data().uniqueid());
    *o = ObjectOf(update.data(), o->value("item", std::int64_t{0}));
  }
  for (int id : req.del_housing_data()) {
    after.erase(std::remove_if(after.begin(), after.end(), [id](const Json& o) { return o.value("id", 0) == id; }),
                after.end());
  }
  if (!TilesAreFree(DevFieldPrivateLandLand(call), after)) return DevFieldPrivateLand::kResultTileRefused;
  for (const auto& add : req.add_housing_data()) {
    objects.push_back(ObjectOf(add.data(), add.item_id()));
    changed.push_back(objects.back());
  }
  for (const auto& update : req.update_housing_data()) {
    Json* o = FindObject(objects, update.data().uniqueid());
    *o = ObjectOf(update.data(), o->value("item", std::int64_t{0}));
    changed.push_back(*o);
  }
  for (int id : req.del_housing_data()) {
    objects.erase(std::remove_if(objects.begin(), objects.end(), [id](const Json& o) { return o.value("id", 0) == id; }),
                  objects.end());
    removed.push_back(id);
  }
  return 0;
}

}  // namespace

void DevFieldPrivateLand::Register(DevFieldRegistry& registry) {
  registry.Add("cs_housing_action_req", OnAction);
  registry.AddAnswerPart("sc_channel_enter_res", OnChannelEnterAnswer);
  registry.AddAnswerPart("sc_channel_relaystart_res", OnRelayStartAnswer);
  registry.AddState(kFeature, CheckState);
}

const Json& DevFieldPrivateLand::Land(const DevFieldCall& call) {
  static const Json kNone = Json::object();
  const Json& land = call.Scenario().privateLand;
  return land.is_object() ? land : kNone;
}

std::set<std::int64_t> DevFieldPrivateLand::PlacedItemIds(const DevFieldCall& call) {
  Json& part = call.Part(kFeature);
  if (!part.is_object()) part = Json::object();
  const bool own = part.contains("objects") && part.at("objects").is_array();
  std::set<std::int64_t> ids;
  for (const Json& o : own ? part.at("objects") : DevFieldPrivateLandLand(call).value("objects", Json::array())) {
    if (o.is_object()) ids.insert(o.value("item", std::int64_t{0}));
  }
  ids.erase(0);
  return ids;
}

bool DevFieldPrivateLand::CheckState(const Json& part, std::string* why) {
  const bool objectsOk = !part.is_object() || !part.contains("objects") || part.at("objects").is_array();
  const bool keptOk = !part.is_object() || !part.contains("kept") || part.at("kept").is_array();
  if (part.is_object() && objectsOk && keptOk) return true;
  if (why) *why = "\"privateland\" is an object whose \"objects\" and \"kept\" are arrays";
  return false;
}

void DevFieldPrivateLand::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_housing_action_req>();
  KVNF::sc_housing_action_res res;
  res.set_context(req.context());
  res.set_action(req.action());
  Json& part = call.Part(kFeature);
  Json changed = Json::array();
  std::vector<int> removed;
  int result = 0;
  Json& objects = Objects(call);
  const bool editing = IsEditing(call);
  switch (req.action()) {
    case kActionEditStart:
      part["editing"] = true;
      part["kept"] = objects;
      break;
    case kActionTemporarySave:
      result = editing ? TemporarySave(call, req, changed, removed) : kResultStatus;
      break;
    case kActionSaveAndExit:
      part["editing"] = false;
      part.erase("kept");
      break;
    case kActionExit: {
      if (!editing) {
        result = kResultStatus;
        break;
      }
      const Json kept = part.value("kept", objects);
      for (const Json& o : objects) {
        if (!ContainsId(kept, o.value("id", 0))) removed.push_back(o.value("id", 0));
      }
      objects = kept;
      changed = kept;
      part["editing"] = false;
      part.erase("kept");
      break;
    }
    case kActionRemoveAll:
      if (!editing) {
        result = kResultStatus;
        break;
      }
      for (const Json& o : objects) removed.push_back(o.value("id", 0));
      objects = Json::array();
      break;
    case DevFieldPrivateLandInfo::kActionNeighbourAdd:
    case DevFieldPrivateLandInfo::kActionNeighbourRemove:
      res.set_result(DevFieldPrivateLandInfo::OnNeighbourAction(call, req.action(), req.target_user_guid()));
      call.Answer(res);
      return;
    default:
      result = kResultActionType;
  }
  res.set_result(result);
  if (result == 0) call.World().MarkChanged();
  call.Answer(res);
  if (result == 0) PushChange(call, changed, removed);
}

}  // namespace devfield
