#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/worldmap/map/WorldmapIconType.h"
#include "features/worldmap/panel/WorldmapIconType.h"

namespace engine {
class Transform;
}
class UIWorldmapIconHeadInfo;

// One capsule's head-info marker: the icon guids it holds per icon type,
// its anchor's place under a map model, the flags shown at the last update
// and the marker UI once it has one. A guid stands at most once in it.
class WorldmapIconHeadInfoData {
 public:
  static constexpr const char* kPosObjectName = "worldmapIconHeadInfo_posObj";

  std::string cuid;
  engine::Ref<UIWorldmapIconHeadInfo> uiIconHeadInfo;
  engine::Vector3 targetPos;
  engine::Ref<engine::Transform> posObjParent;
  WorldmapIconFlag curIconFlag = WorldmapIconFlag::NONE;
  // Tells the marker load made for this entry from a stale one.
  std::uint64_t loadGuid = 0;
  bool isLoadingObject = false;
  std::map<WorldmapIconType, std::vector<std::string>> dicWorldmapIconType;

  void AddIcon(WorldmapIconType type, const std::string& guid);
  void RemoveIcon(const std::string& guid);
  void RemoveIconContainGUID(const std::string& guid);
  void RemoveAllByIconType(WorldmapIconType type);
  bool IsContainGUID(const std::string& guid) const;
  bool IsCanRemove() const { return curIconFlag == WorldmapIconFlag::NONE && !isLoadingObject; }
  // Recomputes the flags and, with a UI, places its anchor and shows them.
  bool UpdateData();

 private:
  template <typename Match>
  void RemoveFirst(Match match);
};
