#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/worldmap/headinfo/WorldmapIconHeadInfoData.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The head-info markers of the world map: one marker per capsule holding
// the guids of the people and things of interest in it, its UI loaded
// from a template (released UIs are pooled and reused first) and moved
// every frame to the screen point of its anchor while the map is shown.
// Main thread only.
class WorldmapIconHeadInfo : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "GUI/Templates/WorldMap/UIWorldmapIconHeadInfo.template";
  static constexpr float kOffScreenX = -1000.0f;

  // The markers' container under the world map panel's root; markers
  // load into it only while the panel is shown.
  static WorldmapIconHeadInfo* Build(engine::Transform& panelRoot);

  // The head-info container while the panel is there and shown, else none.
  std::function<engine::Transform*()> headInfoContainer;

  void AddIcon(const std::string& cuid, const std::string& guid, const engine::Vector3& targetPos,
               engine::Transform* posObjParent, WorldmapIconType iconType);
  void RemoveByCUID(const std::string& cuid);
  void RemoveAllByIconType(WorldmapIconType iconType);
  void RemoveByGUID(const std::string& guid);
  void RemoveByContainGUID(const std::string& guid);
  void Clear();
  void Release();
  UIWorldmapIconHeadInfo* Get(const std::string& cuid) const;
  // Moves every marker to its anchor's screen point.
  void FollowMap();

  const std::map<std::string, WorldmapIconHeadInfoData>& Entries() const { return _dicIconHeadInfo; }
  std::size_t PoolSize() const { return _lstCacheResource.size(); }

 protected:
  void LateUpdate() override;
  // The panel closing with the map closes the detail list and releases
  // every marker.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnLoaded(const std::string& cuid, std::uint64_t loadGuid, engine::SceneObject* object);
  void Pool(UIWorldmapIconHeadInfo* ui);
  void RemoveEmpty();
  template <typename Apply>
  void ForEachEntry(Apply apply);

  std::map<std::string, WorldmapIconHeadInfoData> _dicIconHeadInfo;
  std::vector<engine::Ref<UIWorldmapIconHeadInfo>> _lstCacheResource;
  std::uint64_t nextLoadGuid_ = 1;
};
