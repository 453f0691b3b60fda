#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/worldmap/camera/WorldmapCameraState.h"
#include "features/worldmap/map/MirelWorldmap.h"
#include "features/worldmap/map/WorldmapNpcQuestData.h"
#include "features/worldmap/navigation/MirelNaviInstruction.h"
#include "features/worldmap/net/WorldmapManager.h"
#include "features/worldmap/waypoint/MirelWaypoint.h"
#include "services/SceneLifecycle.h"
#include "services/WorldMapFace.h"

class WorldmapWeatherEffectLoader;

namespace Core::DataObserver {
class DataObserverRegistry;
}

// The world map and navigation as the other subsystems reach them: the
// world map's requests and answers (WorldmapManager: the walks and jumps to
// a destination, the map ids, layouts, locations, boss gauges and treasure
// boxes, the pending item-source target), the layouts and floor infos
// (MirelWorldmapData, emptied when the play scene unloads), the registered
// waypoints (MirelWaypoint, kept while the play scene runs and emptied when
// it ends), the player's move target as the server names it in its
// player-control maps, the guide line (MirelNaviInstruction, hidden when
// the play scene ends) and the play scene's world map (MirelWorldmap: its
// opening and closing, status machine and touches, and its panel). The
// answer handlers register when the main scene starts.
//
// The map camera's placement (WorldmapCameraState: per area, with the
// user's zoom and drag) and the weather effect in front of it come with
// the camera.
// Main thread only.
class MirelWorldMap final : public WorldMapFace {
 public:
  MirelWorldMap();
  ~MirelWorldMap() override;
  MirelWorldMap(const MirelWorldMap&) = delete;
  MirelWorldMap& operator=(const MirelWorldMap&) = delete;

  WorldmapManager& Manager() { return manager_; }
  MirelWaypoint& Waypoint() { return waypoint_; }
  MirelNaviInstruction& Navi() { return navi_; }
  // The move-target source and target, for the data observer.
  static void AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry);

  // Hands the map to the guide line and publishes its destination as the
  // move target (a map that names none changes nothing).
  void SetNaviInstruction(const KVNF::PCControlMap& map) override;
  void SendTTowermapDestReq(int ttowerKey, int floor, bool force, const std::string& cuid, const std::string& actorUid,
                            int actorKey, int fixItem, int waypointType, const engine::Vector3& targetPos) override;
  void SendTTowerBossGaugeReq(int ttowerKey, int beginFloor, int endFloor) override;
  void SendAutoMove(const std::string& cuid, const std::string& actorUid, std::function<void()> onAnswer) override;
  void SendImmediatelyMove(const std::string& cuid, const std::string& actorUid,
                           std::function<void()> onAnswer) override;
  void SetItemDropInfoActionData(const ItemDropVisit& visit) override;
  std::optional<ItemDropVisit> GetItemDropInfoActionData() override;
  void ClearItemDropInfoActionData() override;
  int SubscribeMoveTarget(MoveTargetCallback callback, bool executeOnSubscribe) override;
  // The waypoints: there while the play scene runs.
  bool HasWaypointManager() override { return playing_; }
  void UpdateWaypointData(bool isTotalInfo,
                          const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& list) override {
    waypoint_.UpdateWaypointData(isTotalInfo, list);
  }
  void OnWaypointClick(std::int64_t actorId) override { waypoint_.OnClick(actorId); }
  // The last value is the waypoint actor the player stands at.
  void OnMoveReqWayPoint(int ttowerKey, int floor, int areaType, int fixItem) override {
    waypoint_.OnMoveReqWayPoint(ttowerKey, floor, areaType, fixItem);
  }
  bool IsEnableFloor(int ttowerKey, int floor, int areaType) override {
    return waypoint_.IsEnableFloor(ttowerKey, floor, areaType);
  }
  bool IsEnableLeastOneFloor(int ttowerKey, int floor) override {
    return waypoint_.IsEnableLeastOneFloor(ttowerKey, floor);
  }
  void GetClearFloor(int ttowerKey, std::function<void(int floor)> onResult) override {
    map_.GetClearFloor(ttowerKey, std::move(onResult));
  }
  void SendWayPointListReq(int ttowerKey, std::function<void()> onAnswer) override {
    waypoint_.SendWayPointListReq(ttowerKey, std::move(onAnswer));
  }
  std::string GetWorldmapSuid(int ttowerKey, int floor, int stageType) override;
  void SendWorldMapKeyListReq(int ttowerKey, int floor, std::function<void(bool found)> onAnswer) override;
  void UnsubscribeMoveTarget(int handle) override;
  bool IsNaviInstructionShow() override { return navi_.IsShow(); }
  void ShowNaviLineRenderer(bool show) override {
    if (navi_.IsShow()) navi_.ShowLineRenderer(show);
  }

  // ---- the play scene's world map ----
  MirelWorldmap& Map() { return map_; }
  WorldmapCameraState& CameraState() { return cameraState_; }
  bool CheckShowConditions(bool useMessage) override { return map_.CheckShowConditions(useMessage); }
  void ShowWorldmap(int areaType) override { map_.Show(static_cast<MirelAreaType>(areaType)); }
  void ShowWorldmapAt(int areaType, const std::vector<int>& param) override {
    map_.Show(static_cast<MirelAreaType>(areaType), param);
  }
  void SetWorldmapStatus(int status) override { map_.SetStatus(static_cast<MirelWorldmap::WorldmapStatus>(status)); }
  void OnWorldmapHideEvent() override { map_.OnHideEvent(); }
  void TouchMoveBegin(const engine::Vector3& touchScreenPos) override { map_.TouchMoveBegin(touchScreenPos); }
  void TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& touchScreenPos) override {
    map_.TouchMoveDown(deltaX, deltaY, touchScreenPos);
  }
  void TouchMoveUp(const engine::Vector3& position, float deltaX, float deltaY, const engine::Ray& touchRay) override {
    map_.TouchMoveUp(position, deltaX, deltaY, touchRay);
  }
  void TouchMoveCamera(float deltaX, float deltaY) override { map_.TouchMoveCamera(deltaX, deltaY); }
  bool IsWorldmapShow() override { return map_.IsShow(); }
  bool IsWorldmapPanelShown() override { return map_.IsShow(); }
  bool IgnoreOverGuiComponent(const engine::Vector3& screenPos) override;
  engine::Component* ShownWorldmapPanel() override;
  void SendCurrentAreaWeatherForecast() override;
  // The panel's fast move, when the panel exists.
  void SetMoveOptionBtns(int areaType) override;
  bool IsWorldmapShowUI() override { return map_.IsShowUI(); }
  void SendQuestLocationWhileShown(const std::string& questId, int questStatus) override;
  void SetControlActorTowerStageData(int towerKey, int floor) override {
    map_.SetControlActorTowerStageData(towerKey, floor);
  }

  // The shown floor's NPCs; none above the cleared floor.
  std::vector<WorldmapNpcInfo> GetCurAreaNPCInfoData() override;
  // The pinch and wheel zoom of the map camera.
  void TouchZoomInOut(float deltaX) override { map_.TouchZoomInOut(deltaX); }
  // Drops the NPC markers once the shown floor, area or tower changed.
  void ResetNPCIcon() override;
  void UpdatePartyMembersIcon() override;

  // The NPC quest target of an NPC position answer; its capsule id and
  // floor stay.
  void SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                       const engine::Vector3& capsulePos, const std::string& questId) override;
  void ResetNpcQuestData() override { _npcQuestData.Reset(); }
  void SetNpcQuestId(const std::string& questId) override { _npcQuestData.quest_id = questId; }
  void RefreshQuestMarkers(const std::vector<WorldmapQuestMarkers>& quests) override;
  void ForgetQuestMarkerWidgets() override;
  engine::SceneObject* BuildQuestIcon(engine::Transform* parent, const std::string& name, float size) override;
  void ShowQuestIcon(engine::SceneObject& icon, const std::string& questId) override;
  void ShowQuestIcons(engine::SceneObject& icon, const std::vector<std::string>& questIds) override;
  const WorldmapNpcQuestData& NpcQuestData() const { return _npcQuestData; }
  // The minimap view type of the capsule the player stands in (0 without
  // one): a view type other than 0 keeps the map from opening.
  int MapViewType() override;
  engine::Camera* WorldmapCamera() override { return map_.WorldmapCamera(); }

 private:
  // The map's hooks into its panel, created on first use.
  void BindPanel();
  void BindIconLayer();
  // The map camera's placement and the weather effect in front of it, set
  // up with the camera when the map first opens.
  void BindCamera();
  void AttachCamera();
  static WorldmapManager::Callback<KVNF::sc_ttowermap_dest_res> OnAnswer(std::function<void()> onAnswer);

  WorldmapManager manager_;
  MirelWaypoint waypoint_;
  MirelWorldmap map_{manager_};
  WorldmapNpcQuestData _npcQuestData;
  MirelNaviInstruction navi_;
  WorldmapCameraState cameraState_;
  engine::Ref<WorldmapWeatherEffectLoader> weatherLoader_;
  bool playing_ = false;
  // The face's handles of move-target subscriptions.
  std::map<int, engine::EventToken> moveTargetTokens_;
  int nextHandle_ = 1;
  SceneLifecycle::Subscription mainScene_;
  SceneLifecycle::Subscription playScene_;
};
