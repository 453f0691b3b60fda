#include "features/worldmap/MirelWorldMap.h"

#include <utility>

#include "features/worldmap/data/MirelWorldmapData.h"
#include "features/worldmap/waypoint/SourceMoveTarget.h"
#include "features/worldmap/waypoint/TargetMoveTarget.h"
#include "net/session/model/DataObserverRegistry.h"

using Data::ControlPC::SourceMoveTarget;
using Data::ControlPC::TargetMoveTarget;

MirelWorldMap::MirelWorldMap() {
  manager_.Start();
  waypoint_.Start();
  mainScene_ = SceneLifecycle::Listen(LifecycleScene::Main, {.start = [this] {
                                        manager_.Start();
                                        waypoint_.Start();
                                      }});
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { playing_ = true; },
                                                             .unload = [] { MirelWorldmapData::Clear(); },
                                                             .end = [this] {
                                                               map_.Hide();
                                                               playing_ = false;
                                                               waypoint_.Clear();
                                                             }});
}

void MirelWorldMap::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  registry.AddSource<SourceMoveTarget>().AddTarget<TargetMoveTarget>();
}

void MirelWorldMap::SetNaviInstruction(const KVNF::PCControlMap& map) { SourceMoveTarget::Get().Set(&map).Update(); }

WorldmapManager::Callback<KVNF::sc_ttowermap_dest_res> MirelWorldMap::OnAnswer(std::function<void()> onAnswer) {
  if (!onAnswer) return nullptr;
  return [onAnswer = std::move(onAnswer)](const KVNF::sc_ttowermap_dest_res&) { onAnswer(); };
}

void MirelWorldMap::SendTTowermapDestReq(int ttowerKey, int floor, bool force, const std::string& cuid,
                                         const std::string& actorUid, int actorKey, int fixItem, int waypointType,
                                         const engine::Vector3& targetPos) {
  manager_.SendTTowermapDestReq(ttowerKey, floor, force, cuid, actorUid, actorKey, fixItem, waypointType, targetPos,
                                nullptr);
}

void MirelWorldMap::SendAutoMove(const std::string& cuid, const std::string& actorUid, std::function<void()> onAnswer) {
  manager_.SendAutoMove(cuid, actorUid, OnAnswer(std::move(onAnswer)));
}

void MirelWorldMap::SendImmediatelyMove(const std::string& cuid, const std::string& actorUid,
                                        std::function<void()> onAnswer) {
  manager_.SendImmediatelyMove(cuid, actorUid, OnAnswer(std::move(onAnswer)));
}

void MirelWorldMap::SetItemDropInfoActionData(const std::string& linkType, int linkValue01, int linkValue02) {
  manager_.SetItemDropInfoActionData(linkType, std::string(), linkValue01, std::string(), linkValue02);
}

int MirelWorldMap::SubscribeMoveTarget(MoveTargetCallback callback, bool executeOnSubscribe) {
  if (!callback || !TargetMoveTarget::Get()) return 0;
  const engine::EventToken token = TargetMoveTarget::Subscribe(
      [callback = std::move(callback)](TargetMoveTarget& target) { callback(target.Distance); }, executeOnSubscribe);
  if (!token) return 0;
  const int handle = nextHandle_++;
  moveTargetTokens_[handle] = token;
  return handle;
}

void MirelWorldMap::UnsubscribeMoveTarget(int handle) {
  auto it = moveTargetTokens_.find(handle);
  if (it == moveTargetTokens_.end()) return;
  TargetMoveTarget::Unsubscribe(it->second);
  moveTargetTokens_.erase(it);
}
