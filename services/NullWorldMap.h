/*
 * Implements the world map interface for a program that has no map, so code written against
 * WorldMapFace can make the same calls either way. Queries still have to hand back a value of
 * their declared type, while the commands and touch input return nothing. The only state declared
 * here is absent_, which is built with the face's name.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/WorldMapFace.h"

// No world map: no waypoint manager, no panel shown.
class NullWorldMap final : public WorldMapFace {
 public:
  void SetNaviInstruction(const KVNF::PCControlMap& map) override;
  bool HasWaypointManager() override;
  bool IsNaviInstructionShow() override;
  void ShowNaviLineRenderer(bool show) override;
  void UpdateWaypointData(bool isTotalInfo,
                          const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& list) override;
  bool IsWorldmapPanelShown() override;
  void SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                       const engine::Vector3& capsulePos, const std::string& questId) override;
  // Returned by value, so an empty vector can express that there are no NPCs without a null check.
  std::vector<WorldmapNpcInfo> GetCurAreaNPCInfoData() override;
  void ResetNPCIcon() override;
  void SendTTowermapDestReq(int ttowerKey, int floor, bool force, const std::string& cuid, const std::string& actorUid,
                            int actorKey, int fixItem, int waypointType, const engine::Vector3& targetPos) override;
  void SetMoveOptionBtns(int areaType) override;
  int MapViewType() override;
  bool CheckShowConditions(bool useMessage) override;
  void ShowWorldmap(int areaType) override;
  // The int returned is the handle that UnsubscribeMoveTarget takes, so a caller keeps it for as
  // long as it may need to unsubscribe.
  int SubscribeMoveTarget(MoveTargetCallback callback, bool executeOnSubscribe) override;
  void UnsubscribeMoveTarget(int handle) override;
  void SetWorldmapStatus(int status) override;
  void OnWorldmapHideEvent() override;
  void TouchMoveBegin(const engine::Vector3& touchScreenPos) override;
  void TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& touchScreenPos) override;
  void TouchMoveUp(const engine::Vector3& position, float deltaX, float deltaY, const engine::Ray& touchRay) override;
  void TouchMoveCamera(float deltaX, float deltaY) override;
  void TouchZoomInOut(float deltaX) override;
  // A pointer rather than a reference, which leaves room for there being no camera.
  engine::Camera* WorldmapCamera() override;
  void SetControlActorTowerStageData(int towerKey, int floor) override;
  bool IsEnableFloor(int ttowerKey, int floor, int areaType) override;
  // onAnswer takes no arguments, so the callback itself cannot tell its caller whether the move
  // succeeded.
  void SendAutoMove(const std::string& cuid, const std::string& actorUid, std::function<void()> onAnswer) override;
  void SendImmediatelyMove(const std::string& cuid, const std::string& actorUid, std::function<void()> onAnswer) override;
  void OnMoveReqWayPoint(int ttowerKey, int floor, int areaType, int fixItem) override;
  void SetItemDropInfoActionData(const std::string& linkType, int linkValue01, int linkValue02) override;

  bool IsWorldmapShow() override;
  bool IsWorldmapShowUI() override;

 private:
  // kFaceName is inherited, and this initializer lets the class be default-constructed without
  // declaring a constructor.
  AbsentSubsystem absent_{kFaceName};
};
