#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "features/worldmap/map/WorldmapIconType.h"
#include "features/worldmap/net/WorldmapStageType.h"
#include "services/WorldMapFace.h"

namespace engine {
class Transform;
}

class MirelWorldmap;

// Decides which people and places get a marker on the world map and where:
// the player, the NPCs with a service icon and the party members, kept to
// the shown area and floor. A marker's game-world position becomes a
// position on the shown map model, and the marker goes to the screen icon
// layer (one icon per guid over a 3D anchor) and to the head-info plates
// of its capsule, both reached through the displays the map's owner sets.
// Created with the map; main thread only.
class MirelWorldmapPositionIcon {
 public:
  static constexpr const char* kControlActorGuid = "controlActor";
  // The mark of the point a tap on a map model walks to.
  static constexpr const char* kMoveTargetGuid = "moveTarget";
  static constexpr const char* kNpcIconPath = "UI/Mirel/Npc_Icon/{0}_w.png";

  // The icon layer and the head-info plates; each may be empty.
  struct Displays {
    std::function<bool()> hasLayer;
    std::function<void(const std::string& guid, WorldmapIconType type, const engine::Vector3& pos,
                       engine::Transform* parent, const std::string& spritePath, const std::vector<std::any>& extra)>
        showIcon;
    std::function<void()> hideAll;
    std::function<void(WorldmapIconType)> hideByTypeAll;
    std::function<void(const std::string&)> hideByGuid;
    // Puts an icon's 3D anchor at a point of the world map's space.
    std::function<void(const std::string& guid, const engine::Vector3& pos)> placeIcon;
    std::function<void(const std::string&)> hideByContainGuid;
    // Removes every marker of the quest with that id.
    std::function<void(const std::string& questId)> hideQuestMarkers;
    std::function<void(bool)> setActiveLayer;
    std::function<void(const std::string& cuid, const std::string& guid, const engine::Vector3& pos,
                       engine::Transform* parent, WorldmapIconType type)>
        addPlateIcon;
    std::function<void()> clearPlates;
    std::function<void(WorldmapIconType)> removePlatesByType;
    std::function<void(const std::string&)> removePlateByGuid;
    std::function<void(const std::string&)> removePlateByContainGuid;
    std::function<void(int towerKey, WorldmapIconType type, bool show)> setSummaryCommunityIconUI;
    std::function<void()> refreshNPCLocation;
  };

  static std::string NpcIconPath(int actorKey);

  explicit MirelWorldmapPositionIcon(const MirelWorldmap& worldmap) : _worldmap(worldmap) {}

  void SetDisplays(Displays displays) { displays_ = std::move(displays); }
  void Reset();
  void ResetNPCIcon();
  void RefreshNPC();
  void AddIcon(const engine::Vector3& position, const std::string& guid, WorldmapIconType type,
               const std::string& spritePath);
  void UpdateControlActorIcon();
  void UpdatePartyMembersIcon();
  // The friends' markers: those in the shown area and floor that are not
  // party members (those get the party marker).
  void UpdateFriendsIcon();
  void HidePartyMemberIcon();
  // The quest icon manager's quests, kept for the next floor: while the map
  // shows, an active quest's markers placed (UpdateQuestIcon), an inactive
  // one's removed.
  void SetQuestMarkers(std::vector<WorldmapQuestMarkers> quests);
  void UpdateQuestMarkers();
  // One marker per target point of each map piece the shown map holds, with
  // the quest's number, status, id and piece; and the piece's plate marks
  // the quest.
  void UpdateQuestIcon(const WorldmapQuestMarkers& quest);
  void ShowCommunityIcon(const engine::Vector3& position, const std::string& guid, WorldmapIconType type,
                         const std::vector<std::any>& extra);
  // The walk target's mark at a tapped point of the shown map (world map
  // space), under the shown area's icon parent; nothing while the map is
  // hidden.
  void ShowMoveTargetIcon(const engine::Vector3& hitPos);
  void ShowHeadInfoIcon(const engine::Vector3& position, const std::string& cuid, const std::string& guid,
                        WorldmapIconType type);
  void HideAll();
  void HideByTypeAll(WorldmapIconType type);
  void HideByGuid(const std::string& guid);
  void HideByContainGuid(const std::string& text);
  // A quest that left the quest list loses every marker and its plates'
  // mark of it.
  void HideQuestMarkers(const std::string& questId);
  bool GetIconParent(engine::Transform*& parent) const;
  float GetModifyFloorHeight(float add) const;
  void SetActiveCommnityIcon(bool value);

  // Whether a marker of that capsule, floor and stage belongs to the shown map.
  bool IsCheckShow(const std::string& cuid, int floor, StageType stageType) const;
  // The marker's position on the shown map and its parent; false when it
  // cannot be placed.
  bool GetIconDisposeInfo(const engine::Vector3& position, WorldmapIconType type, engine::Vector3& out,
                          engine::Transform*& parent, bool isHeadInfo) const;

  int CurNPCIconFloor() const { return _curNPCIconFloor; }

 private:
  bool CanShow() const;
  bool HasLayer() const { return displays_.hasLayer && displays_.hasLayer(); }

  const MirelWorldmap& _worldmap;
  Displays displays_;
  int _curNPCIconFloor = -1;
  MirelAreaType _curNPCIconAreaType = MirelAreaType::None;
  int _curNPCIconTowerKey = -1;
  std::vector<WorldmapQuestMarkers> _questMarkers;
};
