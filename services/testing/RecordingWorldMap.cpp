/*
 * Stands in for the world map in tests. Commands are passed to Note, while queries are answered
 * from public fields that the test sets beforehand, so no panel, camera or server is involved. A
 * few commands also change a field that a later query reads, such as the pending visit or the
 * shown flag. Requests that take a callback store it in a list, and the test plays the server by
 * running it. Auto-move distances take another path: PublishMoveTarget stores the value and calls
 * the subscribers directly.
 */
#include "services/testing/RecordingWorldMap.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

RecordingWorldMap::RecordingWorldMap() = default;
RecordingWorldMap::~RecordingWorldMap() = default;

void RecordingWorldMap::SetNaviInstruction(const KVNF::PCControlMap& /*map*/) { Note("SetNaviInstruction"); }

bool RecordingWorldMap::HasWaypointManager() { return hasWaypointManager; }

bool RecordingWorldMap::IsNaviInstructionShow() { return naviInstructionShow; }

// The flag starts as true in the header, so a test can detect a hide without showing the line
// first.
void RecordingWorldMap::ShowNaviLineRenderer(bool show) {
  Note("ShowNaviLineRenderer", show);
  naviLineShown = show;
}

// Only the flag is noted; the waypoint list is dropped, so a test can't check its contents here.
void RecordingWorldMap::UpdateWaypointData(bool isTotalInfo,
                                           const google::protobuf::RepeatedPtrField<KVNF::WaypointInfo>& /*list*/) {
  Note("UpdateWaypointData", isTotalInfo);
}

bool RecordingWorldMap::IsWorldmapPanelShown() { return isWorldmapPanelShown; }
engine::Component* RecordingWorldMap::ShownWorldmapPanel() { return shownWorldmapPanel; }
void RecordingWorldMap::SendCurrentAreaWeatherForecast() { Note("SendCurrentAreaWeatherForecast"); }
// An unset predicate gives false. The test on `ignoreOverGui` comes first because calling an empty
// std::function throws std::bad_function_call.
bool RecordingWorldMap::IgnoreOverGuiComponent(const engine::Vector3& screenPos) {
  return ignoreOverGui && ignoreOverGui(screenPos);
}

void RecordingWorldMap::SetNpcQuestData(int actorKey, const engine::Vector3& actorPos, const std::string& actorUid,
                                        const engine::Vector3& capsulePos, const std::string& questId) {
  Note("SetNpcQuestData", actorKey, actorPos.x, actorPos.y, actorPos.z, actorUid, capsulePos.x, capsulePos.y,
       capsulePos.z, questId);
}

void RecordingWorldMap::ResetNpcQuestData() { Note("ResetNpcQuestData"); }

void RecordingWorldMap::SetNpcQuestId(const std::string& questId) { Note("SetNpcQuestId", questId); }

void RecordingWorldMap::RefreshQuestMarkers(const std::vector<WorldmapQuestMarkers>& quests) {
  // Builds one text for the whole list, with a space between quests. Quest "a" with number 1,
  // active, and quest "b" with number 2, inactive, give "a:1:1 b:2:0"; no quests give an empty
  // text.
  std::string list;
  for (const WorldmapQuestMarkers& q : quests)
    list += (list.empty() ? "" : " ") + q.quest_id + ":" + std::to_string(q.quest_number) + ":" + (q.active ? "1" : "0");
  Note("RefreshQuestMarkers", list);
  questMarkers = quests;
}

// The icon gets a RectTransform so that it can be laid out as UI. The size is ignored and the call
// isn't noted.
engine::SceneObject* RecordingWorldMap::BuildQuestIcon(engine::Transform* parent, const std::string& name,
                                                       float /*size*/) {
  return engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
}

// Keyed by the icon's address, so a second call for the same icon replaces its quest. Nothing here
// removes an entry when an icon is destroyed, so use the keys for lookup and don't dereference
// them.
void RecordingWorldMap::ShowQuestIcon(engine::SceneObject& icon, const std::string& questId) {
  questIcons[&icon] = questId;
}

void RecordingWorldMap::ShowQuestIcons(engine::SceneObject& icon, const std::vector<std::string>& questIds) {
  questIconLists[&icon] = questIds;
}

std::vector<WorldmapNpcInfo> RecordingWorldMap::GetCurAreaNPCInfoData() { return areaNpcs; }

void RecordingWorldMap::ResetNPCIcon() { Note("ResetNPCIcon"); }

void RecordingWorldMap::UpdatePartyMembersIcon() { Note("UpdatePartyMembersIcon"); }

// The actor uid alone is noted; a test can't tell two requests apart by tower, floor or position.
void RecordingWorldMap::SendTTowermapDestReq(int /*ttowerKey*/, int /*floor*/, bool /*force*/,
                                             const std::string& /*cuid*/, const std::string& actorUid, int /*actorKey*/,
                                             int /*fixItem*/, int /*waypointType*/,
                                             const engine::Vector3& /*targetPos*/) {
  Note("SendTTowermapDestReq", actorUid);
}

// Tower 3 with floors 10 to 20 is noted as "3:10-20".
void RecordingWorldMap::SendTTowerBossGaugeReq(int ttowerKey, int beginFloor, int endFloor) {
  Note("SendTTowerBossGaugeReq", std::to_string(ttowerKey) + ":" + std::to_string(beginFloor) + "-" + std::to_string(endFloor));
}

void RecordingWorldMap::SendAutoMove(const std::string& cuid, const std::string& actorUid,
                                     std::function<void()> onAnswer) {
  Note("SendAutoMove", cuid + "|" + actorUid);
  // An empty callback isn't queued, so the list can be shorter than the number of moves noted.
  // SendImmediatelyMove appends to the same list, which therefore keeps the call order of both
  // kinds.
  if (onAnswer) moveAnswers.push_back(std::move(onAnswer));
}

void RecordingWorldMap::SendImmediatelyMove(const std::string& cuid, const std::string& actorUid,
                                            std::function<void()> onAnswer) {
  Note("SendImmediatelyMove", cuid + "|" + actorUid);
  if (onAnswer) moveAnswers.push_back(std::move(onAnswer));
}

void RecordingWorldMap::OnWaypointClick(std::int64_t actorId) { Note("OnWaypointClick", actorId); }

// Tower 3, floor 10, area type 2 is noted as "3/10/2"; the fix item is left out.
void RecordingWorldMap::OnMoveReqWayPoint(int ttowerKey, int floor, int areaType, int /*fixItem*/) {
  Note("OnMoveReqWayPoint", std::to_string(ttowerKey) + "/" + std::to_string(floor) + "/" + std::to_string(areaType));
}

// The note carries just the link type; the full visit is kept in `pendingVisit`, where a new visit
// replaces one not yet cleared.
void RecordingWorldMap::SetItemDropInfoActionData(const ItemDropVisit& visit) {
  Note("SetItemDropInfoActionData", visit.linkType);
  pendingVisit = visit;
}

void RecordingWorldMap::ClearItemDropInfoActionData() {
  Note("ClearItemDropInfoActionData");
  pendingVisit.reset();
}

void RecordingWorldMap::SetMoveOptionBtns(int areaType) { Note("SetMoveOptionBtns", areaType); }

int RecordingWorldMap::MapViewType() { return mapViewType; }

bool RecordingWorldMap::CheckShowConditions(bool /*useMessage*/) { return showConditions; }

// Raises `worldmapShow` but leaves `worldmapShowUI` alone, so a test that needs both sets the
// second itself.
void RecordingWorldMap::ShowWorldmap(int areaType) {
  Note("ShowWorldmap", areaType);
  worldmapShow = true;
}

void RecordingWorldMap::ShowWorldmapAt(int areaType, const std::vector<int>& param) {
  std::string at;
  for (int value : param) {
    // The comma goes before every value but the first, so {3, 10} becomes "3,10" and an empty list
    // stays an empty text.
    if (!at.empty()) at += ',';
    at += std::to_string(value);
  }
  Note("ShowWorldmapAt", areaType, at);
  worldmapShow = true;
}

void RecordingWorldMap::SetWorldmapStatus(int status) { Note("SetWorldmapStatus", status); }

// Leaves `worldmapShow` as it is; a test that wants the map closed afterwards resets the flag
// itself.
void RecordingWorldMap::OnWorldmapHideEvent() { Note("OnWorldmapHideEvent"); }

void RecordingWorldMap::TouchMoveBegin(const engine::Vector3& p) { Note("TouchMoveBegin", p.x, p.y); }

void RecordingWorldMap::TouchMoveDown(float deltaX, float deltaY, const engine::Vector3& /*p*/) {
  Note("TouchMoveDown", deltaX, deltaY);
}

// The position is noted before the deltas, in parameter order; its z and the ray are left out.
void RecordingWorldMap::TouchMoveUp(const engine::Vector3& p, float deltaX, float deltaY, const engine::Ray& /*ray*/) {
  Note("TouchMoveUp", p.x, p.y, deltaX, deltaY);
}

void RecordingWorldMap::TouchMoveCamera(float deltaX, float deltaY) { Note("TouchMoveCamera", deltaX, deltaY); }

void RecordingWorldMap::TouchZoomInOut(float deltaX) { Note("TouchZoomInOut", deltaX); }

engine::Camera* RecordingWorldMap::WorldmapCamera() { return worldmapCamera; }

int RecordingWorldMap::SubscribeMoveTarget(MoveTargetCallback callback, bool executeOnSubscribe) {
  // Counting up before use makes the first handle 1, and erased handles aren't given out again.
  const int handle = ++lastMoveTargetHandle;
  // This call must come before the move below, which leaves `callback` in an unspecified state.
  // The subscriber isn't registered yet, so a publish made from inside this call doesn't reach it.
  if (executeOnSubscribe) callback(moveTargetDistance);
  moveTargetSubscribers[handle] = std::move(callback);
  return handle;
}

void RecordingWorldMap::UnsubscribeMoveTarget(int handle) { moveTargetSubscribers.erase(handle); }

void RecordingWorldMap::PublishMoveTarget(int distance) {
  // Stored before the calls, so a callback that reads the distance, or subscribes with
  // executeOnSubscribe, gets the new value.
  moveTargetDistance = distance;
  // Iterating over a copy lets callbacks subscribe or unsubscribe without invalidating the loop.
  // One removed during the round is still called in it, and one added waits for the next publish.
  // The order is by ascending handle.
  const auto subscribers = moveTargetSubscribers;
  for (const auto& [handle, callback] : subscribers) callback(distance);
}

bool RecordingWorldMap::IsWorldmapShow() { return worldmapShow; }

bool RecordingWorldMap::IsWorldmapShowUI() { return worldmapShowUI; }

void RecordingWorldMap::SetControlActorTowerStageData(int towerKey, int floor) {
  Note("SetControlActorTowerStageData", towerKey, floor);
}

bool RecordingWorldMap::IsEnableFloor(int ttowerKey, int floor, int areaType) {
  return enabledFloors.count({ttowerKey, floor, areaType}) > 0;
}

// Matches the exact pair: with {3, 10} in `reachedFloors`, floor 9 of tower 3 still answers false.
// The set is independent of `enabledFloors`, so a test fills each one it needs.
bool RecordingWorldMap::IsEnableLeastOneFloor(int ttowerKey, int floor) {
  return reachedFloors.count({ttowerKey, floor}) > 0;
}

void RecordingWorldMap::GetClearFloor(int ttowerKey, std::function<void(int floor)> onResult) {
  Note("GetClearFloor", ttowerKey);
  if (!onResult) return;
  const auto it = clearFloors.find(ttowerKey);
  // A known tower answers before this method returns and queues nothing. An unknown one waits in
  // `clearFloorAnswers`, where the test supplies the floor; adding the tower to `clearFloors`
  // later doesn't run it.
  if (it != clearFloors.end()) return onResult(it->second);
  clearFloorAnswers.push_back(std::move(onResult));
}

void RecordingWorldMap::SendWayPointListReq(int ttowerKey, std::function<void()> onAnswer) {
  Note("SendWayPointListReq", ttowerKey);
  if (onAnswer) wayPointListAnswers.push_back(std::move(onAnswer));
}

// Uses find rather than operator[], so asking for an unknown key doesn't insert an entry; the
// answer is then an empty string.
std::string RecordingWorldMap::GetWorldmapSuid(int ttowerKey, int floor, int stageType) {
  const auto it = suids.find({ttowerKey, floor, stageType});
  return it == suids.end() ? std::string() : it->second;
}

void RecordingWorldMap::SendWorldMapKeyListReq(int ttowerKey, int floor, std::function<void(bool found)> onAnswer) {
  Note("SendWorldMapKeyListReq", ttowerKey, floor);
  // The test chooses the `found` value when it runs the stored callback.
  if (onAnswer) keyListAnswers.push_back(std::move(onAnswer));
}

void RecordingWorldMap::SendQuestLocationWhileShown(const std::string& questId, int questStatus) {
  Note("SendQuestLocationWhileShown", questId, questStatus);
}
