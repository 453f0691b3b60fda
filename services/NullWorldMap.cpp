/*
 * Takes map, navigation, waypoint and touch requests without a map behind them. WorldMapFace::Null
 * returns the shared instance; the overrides note the call in absent_, drop their arguments and
 * return false, 0, null or an empty list where a result is due. Opening the map does not make it
 * count as shown, and move requests neither move anything nor report completion. Since nothing is
 * stored, touch and map calls need no particular order.
 */
#include "services/NullWorldMap.h"

WorldMapFace& WorldMapFace::Null() {
  // Created on the first request and not freed by callers, who hold only a reference.
  static NullWorldMap instance;
  return instance;
}

void NullWorldMap::SetNaviInstruction(const KVNF::PCControlMap& /*map*/) { absent_.Note(); }

bool NullWorldMap::HasWaypointManager() {
  absent_.Note();
  return false;
}

bool NullWorldMap::IsNaviInstructionShow() {
  absent_.Note();
  // ShowNaviLineRenderer(true) and SetNaviInstruction do not affect this; the answer remains
  // false.
  return false;
}

void NullWorldMap::ShowNaviLineRenderer(bool /*show*/) { absent_.Note(); }

void NullWorldMap::UpdateWaypointData(bool /*isTotalInfo*/,
                                      const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& /*list*/) {
  absent_.Note();
}

bool NullWorldMap::IsWorldmapPanelShown() {
  absent_.Note();
  return false;
}

void NullWorldMap::SetNpcQuestData(int /*actorKey*/, const engine::Vector3& /*actorPos*/,
                                   const std::string& /*actorUid*/, const engine::Vector3& /*capsulePos*/,
                                   const std::string& /*questId*/) {
  absent_.Note();
}

// Data given to SetNpcQuestData is not kept, so the list is empty even right after such a call.
std::vector<WorldmapNpcInfo> NullWorldMap::GetCurAreaNPCInfoData() { return absent_.Note(), std::vector<WorldmapNpcInfo>{}; }

void NullWorldMap::ResetNPCIcon() { absent_.Note(); }

void NullWorldMap::SendTTowermapDestReq(int /*ttowerKey*/, int /*floor*/, bool /*force*/, const std::string& /*cuid*/,
                                        const std::string& /*actorUid*/, int /*actorKey*/, int /*fixItem*/,
                                        int /*waypointType*/, const engine::Vector3& /*targetPos*/) {
  // No destination request leaves this method, and the force flag does not change that.
  absent_.Note();
}

void NullWorldMap::SetMoveOptionBtns(int /*areaType*/) { absent_.Note(); }

int NullWorldMap::MapViewType() { return absent_.Note(), 0; }

// False stops a caller that opens the map only when the conditions hold; no message is shown even
// when useMessage is true.
bool NullWorldMap::CheckShowConditions(bool /*useMessage*/) { return absent_.Note(), false; }

void NullWorldMap::ShowWorldmap(int /*areaType*/) { absent_.Note(); }

int NullWorldMap::SubscribeMoveTarget(MoveTargetCallback /*callback*/, bool /*executeOnSubscribe*/) {
  // The callback is not run even when executeOnSubscribe is true, so a subscriber must set up its
  // initial state itself.
  absent_.Note();
  // Each subscriber gets the same 0, so the handle is no unique key; UnsubscribeMoveTarget accepts
  // it and does nothing with it.
  return 0;
}

void NullWorldMap::UnsubscribeMoveTarget(int /*handle*/) { absent_.Note(); }
void NullWorldMap::SetWorldmapStatus(int /*status*/) { absent_.Note(); }

void NullWorldMap::OnWorldmapHideEvent() { absent_.Note(); }

void NullWorldMap::TouchMoveBegin(const engine::Vector3& /*touchScreenPos*/) { absent_.Note(); }

void NullWorldMap::TouchMoveDown(float /*deltaX*/, float /*deltaY*/, const engine::Vector3& /*touchScreenPos*/) {
  // The deltas are not summed up, so a drag begun with TouchMoveBegin leaves no position behind
  // for TouchMoveUp.
  absent_.Note();
}

void NullWorldMap::TouchMoveUp(const engine::Vector3& /*position*/, float /*deltaX*/, float /*deltaY*/,
                               const engine::Ray& /*touchRay*/) {
  absent_.Note();
}

void NullWorldMap::TouchMoveCamera(float /*deltaX*/, float /*deltaY*/) { absent_.Note(); }

void NullWorldMap::TouchZoomInOut(float /*deltaX*/) { absent_.Note(); }

engine::Camera* NullWorldMap::WorldmapCamera() {
  absent_.Note();
  // Null because there is no map camera; code that converts screen points through it must check
  // first.
  return nullptr;
}

// Unaffected by ShowWorldmap, so it cannot confirm that opening worked.
bool NullWorldMap::IsWorldmapShow() { return absent_.Note(), false; }

bool NullWorldMap::IsWorldmapShowUI() { return absent_.Note(), false; }

void NullWorldMap::SetControlActorTowerStageData(int /*towerKey*/, int /*floor*/) { absent_.Note(); }

// False for every tower, floor and area, including values passed to SetControlActorTowerStageData.
bool NullWorldMap::IsEnableFloor(int /*ttowerKey*/, int /*floor*/, int /*areaType*/) { return absent_.Note(), false; }

// The function argument is destroyed without being called, so the caller learns neither of arrival
// nor of failure; SendImmediatelyMove below behaves the same way.
void NullWorldMap::SendAutoMove(const std::string&, const std::string&, std::function<void()>) { absent_.Note(); }
void NullWorldMap::SendImmediatelyMove(const std::string&, const std::string&, std::function<void()>) { absent_.Note(); }
void NullWorldMap::OnMoveReqWayPoint(int, int, int, int) { absent_.Note(); }
void NullWorldMap::SetItemDropInfoActionData(const std::string&, int, int) { absent_.Note(); }
