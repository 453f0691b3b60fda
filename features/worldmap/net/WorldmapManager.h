#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "features/worldmap/net/ItemDropInfoActionData.h"
#include "features/worldmap/net/TTowerDungeonBossStatusData.h"
#include "features/worldmap/net/WorldMapCapsuleSuidData.h"
#include "features/worldmap/net/WorldmapStageType.h"
#include "net/connector/records/tower_map.pb.h"
#include "net/connector/records/worldmap.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "net/session/ReplySlot.h"
#include "net/session/SessionManager.h"

// The world map's requests to the field server and their answers: the map
// ids of tower floors (a cache that only grows), the map layouts (kept in
// MirelWorldmapData), the locations of actors
// and quests, the walks and jumps to a destination, the boss gauges of
// tower floors and the treasure boxes of maps. Each request kind has one
// answer slot: a request puts its callback there (also none), so the
// latest request of a kind gets every answer of that kind; the treasure
// boxes' callback alone answers once. Also keeps the
// pending item-source target, what to do on arriving at an item source.
// Owned by the world map for the run: the single instance (Get) from its
// construction until it goes; its answer handlers register on Start, anew
// on each start of the main scene, and go with it. Main thread only.
class WorldmapManager : public SessionManager<WorldmapManager> {
 public:
  template <class R>
  using Callback = std::function<void(const R&)>;

  WorldmapManager() = default;

  static const MirelNetworkMethodTable<WorldmapManager>& NetworkMethods();
  // Registers the answer handlers (again on a later start).
  void Start() { Reassign(); }
  // The client quits, restarts or closes: no answer is waited for any more.
  static bool IsQuitting();

  // ---- map ids ----
  // The map ids of a tower floor (and of the union map first, when asked);
  // a tower without a waypoint row sends nothing (the busy indicator stops
  // by itself).
  void SendWorldMapKeyListReq(int towerkey, int floor, bool includeUnion, Callback<KVNF::sc_worldmap_keylist_res> callback);
  // The map ids of every floor of a tower.
  void SendWorldMapTowerKeyListReq(int towerkey, Callback<KVNF::sc_worldmap_keylist_res> callback);
  // The layouts of maps by their ids (nothing is sent, and the slot stays,
  // without ids); the answer stores them in MirelWorldmapData.
  void SendWorldMapMapDataListReq(const std::vector<std::string>& lstSuid,
                                  Callback<KVNF::sc_worldmap_datalist_res> callback);
  void SendWorldMapDataListReq(std::int64_t context, const std::vector<std::string>& lstSuid,
                               Callback<KVNF::sc_worldmap_datalist_res> callback);

  // ---- tower floors ----
  void SendTTowerBossGaugeReq(int ttowerKey, int startFloor, int endFloor,
                              Callback<KVNF::sc_ttower_boss_gauge_res> callback);
  // A tower's head data and one floor; the answer stores the tower's
  // cleared and top floors and the floor's info (under dimension 0).
  void SendTTowermapOverAllReq(int dimension_key, int ttower_key, int floor,
                               Callback<KVNF::sc_ttowermap_overall_res> callback);
  // Per-floor data of a floor range: the full floor data (type 0) or the
  // reward statuses (type 1), stored under dimension 0.
  void SendTTowermapInfoReq(int infoType, int dimension_key, int ttower_key, int floor_range_begin,
                            int floor_range_end, Callback<KVNF::sc_ttowermap_info_res> callback);
  // An action on a floor (action 1 takes the floor's clear reward).
  void SendTTowermapActionReq(int action, int floor, int ttowerKey, int value,
                              Callback<KVNF::sc_ttowermap_action_res> callback);
  // Nothing is sent (and the slot stays) without ids.
  void SendWorldmapTreasureboxReq(const std::vector<std::string>& suidArray,
                                  Callback<KVNF::sc_worldmap_treasurebox_res> callback);

  // ---- locations ----
  void SendTTowermapLocationInfoReq(int ttower_key, int floor_range_begin, int floor_range_end, MirelAreaType areaType,
                                    const std::string& questId, int questStatus,
                                    Callback<KVNF::sc_map_location_info_res> callback);
  void SendTTowermapLocationIfoReq(const std::string& questId, int questStatus, bool bReqWorldmapSuymmary,
                                   Callback<KVNF::sc_map_location_info_res> callback);

  // ---- destinations ----
  // A walk there; the position goes along only when it is not the origin.
  void SendTTowermapDestReq(int ttowerKey, int floor, bool force, const std::string& cuid, const std::string& actor_uid,
                            int actor_key, int fix_item, int waypoint_type, const engine::Vector3& targetPos,
                            Callback<KVNF::sc_ttowermap_dest_res> callback);
  // A jump there; never with a position.
  void SendImmediatelyMove(int ttowerKey, int floor, bool force, const std::string& cuid, const std::string& actor_uid,
                           int actor_key, int fix_item, int waypoint_type,
                           Callback<KVNF::sc_ttowermap_dest_res> callback);
  void SendAutoMove(const std::string& cuid, const std::string& actor_uid, Callback<KVNF::sc_ttowermap_dest_res> callback);
  // SendAutoMove through the single instance; nothing without one.
  static void SendMoveByActor(const std::string& cuid, const std::string& actor_uid,
                              Callback<KVNF::sc_ttowermap_dest_res> callback);
  void SendImmediatelyMove(const std::string& cuid, const std::string& actor_uid,
                           Callback<KVNF::sc_ttowermap_dest_res> callback);

  // ---- the map-id cache ----
  // The first entry with that id; the empty value when none.
  WorldMapCapsuleSuidData GetWorldmapSuidData(const std::string& suid) const;
  // The union map's entry whatever tower and floor; otherwise the entry of
  // that tower, floor and stage type.
  WorldMapCapsuleSuidData GetWorldmapSuidData(int towerKey, int floor, StageType stageType) const;
  // True when no entry matches (the id still has to be asked for).
  bool IsExistSuidData(int towerKey, int floor, StageType stageType) const;
  // The ids of a stage type, tower and floor in cache order (a field or
  // dungeon below tower 1 means tower 101); none with an empty cache.
  std::optional<std::vector<std::string>> GetCurlstworldMapPortalSuids(StageType stype, int ttowerKey,
                                                                       int worldmapFloor) const;
  std::optional<std::string> GetCurlstworldMapPortalSuid(StageType stype, int ttowerKey, int worldmapFloor) const;
  std::optional<std::vector<std::string>> GetAllCurlstworldMapPortalSuid() const;
  const std::vector<TTowerDungeonBossStatusData>& GetDungeonBossStatus() const { return lstTTowerDungeonBossStatus; }

  // ---- the pending item-source target ----
  void SetItemDropInfoActionData(const std::string& linkType, const std::string& linkStr01, int linkValue01,
                                 const std::string& linkStr02, int linkValue02);
  // The pending target, none when there is none.
  const ItemDropInfoActionData* GetItemDropInfoActionData() const;
  void ClearItemDropInfoActionData();

  // ---- answers ----
  void On_sc_worldmap_keylist_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_worldmap_keylist_res& res);
  void On_sc_worldmap_datalist_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_worldmap_datalist_res& res);
  void On_sc_ttowermap_dest_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_ttowermap_dest_res& res);
  void On_sc_map_location_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_map_location_info_res& res);
  void On_sc_ttower_boss_gauge_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_ttower_boss_gauge_res& res);
  void On_sc_worldmap_treasurebox_res(AGENTTYPE agent, std::int64_t context,
                                      const KVNF::sc_worldmap_treasurebox_res& res);
  void On_sc_ttowermap_overall_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_ttowermap_overall_res& res);
  void On_sc_ttowermap_info_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_ttowermap_info_res& res);
  void On_sc_ttowermap_action_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_ttowermap_action_res& res);
  void On_sc_weather_forecast_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_weather_forecast_res& res);

  // ---- weather ----
  // The forecast of one floor; the answer goes to
  // MirelHelper::EventWeatherForecastRes (no answer slot).
  void SendWeatherForecastReq(int ttower_key, int floor, bool isIndoor);

  // Who else reads a tower's overall answer: the floor it carries, with
  // the tower key its capsule id names (may be empty).
  using OverallFloorInfo = std::function<void(int towerKey, const KVNF::TTowerInfo& info)>;
  void SetOnOverallFloorInfo(OverallFloorInfo onInfo) { _onOverallFloorInfo = std::move(onInfo); }

  // The floor action that takes a cleared floor's reward, its answer when
  // the bag has no room, and the floor notice's value once taken.
  static constexpr int kActionTakeReward = 1;
  static constexpr int kResultInvenFull = 4;
  static constexpr int kRewardReceived = 2;
  // The floor lists an info answer carries: one base entry per floor (0),
  // or the floors' reward statuses (1).
  static constexpr int kInfoBase = 0;
  static constexpr int kInfoRewardStatus = 1;

 private:
  static constexpr float kIndicatorSeconds = 30.0f;
  // A tower or field below tower 1 stands for the first tower.
  static constexpr int kDefaultTowerKey = 101;
  static constexpr int kWalk = 1;
  static constexpr int kTeleport = 2;

  static void AddKey(KVNF::cs_worldmap_keylist_req& req, StageType type, int towerkey, int floor);
  void SendDest(KVNF::cs_ttowermap_dest_req& req, Callback<KVNF::sc_ttowermap_dest_res> callback);
  static KVNF::cs_ttowermap_dest_req DestOf(int ttowerKey, int floor, bool force, const std::string& cuid,
                                            const std::string& actor_uid, int actor_key, int fix_item,
                                            int waypoint_type, int moveType);
  const WorldMapCapsuleSuidData* Find(int towerKey, int floor, StageType stageType) const;
  static void ShowResultPopup(const std::string& text);

  std::vector<WorldMapCapsuleSuidData> _lstWorldMapSuidData;
  std::vector<TTowerDungeonBossStatusData> lstTTowerDungeonBossStatus;
  std::optional<ItemDropInfoActionData> _ItemDropInfoActionData;
  // Held while a pending target waits: the player moving by hand clears it.
  std::shared_ptr<void> _itemDropMoveAhead;
  Callback<KVNF::sc_worldmap_datalist_res> EventWorldMapDataListRes;
  Callback<KVNF::sc_worldmap_keylist_res> EventWorldMapKeyListRes;
  Callback<KVNF::sc_ttower_boss_gauge_res> EventTowerBossGaugeRes;
  Callback<KVNF::sc_map_location_info_res> EventTowermapLocationInfoRes;
  ReplySlot<const KVNF::sc_worldmap_treasurebox_res&> EventTreasureboxRes;
  Callback<KVNF::sc_ttowermap_dest_res> EventAutoMove;
  Callback<KVNF::sc_ttowermap_overall_res> EventTowerMapOverAllRes;
  Callback<KVNF::sc_ttowermap_info_res> EventTowerMapInfoRes;
  Callback<KVNF::sc_ttowermap_action_res> EventTowerMapActionRes;
  KVNF::cs_worldmap_treasurebox_req _treasureboxReq;
  OverallFloorInfo _onOverallFloorInfo;
};
