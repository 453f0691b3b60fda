/*
 * Keeps the known waypoints per tower and carries the waypoint requests to the field server. A
 * list answer comes back through the method table, updates dicWaypointData, redraws the default
 * panel and then runs the callback waiting for that tower. The floor checks read only this stored
 * data, so they know no more than the list answers received so far. Start registers the handlers
 * and the destructor takes the registration back.
 */
#include "features/worldmap/waypoint/MirelWaypoint.h"

#include <memory>
#include <optional>
#include <utility>

#include "data/rows/GameContentsMapData.h"
#include "data/rows/GameWorldmapInfoData.h"
#include "features/worldmap/net/WorldmapStageType.h"
#include "features/worldmap/waypoint/UIWaypoint.h"
#include "net/session/MirelNetwork.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/PvpFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "services/WidgetsFace.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

MirelWaypoint::~MirelWaypoint() { MirelNetwork::RemoveMethod(this); }

const MirelNetworkMethodTable<MirelWaypoint>& MirelWaypoint::NetworkMethods() {
  static const MirelNetworkMethodTable<MirelWaypoint> table = {
      MIREL_NETWORK_METHOD(MirelWaypoint, On_sc_waypoint_list_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelWaypoint, On_sc_waypoint_add_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(MirelWaypoint, On_sc_waypoint_move_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void MirelWaypoint::Start() { MirelNetwork::AssignMethod(this); }

// One callback is kept per tower: a second request for the same tower replaces it, while a null
// callback leaves a waiting one in place. The tower key also travels as the context, by which the
// answer finds its callback.
void MirelWaypoint::SendWayPointListReq(int towerKey, std::function<void()> onWayPointListRes) {
  if (onWayPointListRes) this->onWayPointListRes[towerKey] = std::move(onWayPointListRes);
  KVNF::cs_waypoint_list_req req;
  req.set_ttowerkey(towerKey);
  req.set_context(towerKey);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void MirelWaypoint::SendWayPointAddReq(std::int64_t aid) {
  KVNF::cs_waypoint_add_req req;
  req.set_aid(aid);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Without a row the content counts as closed and no message appears; with a closed row its opening
// condition goes to the top message.
bool MirelWaypoint::IsWaypointContentOpen() {
  TutorialsFace& tutorials = TutorialsFace::Get();
  std::shared_ptr<GameContentsMapData> row = tutorials.FindFirstContentMapDataByContentType(kWaypointContent);
  if (!row) return false;
  if (tutorials.IsOpenContentsMapData(row.get())) return true;
  HudFace::Get().OpenTopMessage(tutorials.GetOpeningConditionString(row.get()), kTopMessageSeconds, kTopMessageLayer);
  return false;
}

void MirelWaypoint::OnClick(std::int64_t actorId) {
  if (!IsWaypointContentOpen()) return;
  UIWaypoint::UIInteractionPushFromWaypoint(0);
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelPickActor> actor = actors.PickActor(actorId);
  // An active waypoint opens the panel and asks for the full list with key 0. A waypoint in
  // another state, or an actor that is not found, leads to an add request instead.
  if (actor && actor->serverActorState == kActiveWaypoint) {
    WidgetsFace::Get().HideContentsTopbar();
    if (UIWaypoint* panel = UIWaypoint::CreateOrGetDefault()) {
      panel->Bind(this);
      panel->Show(actorId);
    }
    SendWayPointListReq(0, nullptr);
    const std::optional<MirelActorInfo> info = actors.GetActor(actorId);
    MirelNetworkFieldServer::SendNpcInteraction(info ? info->gameActorDataKey : 0);
  } else {
    SendWayPointAddReq(actorId);
  }
  wayPointActor = actorId;
}

void MirelWaypoint::OnMoveReqWayPoint(int ttowerKey, int floor, int typeOption, std::int64_t aid) {
  if (!IsWaypointContentOpen()) return;
  KVNF::cs_waypoint_move_req req;
  req.set_current_aid(aid);
  KVNF::WaypointInfo& target = *req.mutable_target();
  target.set_ttowerkey(ttowerKey);
  target.set_floor(floor);
  target.set_typeoption(typeOption);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Two passes let a tower keep several floors. If 101 holds floor 1 and a partial answer brings 101
// with floors 3 and 4, the first pass empties 101 and the second adds 3 and 4; clearing and adding
// in one pass would lose 3. Towers absent from a partial answer keep their entries.
void MirelWaypoint::UpdateWaypointData(bool isTotalInfo,
                                       const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& waypoint) {
  if (isTotalInfo) dicWaypointData.clear();
  std::vector<WaypointData> entries;
  for (const KVNF::WaypointInfo& info : waypoint) {
    auto it = dicWaypointData.find(info.ttowerkey());
    if (it != dicWaypointData.end()) it->second.clear();
    entries.push_back({info.ttowerkey(), info.floor(), info.typeoption()});
  }
  for (const WaypointData& entry : entries) dicWaypointData[entry.ttowerkey].push_back(entry);
}

bool MirelWaypoint::IsEnableFloor(int ttowerKey, int floor, int areaType) const {
  auto it = dicWaypointData.find(ttowerKey);
  if (it == dicWaypointData.end()) return false;
  for (const WaypointData& entry : it->second)
    if (entry.floor == floor && entry.typeOption == areaType) return true;
  return false;
}

// The reason text can be filled for an open tower too, as it is set before the open check, so go
// by the return value. A tower without a region row or content type has no such condition.
bool MirelWaypoint::CheckOpenTower(const std::string& towerName, std::string& lockReasonStr) {
  lockReasonStr.clear();
  GameWorldmapInfoData::ConstPtr region = GameWorldmapInfoData::FindByTTowerName(NullableString(towerName));
  TutorialsFace& tutorials = TutorialsFace::Get();
  std::shared_ptr<GameContentsMapData> row;
  if (region && !region->contentsType.IsNullOrEmpty())
    row = tutorials.FindFirstContentMapDataByContentType(region->contentsType.str());
  if (row) {
    lockReasonStr = tutorials.GetOpeningConditionString(row.get());
    if (!tutorials.IsOpenContentsMapData(row.get())) return false;
  }
  if (towerName != kOrdealTower) return true;
  // A closed ordeal season says when it opens.
  PvpFace::RankingStatus status;
  const bool known = PvpFace::Get().TryGetRankingStatus(kOrdealRankingType, status);
  if (known && status.status == kOrdealSeasonOpen) return true;
  // An unknown season counts as closed, with 0 seconds put into the text.
  lockReasonStr = CompositeFormat::Format(StringsFace::Text("ordeal_opentime"),
                                          {MirelUtil::GetTimeString(known ? status.remainSeconds : 0)});
  return false;
}

// Either area type is enough: a floor known only as Field or only as Tower counts.
bool MirelWaypoint::IsEnableLeastOneFloor(int ttowerKey, int floor) const {
  return IsEnableFloor(ttowerKey, floor, static_cast<int>(MirelAreaType::Field)) ||
         IsEnableFloor(ttowerKey, floor, static_cast<int>(MirelAreaType::Tower));
}

// Callbacks still waiting are dropped without being run.
void MirelWaypoint::Clear() {
  dicWaypointData.clear();
  onWayPointListRes.clear();
  wayPointActor = 0;
}

void MirelWaypoint::On_sc_waypoint_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_waypoint_list_res& res) {
  // Context 0 means the full list, which replaces everything. The data is updated first so that
  // the panel and the callback see the new state.
  UpdateWaypointData(res.context() == 0, res.waypoint());
  if (UIWaypoint* panel = UIWaypoint::GetDefault()) panel->MakeList();
  auto it = onWayPointListRes.find(res.context());
  if (it == onWayPointListRes.end()) return;
  // The callback is moved out and its entry erased before it runs, so it may request the same
  // tower again and register a new callback that is not erased afterwards.
  std::function<void()> callback = std::move(it->second);
  onWayPointListRes.erase(it);
  if (callback) callback();
}

void MirelWaypoint::On_sc_waypoint_add_res(AGENTTYPE, std::int64_t, const KVNF::sc_waypoint_add_res&) {}

void MirelWaypoint::On_sc_waypoint_move_res(AGENTTYPE, std::int64_t, const KVNF::sc_waypoint_move_res&) {}
