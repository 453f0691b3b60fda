#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/WorldMapFace.h"
#include "services/testing/RecordingDouble.h"

// Records the world map calls and answers from its fields (provide it with ScopedFace).
class RecordingWorldMap : public WorldMapFace, public RecordingDouble {
 public:
  RecordingWorldMap();
  ~RecordingWorldMap() override;

  void SetNaviInstruction(const KVNF::PCControlMap& /*map*/) override;
  bool HasWaypointManager() override;
  bool IsNaviInstructionShow() override;
  void ShowNaviLineRenderer(bool show) override;
  void UpdateWaypointData(bool isTotalInfo,
                          const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& /*list*/) override;
  bool IsWorldmapPanelShown() override;
  bool IgnoreOverGuiComponent(const engine::Vector3& screenPos) override;
  engine::Component* ShownWorldmapPanel() override;
  void SendCurrentAreaWeatherForecast() override;
  void SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                       const engine::Vector3& capsulePos, const std::string& questId) override;
  void ResetNpcQuestData() override;
  void SetNpcQuestId(const std::string& questId) override;
  // Notes each quest as "id:number:active" and keeps the list.
  void RefreshQuestMarkers(const std::vector<WorldmapQuestMarkers>& quests) override;
  std::vector<WorldmapQuestMarkers> questMarkers;
  void ForgetQuestMarkerWidgets() override { Note("ForgetQuestMarkerWidgets"); }

  // An empty object under the parent; the quest each icon last showed.
  engine::SceneObject* BuildQuestIcon(engine::Transform* parent, const std::string& name, float size) override;
  void ShowQuestIcon(engine::SceneObject& icon, const std::string& questId) override;
  void ShowQuestIcons(engine::SceneObject& icon, const std::vector<std::string>& questIds) override;
  std::map<const engine::SceneObject*, std::string> questIcons;
  // The quests each marker was last given by ShowQuestIcons.
  std::map<const engine::SceneObject*, std::vector<std::string>> questIconLists;

  std::vector<WorldmapNpcInfo> GetCurAreaNPCInfoData() override;
  void ResetNPCIcon() override;
  void UpdatePartyMembersIcon() override;
  void SendTTowermapDestReq(int /*ttowerKey*/, int /*floor*/, bool /*force*/, const std::string& /*cuid*/,
                            const std::string& actorUid, int /*actorKey*/, int /*fixItem*/, int /*waypointType*/,
                            const engine::Vector3& /*targetPos*/) override;
  // Notes "tower:begin-end".
  void SendTTowerBossGaugeReq(int ttowerKey, int beginFloor, int endFloor) override;
  void SetMoveOptionBtns(int areaType) override;
  int MapViewType() override;
  bool CheckShowConditions(bool /*useMessage*/) override;
  void ShowWorldmap(int areaType) override;
  void ShowWorldmapAt(int areaType, const std::vector<int>& param) override;
  void SetWorldmapStatus(int status) override;
  void OnWorldmapHideEvent() override;
  void TouchMoveBegin(const engine::Vector3& p) override;
  void TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& /*p*/) override;
  void TouchMoveUp(const engine::Vector3& p, float deltaX, float deltaY, const engine::Ray& /*ray*/) override;
  void TouchMoveCamera(float deltaX, float deltaY) override;
  void TouchZoomInOut(float deltaX) override;
  engine::Camera* WorldmapCamera() override;

  // The answers of the queries.
  std::vector<WorldmapNpcInfo> areaNpcs;
  int mapViewType = 0;
  bool showConditions = false;
  bool hasWaypointManager = false;
  bool naviInstructionShow = false;
  bool naviLineShown = true;
  bool isWorldmapPanelShown = false;
  // Screen points inside the open panel's field map, let through to the map.
  std::function<bool(const engine::Vector3&)> ignoreOverGui;
  engine::Component* shownWorldmapPanel = nullptr;
  int SubscribeMoveTarget(MoveTargetCallback callback, bool executeOnSubscribe) override;
  void UnsubscribeMoveTarget(int handle) override;
  // A new auto-move distance told to every subscriber.
  void PublishMoveTarget(int distance);
  int moveTargetDistance = 0;
  int lastMoveTargetHandle = 0;
  std::map<int, MoveTargetCallback> moveTargetSubscribers;
  engine::Camera* worldmapCamera = nullptr;
  bool IsWorldmapShow() override;
  bool IsWorldmapShowUI() override;
  bool worldmapShow = false;
  bool worldmapShowUI = false;

  void SetControlActorTowerStageData(int towerKey, int floor) override;
  // The floors the waypoint screen enables, as (tower key, floor, area type).
  std::set<std::tuple<int, int, int>> enabledFloors;
  bool IsEnableFloor(int ttowerKey, int floor, int areaType) override;
  // The (tower, floor) pairs reached at least, for IsEnableLeastOneFloor.
  std::set<std::pair<int, int>> reachedFloors;
  bool IsEnableLeastOneFloor(int ttowerKey, int floor) override;
  // The moves are noted with their target ("cuid|actorUid"); the answer
  // callbacks wait in `moveAnswers` for the test to run.
  void SendAutoMove(const std::string& cuid, const std::string& actorUid, std::function<void()> onAnswer) override;
  void SendImmediatelyMove(const std::string& cuid, const std::string& actorUid, std::function<void()> onAnswer) override;
  void OnWaypointClick(std::int64_t actorId) override;
  void OnMoveReqWayPoint(int ttowerKey, int floor, int areaType, int fixItem) override;
  // The visit set is what Get reads back, until cleared.
  void SetItemDropInfoActionData(const ItemDropVisit& visit) override;
  std::optional<ItemDropVisit> GetItemDropInfoActionData() override { return pendingVisit; }
  void ClearItemDropInfoActionData() override;
  std::optional<ItemDropVisit> pendingVisit;
  std::vector<std::function<void()>> moveAnswers;
  // A tower's cleared floor answers at once when `clearFloors` holds it;
  // otherwise the callback waits in `clearFloorAnswers`.
  void GetClearFloor(int ttowerKey, std::function<void(int floor)> onResult) override;
  std::map<int, int> clearFloors;
  std::vector<std::function<void(int)>> clearFloorAnswers;
  // The waypoint and key-list answers wait for the test to run them.
  void SendWayPointListReq(int ttowerKey, std::function<void()> onAnswer) override;
  std::vector<std::function<void()>> wayPointListAnswers;
  std::string GetWorldmapSuid(int ttowerKey, int floor, int stageType) override;
  // The capsule ids known, by (tower key, floor, stage type).
  std::map<std::tuple<int, int, int>, std::string> suids;
  void SendWorldMapKeyListReq(int ttowerKey, int floor, std::function<void(bool found)> onAnswer) override;
  std::vector<std::function<void(bool)>> keyListAnswers;

  void SendQuestLocationWhileShown(const std::string& questId, int questStatus) override;
};
