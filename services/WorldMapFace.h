#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "services/FaceSlot.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}

namespace engine {
class Camera;
struct Ray;
}  // namespace engine

namespace KVNF {
class PCControlMap;
class WaypointInfo;
}  // namespace KVNF

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

// One NPC record of the world map's shown area and floor: its actor key,
// identity, capsule, capsule position and position within the capsule.
struct WorldmapNpcInfo {
  int actor_key = 0;
  std::string guid;
  std::string cuid;
  engine::Vector3 cpos;
  engine::Vector3 local_pos;
};

// The world map and navigation. The navigation instruction, the waypoint
// manager and the world map data follow the play scene through
// SceneLifecycle.
// One quest of the quest icon manager with the position data of its
// current status: the floor, and per map piece (cuid, stage type) the
// piece's position and the target points, each with its marker id.
struct WorldmapQuestMarkerUnit {
  std::string cuid;
  int stage_type = 0;
  engine::Vector3 cpos;
  std::vector<engine::Vector3> pos;
  std::vector<std::string> guid;
};
struct WorldmapQuestMarkers {
  std::string quest_id;
  int quest_number = 0;
  // The quest's status in the quest store.
  int quest_status = 0;
  bool active = false;
  int floor = 0;
  std::vector<WorldmapQuestMarkerUnit> units;
};

class WorldMapFace {
 public:
  static constexpr std::string_view kFaceName = "world map";

  virtual ~WorldMapFace() = default;

  static WorldMapFace& Get() { return FaceSlot<WorldMapFace>::Get(); }

  // MirelNaviInstruction.SetData.
  virtual void SetNaviInstruction(const KVNF::PCControlMap& map) = 0;
  virtual bool HasWaypointManager() = 0;
  // MirelNaviInstruction: its guide shows (way points remain), and its
  // guide line on or off (nothing without the guide).
  virtual bool IsNaviInstructionShow() = 0;
  virtual void ShowNaviLineRenderer(bool show) = 0;
  virtual void UpdateWaypointData(bool isTotalInfo,
                                  const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& list) = 0;
  virtual bool IsWorldmapPanelShown() = 0;
  // The world map panel while it shows, as the parent of views opened
  // under it (the auto-move bar); none otherwise.
  virtual engine::Component* ShownWorldmapPanel() = 0;
  // UIWorldmapPanel.IgnoreOverGuiComponent: a UI hit at this screen point
  // inside the open panel's field map lets the touch through to the 3D map.
  virtual bool IgnoreOverGuiComponent(const engine::Vector3& screenPos) = 0;
  // The weather forecast request of the world map's current area: the union
  // asks for tower 0, floor 1; any other area for its tower and the floor the
  // map shows, indoor in a tower. The answer comes back through
  // MirelHelper::EventWeatherForecastRes.
  virtual void SendCurrentAreaWeatherForecast() = 0;
  // The world map's NPC quest data (its capsule id and floor stay).
  virtual void SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                               const engine::Vector3& capsulePos, const std::string& questId) = 0;
  // WorldmapNpcQuestData.Reset of the world map's NPC quest target, and
  // its quest id alone (the quest HUD's rows write the quest they show).
  virtual void ResetNpcQuestData() = 0;
  virtual void SetNpcQuestId(const std::string& questId) = 0;
  // The quest icon manager's RefreshUI: while the map shows, each active
  // quest's markers placed and an inactive one's removed (the map keeps
  // them for its next floor); then every quest marker widget (UIQuestIcon)
  // takes its look again.
  virtual void RefreshQuestMarkers(const std::vector<WorldmapQuestMarkers>& quests) = 0;
  // The quest icon manager's Clear: the registered marker widgets are
  // forgotten (widgets woken after it register again).
  virtual void ForgetQuestMarkerWidgets() = 0;
  // The numbered quest marker (UIQuestIcon) of other screens, made under
  // `parent` as a square of `size`; ShowQuestIcon gives it one quest alone
  // (SetQuestID(id, true)) and applies that quest's look (ApplyStatus).
  virtual engine::SceneObject* BuildQuestIcon(engine::Transform* parent, const std::string& name, float size) = 0;
  virtual void ShowQuestIcon(engine::SceneObject& icon, const std::string& questId) = 0;
  // The marker stands for these quests in order (none: it forgets its
  // quests) and applies their look.
  virtual void ShowQuestIcons(engine::SceneObject& icon, const std::vector<std::string>& questIds) = 0;
  // MirelWorldmap.GetCurAreaNPCInfoData and its position icons' ResetNPCIcon.
  virtual std::vector<WorldmapNpcInfo> GetCurAreaNPCInfoData() = 0;
  virtual void ResetNPCIcon() = 0;
  // The position icons' UpdatePartyMembersIcon: the party members' icons
  // drawn again at the members' current positions.
  virtual void UpdatePartyMembersIcon() = 0;
  // WorldmapManager.SendTTowermapDestReq: the walk to a destination (the
  // position only when not zero).
  virtual void SendTTowermapDestReq(int ttowerKey, int floor, bool force, const std::string& cuid,
                                    const std::string& actorUid, int actorKey, int fixItem, int waypointType,
                                    const engine::Vector3& targetPos) = 0;
  // WorldmapManager.SendTTowerBossGaugeReq without a callback: the boss
  // gauges of the tower's floors asked again; the manager keeps what the
  // answer brings, and the map's own waiting callback is dropped.
  virtual void SendTTowerBossGaugeReq(int ttowerKey, int beginFloor, int endFloor) = 0;
  // WorldmapManager.SendAutoMove and SendImmediatelyMove: a walk, or a jump
  // with a fast-move scroll, to a place (its capsule) or to an actor; the
  // callback (may be none) runs on the answer.
  virtual void SendAutoMove(const std::string& cuid, const std::string& actorUid, std::function<void()> onAnswer) = 0;
  virtual void SendImmediatelyMove(const std::string& cuid, const std::string& actorUid,
                                   std::function<void()> onAnswer) = 0;
  // MirelWaypoint.OnClick: the NPC action menu hands over a touched
  // waypoint actor (its instance id).
  virtual void OnWaypointClick(std::int64_t actorId) = 0;
  // MirelWaypoint.OnMoveReqWayPoint: the jump to a tower floor's waypoint.
  virtual void OnMoveReqWayPoint(int ttowerKey, int floor, int areaType, int fixItem) = 0;
  // What to do on arriving at an item source: its source row's link type,
  // texts and values.
  struct ItemDropVisit {
    std::string linkType;
    std::string linkStr01;
    int linkValue01 = -1;
    std::string linkStr02;
    int linkValue02 = -1;
  };
  // WorldmapManager.SetItemDropInfoActionData: remembers the visit once the
  // move there is accepted.
  virtual void SetItemDropInfoActionData(const ItemDropVisit& visit) = 0;
  // WorldmapManager.GetItemDropInfoActionData: the pending visit, if any.
  virtual std::optional<ItemDropVisit> GetItemDropInfoActionData() = 0;
  // WorldmapManager.ClearItemDropInfoActionData.
  virtual void ClearItemDropInfoActionData() = 0;
  // UIWorldmapPanel.SetMoveOptionBtns for a MirelAreaType, when the panel exists.
  virtual void SetMoveOptionBtns(int areaType) = 0;
  // WorldmapManager.MapViewType of the player's capsule (0 ordinary).
  virtual int MapViewType() = 0;
  // MirelWorldmap.CheckShowConditions: the map may open now; with
  // useMessage it says why not.
  virtual bool CheckShowConditions(bool useMessage) = 0;
  // MirelWorldmap.Show at a MirelAreaType, without parameters.
  virtual void ShowWorldmap(int areaType) = 0;
  // MirelWorldmap.Show at a MirelAreaType with its parameters (outside the
  // union area: [tower key, floor] to open at).
  virtual void ShowWorldmapAt(int areaType, const std::vector<int>& param) = 0;

  // Data.ControlPC.TargetMoveTarget: the player's auto-move destination.
  // Subscribe runs the callback with its Distance (centimetres still to go,
  // as the server sent it) on every change, and at once when asked; the
  // handle is 0 when nothing can be subscribed.
  using MoveTargetCallback = std::function<void(int distance)>;
  virtual int SubscribeMoveTarget(MoveTargetCallback callback, bool executeOnSubscribe) = 0;
  virtual void UnsubscribeMoveTarget(int handle) = 0;
  // ---- the play scene's MirelWorldmap, as its camera state drives it ----
  // WorldmapStatus: SHOW_OPENING 0, SHOW_OPENING_FINISH 1, CHECK_CLEAR_INFO
  // 2, CHECK_FLOOR_INFO 3, REFRESH 4.
  static constexpr int WORLDMAP_STATUS_SHOW_OPENING_FINISH = 1;
  virtual void SetWorldmapStatus(int status) = 0;
  // OnHideEvent: the map's closing (its hide callback runs once).
  virtual void OnWorldmapHideEvent() = 0;
  // A drag passed to the map mover (its end selects by the ray), a drag of
  // the map camera and its zoom.
  virtual void TouchMoveBegin(const engine::Vector3& touchScreenPos) = 0;
  virtual void TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& touchScreenPos) = 0;
  virtual void TouchMoveUp(const engine::Vector3& position, float deltaX, float deltaY,
                           const engine::Ray& touchRay) = 0;
  virtual void TouchMoveCamera(float deltaX, float deltaY) = 0;
  virtual void TouchZoomInOut(float deltaX) = 0;
  // worldmapCamera: the map's own camera; none without the map.
  virtual engine::Camera* WorldmapCamera() = 0;

  // The play scene's MirelWorldmap shows (IsShow), and shows its panel UI
  // (IsShowUI); false without the map.
  virtual bool IsWorldmapShow() = 0;
  virtual bool IsWorldmapShowUI() = 0;

  // ---- what the local player's actor tells and asks ----
  // MirelWorldmap.SetControlActorTowerStageData: the tower stage the local
  // player stands on (its tower key and floor).
  virtual void SetControlActorTowerStageData(int towerKey, int floor) = 0;
  // MirelWaypoint.IsEnableFloor: the waypoint screen lets the player go to
  // the floor of the tower on that side (a MirelAreaType, Field or Tower).
  virtual bool IsEnableFloor(int ttowerKey, int floor, int areaType) = 0;
  // MirelWaypoint.IsEnableLeastOneFloor: the player has reached at least
  // that floor of the tower.
  virtual bool IsEnableLeastOneFloor(int ttowerKey, int floor) = 0;

  // ---- what the pictorial book asks of the world map ----
  // MirelWorldmap.GetClearFloor: the highest cleared floor of a tower, at
  // once from the cached map data or after the map's own tower request
  // (-1 when that answer lacks the tower).
  virtual void GetClearFloor(int ttowerKey, std::function<void(int floor)> onResult) = 0;
  // MirelWaypoint.SendWayPointListReq of one tower; the callback (may be
  // none) runs once on its answer.
  virtual void SendWayPointListReq(int ttowerKey, std::function<void()> onAnswer) = 0;
  // WorldmapManager.GetWorldmapSuidData: the capsule id of a tower floor of
  // a StageType (FIELD 0, DUNGEON 1); empty while not known.
  virtual std::string GetWorldmapSuid(int ttowerKey, int floor, int stageType) = 0;
  // WorldmapManager.SendWorldMapKeyListReq without the union map; the
  // callback learns whether the answer named any map.
  virtual void SendWorldMapKeyListReq(int ttowerKey, int floor, std::function<void(bool found)> onAnswer) = 0;

  // ---- what the auto quest asks of the world map ----
  // A quest tapped while the map shows: WorldmapManager.SendTTowermapLocationIfoReq
  // with the quest id, its status, whether the shown area is the world area
  // (IsAreaType(World)), and no callback; nothing while the map is hidden.
  virtual void SendQuestLocationWhileShown(const std::string& questId, int questStatus) = 0;
};
