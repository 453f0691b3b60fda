#pragma once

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
  void SetNaviInstruction(const KVNF::PCControlMap& /*map*/) override { Note("SetNaviInstruction"); }
  bool HasWaypointManager() override { return hasWaypointManager; }
  bool IsNaviInstructionShow() override { return naviInstructionShow; }
  void ShowNaviLineRenderer(bool show) override {
    Note("ShowNaviLineRenderer", show);
    naviLineShown = show;
  }
  void UpdateWaypointData(bool isTotalInfo,
                          const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& /*list*/) override {
    Note("UpdateWaypointData", isTotalInfo);
  }
  bool IsWorldmapPanelShown() override { return isWorldmapPanelShown; }
  void SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                       const engine::Vector3& capsulePos, const std::string& questId) override {
    Note("SetNpcQuestData", actorKey, actorPos.x, actorPos.y, actorPos.z, actorUid, capsulePos.x, capsulePos.y,
         capsulePos.z, questId);
  }

  std::vector<WorldmapNpcInfo> GetCurAreaNPCInfoData() override { return areaNpcs; }
  void ResetNPCIcon() override { Note("ResetNPCIcon"); }
  void SendTTowermapDestReq(int /*ttowerKey*/, int /*floor*/, bool /*force*/, const std::string& /*cuid*/,
                            const std::string& actorUid, int /*actorKey*/, int /*fixItem*/, int /*waypointType*/,
                            const engine::Vector3& /*targetPos*/) override {
    Note("SendTTowermapDestReq", actorUid);
  }
  void SetMoveOptionBtns(int areaType) override { Note("SetMoveOptionBtns", areaType); }
  int MapViewType() override { return mapViewType; }
  bool CheckShowConditions(bool /*useMessage*/) override { return showConditions; }
  void ShowWorldmap(int areaType) override {
    Note("ShowWorldmap", areaType);
    worldmapShow = true;
  }
  void SetWorldmapStatus(int status) override { Note("SetWorldmapStatus", status); }
  void OnWorldmapHideEvent() override { Note("OnWorldmapHideEvent"); }
  void TouchMoveBegin(const engine::Vector3& p) override { Note("TouchMoveBegin", p.x, p.y); }
  void TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& /*p*/) override {
    Note("TouchMoveDown", deltaX, deltaY);
  }
  void TouchMoveUp(const engine::Vector3& p, float deltaX, float deltaY, const engine::Ray& /*ray*/) override {
    Note("TouchMoveUp", p.x, p.y, deltaX, deltaY);
  }
  void TouchMoveCamera(float deltaX, float deltaY) override { Note("TouchMoveCamera", deltaX, deltaY); }
  void TouchZoomInOut(float deltaX) override { Note("TouchZoomInOut", deltaX); }
  engine::Camera* WorldmapCamera() override { return worldmapCamera; }

  // The answers of the queries.
  std::vector<WorldmapNpcInfo> areaNpcs;
  int mapViewType = 0;
  bool showConditions = false;
  bool hasWaypointManager = false;
  bool naviInstructionShow = false;
  bool naviLineShown = true;
  bool isWorldmapPanelShown = false;
  int SubscribeMoveTarget(MoveTargetCallback callback, bool executeOnSubscribe) override {
    const int handle = ++lastMoveTargetHandle;
    if (executeOnSubscribe) callback(moveTargetDistance);
    moveTargetSubscribers[handle] = std::move(callback);
    return handle;
  }
  void UnsubscribeMoveTarget(int handle) override { moveTargetSubscribers.erase(handle); }
  // A new auto-move distance told to every subscriber.
  void PublishMoveTarget(int distance) {
    moveTargetDistance = distance;
    const auto subscribers = moveTargetSubscribers;
    for (const auto& [handle, callback] : subscribers) callback(distance);
  }
  int moveTargetDistance = 0;
  int lastMoveTargetHandle = 0;
  std::map<int, MoveTargetCallback> moveTargetSubscribers;
  engine::Camera* worldmapCamera = nullptr;
  bool IsWorldmapShow() override { return worldmapShow; }
  bool IsWorldmapShowUI() override { return worldmapShowUI; }
  bool worldmapShow = false;
  bool worldmapShowUI = false;

  void SetControlActorTowerStageData(int towerKey, int floor) override {
    Note("SetControlActorTowerStageData", towerKey, floor);
  }
  // The floors the waypoint screen enables, as (tower key, floor, area type).
  std::set<std::tuple<int, int, int>> enabledFloors;
  bool IsEnableFloor(int ttowerKey, int floor, int areaType) override {
    return enabledFloors.count({ttowerKey, floor, areaType}) > 0;
  }
};
