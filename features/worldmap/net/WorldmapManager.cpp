/*
 * Sends the world map's requests to the FIELD agent and takes in the answers, which feed the map
 * data, the notices and two caches kept here: known map ids and the latest boss statuses. Most
 * requests store the caller's callback in a slot for their answer type before sending. The handler
 * updates the shared data first and runs the slot last, so a callback can read the new state. A
 * slot holds one callback, and a later request of the same kind replaces it. The map-id lookups
 * read what key-list answers have added, so they find nothing before the first one.
 */
#include "features/worldmap/net/WorldmapManager.h"

#include <utility>

#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "data/rows/GameWayPointData.h"
#include "features/worldmap/data/MirelWorldmapData.h"
#include "net/session/MirelNetwork.h"
#include "services/ActorsFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

namespace {

// A target position goes along only when it is not the origin.
constexpr float kOriginSqr = 1e-10f;

// Runs the slot if it holds a callback and leaves it filled. A second answer of the same type
// therefore runs the same callback again, until another request replaces it.
template <class R>
void RunSlot(const std::function<void(const R&)>& slot, const R& res) {
  if (slot) slot(res);
}

}  // namespace

const MirelNetworkMethodTable<WorldmapManager>& WorldmapManager::NetworkMethods() {
  // The table is a function-local static: it is built on the first call, and later calls return
  // the same object.
  static const MirelNetworkMethodTable<WorldmapManager> table = {
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_worldmap_keylist_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_worldmap_datalist_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_ttowermap_dest_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_map_location_info_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_ttower_boss_gauge_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_worldmap_treasurebox_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_ttowermap_overall_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_ttowermap_info_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_ttowermap_action_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(WorldmapManager, On_sc_weather_forecast_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

bool WorldmapManager::IsQuitting() {
  return MirelHelper::isApplicationQuit || MirelHelper::isRestartApp() || MirelHelper::isClosingApp();
}

// ---- map ids ----

void WorldmapManager::AddKey(KVNF::cs_worldmap_keylist_req& req, StageType type, int towerkey, int floor) {
  // Appends without looking for duplicates, so the callers decide which keys a request holds and
  // in what order.
  KVNF::WorldMap_KeyInfo* key = req.add_mapinfokeys();
  key->set_stagetype(static_cast<int>(type));
  key->set_ttowerkey(towerkey);
  key->set_floor(floor);
}

// Asks for the map ids of one floor. For a known tower 101, floor 3 and includeUnion set, the keys
// are UNION 0/0, FIELD 101/3 and DUNGEON 101/3.
void WorldmapManager::SendWorldMapKeyListReq(int towerkey, int floor, bool includeUnion,
                                             Callback<KVNF::sc_worldmap_keylist_res> callback) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  EventWorldMapKeyListRes = std::move(callback);
  KVNF::cs_worldmap_keylist_req req;
  req.set_context(0);
  req.set_all(false);
  if (includeUnion) AddKey(req, StageType::UNION, 0, 0);
  if (!GameWayPointData::GetByTowerKey(towerkey)) return;
  // The floor is asked for under both stage types because the id cache keeps field and dungeon
  // entries apart, and a lookup names one of them.
  AddKey(req, StageType::FIELD, towerkey, floor);
  AddKey(req, StageType::DUNGEON, towerkey, floor);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void WorldmapManager::SendWorldMapTowerKeyListReq(int towerkey, Callback<KVNF::sc_worldmap_keylist_res> callback) {
  UIFrameworkFace::Get().StartIndicator(true, true, true, kIndicatorSeconds);
  EventWorldMapKeyListRes = std::move(callback);
  GameWayPointData::ConstPtr waypoint = GameWayPointData::GetByTowerKey(towerkey);
  if (!waypoint) return;
  KVNF::cs_worldmap_keylist_req req;
  // Floors count from 1 and maxFloor is included, with two keys per floor: a tower with maxFloor
  // 10 gives 20 keys in one request.
  for (int floor = 1; floor <= waypoint->maxFloor; ++floor) {
    AddKey(req, StageType::FIELD, towerkey, floor);
    AddKey(req, StageType::DUNGEON, towerkey, floor);
  }
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void WorldmapManager::SendWorldMapMapDataListReq(const std::vector<std::string>& lstSuid,
                                                 Callback<KVNF::sc_worldmap_datalist_res> callback) {
  // Context 0 goes out here; a caller that needs its own context uses SendWorldMapDataListReq
  // directly.
  SendWorldMapDataListReq(0, lstSuid, std::move(callback));
}

void WorldmapManager::SendWorldMapDataListReq(std::int64_t context, const std::vector<std::string>& lstSuid,
                                              Callback<KVNF::sc_worldmap_datalist_res> callback) {
  // An empty list sends nothing. The new callback is dropped without being run, and the one stored
  // earlier stays in its slot.
  if (lstSuid.empty()) return;
  EventWorldMapDataListRes = std::move(callback);
  KVNF::cs_worldmap_datalist_req req;
  req.set_context(context);
  for (const std::string& suid : lstSuid) req.add_suids(suid);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// ---- tower floors ----

void WorldmapManager::SendTTowerBossGaugeReq(int ttowerKey, int startFloor, int endFloor,
                                             Callback<KVNF::sc_ttower_boss_gauge_res> callback) {
  // The answer's statuses are merged into lstTTowerDungeonBossStatus before this callback runs, so
  // the callback can read that list as well as the answer.
  EventTowerBossGaugeRes = std::move(callback);
  KVNF::cs_ttower_boss_gauge_req req;
  req.set_ttowerkey(ttowerKey);
  req.set_floor(startFloor);
  req.set_floor_end(endFloor);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void WorldmapManager::SendTTowermapOverAllReq(int dimension_key, int ttower_key, int floor,
                                              Callback<KVNF::sc_ttowermap_overall_res> callback) {
  // When the answer carries floor info, the map data and the tower's notice are updated before
  // this callback runs.
  EventTowerMapOverAllRes = std::move(callback);
  KVNF::cs_ttowermap_overall_req req;
  req.set_dimension_key(dimension_key);
  req.set_ttowerkey(ttower_key);
  req.set_floor(floor);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void WorldmapManager::SendTTowermapInfoReq(int infoType, int dimension_key, int ttower_key, int floor_range_begin,
                                           int floor_range_end, Callback<KVNF::sc_ttowermap_info_res> callback) {
  EventTowerMapInfoRes = std::move(callback);
  KVNF::cs_ttowermap_info_req req;
  req.set_info_type(infoType);
  req.set_dimension_key(dimension_key);
  req.set_ttowerkey(ttower_key);
  req.set_floor_range_begin(floor_range_begin);
  req.set_floor_range_end(floor_range_end);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void WorldmapManager::SendTTowermapActionReq(int action, int floor, int ttowerKey, int value,
                                             Callback<KVNF::sc_ttowermap_action_res> callback) {
  // For kActionTakeReward the handler shows the full-bag popup or the reward panel itself, so the
  // callback need not do so.
  EventTowerMapActionRes = std::move(callback);
  KVNF::cs_ttowermap_action_req req;
  req.set_ttowerkey(ttowerKey);
  req.set_floor(floor);
  req.set_action(action);
  req.set_value(value);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void WorldmapManager::SendWorldmapTreasureboxReq(const std::vector<std::string>& suidArray,
                                                 Callback<KVNF::sc_worldmap_treasurebox_res> callback) {
  if (suidArray.empty()) return;
  // The request is a member that lives on between calls, so the ids of the previous call must go
  // first. Without this, asking for a and then for b would send both a and b the second time.
  _treasureboxReq.clear_suids();
  for (const std::string& suid : suidArray) _treasureboxReq.add_suids(suid);
  MirelNetwork::Send(AGENTTYPE::FIELD, _treasureboxReq);
  EventTreasureboxRes.Wait(std::move(callback));
}

// ---- locations ----

void WorldmapManager::SendTTowermapLocationInfoReq(int ttower_key, int floor_range_begin, int floor_range_end,
                                                   MirelAreaType areaType, const std::string& questId,
                                                   int questStatus, Callback<KVNF::sc_map_location_info_res> callback) {
  // SendTTowermapLocationIfoReq uses the same slot, so of two overlapping location requests the
  // later one's callback receives both answers.
  EventTowermapLocationInfoRes = std::move(callback);
  KVNF::cs_map_location_info_req req;
  // FIELD is the fallback. Union and Tower replace it, while World stays FIELD and is told apart
  // by the summary flag set below.
  StageType stage = StageType::FIELD;
  if (areaType == MirelAreaType::Union) stage = StageType::UNION;
  if (areaType == MirelAreaType::Tower) stage = StageType::DUNGEON;
  req.set_stage_type(static_cast<int>(stage));
  req.set_ttowerkey(ttower_key);
  req.set_floor_range_begin(floor_range_begin);
  req.set_floor_range_end(floor_range_end);
  req.set_worldmap_summary(areaType == MirelAreaType::World);
  // Id and status are added as a pair, which keeps the two repeated fields the same length.
  // Without a quest both stay empty, and questStatus is ignored.
  if (!questId.empty()) {
    req.add_quest_id(questId);
    req.add_quest_status(questStatus);
  }
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// Asks by quest alone: stage type, tower and floor range stay unset. The quest id is added
// unchecked, so an empty one would be sent too, unlike in SendTTowermapLocationInfoReq.
void WorldmapManager::SendTTowermapLocationIfoReq(const std::string& questId, int questStatus,
                                                  bool bReqWorldmapSuymmary,
                                                  Callback<KVNF::sc_map_location_info_res> callback) {
  EventTowermapLocationInfoRes = std::move(callback);
  KVNF::cs_map_location_info_req req;
  req.set_worldmap_summary(bReqWorldmapSuymmary);
  req.add_quest_id(questId);
  req.add_quest_status(questStatus);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

// ---- destinations ----

KVNF::cs_ttowermap_dest_req WorldmapManager::DestOf(int ttowerKey, int floor, bool force, const std::string& cuid,
                                                    const std::string& actor_uid, int actor_key, int fix_item,
                                                    int waypoint_type, int moveType) {
  // Fills the fields that walking and teleporting have in common. The position is left unset here,
  // since only SendTTowermapDestReq adds one.
  KVNF::cs_ttowermap_dest_req req;
  req.set_ttowerkey(ttowerKey);
  req.set_floor(floor);
  req.set_force(force);
  req.set_cuid(cuid);
  req.set_actor_uid(actor_uid);
  req.set_actor_key(actor_key);
  req.set_fix_item(fix_item);
  req.set_waypoint_type(waypoint_type);
  req.set_move_type(moveType);
  req.set_context(0);
  return req;
}

// Walks and teleports all end here and share the EventAutoMove slot, so a new move takes over the
// slot of one that is still unanswered.
void WorldmapManager::SendDest(KVNF::cs_ttowermap_dest_req& req, Callback<KVNF::sc_ttowermap_dest_res> callback) {
  EventAutoMove = std::move(callback);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void WorldmapManager::SendTTowermapDestReq(int ttowerKey, int floor, bool force, const std::string& cuid,
                                           const std::string& actor_uid, int actor_key, int fix_item,
                                           int waypoint_type, const engine::Vector3& targetPos,
                                           Callback<KVNF::sc_ttowermap_dest_res> callback) {
  KVNF::cs_ttowermap_dest_req req =
      DestOf(ttowerKey, floor, force, cuid, actor_uid, actor_key, fix_item, waypoint_type, kWalk);
  // The squared length saves a square root: the limit 1e-10 stands for a distance of 1e-5. The
  // vector (0, 0, 0) leaves the position unset, while (0, 0, 0.01) has the squared length 1e-4 and
  // is sent.
  if (targetPos.SqrMagnitude() >= kOriginSqr) {
    KVNF::Position* pos = req.mutable_pos();
    pos->set_x(targetPos.x);
    pos->set_y(targetPos.y);
    pos->set_z(targetPos.z);
  }
  SendDest(req, std::move(callback));
}

// Differs from SendTTowermapDestReq in the move type and in having no target position to pass.
void WorldmapManager::SendImmediatelyMove(int ttowerKey, int floor, bool force, const std::string& cuid,
                                          const std::string& actor_uid, int actor_key, int fix_item,
                                          int waypoint_type, Callback<KVNF::sc_ttowermap_dest_res> callback) {
  KVNF::cs_ttowermap_dest_req req =
      DestOf(ttowerKey, floor, force, cuid, actor_uid, actor_key, fix_item, waypoint_type, kTeleport);
  SendDest(req, std::move(callback));
}

void WorldmapManager::SendAutoMove(const std::string& cuid, const std::string& actor_uid,
                                   Callback<KVNF::sc_ttowermap_dest_res> callback) {
  // Tower, floor and the other keys are 0, so the piece and actor ids alone name the destination.
  // The default vector is there to keep the position out of the request.
  SendTTowermapDestReq(0, 0, false, cuid, actor_uid, 0, 0, 0, engine::Vector3(), std::move(callback));
}

void WorldmapManager::SendMoveByActor(const std::string& cuid, const std::string& actor_uid,
                                      Callback<KVNF::sc_ttowermap_dest_res> callback) {
  // When there is no manager, nothing is sent and the callback is dropped without being run.
  if (WorldmapManager* manager = Get()) manager->SendAutoMove(cuid, actor_uid, std::move(callback));
}

void WorldmapManager::SendImmediatelyMove(const std::string& cuid, const std::string& actor_uid,
                                          Callback<KVNF::sc_ttowermap_dest_res> callback) {
  // The longer argument list selects the other overload, so this does not call itself. As in
  // SendAutoMove, the piece and actor ids alone name the destination.
  SendImmediatelyMove(0, 0, false, cuid, actor_uid, 0, 0, 0, std::move(callback));
}

// ---- the map-id cache ----

const WorldMapCapsuleSuidData* WorldmapManager::Find(int towerKey, int floor, StageType stageType) const {
  // Gives the first fitting entry in order of arrival. For UNION the tower and floor are ignored,
  // so asking for UNION with tower 101 and floor 3 still finds the entry stored under 0 and 0. The
  // pointer leads into the vector, and a later push_back can invalidate it, so callers must use it
  // at once and not keep it.
  const int type = static_cast<int>(stageType);
  for (const WorldMapCapsuleSuidData& entry : _lstWorldMapSuidData) {
    if (entry.stageType != type) continue;
    if (stageType == StageType::UNION || (entry.ttowerKey == towerKey && entry.floor == floor)) return &entry;
  }
  return nullptr;
}

// Returns a copy, which stays usable when the cache grows. An unknown id gives the "none" value
// with an empty suid, and the key-list handler relies on that to tell whether an id is new.
WorldMapCapsuleSuidData WorldmapManager::GetWorldmapSuidData(const std::string& suid) const {
  for (const WorldMapCapsuleSuidData& entry : _lstWorldMapSuidData)
    if (entry.suid == suid) return entry;
  return {};
}

WorldMapCapsuleSuidData WorldmapManager::GetWorldmapSuidData(int towerKey, int floor, StageType stageType) const {
  const WorldMapCapsuleSuidData* found = Find(towerKey, floor, stageType);
  return found ? *found : WorldMapCapsuleSuidData{};
}

bool WorldmapManager::IsExistSuidData(int towerKey, int floor, StageType stageType) const {
  const WorldMapCapsuleSuidData* found = Find(towerKey, floor, stageType);
  return !found || found->suid.empty();
}

std::optional<std::vector<std::string>> WorldmapManager::GetCurlstworldMapPortalSuids(StageType stype, int ttowerKey,
                                                                                      int worldmapFloor) const {
  // No value means that no map id is cached yet. An empty list means that ids are cached but none
  // fits, so a caller can tell "not loaded" from "not there".
  if (_lstWorldMapSuidData.empty()) return std::nullopt;
  // For field and dungeon maps a tower key below 1 stands for the default tower: FIELD with tower
  // 0 searches kDefaultTowerKey. A union lookup must pass tower 0 and floor 0 itself, because
  // unlike Find() this search compares both for union entries too.
  if ((stype == StageType::FIELD || stype == StageType::DUNGEON) && ttowerKey < 1) ttowerKey = kDefaultTowerKey;
  std::vector<std::string> ids;
  for (const WorldMapCapsuleSuidData& entry : _lstWorldMapSuidData) {
    if (entry.stageType == static_cast<int>(stype) && entry.ttowerKey == ttowerKey && entry.floor == worldmapFloor)
      ids.push_back(entry.suid);
  }
  return ids;
}

std::optional<std::string> WorldmapManager::GetCurlstworldMapPortalSuid(StageType stype, int ttowerKey,
                                                                        int worldmapFloor) const {
  // Both the unloaded cache and the empty match come back as no value here. Of several matches the
  // one cached first is taken.
  std::optional<std::vector<std::string>> ids = GetCurlstworldMapPortalSuids(stype, ttowerKey, worldmapFloor);
  if (!ids || ids->empty()) return std::nullopt;
  return ids->front();
}

std::optional<std::vector<std::string>> WorldmapManager::GetAllCurlstworldMapPortalSuid() const {
  if (_lstWorldMapSuidData.empty()) return std::nullopt;
  // The ids of all stage types are mixed in order of arrival, and no tower or floor is filtered
  // out.
  std::vector<std::string> ids;
  for (const WorldMapCapsuleSuidData& entry : _lstWorldMapSuidData) ids.push_back(entry.suid);
  return ids;
}

// ---- the pending item-source target ----

void WorldmapManager::SetItemDropInfoActionData(const std::string& linkType, const std::string& linkStr01,
                                                int linkValue01, const std::string& linkStr02, int linkValue02) {
  // The object is created on first use and then refilled, so a second target overwrites the first
  // instead of queueing behind it.
  if (!_ItemDropInfoActionData) _ItemDropInfoActionData.emplace();
  _ItemDropInfoActionData->Set(linkType, linkStr01, linkValue01, linkStr02, linkValue02);
  // The target lasts until the controlled actor moves ahead. The handler captures this, so the
  // subscription must not outlive the manager; its handle is kept in _itemDropMoveAhead, and a new
  // target replaces it.
  _itemDropMoveAhead = ActorsFace::Get().SubscribeControlActorMoveAhead([this] { ClearItemDropInfoActionData(); });
}

const ItemDropInfoActionData* WorldmapManager::GetItemDropInfoActionData() const {
  // A cleared target still occupies the optional, so having a value is not enough and IsValid is
  // checked too. The pointer leads to the member itself: a later Set or Clear changes what the
  // caller sees through it.
  return _ItemDropInfoActionData && _ItemDropInfoActionData->IsValid ? &*_ItemDropInfoActionData : nullptr;
}

void WorldmapManager::ClearItemDropInfoActionData() {
  // The optional keeps its object and just the contents are reset, so a pointer handed out earlier
  // still leads to a live object, now with IsValid false.
  if (_ItemDropInfoActionData) _ItemDropInfoActionData->Clear();
  _itemDropMoveAhead.reset();
}

// ---- answers ----

void WorldmapManager::On_sc_worldmap_keylist_res(AGENTTYPE, std::int64_t, const KVNF::sc_worldmap_keylist_res& res) {
  // An answer without the key-map block ends here, before the slot, so the callback does not run
  // for it.
  if (!res.has_worldmap_keymaps()) return;
  for (const KVNF::Worldmap_KeyMap& map : res.worldmap_keymaps().worldmap_keymaps()) {
    // A known id is skipped, so its first entry stays with its original context. New entries are
    // added during the loop, so repeats inside one answer are caught as well: new ids a, b, a add
    // two entries.
    if (!GetWorldmapSuidData(map.suid()).suid.empty()) continue;
    WorldMapCapsuleSuidData entry;
    entry.context = res.context();
    entry.suid = map.suid();
    entry.stageType = map.keyinfo().stagetype();
    entry.ttowerKey = map.keyinfo().ttowerkey();
    entry.floor = map.keyinfo().floor();
    _lstWorldMapSuidData.push_back(std::move(entry));
  }
  RunSlot(EventWorldMapKeyListRes, res);
}

void WorldmapManager::On_sc_worldmap_datalist_res(AGENTTYPE, std::int64_t, const KVNF::sc_worldmap_datalist_res& res) {
  // All the maps are stored before the slot runs, so the callback can look up each map of the
  // answer.
  for (const KVNF::Worldmap_Mapdata& map : res.worldmapdatas()) MirelWorldmapData::SetTTowerWorldMapData(map);
  RunSlot(EventWorldMapDataListRes, res);
}

void WorldmapManager::On_sc_ttowermap_overall_res(AGENTTYPE, std::int64_t, const KVNF::sc_ttowermap_overall_res& res) {
  // The two parts are independent: the head info needs a tower key above 0, the floor info needs
  // its own block. An answer with neither still reaches the callback.
  if (res.ttowerkey() > 0) MirelWorldmapData::SetHeadInfo(0, res.ttowerkey(), res.clear_floor(), res.roof_floor());
  if (res.has_ttowerinfo()) {
    MirelWorldmapData::UpdateData(res.ttowerinfo(), 0);
    MirelNoticeManager::getDefault()->SetNotice(res.ttowerkey(), res.ttowerinfo());
    // The listener gets the tower key derived from the floor's own map id, while the notice above
    // uses the key from the answer. This runs before the request's callback.
    if (_onOverallFloorInfo) _onOverallFloorInfo(MirelUtil::TowerKeyOfCapsule(res.ttowerinfo().floor_suid()), res.ttowerinfo());
  }
  RunSlot(EventTowerMapOverAllRes, res);
}

void WorldmapManager::SendWeatherForecastReq(int ttower_key, int floor, bool isIndoor) {
  // There is no callback parameter here: the answer goes out through
  // MirelHelper::EventWeatherForecastRes, so whoever needs it must listen there. One floor is
  // asked for per call.
  KVNF::cs_weather_forecast_req req;
  req.set_ttowerkey(ttower_key);
  req.set_is_indoor(isIndoor);
  req.add_floors(floor);
  MirelNetwork::Send(AGENTTYPE::FIELD, req);
}

void WorldmapManager::On_sc_weather_forecast_res(AGENTTYPE, std::int64_t, const KVNF::sc_weather_forecast_res& res) {
  // Any result other than 0 stops here, so listeners do not hear of a failed request.
  if (res.result() != 0) return;
  MirelHelper::EventWeatherForecastRes.Invoke(res);
}

void WorldmapManager::On_sc_ttowermap_info_res(AGENTTYPE, std::int64_t, const KVNF::sc_ttowermap_info_res& res) {
  MirelNoticeManager& notices = *MirelNoticeManager::getDefault();
  // The type in the answer decides which list is read: kInfoRewardStatus takes rewardstatus_list
  // and kInfoBase takes base_list. Any other type changes no data or notices and goes straight to
  // the callback.
  if (res.info_type() == kInfoRewardStatus) {
    MirelWorldmapData::UpdateData(res.ttowerkey(), res.rewardstatus_list());
    // The pointers lead into the answer's own messages, so they are good only while res lives. The
    // list exists to pass all floors to the notices in one call.
    std::vector<const KVNF::TTowerInfo_UnitRewardStatus*> floors;
    for (const KVNF::TTowerInfo_UnitRewardStatus& floor : res.rewardstatus_list()) floors.push_back(&floor);
    notices.SetMultiNotice(res.ttowerkey(), floors);
  } else if (res.info_type() == kInfoBase) {
    std::vector<const KVNF::TTowerInfo_UnitBase*> floors;
    for (const KVNF::TTowerInfo_UnitBase& floor : res.base_list()) {
      // Base infos are stored floor by floor, whereas reward statuses go in as a whole list.
      // Either way the map data is updated before the notices.
      MirelWorldmapData::UpdateData(floor, 0);
      floors.push_back(&floor);
    }
    notices.SetMultiNotice(res.ttowerkey(), floors);
  }
  RunSlot(EventTowerMapInfoRes, res);
}

// Taking a floor's reward: a full bag says so; a success marks the floor's
// notice as received and shows the reward. An answer for a floor the map
// does not know does nothing.
void WorldmapManager::On_sc_ttowermap_action_res(AGENTTYPE, std::int64_t,
                                                 const KVNF::sc_ttowermap_action_res& res) {
  const MirelWorldmapData::InfoPtr info = MirelWorldmapData::Get(res.floor(), res.ttowerkey(), 0);
  if (!info) return;
  // Other actions and other results show nothing here but still reach the callback below, so the
  // caller must check the result itself.
  if (res.action() == kActionTakeReward && res.result() == kResultInvenFull) {
    ShowResultPopup(StringsFace::Text("UI_invenslot"));
  } else if (res.action() == kActionTakeReward && res.result() == 0) {
    MirelNoticeManager::getDefault()->SetNoticeWithGroup(
        MirelNoticeManager::NoticeGroupType::WorldMap, MirelNoticeManager::GetWorldMapNoticeKey(res.ttowerkey(), res.floor()),
        kRewardReceived);
    // The floor number and the reward items come from the stored map data, not from the answer,
    // which is why the lookup at the top has to succeed first.
    const std::string title = CompositeFormat::Format(StringsFace::Text("map_floorClear"), {info->floor});
    WidgetsFace::Get().ShowCommonRewardPanel(info->reward_items, title, StringsFace::Text("map_reward"), false, "",
                                             false, false, nullptr);
  }
  RunSlot(EventTowerMapActionRes, res);
}

// Shared by the reward and move answers. The text and the single confirm button are added before
// Execute opens the popup.
void WorldmapManager::ShowResultPopup(const std::string& text) {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<UI::Common::PopupWindow::ContextPopupText>()->SetMiddleSize(text);
  node->AddButton(UI::Common::PopupWindow::UIPopupButtonType::Confirm);
  node->Execute();
}

void WorldmapManager::On_sc_ttowermap_dest_res(AGENTTYPE, std::int64_t, const KVNF::sc_ttowermap_dest_res& res) {
  // The callback runs for every result, also after a popup, so it must not take being called as a
  // sign that the move was accepted.
  if (res.result() == 2) ShowResultPopup(StringsFace::Text("map_nomove_boss_block"));
  if (res.result() == 1) ShowResultPopup("sc_ttowermap_dest_res, Fail result : 1");
  RunSlot(EventAutoMove, res);
}

void WorldmapManager::On_sc_map_location_info_res(AGENTTYPE, std::int64_t, const KVNF::sc_map_location_info_res& res) {
  // Nothing is stored from this answer; the slot is its sole receiver, and without a callback the
  // answer has no effect.
  RunSlot(EventTowermapLocationInfoRes, res);
}

void WorldmapManager::On_sc_ttower_boss_gauge_res(AGENTTYPE, std::int64_t, const KVNF::sc_ttower_boss_gauge_res& res) {
  for (const KVNF::PCControlTTowerDungeon_BossStatus& boss : res.boss_timer()) {
    // Drops the old status of the same tower and floor before the new one is added at the end. The
    // list thus keeps one entry per pair, ordered by latest update: with floors 1, 2, 3 stored, a
    // new status for floor 1 gives 2, 3, 1.
    for (auto it = lstTTowerDungeonBossStatus.begin(); it != lstTTowerDungeonBossStatus.end(); ++it) {
      if (it->floor == boss.floor() && it->ttowerKey == boss.ttowerkey()) {
        // Erasing invalidates the iterator, so the loop has to stop here. One hit is enough, since
        // this handler never leaves two entries for the same pair.
        lstTTowerDungeonBossStatus.erase(it);
        break;
      }
    }
    TTowerDungeonBossStatusData status;
    status.ttowerKey = boss.ttowerkey();
    status.floor = boss.floor();
    status.status = boss.status();
    // Thousandths become whole seconds, and the cast cuts off the fraction: 90500 gives 90 and 999
    // gives 0.
    status.duration = static_cast<int>(static_cast<float>(boss.duration()) * 0.001f);
    status.timeout = static_cast<int>(static_cast<float>(boss.timeout()) * 0.001f);
    // The stamp lets a reader work out how old the two times above are. Each entry has its own,
    // because floors can be refreshed by different answers.
    status.timeStamp = MirelClock::RealtimeSinceStartup();
    status.capsule_flag = boss.capsule_flag();
    status.hp_ratio = boss.hp_ratio();
    lstTTowerDungeonBossStatus.push_back(status);
  }
  RunSlot(EventTowerBossGaugeRes, res);
}

void WorldmapManager::On_sc_worldmap_treasurebox_res(AGENTTYPE, std::int64_t,
                                                     const KVNF::sc_worldmap_treasurebox_res& res) {
  // Goes to the object that was given the callback in SendWorldmapTreasureboxReq, not through
  // RunSlot like the other callbacks here.
  EventTreasureboxRes.Answer(res);
}
