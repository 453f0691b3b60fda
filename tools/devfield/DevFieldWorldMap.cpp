/*
 * Answers the client's map, waypoint, weather and travel requests from the scenario's sample data.
 * Each handler builds its answer by echoing the request and adding what it finds in the scenario;
 * the travel handlers first turn the request into a Point, answer with the result, and only then
 * move the character. Movement takes one of two paths: Move shifts the character inside its
 * current capsule and writes its stored position, while the world's MoveTo starts a channel entry
 * for teleports. The lookups search the scenario's lists in order and take the first match, so the
 * order of those lists matters.
 */
#include "tools/devfield/DevFieldWorldMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldMoves.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"
#include "tools/devfield/DevFieldWorldMapInfo.h"

namespace devfield {

namespace {

constexpr int kMoveCommand = 0;
constexpr int kMonsterType = 3;
// A walk as the client sends it to a position: the origin means none.
constexpr float kOriginSqr = 1e-10f;

// A missing key reads as 0, but a key that is present with a value that is not a number makes get
// throw.
float Value(const nlohmann::json& v, const char* key) { return v.contains(key) ? v.at(key).get<float>() : 0.0f; }

// Anything but an object gives a default position, which reads as (0, 0, 0); a caller cannot tell
// an absent position from a real origin.
KVNF::Position PositionOf(const nlohmann::json& v) {
  KVNF::Position pos;
  if (!v.is_object()) return pos;
  pos.set_x(Value(v, "x"));
  pos.set_y(Value(v, "y"));
  pos.set_z(Value(v, "z"));
  return pos;
}

// Straight-line distance with height included: from (0, 0, 0) to (3, 0, 4) it is 5.
float Distance(const KVNF::Position& a, const KVNF::Position& b) {
  const float dx = a.x() - b.x(), dy = a.y() - b.y(), dz = a.z() - b.z();
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The capsule and portal records of the sample world's map data.
const nlohmann::json& MapData(const DevFieldCall& call) {
  // The function returns a reference, so the empty fallback has to outlive the call; a local array
  // would leave the caller's loop reading a destroyed object.
  static const nlohmann::json none = nlohmann::json::array();
  const nlohmann::json& answers = call.Scenario().answers;
  if (!answers.contains("sc_mapdata_list_res")) return none;
  const nlohmann::json& list = answers.at("sc_mapdata_list_res");
  return list.contains("data") && list.at("data").is_array() ? list.at("data") : none;
}

}  // namespace

// The handlers are static and keep nothing between requests; what must last goes into the
// character's state or the world. The map info part adds its own requests through the same
// registry.
void DevFieldWorldMap::Register(DevFieldRegistry& registry) {
  registry.Add("cs_ttowermap_dest_req", OnDest);
  registry.Add("cs_actor_tower_location_req", OnTowerLocation);
  registry.Add("cs_waypoint_list_req", OnWaypointList);
  registry.Add("cs_waypoint_move_req", OnWaypointMove);
  registry.Add("cs_worldmap_keylist_req", OnKeyList);
  registry.Add("cs_worldmap_datalist_req", OnDataList);
  registry.Add("cs_ttowermap_overall_req", OnOverall);
  registry.Add("cs_ttowermap_info_req", OnTowerInfo);
  registry.Add("cs_weather_forecast_req", OnWeatherForecast);
  registry.Add("cs_move_to_targetactor_req", OnMoveToActor);
  DevFieldWorldMapInfo::Register(registry);
}

void DevFieldWorldMap::OnKeyList(DevFieldCall& call) {
  constexpr int kField = 0, kUnion = 4;
  const auto& req = call.Request<KVNF::cs_worldmap_keylist_req>();
  KVNF::sc_worldmap_keylist_res res;
  res.set_context(req.context());
  KVNF::Worldmap_KeyMaps* maps = res.mutable_worldmap_keymaps();
  for (const KVNF::WorldMap_KeyInfo& key : req.mapinfokeys()) {
    // Keys of other stage types are dropped, not answered empty, so the answer can hold fewer
    // entries than were asked; each entry carries its key info to be matched by.
    if (key.stagetype() != kField && key.stagetype() != kUnion) continue;
    KVNF::Worldmap_KeyMap* map = maps->add_worldmap_keymaps();
    // The id is built from the key alone, so the same key gets the same id each time: type 4,
    // tower 2, floor 3 gives "stage_4_2_3".
    map->set_suid("stage_" + std::to_string(key.stagetype()) + "_" + std::to_string(key.ttowerkey()) + "_" +
                  std::to_string(key.floor()));
    *map->mutable_keyinfo() = key;
  }
  call.Answer(res);
}

void DevFieldWorldMap::OnDataList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_worldmap_datalist_req>();
  KVNF::sc_worldmap_datalist_res res;
  res.set_context(req.context());
  KVNF::sc_worldmap_datalist_res sample;
  call.Fill(sample);
  // One layout per asked id, in the order asked, repeats included. Ids are not checked against
  // those OnKeyList gives out.
  for (const std::string& suid : req.suids()) {
    KVNF::Worldmap_Mapdata* data = res.add_worldmapdatas();
    if (sample.worldmapdatas_size() > 0) *data = sample.worldmapdatas(0);
    data->set_suid(suid);
    // The copied capsules still carry the sample's id; they are renamed with the layout so that
    // both refer to the id the client asked for.
    for (KVNF::Worldmap_Mapdata_Capsule& capsule : *data->mutable_capsules()) capsule.set_suid(suid);
  }
  call.Answer(res);
}

void DevFieldWorldMap::OnOverall(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_ttowermap_overall_req>();
  KVNF::sc_ttowermap_overall_res res;
  if (!call.Fill(res)) {
    res.set_clear_floor(1);
    res.set_roof_floor(1);
  }
  // Written after Fill so that the request's own keys and floor replace whatever the sample body
  // holds. The floor id follows them: tower 2, floor 5 gives "ttower_0_2_5".
  res.set_dimension_key(req.dimension_key());
  res.set_ttowerkey(req.ttowerkey());
  res.mutable_ttowerinfo()->set_floor(req.floor());
  res.mutable_ttowerinfo()->set_floor_suid("ttower_0_" + std::to_string(req.ttowerkey()) + "_" +
                                           std::to_string(req.floor()));
  call.Answer(res);
}

void DevFieldWorldMap::OnTowerInfo(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_ttowermap_info_req>();
  KVNF::sc_ttowermap_info_res res;
  res.set_dimension_key(req.dimension_key());
  res.set_ttowerkey(req.ttowerkey());
  res.set_info_type(req.info_type());
  // Adds the floors to the record already holding the echoed keys, so it has to run before the
  // answer is sent.
  DevFieldWorldMapInfo::FillTowerInfo(call, req, res);
  call.Answer(res);
}

// Each floor asked gets the sample world's forecast (the weather of its
// "sc_weather_forecast_res" answer's first floor; none without one).
void DevFieldWorldMap::OnWeatherForecast(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_weather_forecast_req>();
  KVNF::sc_weather_forecast_res sample;
  call.Fill(sample);
  KVNF::sc_weather_forecast_res res;
  res.set_result(0);
  res.set_ttowerkey(req.ttowerkey());
  res.set_is_indoor(req.is_indoor());
  for (const int floor : req.floors()) {
    KVNF::WeatherForecastOfFloor* at = res.add_infos();
    if (sample.infos_size() > 0) *at = sample.infos(0);
    // Set after the copy, which replaces the whole entry and would otherwise leave every floor
    // with the sample's number.
    at->set_floor(floor);
  }
  call.Answer(res);
}

void DevFieldWorldMap::OnDest(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_ttowermap_dest_req>();
  KVNF::sc_ttowermap_dest_res res;
  res.set_context(req.context());
  res.set_ttowerkey(req.ttowerkey());
  res.set_floor(req.floor());
  res.set_force(req.force());
  res.set_cuid(req.cuid());
  res.set_actor_uid(req.actor_uid());
  res.set_actor_key(req.actor_key());
  res.set_fix_item(req.fix_item());
  res.set_waypoint_type(req.waypoint_type());
  // The field and state checks come before Resolve, so a point exists only for a character with
  // state; Move relies on this when it dereferences that state.
  const std::optional<Point> to = call.Session().inField && call.State() ? Resolve(call, req) : std::nullopt;
  res.set_result(to ? 0 : kNoWay);
  if (to) *res.mutable_pos() = to->pos;
  call.Answer(res);
  // The answer goes out before the move's pushes. Every move type other than kJump is treated as a
  // walk.
  if (to) Move(call, *to, req.move_type() != kJump);
}

void DevFieldWorldMap::OnMoveToActor(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_move_to_targetactor_req>();
  KVNF::sc_move_to_targetactor_res res;
  res.set_move_type(req.move_type());
  res.set_target_actor_key(req.target_actor_key());
  res.set_target_suid(req.target_suid());
  // Filled in only when MoveToActor returns 0; the refusals return before it is read.
  Point to;
  res.set_result(MoveToActor(call, req, to));
  call.Answer(res);
  if (res.result() != 0) return;
  // Also taken by a walk toward another capsule, because PortalTo gives a point in the capsule
  // being left. A scroll within the same capsule becomes a move of no duration.
  if (to.cuid == call.Session().capsule) return Move(call, to, req.move_type() == kMoveToActorWalk);
  // A scroll into another capsule is a teleport: the character leaves where
  // it stands and enters beside the actor, as a channel entry of the fast
  // move kind.
  const float at[3] = {to.pos.x(), to.pos.y(), to.pos.z()};
  // The empty room puts the character into the shared instance of the actors' capsule, even if it
  // stood in an instance of its own.
  call.World().MoveTo(call.Session(), to.cuid, std::string(), at, 0, kFastMove);
}

// The checks run from cheapest to the one with a cost: the scroll is taken last, so a move refused
// for its stage, actor or portal costs nothing.
int DevFieldWorldMap::MoveToActor(DevFieldCall& call, const KVNF::cs_move_to_targetactor_req& req, Point& to) {
  if (!call.Session().inField || !call.State()) return kMoveError;
  if (req.move_type() != kMoveToActorWalk && req.move_type() != kMoveToActorScroll) return kBadMove;
  // The stage holds only if one map entry matches both ids: the capsule the character stands in
  // and the stage id the request names.
  const bool onThisStage = std::any_of(MapData(call).begin(), MapData(call).end(), [&](const nlohmann::json& map) {
    const nlohmann::json capsule = map.value("capsule", nlohmann::json::object());
    return capsule.value("cuid", "") == call.Session().capsule && capsule.value("suid", "") == req.target_suid();
  });
  // Key 0 is ruled out here because ActorAt reads a missing key as 0 and would match an actor that
  // has none.
  const std::optional<Point> actor =
      req.target_actor_key() != 0 ? ActorAt(call, "", req.target_actor_key()) : std::nullopt;
  if (!onThisStage || !actor) return kBadMove;
  // The sample world's actors stand in its own capsule: from another one a
  // walk goes through the portal that leads there; a scroll takes the
  // character into that capsule, beside the actor.
  KVNF::sc_channel_relaystart_res sample;
  // The sample's relay start names the capsule its actors stand in. If it names none, they are
  // taken to stand in the character's own capsule.
  call.Fill(sample);
  const std::string& actorsAt = sample.cuid();
  std::optional<Point> way = actor;
  if (!actorsAt.empty() && actorsAt != call.Session().capsule) {
    if (req.move_type() == kMoveToActorWalk) {
      // The portal replaces the actor as the goal, so the guide line leads to the portal and the
      // walk ends there, not at the actor.
      way = PortalTo(call, call.Session().capsule, actorsAt);
      if (!way) return kBadMove;
    } else {
      // ActorAt labels its point with the character's capsule; the real one is put in here, and
      // OnMoveToActor sees the difference and teleports.
      way->cuid = actorsAt;
    }
  }
  const nlohmann::json& moves = call.Scenario().actorMoves;
  // The free level itself is still free: with freeLevel 10, a level 10 character pays nothing and
  // a level 11 one pays a scroll. Walks never pay.
  if (req.move_type() == kMoveToActorScroll && call.State()->level > moves.value("freeLevel", 0)) {
    const std::vector<DevItemCatalog::Count> scroll{{moves.value("scrollKey", kDefaultScrollKey), 1}};
    if (DevFieldItems::Exchange(call, scroll, {}, [](const std::vector<KVNF::InvenItem>&) {}) != 0) return kNoScroll;
  }
  to = *way;
  return 0;
}

// The order sets the priority: a tower or floor refuses at once, then a named actor wins over a
// position, and a position over a bare capsule id.
std::optional<DevFieldWorldMap::Point> DevFieldWorldMap::Resolve(const DevFieldCall& call,
                                                                 const KVNF::cs_ttowermap_dest_req& req) {
  const std::string& here = call.Session().capsule;
  if (req.ttowerkey() != 0 || req.floor() != 0) return std::nullopt;  // the sample world has no towers
  if (!req.actor_uid().empty() || req.actor_key() != 0) return ActorAt(call, req.actor_uid(), req.actor_key());
  if (req.has_pos()) {
    // A jump goes to a capsule or an actor, never to a bare point.
    if (req.move_type() == kJump) return std::nullopt;
    const KVNF::Position& p = req.pos();
    if (!DevFieldMoves::IsPoint(p)) return std::nullopt;
    // Compared as squares, so the limit is a distance of 0.00001 from the origin. Such a position
    // refuses the request even when a capsule id came with it.
    if (p.x() * p.x() + p.y() * p.y() + p.z() * p.z() < kOriginSqr) return std::nullopt;
    // A point of another capsule is reached through the portal that leads there.
    if (!req.cuid().empty() && req.cuid() != here) return PortalTo(call, here, req.cuid());
    // The guide targets are whatever stands near the chosen point; both may be set, or neither,
    // and the character still goes to the point itself.
    return Point{here, p, ActorNear(call, p), PortalNear(call, here, p)};
  }
  if (req.cuid().empty()) return std::nullopt;
  // A jump is allowed here too: for another capsule it lands at the portal leading there, still on
  // this side.
  return req.cuid() == here ? CapsuleOrigin(call, here) : PortalTo(call, here, req.cuid());
}

std::optional<DevFieldWorldMap::Point> DevFieldWorldMap::CapsuleOrigin(const DevFieldCall& call,
                                                                       const std::string& cuid) {
  for (const nlohmann::json& map : MapData(call)) {
    const nlohmann::json capsule = map.value("capsule", nlohmann::json::object());
    // A capsule listed without a position resolves to (0, 0, 0); only one that is not listed at
    // all gives no point.
    if (capsule.value("cuid", "") == cuid) return Point{cuid, PositionOf(capsule.value("pos", nlohmann::json::object()))};
  }
  return std::nullopt;
}

// Finds direct portals only, never a route through a third capsule. The point returned lies in
// `from`, at the portal's local position.
std::optional<DevFieldWorldMap::Point> DevFieldWorldMap::PortalTo(const DevFieldCall& call, const std::string& from,
                                                                  const std::string& to) {
  for (const nlohmann::json& map : MapData(call)) {
    for (const nlohmann::json& portal : map.value("portal", nlohmann::json::array())) {
      if (portal.value("from_cuid", "") != from || portal.value("dest_cuid", "") != to) continue;
      return Point{from, PositionOf(portal.value("localPos", nlohmann::json::object())), 0,
                   portal.value("from_idx", 0)};
    }
  }
  return std::nullopt;
}

std::optional<DevFieldWorldMap::Point> DevFieldWorldMap::ActorAt(const DevFieldCall& call, const std::string& uid,
                                                                 int key) {
  for (const nlohmann::json& pc : SampleActors(call)) {
    const long long id = pc.value("id", 0LL);
    // A given uid decides alone and the key is then ignored. It may be the actor's guid or its id
    // in decimal, so "42" finds the actor with id 42.
    const bool named = !uid.empty() ? (pc.value("guid", "") == uid || std::to_string(id) == uid)
                                    : pc.value("key", 0) == key;
    // An actor without a position is passed over and the search goes on, so a later one with the
    // same key can still be found.
    if (!named || !pc.contains("pos")) continue;
    return Point{call.Session().capsule, PositionOf(pc.at("pos").value("current_pos", nlohmann::json::object())), id};
  }
  return std::nullopt;
}

int DevFieldWorldMap::PortalNear(const DevFieldCall& call, const std::string& cuid, const KVNF::Position& at) {
  for (const nlohmann::json& map : MapData(call)) {
    for (const nlohmann::json& portal : map.value("portal", nlohmann::json::array())) {
      if (portal.value("from_cuid", "") != cuid) continue;
      // The first portal in range is taken, not the nearest; a distance of exactly kNearActor
      // counts.
      if (Distance(PositionOf(portal.value("localPos", nlohmann::json::object())), at) <= kNearActor)
        return portal.value("from_idx", 0);
    }
  }
  return 0;
}

std::int64_t DevFieldWorldMap::ActorNear(const DevFieldCall& call, const KVNF::Position& at) {
  for (const nlohmann::json& pc : SampleActors(call)) {
    if (!pc.contains("pos")) continue;
    const KVNF::Position stands = PositionOf(pc.at("pos").value("current_pos", nlohmann::json::object()));
    // As with portals, the first actor in range wins. Positions are those of the scenario's add
    // pushes, so an actor that has moved since is still looked up at its starting place.
    if (Distance(stands, at) <= kNearActor) return pc.value("id", 0LL);
  }
  return 0;
}

// Gathers the actors of every add push into a new array, in script order. That order decides which
// actor the first-match lookups find.
nlohmann::json DevFieldWorldMap::SampleActors(const DevFieldCall& call) {
  nlohmann::json actors = nlohmann::json::array();
  for (const DevFieldScenario::Push& push : call.Scenario().afterPlayStart) {
    if (push.record != "sc_channel_add_push" || !push.body.contains("pc")) continue;
    for (const nlohmann::json& pc : push.body.at("pc")) actors.push_back(pc);
  }
  return actors;
}

float DevFieldWorldMap::RunSpeed(const DevFieldCall& call) {
  const nlohmann::json& answers = call.Scenario().answers;
  const nlohmann::json spd = answers.value("sc_channel_relaystart_res", nlohmann::json::object())
                                 .value("control", nlohmann::json::object())
                                 .value("movespd", nlohmann::json::object());
  const float run = spd.value("movespd_run", 0.0f);
  // A missing, zero or negative speed falls back to kRunSpeed, so the result is above zero; Move
  // divides by it.
  return run > 0 ? run : kRunSpeed;
}

// The caller must have checked that the character has state, and the point must lie in the capsule
// it stands in, since no capsule change happens here.
void DevFieldWorldMap::Move(DevFieldCall& call, const Point& to, bool walk) {
  DevFieldCharacter& state = *call.State();
  // The start is copied out before the stored position is overwritten below; the push and the
  // distance both need the old place.
  KVNF::Position from;
  from.set_x(state.pos[0]);
  from.set_y(state.pos[1]);
  from.set_z(state.pos[2]);
  const float distance = Distance(from, to.pos);
  const float speed = RunSpeed(call);

  KVNF::sc_channel_command_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCCommand& moved = *push.add_pc();
  moved.set_id(call.Session().characterId);
  KVNF::Command& command = *moved.mutable_command();
  command.set_id(kMoveCommand);
  command.set_seq(call.World().NextSeq());
  command.set_movespd(speed);
  *command.mutable_current_pos() = from;
  *command.mutable_target_pos() = to.pos;
  // Milliseconds, fractions cut off: 10 units at speed 5 last 2000, and a jump lasts 0.
  command.set_duration(walk ? static_cast<int>(distance / speed * 1000.0f) : 0);
  call.World().SendToCapsule(call.Session().Place(), push);

  if (walk) {
    KVNF::sc_channel_update_push guide;
    guide.set_timestamp(DevFieldWorld::NowMs());
    KVNF::PCControlMap& map = *guide.add_controlupdate()->mutable_update_map();
    map.set_dest_cuid(to.cuid);
    // World units to centimetres: a walk of 10 units is shown as 1000.
    map.set_distance(static_cast<int>(distance * 100.0f));
    // 0 means no target in both fields, so a walk to open ground sends the capsule and distance
    // without asking for a guide line.
    if (to.guideActor > 0 || to.guidePortal > 0) {
      map.set_dest_aid(to.guideActor);
      map.set_dest_portal_idx(to.guidePortal);
      map.set_dest_guide_view_type(kGuideShown);
    }
    call.Push(guide);
  }
  // The end of the walk is stored at once, not when its duration has passed; a second request made
  // on the way therefore measures from this goal.
  state.pos[0] = to.pos.x();
  state.pos[1] = to.pos.y();
  state.pos[2] = to.pos.z();
  call.World().MarkChanged();
}

void DevFieldWorldMap::OnWaypointList(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_waypoint_list_req>();
  KVNF::sc_waypoint_list_res registered;
  call.Fill(registered);
  KVNF::sc_waypoint_list_res res;
  res.set_context(req.context());
  for (const KVNF::WaypointInfo& waypoint : registered.waypoint()) {
    // Tower 0 in the request switches the filter off: it returns the waypoints of every tower, not
    // just those of tower 0.
    if (req.ttowerkey() == 0 || waypoint.ttowerkey() == req.ttowerkey()) *res.add_waypoint() = waypoint;
  }
  call.Answer(res);
}

void DevFieldWorldMap::OnWaypointMove(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_waypoint_move_req>();
  KVNF::sc_waypoint_list_res registered;
  call.Fill(registered);
  bool known = false;
  for (const KVNF::WaypointInfo& waypoint : registered.waypoint()) {
    // Tower, floor and type option must all match the same registered waypoint. The match only
    // permits the move; the destination does not come from it.
    known = known || (waypoint.ttowerkey() == req.target().ttowerkey() && waypoint.floor() == req.target().floor() &&
                      waypoint.typeoption() == req.target().typeoption());
  }
  const std::optional<Point> to = known && call.Session().inField && call.State()
                                      ? CapsuleOrigin(call, call.Session().capsule)
                                      : std::nullopt;
  KVNF::sc_waypoint_move_res res;
  res.set_result(to ? 0 : kNoWay);
  *res.mutable_target() = req.target();
  call.Answer(res);
  if (!to) return;
  // A waypoint is a teleport: the character leaves where it stands and
  // enters at the waypoint, as a channel entry of the waypoint kind.
  const float at[3] = {to->pos.x(), to->pos.y(), to->pos.z()};
  // The session's room is passed on, so a character in its own instance stays in it, unlike with a
  // scroll's teleport.
  call.World().MoveTo(call.Session(), to->cuid, call.Session().room, at, 0, DevFieldWorld::kWaypointMove);
}

void DevFieldWorldMap::OnTowerLocation(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_actor_tower_location_req>();
  KVNF::sc_actor_tower_location_res res;
  res.set_context(req.context());
  res.set_tower_key(req.tower_key());
  const std::string& capsule = call.Session().capsule;
  // Another tower gets an answer with no locations, not an error.
  if (req.tower_key() == 0) {
    for (const nlohmann::json& pc : SampleActors(call)) {
      if (pc.value("type", 0) != kMonsterType) continue;
      const int key = pc.value("key", 0);
      // Each monster is compared with each asked key, so two monsters of key 7 give two locations
      // for one question, told apart by their actor uid.
      for (const int asked : req.actor_keys()) {
        if (asked != key) continue;
        KVNF::Tower_Location& at = *res.add_locations();
        at.set_actor_key(key);
        at.set_actor_lv(pc.value("level", 0));
        at.set_cuid(capsule);
        at.set_actor_uid(std::to_string(pc.value("id", 0LL)));
      }
    }
  }
  call.Answer(res);
}

}  // namespace devfield
