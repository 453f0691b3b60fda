#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "features/worldmap/waypoint/WaypointData.h"
#include "net/connector/records/worldmap.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/MirelNetworkTarget.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// The waypoints the player has registered, per tower, as the server lists
// them (its list answers and the player-control records): whether a floor
// can be reached by waypoint, and the list, add and move requests. The
// play scene empties it when it ends. Actor ids are 64-bit throughout.
// Main thread only.
class MirelWaypoint : public MirelNetworkLifetime {
 public:
  // ServerActorState.ActiveWaypoint: the waypoint actor is registered.
  static constexpr int kActiveWaypoint = 9;
  // The waypoint content's type name in the content-unlock rows.
  static constexpr const char* kWaypointContent = "waypoint";
  // The ordeal tower's region, its ranking and the ranking's running status.
  static constexpr const char* kOrdealTower = "tower_ordeal";
  static constexpr int kOrdealRankingType = 5;
  static constexpr int kOrdealSeasonOpen = 2;
  static constexpr float kTopMessageSeconds = 3.0f;
  static constexpr int kTopMessageLayer = 100;

  MirelWaypoint() = default;
  ~MirelWaypoint();
  MirelWaypoint(const MirelWaypoint&) = delete;
  MirelWaypoint& operator=(const MirelWaypoint&) = delete;

  static const MirelNetworkMethodTable<MirelWaypoint>& NetworkMethods();
  void Start();

  // Asks for a tower's waypoints (0 every tower); the callback (may be
  // none) replaces one already waiting for that tower and runs once on its
  // answer.
  void SendWayPointListReq(int towerKey, std::function<void()> onWayPointListRes);
  // Registers the waypoint actor touched.
  static void SendWayPointAddReq(std::int64_t aid);
  // A waypoint actor touched, handed over by the NPC action menu: with the
  // waypoint content open, a registered waypoint opens the waypoint panel
  // (and asks for every tower's list), an unregistered one is registered;
  // a locked content shows its opening condition instead.
  void OnClick(std::int64_t actorId);
  std::int64_t WayPointActor() const { return wayPointActor; }
  // The move to a registered waypoint, when the waypoint content is open;
  // otherwise its opening condition shows as a top message.
  void OnMoveReqWayPoint(int ttowerKey, int floor, int typeOption, std::int64_t aid);
  // A tower (its region name) is open unless its region's content type is
  // locked; the ordeal tower also needs its ranking season running. The
  // reason names the opening condition when it is locked.
  static bool CheckOpenTower(const std::string& towerName, std::string& lockReasonStr);

  // A total list replaces every tower; a partial one replaces the lists of
  // exactly the towers it names.
  void UpdateWaypointData(bool isTotalInfo, const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& waypoint);
  bool IsEnableFloor(int ttowerKey, int floor, int areaType) const;
  // Reachable as a field or as a tower waypoint.
  bool IsEnableLeastOneFloor(int ttowerKey, int floor) const;
  void Clear();

  void On_sc_waypoint_list_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_waypoint_list_res& res);
  void On_sc_waypoint_add_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_waypoint_add_res& res);
  void On_sc_waypoint_move_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_waypoint_move_res& res);

 private:
  std::map<int, std::vector<WaypointData>> dicWaypointData;
  // True with the waypoint content open; a locked one says why.
  static bool IsWaypointContentOpen();

  std::map<std::int64_t, std::function<void()>> onWayPointListRes;
  std::int64_t wayPointActor = 0;
};
