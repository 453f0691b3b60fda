/*
 * Keeps one entry per capsule and gives each new entry a marker UI, taken from a pool of released
 * ones or else loaded asynchronously and delivered to OnLoaded. AddIcon fills the entry and
 * UpdateData turns its guids into flags on the UI; removals by type or guid then drop the entries
 * left without flags, which returns their UIs to the pool. LateUpdate places the UIs on screen
 * from their anchors in the map. Loads are numbered, so an entry may vanish or be replaced while
 * its load runs.
 */
#include "features/worldmap/headinfo/WorldmapIconHeadInfo.h"

#include "assets/MirelAddressables.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/worldmap/headinfo/UIWorldmapIconDetailHeadInfo.h"
#include "features/worldmap/headinfo/UIWorldmapIconHeadInfo.h"
#include "features/worldmap/panel/UIWorldmapPanel.h"
#include "services/AssetsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/UiParts.h"

WorldmapIconHeadInfo* WorldmapIconHeadInfo::Build(engine::Transform& panelRoot) {
  engine::SceneObject* container = UiParts::Rect(&panelRoot, "_headInfoTransform", {1920, 1080});
  auto* heads = container->AddComponent<WorldmapIconHeadInfo>();
  engine::Ref<engine::SceneObject> at(container);
  // The panel is looked up at each call and the container is held by Ref, so the answer turns to
  // null once the panel hides or the container is destroyed.
  heads->headInfoContainer = [at]() -> engine::Transform* {
    UIWorldmapPanel* panel = UIWorldmapPanel::GetDefault();
    engine::SceneObject* object = at.Get();
    return panel && panel->IsShow() && object ? object->transform() : nullptr;
  };
  return heads;
}

void WorldmapIconHeadInfo::AddIcon(const std::string& cuid, const std::string& guid, const engine::Vector3& targetPos,
                                   engine::Transform* posObjParent, WorldmapIconType iconType) {
  if (!posObjParent) return;
  auto found = _dicIconHeadInfo.find(cuid);
  if (found != _dicIconHeadInfo.end()) {
    WorldmapIconHeadInfoData& entry = found->second;
    // A guid already held under any type ends the call before the position is taken, so adding
    // friend_7 again as an NPC changes neither its type nor the anchor.
    if (entry.IsContainGUID(guid)) return;
    entry.targetPos = targetPos;
    entry.AddIcon(iconType, guid);
    if (entry.uiIconHeadInfo) entry.UpdateData();
    return;
  }
  WorldmapIconHeadInfoData& entry = _dicIconHeadInfo[cuid];
  entry.cuid = cuid;
  entry.targetPos = targetPos;
  entry.posObjParent = posObjParent;
  // Every entry gets its own number, even for the same cuid. If c1 is added with 1, removed and
  // added again with 2, the load carrying 1 no longer matches.
  entry.loadGuid = nextLoadGuid_++;
  entry.AddIcon(iconType, guid);
  while (!_lstCacheResource.empty() && !_lstCacheResource.front()) _lstCacheResource.erase(_lstCacheResource.begin());
  if (!_lstCacheResource.empty()) {
    UIWorldmapIconHeadInfo* ui = _lstCacheResource.front().Get();
    _lstCacheResource.erase(_lstCacheResource.begin());
    ui->sceneObject()->SetActive(true);
    entry.uiIconHeadInfo = ui;
    entry.UpdateData();
    return;
  }
  // Set before the request, as the load can complete inside InstantiateAsync and OnLoaded then
  // clears it. It also keeps RemoveEmpty from dropping an entry whose flags are still NONE.
  entry.isLoadingObject = true;
  engine::Ref<WorldmapIconHeadInfo> self(this);
  // Copied out, since the entry may be erased before the callback runs; OnLoaded looks it up again
  // by cuid and number.
  const std::uint64_t loadGuid = entry.loadGuid;
  AssetsFace::Get().InstantiateAsync(GetInstanceID(), kTemplate, [self, cuid, loadGuid](engine::SceneObject* object) {
    if (!object) return;
    if (WorldmapIconHeadInfo* owner = self.Get())
      owner->OnLoaded(cuid, loadGuid, object);
    else
      engine::Object::Destroy(object);
  });
}

// A marker arriving for a shown panel goes under its container; one whose
// entry is gone or newer waits in the pool. Without a shown panel the
// capsule's entry is dropped: the next refresh adds the icons again.
void WorldmapIconHeadInfo::OnLoaded(const std::string& cuid, std::uint64_t loadGuid, engine::SceneObject* object) {
  auto found = _dicIconHeadInfo.find(cuid);
  engine::Transform* container = headInfoContainer ? headInfoContainer() : nullptr;
  if (!container) {
    if (found != _dicIconHeadInfo.end()) _dicIconHeadInfo.erase(found);
    engine::Object::Destroy(object);
    return;
  }
  object->transform()->SetParent(container, false);
  object->transform()->SetAsFirstSibling();
  // Held off screen until FollowMap places it, so the marker does not appear at a wrong spot.
  object->transform()->SetPosition(engine::Vector3(kOffScreenX, 0.0f, 0.0f));
  auto* ui = object->GetComponent<UIWorldmapIconHeadInfo>();
  if (!ui) ui = UIWorldmapIconHeadInfo::Build(*object);
  const bool current = found != _dicIconHeadInfo.end() && found->second.loadGuid == loadGuid;
  if (!current) {
    _lstCacheResource.emplace_back(ui);
    return;
  }
  found->second.isLoadingObject = false;
  found->second.uiIconHeadInfo = ui;
  found->second.UpdateData();
}

// An entry still loading passes null and leaves nothing to pool. The UI keeps its parent and is
// only made inactive.
void WorldmapIconHeadInfo::Pool(UIWorldmapIconHeadInfo* ui) {
  if (!ui) return;
  ui->sceneObject()->SetActive(false);
  _lstCacheResource.emplace_back(ui);
}

// A load under way is not cancelled: when it arrives for a shown panel it finds no matching number
// and its marker goes to the pool.
void WorldmapIconHeadInfo::RemoveByCUID(const std::string& cuid) {
  auto found = _dicIconHeadInfo.find(cuid);
  if (found == _dicIconHeadInfo.end()) return;
  Pool(found->second.uiIconHeadInfo.Get());
  _dicIconHeadInfo.erase(found);
}

// Empty entries go only after the loop, as erasing inside it would break the range loop's
// iterator.
template <typename Apply>
void WorldmapIconHeadInfo::ForEachEntry(Apply apply) {
  for (auto& [cuid, entry] : _dicIconHeadInfo) apply(entry);
  RemoveEmpty();
}

// Collects copies of the keys first, because RemoveByCUID erases from the map being walked. An
// entry holding only MOVE_POINT guids has no flag, so it goes too, at the next removal by type or
// guid.
void WorldmapIconHeadInfo::RemoveEmpty() {
  std::vector<std::string> empty;
  for (const auto& [cuid, entry] : _dicIconHeadInfo)
    if (entry.IsCanRemove()) empty.push_back(cuid);
  for (const std::string& cuid : empty) RemoveByCUID(cuid);
}

void WorldmapIconHeadInfo::RemoveAllByIconType(WorldmapIconType iconType) {
  ForEachEntry([iconType](WorldmapIconHeadInfoData& entry) { entry.RemoveAllByIconType(iconType); });
}

void WorldmapIconHeadInfo::RemoveByGUID(const std::string& guid) {
  ForEachEntry([&guid](WorldmapIconHeadInfoData& entry) { entry.RemoveIcon(guid); });
}

void WorldmapIconHeadInfo::RemoveByContainGUID(const std::string& guid) {
  ForEachEntry([&guid](WorldmapIconHeadInfoData& entry) { entry.RemoveIconContainGUID(guid); });
}

void WorldmapIconHeadInfo::Clear() {
  for (auto& [cuid, entry] : _dicIconHeadInfo) Pool(entry.uiIconHeadInfo.Get());
  _dicIconHeadInfo.clear();
}

void WorldmapIconHeadInfo::Release() {
  for (auto& [cuid, entry] : _dicIconHeadInfo)
    if (UIWorldmapIconHeadInfo* ui = entry.uiIconHeadInfo.Get()) engine::Object::Destroy(ui->sceneObject());
  _dicIconHeadInfo.clear();
  for (const auto& ref : _lstCacheResource)
    if (UIWorldmapIconHeadInfo* ui = ref.Get()) engine::Object::Destroy(ui->sceneObject());
  _lstCacheResource.clear();
}

// Null both for an unknown capsule and for one whose marker is still loading.
UIWorldmapIconHeadInfo* WorldmapIconHeadInfo::Get(const std::string& cuid) const {
  auto found = _dicIconHeadInfo.find(cuid);
  return found == _dicIconHeadInfo.end() ? nullptr : found->second.uiIconHeadInfo.Get();
}

void WorldmapIconHeadInfo::LateUpdate() { FollowMap(); }

void WorldmapIconHeadInfo::FollowMap() {
  WorldMapFace& map = WorldMapFace::Get();
  if (!map.IsWorldmapShow()) return;
  engine::Camera* camera = map.WorldmapCamera();
  if (!camera) return;
  for (const auto& [cuid, entry] : _dicIconHeadInfo) {
    UIWorldmapIconHeadInfo* ui = entry.uiIconHeadInfo.Get();
    engine::SceneObject* anchor = ui ? ui->_posObject.Get() : nullptr;
    // Markers whose anchor or map model is gone keep their last position.
    if (!anchor || !entry.posObjParent) continue;
    ui->sceneObject()->transform()->SetPosition(camera->WorldToScreenPoint(anchor->transform()->position()));
  }
}

void WorldmapIconHeadInfo::OnDisable() {
  if (UIWorldmapIconDetailHeadInfo* popup = UIWorldmapIconDetailHeadInfo::GetDefault()) popup->Hide();
  Release();
}

void WorldmapIconHeadInfo::OnDestroy() {
  // Marker loads still under way complete silently.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  Release();
  engine::Behaviour::OnDestroy();
}
