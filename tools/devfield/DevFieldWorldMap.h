#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "net/connector/records/shared_texts.pb.h"

namespace KVNF {
class cs_move_to_targetactor_req;
class cs_ttowermap_dest_req;
class Tower_Location;
}  // namespace KVNF

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;

// The world map's requests in the sample world. A destination request
// (walk or jump) is resolved to a point in the character's capsule: a
// position given, a monster of that key, another character of that id
// string, the capsule's origin for the capsule it stands in, or, for
// another capsule (or a position in one), the portal that leads there; the answer
// echoes the request with result 0, then the character is moved there: a
// walk as a move command at its run speed, with the destination and its
// distance (centimetres) in its player-control map (which also names the
// guide line's target: the actor walked to, or the actor or portal standing
// at the point walked to, or the portal walked through), a jump as a move of no
// time from where it stands (the client keeps still on a move that starts
// at its end). The character then stands there. A destination that cannot be
// resolved (a tower floor, an unknown actor, a capsule no portal leads to,
// a jump to a bare point)
// answers kNoWay and moves nothing. A point in another capsule is walked
// to through the portal that leads there, with the guide line on that
// portal. The location question of the item
// source panel answers where the monsters of the asked keys stand (tower
// 0, floor 0, the field part). The waypoint list answers the sample
// world's registered waypoints (its "sc_waypoint_list_res" answer) of the
// tower asked, or of every tower; a move to one of them (the sample
// world's only field, tower 0 floor 0) teleports the character to the
// origin of the capsule it stands in: after the answer, the channel entry
// of the waypoint kind that the client follows there and relay-starts
// (the character standing there from then), and a move to a waypoint not registered
// answers kNoWay and moves nothing. The world map's questions of map ids
// answer an id of its own ("stage_<type>_<tower>_<floor>") for every field
// and union key asked, its layouts answer the sample world's world map
// layout (its "sc_worldmap_datalist_res" answer) per id, or an empty one,
// and the tower questions answer the sample world's tower (its
// "sc_ttowermap_overall_res" floors; one floor, cleared, without it).
// The tower info question answers the floors of DevFieldWorldMapInfo.
//
// A move to an NPC (the PvP shop's, the summon stone's) names the stage and
// the NPC's actor key: the character walks to the sample world's actor of
// that key (move type 1) or is taken there by a move scroll (2), which
// costs one scroll unless the character's level is at most the free level.
// The scenario's "actorMoves" gives both, {"freeLevel": 10, "scrollKey":
// 7000} (level 0 and key 7000 without it). The actors stand in the sample
// world's own capsule: from another capsule of the stage a walk goes to the
// portal that leads there (guided on it), and a scroll move takes the
// character into the actors' capsule beside the actor (after the answer, a
// channel entry of the fast move kind that the client follows there). A stage other
// than the one the character stands in, an unknown actor or another move
// type answers kBadMove, a scroll move without a scroll kNoScroll, and a character not in
// the field kMoveError; none of them moves anything.
class DevFieldWorldMap {
 public:
  static constexpr int kNoWay = 1;
  static constexpr int kWalk = 1;
  static constexpr int kJump = 2;
  static constexpr float kRunSpeed = 5.0f;
  static constexpr float kNearActor = 1.5f;
  static constexpr int kGuideShown = 1;  // world units a second, when the sample world names none
  static constexpr int kMoveToActorWalk = 1;
  static constexpr int kMoveToActorScroll = 2;
  static constexpr int kMoveError = 1;
  static constexpr int kBadMove = 2;
  static constexpr int kNoScroll = 3;
  static constexpr int kDefaultScrollKey = 7000;
  static constexpr int kFastMove = 4;  // the channel entry's kind of a scroll's teleport

  static void Register(DevFieldRegistry& registry);
  // The actors the sample world places when play starts.
  static nlohmann::json SampleActors(const DevFieldCall& call);

 private:
  // Where a destination lies, and what the guide line leads to there: an
  // actor of the sample world, or a portal of the character's capsule.
  struct Point {
    std::string cuid;
    KVNF::Position pos;
    std::int64_t guideActor = 0;
    int guidePortal = 0;
  };

  static void OnDest(DevFieldCall& call);
  static void OnTowerLocation(DevFieldCall& call);
  static void OnWaypointList(DevFieldCall& call);
  static void OnWaypointMove(DevFieldCall& call);
  static void OnKeyList(DevFieldCall& call);
  static void OnDataList(DevFieldCall& call);
  static void OnOverall(DevFieldCall& call);
  static void OnTowerInfo(DevFieldCall& call);
  static void OnWeatherForecast(DevFieldCall& call);
  static void OnMoveToActor(DevFieldCall& call);
  // The refusal of a move to an actor, or 0 with where it goes; a scroll
  // move is charged its scroll then.
  static int MoveToActor(DevFieldCall& call, const KVNF::cs_move_to_targetactor_req& req, Point& to);
  static std::optional<Point> Resolve(const DevFieldCall& call, const KVNF::cs_ttowermap_dest_req& req);
  static std::optional<Point> CapsuleOrigin(const DevFieldCall& call, const std::string& cuid);
  static std::optional<Point> PortalTo(const DevFieldCall& call, const std::string& from, const std::string& to);
  static std::optional<Point> ActorAt(const DevFieldCall& call, const std::string& uid, int key);
  // The actor standing within kNearActor of a point of the capsule.
  static std::int64_t ActorNear(const DevFieldCall& call, const KVNF::Position& at);
  // The index of the capsule's portal within kNearActor of a point; 0 for none.
  static int PortalNear(const DevFieldCall& call, const std::string& cuid, const KVNF::Position& at);
  static void Move(DevFieldCall& call, const Point& to, bool walk);
  static float RunSpeed(const DevFieldCall& call);
};

}  // namespace devfield
