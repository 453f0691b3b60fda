/*
 * Turns the guid lists held per icon type into the set of flags a marker shows. Removals that
 * empty a list recompute the flags at once, while additions leave that to the caller's UpdateData,
 * which also puts the anchor under the map model and passes the flags to the UI when there is one.
 */
#include "features/worldmap/headinfo/WorldmapIconHeadInfoData.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/worldmap/headinfo/UIWorldmapIconHeadInfo.h"

void WorldmapIconHeadInfoData::AddIcon(WorldmapIconType type, const std::string& guid) {
  std::vector<std::string>& list = dicWorldmapIconType[type];
  if (std::find(list.begin(), list.end(), guid) == list.end()) list.push_back(guid);
}

// Only the first match goes; an emptied list changes the flags.
template <typename Match>
void WorldmapIconHeadInfoData::RemoveFirst(Match match) {
  // Types are searched in enum order. While a list keeps other guids its flag still holds, so no
  // update is needed.
  for (auto& [type, list] : dicWorldmapIconType) {
    auto it = std::find_if(list.begin(), list.end(), match);
    if (it == list.end()) continue;
    list.erase(it);
    if (list.empty()) UpdateData();
    return;
  }
}

void WorldmapIconHeadInfoData::RemoveIcon(const std::string& guid) {
  RemoveFirst([&guid](const std::string& item) { return item == guid; });
}

// A part of the guid is enough: npc takes out npc_3.
void WorldmapIconHeadInfoData::RemoveIconContainGUID(const std::string& guid) {
  RemoveFirst([&guid](const std::string& item) { return item.find(guid) != std::string::npos; });
}

void WorldmapIconHeadInfoData::RemoveAllByIconType(WorldmapIconType type) {
  auto it = dicWorldmapIconType.find(type);
  if (it == dicWorldmapIconType.end()) return;
  it->second.clear();
  UpdateData();
}

bool WorldmapIconHeadInfoData::IsContainGUID(const std::string& guid) const {
  for (const auto& [type, list] : dicWorldmapIconType)
    if (std::find(list.begin(), list.end(), guid) != list.end()) return true;
  return false;
}

bool WorldmapIconHeadInfoData::UpdateData() {
  int flags = 0;
  // Each filled type adds its flag: a party member (16) and an NPC (128) give 144. MOVE_POINT and
  // later types add none.
  for (const auto& [type, list] : dicWorldmapIconType)
    if (!list.empty() && type < WorldmapIconType::MOVE_POINT) flags |= static_cast<int>(FlagOf(type));
  curIconFlag = static_cast<WorldmapIconFlag>(flags);
  UIWorldmapIconHeadInfo* ui = uiIconHeadInfo.Get();
  if (!ui) return true;
  engine::SceneObject* anchor = ui->_posObject.Get();
  if (!anchor) {
    // The anchor is remembered on the UI, so a pooled marker takes it along to its next capsule.
    anchor = engine::SceneObject::Create(kPosObjectName, nullptr);
    ui->_posObject = anchor;
  }
  engine::Transform* parent = posObjParent.Get();
  // The parent is set first, as targetPos is local to it.
  if (anchor->transform()->parent() != parent) anchor->transform()->SetParent(parent, true);
  anchor->transform()->SetLocalPosition(targetPos);
  ui->UpdateIcon(cuid, curIconFlag);
  return true;
}
